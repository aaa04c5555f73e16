// Files dragged onto the window from a file manager: the first local file of a drop becomes
// MSG_DROPFILES. Drops of anything else are refused while the drag is still over the window.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/qt/qt_internal.h"

namespace {

// The local path of the first URL of the drag, or empty when it names no local file.
QString DroppedFile(const QMimeData *mime) {
    if (!mime || !mime->hasUrls()) return QString();
    for (const QUrl &url : mime->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return QString();
}

}  // namespace

void DialogWidget::dragEnterEvent(QDragEnterEvent *event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DialogWidget::dragMoveEvent(QDragMoveEvent *event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void DialogWidget::dropEvent(QDropEvent *event) {
    QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) return;
    event->acceptProposedAction();
    // The file system's own encoding, so that the program can open the path as it is.
    QByteArray path = QFile::encodeName(file);
    DeliverMessage(dialog_, MSG_DROPFILES, reinterpret_cast<std::uintptr_t>(path.constData()), 0);
}
