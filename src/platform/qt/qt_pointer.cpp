// The pointer: confinement by clamping (Qt cannot confine the real pointer) and placement.
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

#include "platform/platform_test.h"
#include "platform/qt/qt_internal.h"

namespace {

bool confined = false;                       // a confinement rectangle is set
QRect confinement;                           // screen rectangle the pointer is held in
QPoint lastPointer;                          // last delivered or placed pointer position (screen)
std::vector<PlatformDialog *> openDialogs;   // the dialogs that receive placement moves

}   // namespace

bool WithoutRealPointer() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

int PointerCanBePlaced() {
    static const int canPlace = [] {
        const QByteArray seam = qgetenv("QUIB_POINTER_PLACEMENT");
        if (seam == "off") return 0;
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? 0 : 1;
    }();
    return canPlace;
}

// The pointer is put at a screen position where the window system allows it; either way the
// position is the one the platform now takes the pointer to be at.
void MovePointer(QPoint screenPosition) {
    lastPointer = screenPosition;
    if (!WithoutRealPointer() && PointerCanBePlaced()) QCursor::setPos(screenPosition);
}

Point PointerPositionForTest() { return Point{lastPointer.x(), lastPointer.y()}; }

void RegisterOpenDialog(PlatformDialog *dialog) { openDialogs.push_back(dialog); }

void UnregisterOpenDialog(PlatformDialog *dialog) {
    openDialogs.erase(std::remove(openDialogs.begin(), openDialogs.end(), dialog), openDialogs.end());
}

QPoint LastPointerPosition() { return lastPointer; }
void SetLastPointerPosition(QPoint screenPosition) { lastPointer = screenPosition; }

bool ClampToConfinement(QPoint &screenPosition) {
    if (!confined) return false;
    int right = std::max(confinement.left(), confinement.left() + confinement.width() - 1);
    int bottom = std::max(confinement.top(), confinement.top() + confinement.height() - 1);
    QPoint clamped(std::clamp(screenPosition.x(), confinement.left(), right),
                   std::clamp(screenPosition.y(), confinement.top(), bottom));
    bool moved = clamped != screenPosition;
    screenPosition = clamped;
    return moved;
}

void ConfinePointer(const Rect *screenRect) {
    if (!screenRect) {
        RunOnDialogThread([] { confined = false; });
        return;
    }
    Rect area = *screenRect;
    RunOnDialogThread([area] {
        confined = true;
        confinement =
            QRect(area.left, area.top, std::max(0, area.right - area.left), std::max(0, area.bottom - area.top));
        QPoint now = WithoutRealPointer() ? lastPointer : QCursor::pos();
        // The pointer is pulled inside at once, as a confining window system does.
        if (ClampToConfinement(now)) MovePointer(now);
    });
}

void PlacePointer(int screenX, int screenY) {
    if (!PointerCanBePlaced()) return;
    RunOnDialogThread([screenX, screenY] {
        QPoint target(screenX, screenY);
        ClampToConfinement(target);
        bool moved = target != lastPointer;
        MovePointer(target);
        // A placement onto the pointer's own position makes no move, or a drag that places the
        // pointer from its move handler would never settle.
        if (WithoutRealPointer() && moved)
            for (PlatformDialog *dialog : openDialogs) dialog->widget->PostPointerMove();
    });
}
