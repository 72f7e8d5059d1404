#pragma once

#include "core/savedata/SaveDataManager.h"

namespace TQCore::Interface {

/// The component of the first scene through which a game adds its own buckets.
class SaveDataInterface : public Engine::Component, public SaveData::SaveDataManager::IDelegate {};

}  // namespace TQCore::Interface
