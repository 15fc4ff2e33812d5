#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <initializer_list>
#include <string_view>
#include <vector>

// What the desktop layer's X11 files share: the application's connection to the X server, atoms
// by name, and xcb's replies, which the caller frees.

// The connection Qt opened; none where the program does not run on X11.
xcb_connection_t* x11Connection();

// A reply of xcb's, freed as xcb allocates it.
struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc): xcb's
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeXcbReply>;

// The atom of that name, made if the server has none yet; XCB_ATOM_NONE where the server does not
// answer.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name);

// The atom of that name only if it exists already (a settings manager's names do once it runs);
// XCB_ATOM_NONE otherwise.
xcb_atom_t existingAtom(xcb_connection_t* connection, std::string_view name);

// The atoms of those names, made where the server has none yet, asked for together (one round
// trip); XCB_ATOM_NONE for one the server did not answer.
std::vector<xcb_atom_t> atomsNamed(xcb_connection_t* connection,
                              std::initializer_list<std::string_view> names);
