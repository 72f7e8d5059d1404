#pragma once

#include "engine/Engine.h"

namespace TQCore::Utils::NativeReviewRequest {

/// This platform has no review prompt of its own: the routine ends after a frame and calls neither callback.
inline Engine::Routine RequestReview(Engine::Action /*failed*/, Engine::Action /*showed*/) {
    co_await Engine::NextFrame();
}

}  // namespace TQCore::Utils::NativeReviewRequest
