// UTF-8 decoding for messages that name what the user typed.
#include "report/utf8.h"

int Utf8ContinuationBytes(unsigned char byte) {
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of codes below 0x80.
    if (byte >= 0xC2 && byte <= 0xDF) return 1;
    if (byte >= 0xE0 && byte <= 0xEF) return 2;
    if (byte >= 0xF0 && byte <= 0xF4) return 3;
    return 0;
}

long DecodeUtf8Character(const char *text, std::size_t available) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead;
    const int more = Utf8ContinuationBytes(lead);
    // The character takes more + 1 bytes, so equality already means it is cut short.
    if (more == 0 || static_cast<std::size_t>(more) >= available) return -1;
    // Keeps the lead's payload bits: for more = 2 the mask is 0x0F, so 0xE2 gives 2.
    long code = lead & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) return -1;
        code = (code << 6) | (byte & 0x3F);
    }
    constexpr long LEAST[] = {0, 0x80, 0x800, 0x10000};   // shorter forms are not UTF-8
    // E0 9F BF, for one, decodes to 0x7FF, under LEAST[2].
    if (code < LEAST[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
    return code;
}

// Gives 0 for codes below 0x20 and for 0xAD; NamedByNumberOnly tests those itself.
int ChangesTextAround(long code) {
    return (code >= 0x7F && code < 0xA0) || (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
           (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}
