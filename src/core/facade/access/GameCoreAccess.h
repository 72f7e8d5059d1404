#pragma once

#include "core/loading/ProgressManager.h"
#include "core/loading/TQLoadManager.h"

namespace TQCore {

/// The loading steps, and the framework's level counter.
class GameCoreAccess {
public:
    explicit GameCoreAccess(TQGameCore::TQLoadManager loadManager) : m_loadManager(std::move(loadManager)) {}

    void RegisterObject(const void* step) { m_loadManager.AddObject(step); }
    void UnregisterObject(const void* step) { m_loadManager.UnregisterObject(step); }
    TQGameCore::ProgressManager& ProgressManager() { return m_progressManager; }

private:
    TQGameCore::TQLoadManager m_loadManager;
    TQGameCore::ProgressManager m_progressManager;
};

}  // namespace TQCore
