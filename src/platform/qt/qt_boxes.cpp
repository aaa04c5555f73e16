// Message boxes (or the test handler that stands in for them) and the clipboard.
#include <QAbstractButton>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QStringList>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/x11_clipboard.h"

namespace {

std::atomic<MessageBoxHandler> boxHandler{nullptr};   // tests record boxes instead of showing them

// The style gives each box's OK button an icon of its own, and the pixmap cache keeps the pixmaps
// every such icon is painted with under a key that no later box asks for, until the cache is full
// (10 MB): a few kilobytes more per box over a session. The boxes share the first one's icon instead.
void ShareOkIcon(QMessageBox &box) {
    static QIcon *shared = nullptr;   // never freed: a static QIcon would outlive the application
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    if (!ok || ok->icon().isNull()) return;   // the style shows no icons on buttons
    if (!shared) shared = new QIcon(ok->icon());
    ok->setIcon(*shared);
}

}   // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { boxHandler = handler; }

void ShowMessageBox(DialogHandle owner, const char *ansiText, const char *ansiTitle, int icon) {
    RunOnDialogThread([owner, ansiText, ansiTitle, icon] {
        if (MessageBoxHandler handler = boxHandler.load()) {
            handler(ansiText ? ansiText : "", ansiTitle ? ansiTitle : "", icon);
            return;
        }
        QWidget *parent = owner && !owner->ended ? owner->widget : nullptr;
        const QMessageBox::Icon shown = icon == BOX_INFORMATION ? QMessageBox::Information
                                        : icon == BOX_WARNING   ? QMessageBox::Warning
                                                                : QMessageBox::NoIcon;
        QMessageBox box(shown, DecodeAnsi(ansiTitle), DecodeAnsi(ansiText), QMessageBox::Ok, parent);
        box.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        ShareOkIcon(box);
        box.exec();
    });
}

int SetClipboardText(const char *ansiText) {
    if (!ansiText || !qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return 0;
    QString text = DecodeAnsi(ansiText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return RunOnDialogThread([&text] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard) return 0;
        clipboard->setText(text);
        return 1;
    });
}

namespace {

// The formats a Wayland program offers text in, the best first.
constexpr const char *WAYLAND_TEXT_FORMATS[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING"};

// On Wayland, one request of the text in the best format offered: Qt's read of an offer gives up
// after a second on its own, whereas clipboard->text() would ask again in another format. An
// offer of text that brings nothing once the wait is spent is an owner that did not answer.
int ReadWaylandClipboard(QClipboard *clipboard, std::string &text) {
    const QMimeData *mime = clipboard->mimeData();
    if (!mime) return 0;
    const QStringList offered = mime->formats();
    for (const char *format : WAYLAND_TEXT_FORMATS) {
        if (!offered.contains(QLatin1String(format))) continue;
        QElapsedTimer waited;
        waited.start();
        const QByteArray data = mime->data(QLatin1String(format));
        // Qt gives up after CLIPBOARD_WAIT_MS without a byte; a tenth less leaves room for its clock.
        if (data.isEmpty() && waited.elapsed() >= CLIPBOARD_WAIT_MS * 9 / 10)
            return static_cast<int>(CLIPBOARD_NO_ANSWER);
        text = std::strcmp(format, "STRING") == 0 ? QString::fromLatin1(data).toStdString() : data.toStdString();
        return 1;
    }
    return 0;
}

}   // namespace

int GetClipboardUtf8(char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return 0;
    const std::size_t maxBytes = static_cast<std::size_t>(size - 1);
    const int result = RunOnDialogThread([buffer, maxBytes] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard) return 0;
        std::string text;
        X11ClipboardRead read = X11ClipboardRead::Unavailable;
        // On X11 another program's clipboard is asked with a bounded wait; the window's own text
        // (Copy) is at hand, and asking it over X would wait for this very thread.
        if (QGuiApplication::platformName() == QStringLiteral("xcb") && !clipboard->ownsClipboard())
            read = ReadX11ClipboardUtf8(text, maxBytes, CLIPBOARD_WAIT_MS);
        if (read == X11ClipboardRead::NoAnswer) return static_cast<int>(CLIPBOARD_NO_ANSWER);
        if (read == X11ClipboardRead::Unavailable) {
            if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")) && !clipboard->ownsClipboard()) {
                if (ReadWaylandClipboard(clipboard, text) == CLIPBOARD_NO_ANSWER)
                    return static_cast<int>(CLIPBOARD_NO_ANSWER);
            } else {
                text = clipboard->text().toStdString();
            }
        }
        const std::size_t length = std::min(text.size(), maxBytes);
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
        return static_cast<int>(length);
    });
    return result;
}

std::string ClipboardTextForTest() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}
