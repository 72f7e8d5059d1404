/*
 * Creates the provider and forwards pauses and completed levels to it.
 */
#include "services/attribution/AttributionManager.h"

#include "services/attribution/AppsFlyerProvider.h"

namespace TQAttribution::Attribution {

void AttributionManager::CreateAttributionProvider() {
    m_provider = std::make_unique<AppsFlyerProvider>();
    m_provider->Initialise();
}

// Ignored until a provider has been created.
void AttributionManager::DoOnApplicationPause(bool paused) {
    if (m_provider) m_provider->DoOnApplicationPause(paused);
}

void AttributionManager::SendLevelAchievedEvent(int level, std::optional<float> score) {
    if (m_provider) m_provider->SendLevelAchievedEvent(level, score);
}

// Asks the SDK directly, so it does not depend on there being a provider.
std::string AttributionManager::GetAttributionID() const {
    return AttributionSdk::Get().GetAttributionID();
}

}  // namespace TQAttribution::Attribution
