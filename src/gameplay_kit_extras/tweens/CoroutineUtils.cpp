/*
 * Runs timed changes as coroutines that advance once a frame. Most public functions only choose a
 * target, a setter and an ending, then hand them to TweenProperty or TweenValue, which wrap them
 * in a step and a finish function for the shared loop in Tween. The two rotation routines have
 * loops of their own, because they read the starting rotation from the object itself. Between
 * frames a target may be destroyed, so handles are tested again after each wait before they are
 * used.
 */
#include "gameplay_kit_extras/tweens/CoroutineUtils.h"

#include "engine/render/renderers/Renderer.h"
#include "engine/ui/Graphic.h"

namespace TQGameplay::CoroutineUtils {
namespace {

using Engine::Clamp01;
using Engine::LerpUnclamped;
using Engine::NextFrame;
using Engine::Quat;
using Engine::Time;

float Ease(const Easing& curve, float fraction) {
    return curve ? curve->Evaluate(fraction) : fraction;
}

// A duration of zero or less counts as complete, so such a tween goes straight to its end value
// instead of dividing by zero.
float Fraction(float elapsed, float duration) {
    return duration > 0 ? elapsed / duration : 1;
}

/// `step` gets the blend factor, and answers false when its target is gone.
Routine Tween(float duration, Easing curve, bool clamp, std::function<bool(float)> step, Action finished) {
    // The frame's time is added before the step, so the first step already shows progress and the
    // start value itself is not written.
    float elapsed = 0;
    // The body runs at least once, and the loop ends only after a step whose time has passed the
    // duration. With a duration of 1 and frames of 0.4, the steps fall at 0.4, 0.8 and 1.2.
    // Without a curve the last blend is 1.2, or 1 when clamped.
    do {
        elapsed += Time::DeltaTime();
        const float fraction = Fraction(elapsed, duration);
        // With `clamp` the inner limit keeps the curve's input within 0 to 1, and the outer one
        // limits its result, since a curve may itself leave that range. A false answer ends the
        // routine without calling `finished`.
        if (!step(clamp ? Clamp01(Ease(curve, Clamp01(fraction))) : Ease(curve, fraction))) co_return;
        co_await NextFrame();
    } while (elapsed <= duration);
    // This runs a frame after the last step, because the wait comes before the loop's test.
    if (finished) finished();
}

// Decides what remains once the time is up. OnTarget writes the exact end value before the
// callback, which removes any overshoot; OnLastStep keeps what the last blend gave, so an
// unclamped tween can stay beyond its end.
enum class Ending { OnTarget, OnLastStep };

// Works for any target that can be tested and dereferenced, here engine handles and shared
// pointers. `set` may be a member function or a callable taking the target first, as std::invoke
// accepts both.
template <class Target, class Setter, class Value>
Routine TweenProperty(Target target, Setter set, Value start, Value end, float duration, Easing curve, Action finished,
                      bool clamp, Ending ending) {
    // Both lambdas capture by value, because this function returns while the routine still has
    // frames to run; references to its parameters would dangle.
    const auto step = [=](float blend) {
        if (target) std::invoke(set, *target, LerpUnclamped(start, end, blend));
        return static_cast<bool>(target);
    };
    const auto finish = [=] {
        // The target is tested again because a frame has passed since the last step. If it is
        // gone, neither the final write nor the callback happens.
        if (!target) return;
        if (ending == Ending::OnTarget) std::invoke(set, *target, end);
        if (finished) finished();
    };
    return Tween(duration, std::move(curve), clamp, step, finish);
}

// There is no target to lose, so the step always answers true and the tween runs for its full
// time. `onValue` is called untested and must hold a function, while `finished` may be empty.
// `finished` gets the exact end even if the last step overshot it.
template <class Value>
Routine TweenValue(Value start, Value end, float duration, Callback<Value> onValue, Easing curve,
                   Callback<Value> finished, bool clamp) {
    const auto step = [=](float blend) {
        onValue(LerpUnclamped(start, end, blend));
        return true;
    };
    return Tween(duration, std::move(curve), clamp, step, [=] {
        if (finished) finished(end);
    });
}

// A quaternion and its negation are the same rotation. A negative dot product means that the
// straight blend would take the long way round, so the end is negated first. Blending also changes
// the length, hence the normalising. The blend may lie outside 0 to 1.
Quat BlendStraight(const Quat& from, const Quat& to, float blend) {
    return glm::normalize(LerpUnclamped<Quat>(from, glm::dot(from, to) < 0 ? -to : to, blend));
}

}  // namespace

Routine Delay(float delay, Action finished) {
    co_await Engine::WaitForSeconds(delay);
    Engine::CallOnce(finished);
}

Routine DelayRealTime(float delay, Action finished) {
    co_await Engine::WaitForSecondsRealtime(delay);
    Engine::CallOnce(finished);
}

Routine MoveTo(ObjectHandle object, Vec3 origin, Vec3 target, float duration, Easing curve, Action finished,
               bool clamp) {
    return TweenProperty(std::move(object), &Engine::Transform::SetPosition, origin, target, duration, std::move(curve),
                         std::move(finished), clamp, Ending::OnTarget);
}

Routine MoveToLocal(ObjectHandle object, Vec3 origin, Vec3 target, float duration, Easing curve, Action finished,
                    bool clamp) {
    return TweenProperty(std::move(object), &Engine::Transform::SetLocalPosition, origin, target, duration,
                         std::move(curve), std::move(finished), clamp, Ending::OnTarget);
}

Routine ScaleTo(ObjectHandle object, Vec3 start, Vec3 end, float duration, Easing curve, Action finished, bool clamp) {
    return TweenProperty(std::move(object), &Engine::Transform::SetLocalScale, start, end, duration, std::move(curve),
                         std::move(finished), clamp, Ending::OnTarget);
}

// The starting rotation is read from the object when the routine runs, not passed in. At a speed
// of 0.5 the turn takes about two seconds. A speed of zero keeps t at 0, so the routine then lasts
// as long as the object does.
Routine Rotate(ObjectHandle object, Vec3 target, float speed, Easing curve, Action finished) {
    if (!object) co_return;
    const Quat start = object->Rotation(), end = Engine::FromEuler(target);
    for (float t = 0; t < 1; t += Time::DeltaTime() * speed) {
        object->SetRotation(Engine::Lerp(start, end, Ease(curve, t)));
        co_await NextFrame();
        if (!object) co_return;
    }
    // The loop stops once t reaches 1, without showing that step, so the exact end has to be
    // written here.
    object->SetRotation(end);
    Engine::CallOnce(finished);
}

Routine RotateOverTime(ObjectHandle object, Vec3 target, float duration, Easing curve, Action finished, bool clamp) {
    if (!object) co_return;
    const Quat start = object->Rotation(), end = Engine::FromEuler(target);
    // Starting from the end rotation covers a duration of zero or less: the loop is skipped and
    // the object still turns fully.
    Quat last = end;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        const float blend = Ease(curve, elapsed / duration);
        // Only the curve's result is limited, not its input. On the last step the curve can
        // therefore be asked for a fraction above 1.
        last = BlendStraight(start, end, clamp ? Clamp01(blend) : blend);
        object->SetRotation(last);
        co_await NextFrame();
        if (!object) co_return;
    }
    // Repeats the last step's rotation rather than writing `end`, so an unclamped overshoot stays,
    // and a curve that ends below 1 leaves the turn short.
    object->SetRotation(last);
    Engine::CallOnce(finished);
}

