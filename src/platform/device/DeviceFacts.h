#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// What does not change about the machine during a run. The values here are those of every test.
struct DeviceFacts {
    /// Language, then script and region where they are known: "fr", "pt-BR", "zh-Hant-TW".
    std::string languageTag = "en-US";
    /// Two capitals, or empty.
    std::string region = "US";
    /// The languages that the player types in, such as "en_US".
    std::vector<std::string> keyboardLanguages = {"en_US"};
    int memoryMegabytes = 4096;
    int utcOffsetMinutes = 0;
    std::string model = "Desktop";
    std::string operatingSystem = "Linux";
    std::string processor = "x86_64";

    /// Those of this machine.
    static DeviceFacts Detect();

    /// Sets language, region and keyboard from the name of a POSIX locale, such as "pt_BR.UTF-8".
    void SetLocale(std::string_view locale);
};

}  // namespace Platform
