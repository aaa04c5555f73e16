// Entry point of the GUI test programs: the application object, then the tests.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform for each test; the test listing at build time runs
    // without that environment and must not need a display either.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
