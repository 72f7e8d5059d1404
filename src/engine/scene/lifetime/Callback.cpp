/*
 * Logs an exception as an error, with the place before its message.
 */
#include "engine/scene/lifetime/Callback.h"

#include "platform/diagnostics/Log.h"

namespace Engine {

void LogFailure(std::string_view where, const std::exception& error) {
    Platform::Log::Error("{}: {}", where, error.what());
}

}  // namespace Engine
