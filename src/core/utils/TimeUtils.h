#pragma once

#include <chrono>
#include <cstdint>

/// The app's calendar clock. Main thread only, as tests replace it.
namespace TQCore::Utils::TimeUtils {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

int64_t GetEpochTimeMills();
int64_t GetEpochTimeSeconds();
DateTime GetDateTimeFromEpochTime(int64_t eventTime);
/// Whole hours, towards zero: 5 for UTC+5:30 and -3 for UTC-3:30.
int GetUTCOffsetHours();

}  // namespace TQCore::Utils::TimeUtils