Routine LerpFloat(float start, float end, float duration, Callback<float> onValue, Callback<float> finished,
                  Easing curve, bool clamp) {
    return TweenValue(start, end, duration, std::move(onValue), std::move(curve), std::move(finished), clamp);
}

Routine LerpVector(Vec3 start, Vec3 end, float duration, Callback<Vec3> onValue, Easing curve, Callback<Vec3> finished,
                   bool clamp) {
    return TweenValue(start, end, duration, std::move(onValue), std::move(curve), std::move(finished), clamp);
}

Routine LerpColour(Color start, Color end, float duration, Callback<Color> onValue, Easing curve,
                   Callback<Color> finished, bool clamp) {
    return TweenValue(start, end, duration, std::move(onValue), std::move(curve), std::move(finished), clamp);
}

Routine LerpImageColour(GraphicHandle image, Color start, Color end, float duration, Easing curve, Action finished,
                        bool clamp) {
    return TweenProperty(std::move(image), &Engine::Graphic::SetColor, start, end, duration, std::move(curve),
                         std::move(finished), clamp, Ending::OnLastStep);
}

Routine LerpMaterialColour(std::shared_ptr<Material> material, Color start, Color end, float duration, Easing curve,
                           Action finished, bool clamp) {
    // The colour is a plain field, so this lambda stands in for a setter. The tween shares
    // ownership of the material, which therefore cannot vanish midway; only a null pointer ends it
    // early.
    const auto setColor = [](Material& target, Color color) { target.color = color; };
    return TweenProperty(std::move(material), setColor, start, end, duration, std::move(curve), std::move(finished),
                         clamp, Ending::OnLastStep);
}

