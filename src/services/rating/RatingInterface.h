#pragma once

#include "engine/scene/Component.h"
#include "services/rating/RatingsManager.h"

namespace TQRating::Interface {

/// Gives the rating service its pop-up, from the first scene.
class RatingInterface final : public Engine::Component, public Rating::RatingsManager::IDelegate {
public:
    static void Describe(Engine::Fields<RatingInterface>& fields);

    const Engine::Template& GetRatingPopUp() const override { return m_ratingPopUp; }

private:
    Engine::Template m_ratingPopUp;
};

}  // namespace TQRating::Interface
