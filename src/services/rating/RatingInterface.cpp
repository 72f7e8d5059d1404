/*
 * Registers the component and describes the field through which scene data supplies the rating
 * pop-up's template.
 */
#include "services/rating/RatingInterface.h"

#include "engine/Engine.h"

namespace TQRating::Interface {

REGISTER_COMPONENT(RatingInterface);

void RatingInterface::Describe(Engine::Fields<RatingInterface>& fields) {
    fields.Field("ratingPopUp", &RatingInterface::m_ratingPopUp);
}

}  // namespace TQRating::Interface