Routine LerpRendererColour(RendererHandle renderer, Color start, Color end, float duration, Easing curve,
                           Action finished, bool clamp) {
    return TweenProperty(std::move(renderer), &Engine::Renderer::SetColor, start, end, duration, std::move(curve),
                         std::move(finished), clamp, Ending::OnLastStep);
}

Routine LerpAlpha(GraphicHandle image, float start, float end, float duration, Easing curve, Action finished,
                  bool clamp) {
    // This is a plain function and not a coroutine, so the colour is read at the call, and the
    // image must exist by then. The read must also come before the handle is moved away. The two
    // overloads below follow the same order.
    const Color color = image->GetColor();
    return LerpImageColour(std::move(image), color.WithAlpha(start), color.WithAlpha(end), duration, std::move(curve),
                           std::move(finished), clamp);
}

Routine LerpAlpha(std::shared_ptr<Material> material, float start, float end, float duration, Easing curve,
                  Action finished, bool clamp) {
    const Color color = material->color;
    return LerpMaterialColour(std::move(material), color.WithAlpha(start), color.WithAlpha(end), duration,
                              std::move(curve), std::move(finished), clamp);
}

Routine LerpAlpha(RendererHandle renderer, float start, float end, float duration, Easing curve, Action finished,
                  bool clamp) {
    const Color color = renderer->GetMaterial().color;
    return LerpRendererColour(std::move(renderer), color.WithAlpha(start), color.WithAlpha(end), duration,
                              std::move(curve), std::move(finished), clamp);
}

Routine LerpSkinnedMeshMaterial(RendererHandle mesh, std::shared_ptr<const Material> end, float duration,
                                Callback<const Material&> onValue, Easing curve, Callback<const Material&> finished) {
    const auto step = [mesh, end, onValue = std::move(onValue)](float blend) {
        if (!mesh) return false;
        Material& current = mesh->MaterialInstance();
        // Blending starts from the current value, not from a stored start, so the steps compound.
        // Blends of 0.4, 0.8 and 1 leave 60%, then 12%, then none of the distance, which is faster
        // than an even tween.
        current.color = LerpUnclamped(current.color, end->color, blend);
        current.gloss = LerpUnclamped(current.gloss, end->gloss, blend);
        onValue(current);
        return true;
    };
    // Clamping matters here: without a curve the last blend is exactly 1, which lands on the end
    // values. `finished` gets the `end` material, not the mesh's own instance.
    return Tween(duration, std::move(curve), /*clamp=*/true, step, [mesh, end, finished = std::move(finished)] {
        if (mesh && finished) finished(*end);
    });
}

}  // namespace TQGameplay::CoroutineUtils
