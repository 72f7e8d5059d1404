#pragma once

#include "core/scene/MonoSingleton.h"

namespace TQCore::Utils {

/// Runs routines for plain classes, and those that must outlast a scene.
class CoroutineHelper final : public MonoSingleton<CoroutineHelper> {
public:
    /// While the app quits, the routine may not start at all.
    static Engine::RoutineHandle Run(Engine::Routine routine);
    static void Stop(const Engine::RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace TQCore::Utils
