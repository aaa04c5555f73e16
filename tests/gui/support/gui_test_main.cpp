// Entry point of the GUI test programs: the application object, then the tests.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest sets the offscreen platform for each test; the test listing at build time runs
    // without that environment and must not need a display either.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // No session bus: where none is given, Qt autolaunches one (dbus-launch, where dbus-x11 is
    // installed, and a display is known), and that daemon outlives the test.
    // A test run in a session bus of its own (dbus-run-session, which ends it) says so.
    if (!std::getenv("QUIB_OWN_SESSION_BUS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
