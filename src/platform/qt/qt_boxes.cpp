// Message boxes (or the test handler that stands in for them) and the clipboard.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"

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

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { boxHandler = handler; }

void ShowMessageBox(DialogHandle owner, const char *ansiText, const char *ansiTitle, int icon) {
    RunOnDialogThread([owner, ansiText, ansiTitle, icon] {
        if (MessageBoxHandler handler = boxHandler.load()) {
            handler(ansiText ? ansiText : "", ansiTitle ? ansiTitle : "", icon);
            return;
        }
        QWidget *parent = owner && !owner->ended ? owner->widget : nullptr;
        QMessageBox box(icon == BOX_INFORMATION ? QMessageBox::Information : QMessageBox::NoIcon,
                        DecodeAnsi(ansiTitle), DecodeAnsi(ansiText), QMessageBox::Ok, parent);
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

int GetClipboardText(char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    buffer[0] = '\0';
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return 0;
    // Characters that Shift-JIS lacks become '?': the program only looks for ASCII in pasted text.
    QByteArray bytes = RunOnDialogThread([] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        return clipboard ? EncodeAnsi(clipboard->text()) : QByteArray();
    });
    int length = static_cast<int>(std::min<qsizetype>(bytes.size(), size - 1));
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

std::string ClipboardTextForTest() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}
