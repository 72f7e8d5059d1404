/*
 * Gives the app one entry point to attribution: calls go through to a provider held by its base
 * type, which is null until `Initialise` or `CreateAttributionProvider` has run.
 */
#pragma once

#include <memory>

#include "core/facade/access/AttributionAccess.h"
#include "services/attribution/ProviderBase.h"

namespace TQAttribution::Attribution {

/// Owns the attribution provider.
class AttributionManager final : public TQCore::AttributionAccess {
public:
    void Initialise() { CreateAttributionProvider(); }
    void CreateAttributionProvider();
    void DoOnApplicationPause(bool paused);
    void SendLevelAchievedEvent(int level, std::optional<float> score) override;
    std::string GetAttributionID() const override;

private:
    std::unique_ptr<ProviderBase> m_provider;
};

}  // namespace TQAttribution::Attribution
