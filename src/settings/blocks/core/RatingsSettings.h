#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The rating pop-up.
struct RatingsSettings final : TQServer::Requests::ServerObjectBase {
    bool enabled = false;
    bool native = true;
    /// This many stars or more lead to the store page.
    int32_t ratingReviewThreshold = 4;
    int32_t showAfterXGames = 2;

private:
    void AddMappings() override;
};

namespace RatingExtension {
inline bool GetRatingEnabled(const RatingsSettings& obj) {
    return obj.enabled;
}
}  // namespace RatingExtension

}  // namespace TQGameSettings::GameSettings
