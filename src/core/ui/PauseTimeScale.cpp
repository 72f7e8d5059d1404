/*
 * Counts live instances to hold the time scale at 0 until the last one goes.
 */
#include "core/ui/PauseTimeScale.h"

namespace TQCore::UI {
namespace {

struct Pauses : Engine::AppState<Pauses> {
    int count = 0;
};

}  // namespace

REGISTER_COMPONENT(PauseTimeScale);

void PauseTimeScale::SetUnlessPaused(float scale) {
    // Tests the scale, not the count, so a 0 set elsewhere blocks it too.
    if (Engine::Time::TimeScale() != 0) Engine::Time::SetTimeScale(scale);
}

void PauseTimeScale::OnCreated() {
    ++Pauses::Get().count;
    Engine::Time::SetTimeScale(0);
}

void PauseTimeScale::OnDestroyed() {
    // With two instances, the first to go leaves a count of 1 and time stays frozen. The last sets
    // 1, not the earlier scale.
    if (--Pauses::Get().count <= 0) Engine::Time::SetTimeScale(1);
}

}  // namespace TQCore::UI
