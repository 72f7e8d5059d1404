#pragma once

#include <map>
#include <string>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/Event.h"

namespace TQAttribution::Attribution {

/// The outside service that credits installs to campaigns; the app provides one. It answers on the main thread.
class AttributionSdk : public Engine::AppState<AttributionSdk> {
public:
    using Parameters = std::map<std::string, std::string>;

    /// Each is given the data, or the error, as a text.
    struct IConversionDataListener {
        virtual ~IConversionDataListener() = default;
        virtual void OnConversionDataSuccess(const std::string& data) = 0;
        virtual void OnConversionDataFail(const std::string& error) = 0;
        virtual void OnAppOpenAttribution(const std::string& data) = 0;
        virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
    };

    virtual ~AttributionSdk() = default;

    virtual void Initialise(const std::string& devKey, const std::string& appId,
                            Engine::Handle<IConversionDataListener> listener) = 0;
    virtual void Start() = 0;
    /// A stopped SDK sends nothing.
    virtual void Stop(bool isStopped) = 0;
    /// By which the service knows this install; empty until the SDK is initialised.
    virtual std::string GetAttributionID() const = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void Log(const std::string& source, const std::string& line) = 0;

    /// The SDK has started. It may say so more than once.
    Engine::Event<> StartResponse;
};

}  // namespace TQAttribution::Attribution
