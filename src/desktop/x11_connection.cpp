/*
 * Borrows Qt's X11 connection and resolves atom names over it. Each lookup has two halves, sending
 * the request and collecting its reply, so that several requests can be under way at once. A
 * missing reply becomes XCB_ATOM_NONE, which callers have to check for.
 */
#include "desktop/x11_connection.h"

#include <QGuiApplication>

#include <cstdint>

namespace {

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t* connection, std::string_view name,
                                    bool onlyIfExists)
{
    // The length travels with the name, so the view needs no terminating zero.
    return xcb_intern_atom(connection, onlyIfExists ? 1 : 0,
                           static_cast<std::uint16_t>(name.size()), name.data());
}

xcb_atom_t atomOf(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

xcb_connection_t* x11Connection()
{
    // The interface is null when Qt runs on another platform plugin. Qt owns the connection, so
    // callers must not close it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    return atomOf(connection, askForAtom(connection, name, false));
}

xcb_atom_t existingAtom(xcb_connection_t* connection, std::string_view name)
{
    return atomOf(connection, askForAtom(connection, name, true));
}

std::vector<xcb_atom_t> atomsNamed(xcb_connection_t* connection,
                              std::initializer_list<std::string_view> names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    // All requests go out before the first reply is awaited; joined into one loop, each name would
    // cost its own wait. A failed name still fills its slot, so results stay in step with names.
    for (const std::string_view name : names)
        cookies.push_back(askForAtom(connection, name, false));
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(cookies.size());
    for (const xcb_intern_atom_cookie_t cookie : cookies)
        atoms.push_back(atomOf(connection, cookie));
    return atoms;
}
