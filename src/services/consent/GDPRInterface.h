#pragma once

#include "services/consent/GDPRManager.h"

namespace TQGDPR::GDPR {

/// Supplies the consent question and its pop-up.
class GDPRInterface final : public Engine::Component, public GDPRManager::IDelegate {
public:
    static void Describe(Engine::Fields<GDPRInterface>& fields);

    std::shared_ptr<const GDPRData> GetGDPRData() const override { return m_gdprData; }
    Engine::Template GetGDPRPopUpPrefab() const override { return m_prefabGDPR; }

private:
    std::shared_ptr<const GDPRData> m_gdprData;
    Engine::Template m_prefabGDPR;
};

}  // namespace TQGDPR::GDPR
