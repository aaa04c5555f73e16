// Qt's key events in the dialog's vocabulary: the few keys the board view uses, with the
// modifiers that were held.
#include <QKeyEvent>

#include "platform/qt/qt_internal.h"

// Sorts a Qt key press into a letter or one of eight named keys, then reduces its modifiers to a
// mask; on false neither output has been written, so test the result before reading them.
bool TranslateKey(const QKeyEvent &event, unsigned &key, unsigned &modifiers) {
    const int qtKey = event.key();
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        // Relies on Qt numbering A to Z consecutively: Qt::Key_C lies two past Key_A and gives
        // 'C', with or without Shift.
        key = static_cast<unsigned>('A' + (qtKey - Qt::Key_A));
    } else {
        switch (qtKey) {
        case Qt::Key_Space: key = KEY_SPACE; break;
        case Qt::Key_End: key = KEY_END; break;
        case Qt::Key_Home: key = KEY_HOME; break;
        case Qt::Key_Left: key = KEY_LEFT; break;
        case Qt::Key_Up: key = KEY_UP; break;
        case Qt::Key_Right: key = KEY_RIGHT; break;
        case Qt::Key_Down: key = KEY_DOWN; break;
        case Qt::Key_F1: key = KEY_F1; break;
        default: return false;
        }
    }
    const Qt::KeyboardModifiers held = event.modifiers();
    // Ctrl+Shift+Left gives KEYMOD_SHIFT | KEYMOD_CONTROL; other modifiers, such as Meta or the
    // keypad flag, are dropped without refusing the key.
    modifiers = (held & Qt::ShiftModifier ? KEYMOD_SHIFT : 0u) | (held & Qt::ControlModifier ? KEYMOD_CONTROL : 0u) |
                (held & Qt::AltModifier ? KEYMOD_ALT : 0u);
    return true;
}
