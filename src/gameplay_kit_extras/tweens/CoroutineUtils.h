#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Engine.h"

namespace Engine {
class Graphic;
class Renderer;
struct Material;
}  // namespace Engine

/// Tweens: routines that move a value from a start to an end, one step a frame, in game time. Start one on any
/// component. Without a curve the motion is even. Without `clamp` the last step, or the curve, may overshoot the end.
/// A tween whose target is destroyed ends there, without its callback.
namespace TQGameplay::CoroutineUtils {

using Engine::Action;
using Engine::Color;
using Engine::Material;
using Engine::Routine;
using Engine::Vec3;
using Easing = std::optional<Engine::Curve>;
using ObjectHandle = Engine::Handle<Engine::SceneObject>;
using GraphicHandle = Engine::Handle<Engine::Graphic>;
using RendererHandle = Engine::Handle<Engine::Renderer>;
template <class Value>
using Callback = std::function<void(Value)>;

Routine Delay(float delay, Action finished);
Routine DelayRealTime(float delay, Action finished);

// These three end exactly on their target.
Routine MoveTo(ObjectHandle object, Vec3 origin, Vec3 target, float duration, Easing curve, Action finished,
               bool clamp);
Routine MoveToLocal(ObjectHandle object, Vec3 origin, Vec3 target, float duration, Easing curve, Action finished,
                    bool clamp);
Routine ScaleTo(ObjectHandle object, Vec3 start, Vec3 end, float duration, Easing curve, Action finished, bool clamp);

/// To Euler angles in the world; `speed` is the share of the turn made in one second.
Routine Rotate(ObjectHandle object, Vec3 target, float speed, Easing curve, Action finished);
Routine RotateOverTime(ObjectHandle object, Vec3 target, float duration, Easing curve, Action finished, bool clamp);

// These three hand each step to `onValue` and the exact end to `finished`.
Routine LerpFloat(float start, float end, float duration, Callback<float> onValue, Callback<float> finished,
                  Easing curve, bool clamp);
Routine LerpVector(Vec3 start, Vec3 end, float duration, Callback<Vec3> onValue, Easing curve, Callback<Vec3> finished,
                   bool clamp);
Routine LerpColour(Color start, Color end, float duration, Callback<Color> onValue, Easing curve,
                   Callback<Color> finished, bool clamp);

// The colour tweens leave the colour of their last step.
Routine LerpImageColour(GraphicHandle image, Color start, Color end, float duration, Easing curve, Action finished,
                        bool clamp);
Routine LerpMaterialColour(std::shared_ptr<Material> material, Color start, Color end, float duration, Easing curve,
                           Action finished, bool clamp);
Routine LerpRendererColour(RendererHandle renderer, Color start, Color end, float duration, Easing curve,
                           Action finished, bool clamp);
/// A sprite's colour is that of its renderer's material.
inline constexpr auto& LerpSpriteColour = LerpRendererColour;

// These keep the red, green and blue that the target has when the routine is made.
Routine LerpAlpha(GraphicHandle image, float start, float end, float duration, Easing curve, Action finished,
                  bool clamp);
Routine LerpAlpha(std::shared_ptr<Material> material, float start, float end, float duration, Easing curve,
                  Action finished, bool clamp);
Routine LerpAlpha(RendererHandle renderer, float start, float end, float duration, Easing curve, Action finished,
                  bool clamp);

/// Each step blends the mesh's own material further, from the values that it has reached.
Routine LerpSkinnedMeshMaterial(RendererHandle mesh, std::shared_ptr<const Material> end, float duration,
                                Callback<const Material&> onValue, Easing curve, Callback<const Material&> finished);

}  // namespace TQGameplay::CoroutineUtils
