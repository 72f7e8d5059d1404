#pragma once

#include "core/facade/access/RatingAccess.h"
#include "engine/scene/assets/Template.h"

namespace TQRating::Rating {

/// Decides when the player is asked for a rating. One who has updated the game is never asked.
class RatingsManager final : public TQCore::RatingAccess {
public:
    class IDelegate {
    public:
        virtual const Engine::Template& GetRatingPopUp() const = 0;

    protected:
        ~IDelegate() = default;
    };

    void Initialise(Engine::Handle<IDelegate> delegate) { m_delegate = std::move(delegate); }
    void TryShowRatingsPopUp();

private:
    void TryShowRatingPopUp() override { TryShowRatingsPopUp(); }

    Engine::Handle<IDelegate> m_delegate;
};

}  // namespace TQRating::Rating
