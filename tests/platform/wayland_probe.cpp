// A Wayland client in three roles for the Wayland end-to-end tests. "own": a red window that, once
// clicked, takes the clipboard with text that it never hands over (its thread is held when asked,
// as by a program that hangs). "read": a green window that, once clicked, reads the clipboard
// through the platform layer and prints the result and how long the read took, then ends. "drag
// FILE": a blue window from which a press drags FILE as a file manager does (its URL, as a copy
// or a move).
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QUrl>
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

enum class Role { Own, Read, Drag };

class Probe : public QWidget {
  public:
    Probe(Role role, const char *file) : role_(role), file_(QString::fromLocal8Bit(file)) { resize(200, 150); }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter(this).fillRect(rect(), role_ == Role::Own ? Qt::red : role_ == Role::Read ? Qt::green : Qt::blue);
    }
    void mousePressEvent(QMouseEvent *) override {
        if (role_ == Role::Drag) {
            auto *mime = new QMimeData;
            mime->setUrls({QUrl::fromLocalFile(file_)});
            auto *drag = new QDrag(this);
            drag->setMimeData(mime);
            const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
            std::printf("dropped %d\n", static_cast<int>(done));
            std::fflush(stdout);
            return;
        }
        if (role_ == Role::Own) {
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
    Role role_;
    QString file_;   // what a drag brings
};

}   // namespace

int main(int argc, char **argv) {
    const bool drag = argc == 3 && std::strcmp(argv[1], "drag") == 0;
    if (!drag && (argc != 2 || (std::strcmp(argv[1], "own") != 0 && std::strcmp(argv[1], "read") != 0))) {
        std::fprintf(stderr, "usage: wayland_probe own | read | drag FILE\n");
        return 2;
    }
    QApplication application(argc, argv);
    Probe probe(drag ? Role::Drag : std::strcmp(argv[1], "own") == 0 ? Role::Own : Role::Read, drag ? argv[2] : "");
    probe.show();
    return application.exec();
}
