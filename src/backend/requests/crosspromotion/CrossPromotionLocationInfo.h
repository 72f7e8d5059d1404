#pragma once

#include "backend/objects/ServerObjectDocument.h"
#include "platform/diagnostics/Log.h"

namespace TQServer::Requests {

/// A place in the game where promotions appear, and its rules.
class CrossPromotionLocationInfo final : public ServerObjectDocument {
public:
    std::string name;
    bool mute = false;
    bool showAds = false;
    /// Whether the rotation starts again every day.
    bool dailyReset = false;
    Platform::JsonTable customSettings;

private:
    void AddMappings() override;
};

namespace CrossPromotionLocationExtension {

/// A custom setting, or `fallback` when it is missing, null or (with a warning) not exactly of kind `T`.
template <class T>
T GetParam(const CrossPromotionLocationInfo& location, std::string_view setting, T fallback) {
    const Platform::Json* value = location.customSettings.Find(setting);
    if (!value || value->IsNull()) return fallback;
    if (const T* typed = value->If<T>()) return *typed;
    Platform::Log::Warning("the setting {} of the promotion location {} is of the wrong kind", setting, location.name);
    return fallback;
}

}  // namespace CrossPromotionLocationExtension
}  // namespace TQServer::Requests
