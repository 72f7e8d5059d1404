/*
 * Declares a component that can be wired in a template or given its canvas and target by code.
 */
#pragma once

#include "engine/Engine.h"

namespace Engine {
class Canvas;
}

namespace Trackmire {

/// Keeps a UI element over an object in the world.
class UIFollowWorldSpaceObject final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIFollowWorldSpaceObject>& fields);

    void SetCanvas(Engine::Handle<Engine::Canvas> canvas) { m_canvas = std::move(canvas); }
    void SetTarget(Engine::Handle<Engine::SceneObject> target) { m_followTarget = std::move(target); }
    // Needs both a target and a canvas, which it does not check.
    void SetPosition();

private:
    void OnFirstFrame() override;
    void Update() override;

    Engine::Handle<Engine::SceneObject> m_followTarget;
    Engine::Handle<Engine::Canvas> m_canvas;
    bool m_follow = true;
    // In canvas units and added after projection, so the target's distance does not change it.
    Engine::Vec2 m_offset{0};
};

}  // namespace Trackmire
