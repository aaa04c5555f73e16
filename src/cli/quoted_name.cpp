// Shell quoting of names: printable characters inside single quotes, everything else escaped.
#include "cli/quoted_name.h"

#include <cstdio>

namespace {

// Bytes of the printable UTF-8 character at text[at], or 0 for a control character, a byte that
// is not UTF-8, or a character that changes how the text around it is shown.
std::size_t PrintableLength(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    const std::size_t more = lead >= 0xC2 && lead <= 0xDF   ? 1
                             : lead >= 0xE0 && lead <= 0xEF ? 2
                             : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                            : 0;
    if (more == 0 || at + more >= text.size()) return 0;
    unsigned long code = lead & (0x3Fu >> more);
    for (std::size_t i = 1; i <= more; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[at + i]);
        if ((byte & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte & 0x3Fu);
    }
    constexpr unsigned long LEAST[] = {0, 0x80, 0x800, 0x10000};
    if (code < LEAST[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    const bool invisible = code < 0xA0 || (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
                           (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
    return invisible ? 0 : more + 1;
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
