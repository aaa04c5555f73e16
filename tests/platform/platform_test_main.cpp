// Entry point of the platform's GUI tests: the application object, then the tests. Always on the
// offscreen platform, also when CTest lists the tests without the test environment.
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // No session bus: where none is given, Qt autolaunches one (dbus-launch, where dbus-x11 is
    // installed, and a display is known), and that daemon outlives the test.
    // A test run in a session bus of its own (dbus-run-session, which ends it) says so.
    if (!std::getenv("QUIB_OWN_SESSION_BUS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
