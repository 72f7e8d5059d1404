#pragma once

#include "engine/Engine.h"
#include "services/attribution/AttributionSdk.h"

namespace TQAttribution::Attribution {

/// Receives the attribution SDK's answers, and passes them on as events.
class AppsFlyerConversionDataListener final : public Engine::Component, public AttributionSdk::IConversionDataListener {
public:
    struct Events : Engine::AppState<Events> {
        Engine::Event<> OnAppsFlyerStartedEvent;
        Engine::Event<const std::string&> OnConversionDataSuccessEvent;
        Engine::Event<const std::string&> OnConversionDataFailEvent;
        Engine::Event<const std::string&> OnAppOpenAttributionSuccessEvent;
        Engine::Event<const std::string&> OnAppOpenAttributionFailEvent;
    };

    /// The one listener, which is made on first use and outlives every scene.
    static AppsFlyerConversionDataListener& Initialise();

    void OnConversionDataSuccess(const std::string& data) override {
        Events::Get().OnConversionDataSuccessEvent.Raise(data);
    }
    void OnConversionDataFail(const std::string& error) override {
        Events::Get().OnConversionDataFailEvent.Raise(error);
    }
    void OnAppOpenAttribution(const std::string& data) override {
        Events::Get().OnAppOpenAttributionSuccessEvent.Raise(data);
    }
    void OnAppOpenAttributionFailure(const std::string& error) override {
        Events::Get().OnAppOpenAttributionFailEvent.Raise(error);
    }
};

}  // namespace TQAttribution::Attribution
