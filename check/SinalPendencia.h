#pragma once

// How an alert and the site link reach the main window's signs of waiting publications (the tray
// image and the menu item that opens them) without depending on the window. The main window
// registers itself; with nothing registered (first access, tests) the signs simply do not change.
class SinalPendencia {
public:
    // Publications wait: tray image 1 and the menu item enabled.
    virtual void MarcarPendencia() = 0;
    // The site was opened: tray image 0 and the description panel hidden.
    virtual void EncerrarPendencia() = 0;

    static void Registrar(SinalPendencia* sinal);
    static void Remover(SinalPendencia* sinal);
    static SinalPendencia* Atual();

protected:
    ~SinalPendencia() = default;
};
