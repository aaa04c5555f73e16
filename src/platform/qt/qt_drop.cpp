// Files dragged onto the window from a file manager: the first local file of a drop becomes
// MSG_DROPFILES. Drops of anything else are refused while the drag is still over the window. A drop
// is taken as a copy only: the window just reads the file, and a drop taken as a move would let
// the file manager delete the user's file (a link would leave one behind).
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "platform/qt/qt_internal.h"

namespace {

// The local path of the first URL of the drag, or empty when it names no local file. A source that
// offers the file's URL only as text (some Wayland programs, seen through XWayland) is read too.
QString DroppedFile(const QMimeData *mime) {
    if (!mime) return QString();
    QList<QUrl> urls = mime->urls();
    if (urls.isEmpty() && mime->hasText())
        for (const QString &line : mime->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            urls.append(QUrl(line.trimmed()));
    for (const QUrl &url : urls)
        if (url.isLocalFile()) return url.toLocalFile();
    return QString();
}

// Accepts the drag or drop as a copy when it brings a local file and the source offers a copy,
// whatever action it proposes; refuses it otherwise. The file's path, or empty when refused.
QString AcceptAsCopy(QDropEvent *event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty() || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return QString();
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return file;
}

}   // namespace

void DialogWidget::dragEnterEvent(QDragEnterEvent *event) { AcceptAsCopy(event); }

void DialogWidget::dragMoveEvent(QDragMoveEvent *event) { AcceptAsCopy(event); }

void DialogWidget::dropEvent(QDropEvent *event) {
    const QString file = AcceptAsCopy(event);
    if (file.isEmpty()) return;
    // The file system's own encoding, so that the program can open the path as it is.
    QByteArray path = QFile::encodeName(file);
    DeliverMessage(dialog_, MSG_DROPFILES, reinterpret_cast<std::uintptr_t>(path.constData()), 0);
}
