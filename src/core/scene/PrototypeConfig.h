#pragma once

#include <string>

#include "engine/Engine.h"

namespace TQCore::Interface {

/// What a prototype build may carry in its first scene. Start-up hands it to no service.
struct PrototypeConfig final : Engine::Component {
    static void Describe(Engine::Fields<PrototypeConfig>& fields);

    std::string secretHash;
    std::string itunesAppID;
};

}  // namespace TQCore::Interface
