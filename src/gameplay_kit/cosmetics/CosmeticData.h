#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"

namespace TQGameplay {

/// One cosmetic of the kit's catalogue, as an asset.
struct CosmeticData {
    static void Describe(Engine::Fields<CosmeticData>& fields) {
        fields.Field("clientID", &CosmeticData::clientID)
            .Field("localKey", &CosmeticData::localKey)
            .Field("prefab", &CosmeticData::prefab)
            .Field("displayImage", &CosmeticData::displayImage);
    }

    /// Names it in the settings and in the saved lists.
    std::string clientID;
    /// The key of its display name in the language file.
    std::string localKey;
    Engine::Template prefab;
    std::shared_ptr<const Engine::Sprite> displayImage;
};

using Cosmetic = std::shared_ptr<const CosmeticData>;

}  // namespace TQGameplay
