// Popup menus and file dialogs (or the test handler that stands in for file dialogs).
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

#include <atomic>
#include <cstring>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"
#include "platform/qt/qt_test_access.h"

namespace {

std::atomic<FileDialogHandler> fileDialogHandler{nullptr};   // tests choose files instead of a person
QPointer<QMenu> shownMenu;                                   // the popup menu on show, for tests
QString lastFolder;   // the folder of the file last chosen in a file dialog; the next one starts there; dialog thread

// Copies a local path into the caller's buffer; 0 when it does not fit.
int CopyPath(const QString &chosen, char *path, int size) {
    const QByteArray bytes = QFile::encodeName(chosen);
    if (bytes.isEmpty() || bytes.size() >= size) return 0;
    std::memcpy(path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
    path[bytes.size()] = '\0';
    return 1;
}

int ChooseFile(DialogHandle dialog, int save, const char *ansiTitle, const char *ansiFilter, const char *suffix,
               char *path, int size) {
    if (!path || size <= 0) return 0;
    path[0] = '\0';
    return RunOnDialogThread([=] {
        // Either way the folder of the chosen file is where the next dialog starts.
        auto remember = [&](int chosen) {
            if (chosen) lastFolder = QFileInfo(QFile::decodeName(path)).absolutePath();
            return chosen;
        };
        if (FileDialogHandler handler = fileDialogHandler.load())
            return remember(handler(save, ansiTitle ? ansiTitle : "", path, size));
        QWidget *parent = dialog && !dialog->ended ? dialog->widget : nullptr;
        QFileDialog chooser(parent, DecodeAnsi(ansiTitle));
        if (!lastFolder.isEmpty()) chooser.setDirectory(lastFolder);
        chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        chooser.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (ansiFilter) chooser.setNameFilters({DecodeAnsi(ansiFilter), QFileDialog::tr("All files (*)")});
        if (suffix) chooser.setDefaultSuffix(QString::fromLatin1(suffix));
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return 0;
        return remember(CopyPath(chooser.selectedFiles().constFirst(), path, size));
    });
}

}   // namespace

void ShowPopupMenu(DialogHandle dialog, const MenuItem *items, int count, int screenX, int screenY) {
    if (!dialog || !items || count <= 0) return;
    RunOnDialogThread([=] {
        if (dialog->ended) return;
        if (shownMenu) shownMenu->close();
        auto *menu = new QMenu(dialog->widget);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setFont(dialog->widget->font());   // a popup is a window of its own: no font inherited
        for (int i = 0; i < count; ++i) {
            if (items[i].id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(DecodeAnsi(items[i].ansiText));
            const int id = items[i].id;
            // Delivered once the menu is gone, as the command of a closed menu.
            QObject::connect(action, &QAction::triggered, dialog->widget, [dialog, id] {
                QMetaObject::invokeMethod(
                    dialog->widget,
                    [dialog, id] { DeliverMessage(dialog, MSG_COMMAND, static_cast<std::uintptr_t>(id), 0); },
                    Qt::QueuedConnection);
            });
        }
        shownMenu = menu;
        menu->popup(QPoint(screenX, screenY));
    });
}

int ChooseOpenFile(DialogHandle dialog, const char *ansiTitle, const char *ansiFilter, char *path, int size) {
    return ChooseFile(dialog, 0, ansiTitle, ansiFilter, nullptr, path, size);
}

int ChooseSaveFile(DialogHandle dialog, const char *ansiTitle, const char *ansiFilter, const char *suffix, char *path,
                   int size) {
    return ChooseFile(dialog, 1, ansiTitle, ansiFilter, suffix, path, size);
}

void SetFileDialogHandler(FileDialogHandler handler) { fileDialogHandler = handler; }

std::string FileDialogFolderForTest() {
    return RunOnDialogThread([] { return lastFolder.toStdString(); });
}

QMenu *PopupMenuForTest() { return shownMenu.data(); }
