// Reading the X11 clipboard with a bound on the wait. Qt's own read waits on the window's thread
// for up to 5 s for each answer it needs of the clipboard's owner (the list of its formats, then
// the text in one format and maybe another), with no way to shorten it: an owner that never
// answers freezes the window for 15 s. This read asks on an X connection of its own and gives up
// once its time is over.
#pragma once

#include <cstddef>
#include <string>

enum class X11ClipboardRead {
    Text,          // text holds the clipboard's text (cut to maxBytes)
    NoText,        // no owner, or the owner has no text
    NoAnswer,      // the owner did not hand over its text in time
    Unavailable,   // no X display to ask
};

// The CLIPBOARD selection's text as UTF-8, asked of its owner, waiting waitMs at most in all.
X11ClipboardRead ReadX11ClipboardUtf8(std::string &text, std::size_t maxBytes, int waitMs);
