#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// A video, with an image to fall back on, that promotes another game at one location.
class CrossPromotionAd final : public ServerObjectDocument {
public:
    /// The object id of its `CrossPromotionLocationInfo`.
    std::string locationId;
    std::string name;
    /// As the backend numbers it. Ads are shown in the order of the answer.
    int32_t adIndex = 0;
    std::string videoUrl;
    /// Repetitions after the first play; negative for no end.
    int32_t loopCount = 0;
    /// "empty" marks a gap in the rotation.
    std::string status;
    std::string actionUrl;
    /// Relative to the address of the promotion images.
    std::string backupImageUrl;
    /// How long the image or the gap lasts, in milliseconds.
    int64_t timer = 0;

private:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
