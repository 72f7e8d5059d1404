/*
 * Derives seconds, dates and the UTC offset from the engine's millisecond clock.
 */
#include "core/utils/TimeUtils.h"

#include <ctime>

#include "engine/scene/loop/Time.h"

namespace TQCore::Utils::TimeUtils {

int64_t GetEpochTimeMills() {
    return Engine::Time::EpochMilliseconds();
}

int64_t GetEpochTimeSeconds() {
    return GetEpochTimeMills() / 1000;
}

DateTime GetDateTimeFromEpochTime(int64_t eventTime) {
    return DateTime(std::chrono::milliseconds(eventTime));
}

int GetUTCOffsetHours() {
    const std::time_t now = GetEpochTimeSeconds();
    std::tm local{};
    // The offset is the one in force now, daylight saving included; a failed conversion counts as
    // UTC.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / 3600) : 0;
}

}  // namespace TQCore::Utils::TimeUtils
