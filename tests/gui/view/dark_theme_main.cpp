// Entry point of the GUI tests under a dark desktop theme: qt6ct's platform theme with its
// "darker" colour scheme and a proportional face as its "fixed" font, set up as a user's qt6ct
// configuration before the application object reads it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("qt6ct"));
    QFile file(config.filePath(QStringLiteral("qt6ct/qt6ct.conf")));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(
        "[Appearance]\n"
        "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
        "custom_palette=true\n"
        "style=Fusion\n"
        "[Fonts]\n"
        "fixed=\"DejaVu Sans,9,-1,5,50,0,0,0,0,0\"\n");
    file.close();
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORMTHEME", "qt6ct", 1);
    QApplication application(argc, argv);
    // The theme took: its palette is dark before the window sets its own.
    if (QApplication::palette().color(QPalette::Window).lightness() > 128) {
        fprintf(stderr, "qt6ct's darker scheme did not take (is qt6ct installed?)\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
