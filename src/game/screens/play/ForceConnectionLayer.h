#pragma once

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"

namespace Trackmire {

/// Lies over the touch area, and lets each stage's first press through only when the connection check passes.
class ForceConnectionLayer final : public Engine::Component, public Engine::IPointerListener {
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void OnCreated() override;
    void HandleReset() { Object().SetActive(true); }
};

}  // namespace Trackmire
