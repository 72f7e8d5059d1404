#pragma once

namespace TQCore {

class RatingAccess {
public:
    virtual ~RatingAccess() = default;

    /// Asks the player to rate the game: once per install, and only after enough plays. Returns at once.
    virtual void TryShowRatingPopUp() = 0;
};

}  // namespace TQCore
