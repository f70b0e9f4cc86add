#include "support/PastasDeTeste.h"

#include <QApplication>
#include <gtest/gtest.h>

// The tests of the windows, with the program's own boxes answered by a ModalAnswerer.
int main(int argc, char** argv) {
    const PastasDeTeste pastas;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
