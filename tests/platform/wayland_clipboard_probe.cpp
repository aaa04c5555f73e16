// A Wayland client of two roles for the clipboard's end-to-end test. "own": a red window that, once
// clicked, takes the clipboard with text that it never hands over (its thread is held when asked,
// as by a program that hangs). "read": a green window that, once clicked, reads the clipboard
// through the platform layer and prints the result and how long the read took, then ends.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr int HOLD_MS = 5000;   // how long the owner keeps a reader waiting: far past the deadline

class SilentText : public QMimeData {
  public:
    QStringList formats() const override {
        return {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")};
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }

  protected:
    QVariant retrieveData(const QString &, QMetaType) const override {
        QThread::msleep(HOLD_MS);
        return QVariant();
    }
};

class Probe : public QWidget {
  public:
    explicit Probe(bool owner) : owner_(owner) { resize(200, 150); }

  protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), owner_ ? Qt::red : Qt::green); }
    void mousePressEvent(QMouseEvent *) override {
        if (owner_) {
            QGuiApplication::clipboard()->setMimeData(new SilentText);
            std::printf("owned\n");
            std::fflush(stdout);
            return;
        }
        char text[256];
        QElapsedTimer timer;
        timer.start();
        const int result = GetClipboardUtf8(text, sizeof text);
        std::printf("result %d after %lld ms\n", result, static_cast<long long>(timer.elapsed()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

  private:
    bool owner_;
};

}   // namespace

int main(int argc, char **argv) {
    if (argc < 2 || (std::strcmp(argv[1], "own") != 0 && std::strcmp(argv[1], "read") != 0)) {
        std::fprintf(stderr, "usage: wayland_clipboard_probe own|read\n");
        return 2;
    }
    QApplication application(argc, argv);
    Probe probe(std::strcmp(argv[1], "own") == 0);
    probe.show();
    return application.exec();
}
