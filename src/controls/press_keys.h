#pragma once

#include <QKeyEvent>

#include <algorithm>
#include <array>

// The keys that press what has the keyboard focus: Space, Enter and the keypad's Enter (which Qt
// reports as Key_Enter with the keypad modifier). A switch interface sends one of them too.
inline constexpr std::array<Qt::Key, 3> kPressKeys{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

inline bool isPressKey(const QKeyEvent& key)
{
    return std::ranges::find(kPressKeys, static_cast<Qt::Key>(key.key())) != kPressKeys.end();
}

// A press key alone, with no modifier but the keypad's: what a switch sends.
inline bool isPlainPressKey(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isPressKey(key);
}
