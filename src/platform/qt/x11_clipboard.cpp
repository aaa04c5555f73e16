// The clipboard's text through a private X connection: a hidden window of its own asks the owner
// to convert the CLIPBOARD selection to UTF8_STRING (or, failing that, STRING, which is Latin-1)
// into one of its properties, and reads it, in one piece or in the incremental transfer owners use
// for large texts. Every wait polls the connection against one deadline.
#include "platform/qt/x11_clipboard.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char PROPERTY_NAME[] = "QUIB_CLIPBOARD";   // where the owner puts the text
constexpr std::uint32_t PROPERTY_WORDS = 64 * 1024;        // read per request, in 4-byte units

struct FreeDeleter {
    void operator()(void *block) const { std::free(block); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The next event that `wanted` accepts, or null once the deadline has passed or the connection
// broke. Other events are dropped: the connection serves this read alone.
template <typename Wanted>
Reply<xcb_generic_event_t> WaitForEvent(xcb_connection_t *connection, Clock::time_point deadline, Wanted wanted) {
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            Reply<xcb_generic_event_t> owned(event);
            if (wanted(owned.get())) return owned;
        }
        if (xcb_connection_has_error(connection)) return nullptr;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return nullptr;
        pollfd ready = {xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left));
    }
}

// Reads and deletes the property (the delete asks an incremental sender for the next piece).
// Appends at most maxBytes in all to text; the type goes to type. 0 when it cannot be read.
int TakeProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property, std::string &text,
                 std::size_t maxBytes, xcb_atom_t &type, std::size_t &pieceBytes) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, PROPERTY_WORDS),
        nullptr));
    if (!reply) return 0;
    type = reply->type;
    pieceBytes = static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
    const char *value = static_cast<const char *>(xcb_get_property_value(reply.get()));
    if (reply->format == 8 && text.size() < maxBytes) text.append(value, std::min(pieceBytes, maxBytes - text.size()));
    return 1;
}

std::string Latin1ToUtf8(const std::string &latin1) {
    std::string utf8;
    for (const char ch : latin1) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte < 0x80) {
            utf8 += ch;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

struct Connection {
    xcb_connection_t *connection;
    ~Connection() { xcb_disconnect(connection); }   // also destroys the window
};

}   // namespace

X11ClipboardRead ReadX11ClipboardUtf8(std::string &text, std::size_t maxBytes, int waitMs) {
    text.clear();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    int screenNumber = 0;
    const Connection own = {xcb_connect(nullptr, &screenNumber)};
    xcb_connection_t *connection = own.connection;
    if (xcb_connection_has_error(connection)) return X11ClipboardRead::Unavailable;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) return X11ClipboardRead::Unavailable;

    const xcb_atom_t clipboard = Atom(connection, "CLIPBOARD");
    const xcb_atom_t utf8String = Atom(connection, "UTF8_STRING");
    const xcb_atom_t incremental = Atom(connection, "INCR");
    const xcb_atom_t property = Atom(connection, PROPERTY_NAME);
    if (clipboard == XCB_ATOM_NONE || utf8String == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return X11ClipboardRead::Unavailable;
    Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE) return X11ClipboardRead::NoText;

    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);

    for (const xcb_atom_t target : {utf8String, static_cast<xcb_atom_t>(XCB_ATOM_STRING)}) {
        xcb_convert_selection(connection, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        const Reply<xcb_generic_event_t> notify = WaitForEvent(connection, deadline, [window](xcb_generic_event_t *e) {
            return (e->response_type & 0x7F) == XCB_SELECTION_NOTIFY &&
                   reinterpret_cast<xcb_selection_notify_event_t *>(e)->requestor == window;
        });
        if (!notify) return X11ClipboardRead::NoAnswer;
        if (reinterpret_cast<xcb_selection_notify_event_t *>(notify.get())->property == XCB_ATOM_NONE) continue;

        xcb_atom_t type = XCB_ATOM_NONE;
        std::size_t pieceBytes = 0;
        if (!TakeProperty(connection, window, property, text, maxBytes, type, pieceBytes))
            return X11ClipboardRead::NoText;
        if (type == incremental) {   // the text comes in pieces, each put in the property once it is emptied
            text.clear();
            do {
                const Reply<xcb_generic_event_t> piece =
                    WaitForEvent(connection, deadline, [window, property](xcb_generic_event_t *e) {
                        auto *change = reinterpret_cast<xcb_property_notify_event_t *>(e);
                        return (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && change->window == window &&
                               change->atom == property && change->state == XCB_PROPERTY_NEW_VALUE;
                    });
                if (!piece) return X11ClipboardRead::NoAnswer;
                if (!TakeProperty(connection, window, property, text, maxBytes, type, pieceBytes))
                    return X11ClipboardRead::NoText;
            } while (pieceBytes > 0 && text.size() < maxBytes);
        }
        if (target != utf8String) text = Latin1ToUtf8(text).substr(0, maxBytes);
        return X11ClipboardRead::Text;
    }
    return X11ClipboardRead::NoText;
}
