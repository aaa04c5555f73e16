// ANSI text of the program (ASCII and Shift-JIS) to the toolkit's Unicode strings and back.
#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

#include "platform/qt/qt_internal.h"

namespace {

// The first byte of a two-byte Shift-JIS character.
bool IsLeadByte(char ch) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Whether the byte at `at` starts a two-byte Shift-JIS character (counting from the text's start,
// since a second byte can look like a first).
bool LeadsTwoByteCharacter(const QByteArray &bytes, qsizetype at) {
    qsizetype i = 0;
    while (i < at) i += IsLeadByte(bytes[i]) ? 2 : 1;
    return i == at && IsLeadByte(bytes[at]);
}

}   // namespace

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

namespace {

// The character's ANSI bytes, or '?' where ANSI lacks it (the encoder's own stand-in is a
// character of its own, 0xFC 0xFC, which would look typed).
QByteArray AnsiCharacter(const QString &character) {
    if (character == QString(QChar::ReplacementCharacter)) return QByteArrayLiteral("?");   // not UTF-8
    const QByteArray bytes = EncodeAnsi(character);
    return DecodeAnsi(bytes.constData()) == character ? bytes : QByteArrayLiteral("?");
}

QByteArray Utf8AsAnsi(const char *utf8Text, int &lost) {
    const QString text = QString::fromUtf8(utf8Text ? utf8Text : "");
    QByteArray ansi;
    lost = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        const QByteArray bytes = character.front().unicode() < 0x80 ? character.toLatin1() : AnsiCharacter(character);
        lost += bytes == "?" && character != QStringLiteral("?");
        ansi += bytes;
        i += length;
    }
    return ansi;
}

}   // namespace

int Utf8ToAnsi(const char *utf8Text, char *buffer, int size) {
    if (!buffer || size <= 0) return 0;
    int lost = 0;
    const QByteArray bytes = Utf8AsAnsi(utf8Text, lost);
    int length = static_cast<int>(std::min<qsizetype>(bytes.size(), size - 1));
    // A two-byte character is never cut in half.
    if (length < bytes.size() && length > 0 && LeadsTwoByteCharacter(bytes, length - 1)) --length;
    std::memcpy(buffer, bytes.constData(), static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

int HasAnsiForm(const char *utf8Text) {
    int lost = 0;
    Utf8AsAnsi(utf8Text, lost);
    return lost == 0 ? 1 : 0;
}
