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
    /// When the wait for the settings began, in epoch milliseconds; -1 before that.
    static int64_t LoadingStartTime() { return TQGameCore::TQLoadGameSettings::Shared::Get().LoadingStartTime; }
    TQGameCore::ProgressManager& ProgressManager() { return m_progressManager; }

private:
    TQGameCore::TQLoadManager m_loadManager;
    TQGameCore::ProgressManager m_progressManager;
};

}  // namespace TQCore
