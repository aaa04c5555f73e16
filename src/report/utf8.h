// UTF-8 as the messages about user text read it: one character decoded at a time, and the code
// points that change how the text around them is shown, which messages name by number.
#pragma once

#include <cstddef>

// How many bytes follow a UTF-8 lead byte (0 for any other byte).
int Utf8ContinuationBytes(unsigned char byte);

// The code point of the UTF-8 character at text (of `available` bytes, at least one), or -1
// where the bytes are not one (cut short, overlong, a surrogate, beyond U+10FFFF).
long DecodeUtf8Character(const char *text, std::size_t available);

// 1 for the C1 controls (U+007F to U+009F) and the invisible characters that change how the text
// around them is shown: spaces of other widths, joiners, direction marks, the byte-order mark.
int ChangesTextAround(long code);
