// ANSI text of the program (ASCII and Shift-JIS) to the toolkit's Unicode strings and back.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include "platform/qt/qt_internal.h"

QString DecodeAnsi(const char *ansiText) {
    if (!ansiText) return QString();
    // A decoder per call: decoders keep state between chunks and are not shareable across threads.
    QStringDecoder decode("Shift_JIS");
    if (!decode.isValid()) return QString::fromLatin1(ansiText);
    return decode(QByteArray(ansiText));
}

QByteArray EncodeAnsi(const QString &text) {
    QStringEncoder encode("Shift_JIS");
    if (!encode.isValid()) return text.toLatin1();
    return encode(text);
}
