#include "support/PastasDeTeste.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// The tests of everything below the windows: no widget, so no box either; a test that expects
// boxes records them.
int main(int argc, char** argv) {
    const PastasDeTeste pastas;
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
