#pragma once

#include <string>

#include "core/events/MediationEvents.h"
#include "engine/math/Math.h"

namespace TQAds::Mediation {

enum class BannerAnchor { TopCentre, BottomCentre };

/// The outside service that supplies paid ads; the app provides one. It answers through `MediationEvents`, and never
/// from inside a call.
class MediationSdk : public Engine::AppState<MediationSdk> {
public:
    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialise() = 0;
    virtual void SetHasUserConsent(bool consented) = 0;
    /// Empty until the SDK is initialised.
    virtual std::string CountryCode() const = 0;

    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Load(FullScreenFormat format, const std::string& unit) = 0;
    virtual void Show(FullScreenFormat format, const std::string& unit, const std::string& placement) = 0;

    /// A new banner is hidden.
    virtual void CreateBanner(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void UpdateBannerAnchor(const std::string& unit, BannerAnchor anchor) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, Engine::Color color) = 0;
};

}  // namespace TQAds::Mediation
