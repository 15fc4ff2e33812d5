#pragma once

#include <chrono>

// The pace of the scan for one switch, in seconds: slow enough for a first-time switch user,
// quick enough for a practised one. Plain C++: the command line and the scan share it.
namespace ScanPace {

inline constexpr double kMinSeconds = 0.5;
inline constexpr double kMaxSeconds = 20.0;
inline constexpr double kDefaultSeconds = 1.5;
inline constexpr std::chrono::milliseconds kDefault{static_cast<long long>(kDefaultSeconds * 1000)};

}  // namespace ScanPace
