/*
 * Talks to the X server over the connection Qt already holds. The frame query goes in steps, and
 * each can end it: is a manager running, does it list the request as supported, and does its
 * answer arrive in time. The calling thread is blocked meanwhile. The hints are written in one go,
 * with no answer awaited.
 */
#include "ui/x11_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace vantrel::ui {

namespace {

// xcb allocates its replies with malloc and leaves them to the caller, so they are released with
// free, not delete.
struct Free_Reply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free_Reply>;

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The 0 means the atom is created when the server does not know it yet, so none comes back only
// when the request itself fails.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit items of a window property; empty when it is not set.
std::vector<std::uint32_t> Property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                    xcb_atom_t type) {
    // The 1024 counts 32-bit units, so at most 1024 items are read. An error, such as a window
    // that is gone, gives a null reply.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1024), nullptr));
    if (!reply || reply->format != 32) return {};
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 16 bytes are 4 items. They are copied out before the reply is freed.
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t Root_Of(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The running manager's own check window, or none (EWMH's way to tell a
// manager is running).
bool Manager_Running(xcb_connection_t* c, xcb_window_t root) {
    // The root's property names a window that must carry the property too. One left behind by a
    // manager that has ended names a window that is gone, so the second read comes back empty.
    const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> window = Property(c, root, check, XCB_ATOM_WINDOW);
    return !window.empty() && !Property(c, window[0], check, XCB_ATOM_WINDOW).empty();
}

}  // namespace

std::optional<QMargins> Expected_Frame_Margins(QWindow& window) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return std::nullopt;
    const xcb_window_t root = Root_Of(c);
    if (!Manager_Running(c, root)) return QMargins();

    const xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> supported =
        Property(c, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // Without this test, a manager that does not know the request would cost the full second of
    // waiting.
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return std::nullopt;
    }
    // winId() creates the native window if there is none yet, so the request has a window to name
    // before anything is mapped.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extents = Atom(c, "_NET_FRAME_EXTENTS");

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root with the substructure masks, because that is where a window manager listens
    // for client messages.
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);

    // The answer is a property on our window; polled, since Qt's own thread
    // reads the connection's events.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    do {
        const std::vector<std::uint32_t> frame = Property(c, id, extents, XCB_ATOM_CARDINAL);
        // The property lists left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: 1, 1, 20, 1 becomes QMargins(1, 20, 1, 1).
        if (frame.size() == 4) {
            return QMargins(static_cast<int>(frame[0]), static_cast<int>(frame[2]),
                            static_cast<int>(frame[1]), static_cast<int>(frame[3]));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < give_up);
    return std::nullopt;
}

void Set_Motif_Hints(QWindow& window, std::uint32_t functions, std::uint32_t decorations) {
    xcb_connection_t* c = Connection();
    if (c == nullptr) return;
    // Both bits together, 3, mark the two fields as given, so a 0 in either means none rather than
    // unspecified.
    constexpr std::uint32_t kFunctions_Given = 1u << 0;
    constexpr std::uint32_t kDecorations_Given = 1u << 1;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> hints = {kFunctions_Given | kDecorations_Given, functions,
                                                decorations, 0, 0};
    const xcb_atom_t name = Atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), name,
                        name, 32, hints.size(), hints.data());
    // No reply is awaited here, so the buffered request has to be pushed out.
    xcb_flush(c);
}

}  // namespace vantrel::ui
