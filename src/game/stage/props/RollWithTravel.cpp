/*
 * Derives the model's spin from the distance travelled since the first frame, not from a running
 * sum, so no error builds up.
 */
#include "game/stage/props/RollWithTravel.h"

namespace Trackmire {

REGISTER_COMPONENT(RollWithTravel);

void RollWithTravel::Describe(Engine::Fields<RollWithTravel>& fields) {
    fields.Field("radius", &RollWithTravel::m_radius);
}

void RollWithTravel::LateUpdate() {
    const float travel = glm::dot(Object().Position() - m_start, Object().Parent()->Forward());
    // Arc length over radius is an angle in radians: at radius 0.5, a travel of 1 gives 2 radians,
    // about 115 degrees.
    Object().SetLocalRotation(Engine::AngleAxis(glm::degrees(travel / m_radius), Engine::RIGHT));
}

}  // namespace Trackmire
