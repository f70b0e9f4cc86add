#include "support/PastasDeTeste.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The session bus is the one run_keyring.sh chose.
int main(int argc, char** argv) {
    const PastasDeTeste pastas(PastasDeTeste::Barramento::DoAmbiente);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
