#pragma once

// How this installation gets its new versions.
enum class ModoAtualizacao {
    // The program asks the service at start, puts an offered installer on the Desktop when the user
    // takes it, and ends when the service demands the update.
    Proprio,
    // The system's package manager alone, as the office's system settings say: the program asks the
    // service nothing.
    PeloPacote,
    // Installed from the system's package: the program asks and offers as Proprio, but a demanded
    // update, which a user who is not the administrator cannot install, is only told, and the
    // program goes on.
    InstaladoPorPacote,
};
