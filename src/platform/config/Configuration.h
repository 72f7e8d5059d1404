#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/data/Json.h"

namespace Platform {

struct ConfigurationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The addresses and keys of outside services: those in assets/Configs/Configuration.json, overlaid by the player's
/// configuration file. In both, a member is named as its field is here.
struct Configuration {
    /// These three end in a slash.
    std::string liveBaseUrl;
    std::string testBaseUrl;
    std::string contentBaseUrl;
    /// Where batches of analytics events are posted.
    std::string uploadUrl;
    /// Certificate authorities to trust besides the system's.
    std::string caFile;

    std::string mediationSdkKey;
    /// In waterfall order.
    std::string firstInterstitialUnitId;
    std::string secondInterstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string attributionDevKey;

    /// $XDG_CONFIG_HOME/trackmire/config.json.
    static std::filesystem::path DefaultFile();

    /// Takes over the members that are there. Throws ConfigurationError, naming a member that is unknown or unfit.
    void Apply(const Json& members);
    /// The same, and the error names the file. A relative `caFile` is found from the file's folder.
    void ApplyFile(const std::filesystem::path& file);
};

}  // namespace Platform
