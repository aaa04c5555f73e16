// ANSI text of the program (ASCII and Shift-JIS) to the toolkit's Unicode strings and back.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

#include "platform/qt/qt_internal.h"

namespace {

// Whether the byte at `at` starts a two-byte Shift-JIS character (counting from the text's start,
// since a second byte can look like a first).
bool LeadsTwoByteCharacter(const QByteArray &bytes, qsizetype at) {
    qsizetype i = 0;
    while (i < at) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        i += (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC) ? 2 : 1;
    }
    if (i != at) return false;
    const unsigned char byte = static_cast<unsigned char>(bytes[at]);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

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

int Utf8ToAnsi(const char *utf8Text, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const QByteArray bytes = EncodeAnsi(QString::fromUtf8(utf8Text ? utf8Text : ""));
    int length = static_cast<int>(std::min<qsizetype>(bytes.size(), size - 1));
    // A two-byte character is never cut in half.
    if (length < bytes.size() && length > 0 && LeadsTwoByteCharacter(bytes, length - 1)) --length;
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

int HasAnsiForm(const char *utf8Text) {
    const QString text = QString::fromUtf8(utf8Text ? utf8Text : "");
    if (text.contains(QChar::ReplacementCharacter)) return 0;   // not UTF-8
    // What the encoder cannot take it replaces: the text must come back as it was.
    return DecodeAnsi(EncodeAnsi(text).constData()) == text ? 1 : 0;
}
