#pragma once

#include <chrono>
#include <string>

namespace server {

// UTC in whole seconds, which reaches far beyond the year 9999.
using Time = std::chrono::sys_seconds;

// "2024-05-01 12:34:56Z", the form of every date of the game API.
std::string WireTime(Time time);

inline Time StartOfDay(Time time) { return std::chrono::floor<std::chrono::days>(time); }

}  // namespace server
