// Shell quoting of names: printable characters inside single quotes, everything else escaped.
#include "cli/quoted_name.h"

#include <cstdio>

#include "report/utf8.h"

namespace {

// Bytes of the printable UTF-8 character at text[at], or 0 for a control character, a byte that
// is not UTF-8, or a character that changes how the text around it is shown.
std::size_t PrintableLength(std::string_view text, std::size_t at) {
    const long code = DecodeUtf8Character(text.data() + at, text.size() - at);
    if (code < 0x20 || ChangesTextAround(code)) return 0;
    return static_cast<std::size_t>(Utf8ContinuationBytes(static_cast<unsigned char>(text[at]))) + 1;
}

// A byte as an escape inside $'...'.
std::string Escaped(unsigned char byte) {
    switch (byte) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
    }
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\%03o", byte);
    return buffer;
}

}   // namespace

std::string QuotedName(std::string_view name) {
    enum { QUOTED, ESCAPED, BARE } part = QUOTED;   // what is open at the end of out
    std::string out = "'";
    auto openPart = [&out, &part](decltype(part) wanted) {
        if (part == wanted) return;
        if (part != BARE) out += '\'';
        out += wanted == QUOTED ? "'" : wanted == ESCAPED ? "$'" : "";
        part = wanted;
    };
    for (std::size_t at = 0; at < name.size();) {
        if (name[at] == '\'') {
            openPart(BARE);
            out += "\\'";
            ++at;
            continue;
        }
        const std::size_t length = PrintableLength(name, at);
        if (length == 0) {
            openPart(ESCAPED);
            out += Escaped(static_cast<unsigned char>(name[at++]));
            continue;
        }
        openPart(QUOTED);
        out.append(name.substr(at, length));
        at += length;
    }
    if (part != BARE) out += '\'';
    return out;
}

std::string ShownName(std::string_view name) {
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = name[at] == '\'' ? 0 : PrintableLength(name, at);
        if (length == 0) return QuotedName(name);
        at += length;
    }
    return std::string(name);
}
