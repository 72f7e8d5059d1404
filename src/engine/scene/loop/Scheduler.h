#pragma once

#include <memory>
#include <vector>

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/loop/Routine.h"

namespace Engine {

/// Holds the started routines and resumes them, oldest first, when their wait is over.
class Scheduler : public AppState<Scheduler> {
public:
    /// Runs the routine up to its first wait. The handle is stored in `started` before that, so that the routine's
    /// owner can already stop it.
    RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& started);
    void Resume(ResumePoint point);

private:
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
};

}  // namespace Engine
