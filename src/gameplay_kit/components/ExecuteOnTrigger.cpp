/*
 * Binds the calls to the field "events", from which both trigger handlers take them.
 */
#include "gameplay_kit/components/ExecuteOnTrigger.h"

namespace TQGameplay {

REGISTER_COMPONENT(ExecuteOnTrigger);

void ExecuteOnTrigger::Describe(Engine::Fields<ExecuteOnTrigger>& fields) {
    fields.Field("events", &ExecuteOnTrigger::m_events);
}

}  // namespace TQGameplay
