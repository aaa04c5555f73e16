// ANSI text of the program (ASCII and Shift-JIS) to the toolkit's Unicode strings.
#include <QByteArray>
#include <QStringDecoder>

#include "platform/qt/qt_internal.h"

QString DecodeAnsi(const char *ansiText) {
    if (!ansiText) return QString();
    // A decoder per call: decoders keep state between chunks and are not shareable across threads.
    QStringDecoder decode("Shift_JIS");
    if (!decode.isValid()) return QString::fromLatin1(ansiText);
    return decode(QByteArray(ansiText));
}
