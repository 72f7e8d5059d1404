/*
 * Starts a routine on the shared runner, or returns a default handle when `TryInstance` finds
 * none.
 */
#include "core/scene/CoroutineHelper.h"

namespace TQCore::Utils {

Engine::RoutineHandle CoroutineHelper::Run(Engine::Routine routine) {
    CoroutineHelper* runner = TryInstance();
    return runner ? runner->StartRoutine(std::move(routine)) : Engine::RoutineHandle();
}

}  // namespace TQCore::Utils
