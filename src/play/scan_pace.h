#pragma once

#include <chrono>

// The pace of the scan for one switch, in seconds: slow enough for a first-time switch user,
// quick enough for a practised one. Plain C++: the command line and the scan share it.
namespace ScanPace {

inline constexpr double kMinSeconds = 0.5;
inline constexpr double kMaxSeconds = 20.0;
inline constexpr double kDefaultSeconds = 1.5;
inline constexpr std::chrono::milliseconds kDefault{static_cast<long long>(kDefaultSeconds * 1000)};
// The pace when none is given and a screen reader speaks each highlight: long enough for the
// longest thing Orca says as espeak-ng speaks it at Orca's usual rate in Russian, so that no
// highlight cuts the last one off: the built-in task "0,3248 : 0,016" with its role and place,
// 6.3 s; the longest of the tasks dealt in the first 40 variants of every level, 6.8 s.
inline constexpr double kSpokenDefaultSeconds = 7.5;
inline constexpr std::chrono::milliseconds kSpokenDefault{
    static_cast<long long>(kSpokenDefaultSeconds * 1000)};

// A second press of the same switch within this time is the first one again (a bouncing switch,
// a tremor's double tap), as switch software's "ignore repeat" has it; 0 to kMaxIgnoreSeconds.
inline constexpr double kIgnoreRepeatSeconds = 0.5;
inline constexpr double kMaxIgnoreSeconds = 5.0;
inline constexpr std::chrono::milliseconds kIgnoreRepeat{
    static_cast<long long>(kIgnoreRepeatSeconds * 1000)};

// How long a switch must be held before its press counts (switch software's "acceptance time"),
// for a hand that brushes the switch; 0 (every press counts as it goes down) to kMaxHoldSeconds.
inline constexpr double kMaxHoldSeconds = 2.0;

}  // namespace ScanPace
