#pragma once

#include "backend/objects/ServerObjectBase.h"

namespace TQGameSettings::GameSettings {

/// The game's store pages and its publishing button.
struct Links final : TQServer::Requests::ServerObjectBase {
    std::string appstoreIOSURL;
    std::string appstoreAndroidURL;
    std::string publishingLink;
    /// A path on the image host.
    std::string publishingBannerURI;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
