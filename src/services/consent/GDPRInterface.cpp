#include "services/consent/GDPRInterface.h"

#include "services/consent/GDPRData.h"

namespace TQGDPR::GDPR {

REGISTER_COMPONENT(GDPRInterface);

void GDPRInterface::Describe(Engine::Fields<GDPRInterface>& fields) {
    fields.Field("gdprData", &GDPRInterface::m_gdprData).Field("prefabGDPR", &GDPRInterface::m_prefabGDPR);
}

}  // namespace TQGDPR::GDPR
