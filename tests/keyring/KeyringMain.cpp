#include "platform/Keyring.h"
#include "support/PastasDeTeste.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The session bus is the one run_keyring.sh chose; a keyring that does not answer is given up on
// sooner than in the program.
int main(int argc, char** argv) {
    const PastasDeTeste pastas(PastasDeTeste::Barramento::DoAmbiente);
    QGuiApplication app(argc, argv);
    setKeyringTimeLimit(std::chrono::milliseconds(1500));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
