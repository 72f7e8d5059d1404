/*
 * Reads the machine's facts from the environment and the system; whatever uname fails to give
 * keeps its default. The locale name sets language, region and keyboard together.
 */
#include "platform/device/DeviceFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace Platform {
namespace {

std::string_view MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, so the next one is tried.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

int UtcOffsetMinutes() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

}  // namespace

DeviceFacts DeviceFacts::Detect() {
    DeviceFacts facts;
    facts.SetLocale(MessageLocale());
    // Multiplied in 64 bits before the shift to megabytes: 2,097,152 pages of 4,096 bytes give
    // 8192.
    facts.memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
    facts.utcOffsetMinutes = UtcOffsetMinutes();
    if (utsname system{}; uname(&system) == 0) {
        facts.model = std::string("Desktop ") + system.machine;
        facts.operatingSystem = std::string(system.sysname) + " " + system.release;
        facts.processor = system.machine;
    }
    return facts;
}

void DeviceFacts::SetLocale(std::string_view locale) {
    std::string name(locale.substr(0, locale.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") name = "en";

    const size_t separator = name.find('_');
    // Without the test, npos + 1 would wrap to 0 and make "en" its own region.
    region = separator == std::string::npos ? "" : name.substr(separator + 1);
    languageTag = name.substr(0, separator);
    // A POSIX locale leaves the script to be told from the region.
    if (languageTag == "zh") languageTag += region == "TW" || region == "HK" || region == "MO" ? "-Hant" : "-Hans";
    // "zh_TW.UTF-8" has become "zh-Hant" by now and ends as "zh-Hant-TW".
    if (!region.empty()) languageTag += "-" + region;
    keyboardLanguages = {name};
}

}  // namespace Platform
