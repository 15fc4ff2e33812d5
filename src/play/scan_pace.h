#pragma once

#include <chrono>

// The pace of the scan for one switch, in seconds: slow enough for a first-time switch user,
// quick enough for a practised one. Plain C++: the command line and the scan share it.
namespace ScanPace {

inline constexpr double kMinSeconds = 0.5;
inline constexpr double kMaxSeconds = 20.0;
inline constexpr double kDefaultSeconds = 1.5;
inline constexpr std::chrono::milliseconds kDefault{static_cast<long long>(kDefaultSeconds * 1000)};

// A second press of the same switch within this time is the first one again (a bouncing switch,
// a tremor's double tap), as switch software's "ignore repeat" has it; 0 to kMaxIgnoreSeconds.
inline constexpr double kIgnoreRepeatSeconds = 0.5;
inline constexpr double kMaxIgnoreSeconds = 5.0;
inline constexpr std::chrono::milliseconds kIgnoreRepeat{
    static_cast<long long>(kIgnoreRepeatSeconds * 1000)};

}  // namespace ScanPace
