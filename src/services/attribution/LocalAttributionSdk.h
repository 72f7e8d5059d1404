#pragma once

#include "services/attribution/AttributionSdk.h"

namespace TQAttribution::Attribution {

/// Stands in for the attribution service. Nothing leaves the machine: it writes debug lines, and a frame after its
/// start it reports an install that no campaign brought.
class LocalAttributionSdk : public AttributionSdk, public Engine::Tracked {
public:
    void Initialise(const std::string& devKey, const std::string& appId,
                    Engine::Handle<IConversionDataListener> listener) override;
    void Start() override;
    void Stop(bool isStopped) override { m_stopped = isStopped; }
    std::string GetAttributionID() const override;
    void SetCustomerUserId(const std::string& /*id*/) override {}
    void SendEvent(const std::string& name, const Parameters& parameters) override;
    void Log(const std::string& source, const std::string& line) override;

private:
    void ReportStart();

    Engine::Handle<IConversionDataListener> m_listener;
    bool m_stopped = false;
};

}  // namespace TQAttribution::Attribution
