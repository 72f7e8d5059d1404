#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

class AnimatorLayer;

/// Where a layer is. With no state, the name is empty and the rest is zero.
struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string name;
    int nameHash = 0;
    /// 1 at the end of the clip; it goes on counting after that, also in a loop.
    float normalizedTime = 0;
    /// Of the clip, in seconds.
    float length = 0;
    bool loop = false;
};

/// Plays clips on its object and those under it, as named states on layers. docs/ui.md has the format:
///
///     "Animator": {"unscaled": true, "start": "Intro", "states": {
///         "Intro": "UI/Clips/PopIn",
///         "Wave": {"loop": true, "tracks": {"Hand.angle": [[0, -10], [0.5, 10, "inOut"], [1, -10, "inOut"]]}}}}
///
/// Disabling the component freezes it. Deactivating its object sends every layer back to its start state.
class Animator final : public Component {
public:
    /// A value that transitions test. Bools and triggers are 0 or 1.
    struct Parameter {
        float value = 0;
        bool trigger = false;
    };
    using Parameters = Platform::OrderedMap<std::string, Parameter>;

    Animator();
    ~Animator() override;
    static void Describe(Fields<Animator>& fields);

    /// Never negative.
    static int StringToHash(std::string_view name);

    /// The state is current at once, and is posed before the frame is drawn. An unknown one is logged as an error.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// The same, blending from the present pose for a share of the length of the state that is left.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);

    bool HasState(std::string_view state, int layer = 0) const;
    bool HasState(int nameHash, int layer = 0) const;
    std::vector<std::string> StateNames(int layer = 0) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(m_layers.size()); }

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    /// Whether it runs in real time, whatever the time scale.
    void SetUnscaled(bool unscaled) { m_unscaled = unscaled; }

    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { m_parameters.Set(name, {value, false}); }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { m_parameters.Set(name, {1, true}); }
    float GetParameter(std::string_view name) const;

    /// Moves on by `seconds` times the speed, poses the objects and calls the events passed. The frame does this.
    void Advance(float seconds);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ReadStart(const std::string& state);
    void ReadStates(const Platform::Json& states);
    void ReadLayers(const std::vector<Platform::Json>& layers);
    void ReadParameters(const Platform::Json& parameters);
    void PlayFromStart(const std::string& state) { Play(state); }
    void Enter(std::string_view state, int layer, float normalizedTime, float normalizedFade);
    const AnimatorLayer* FindLayer(int layer) const;
    void Animate();
    void PoseNewStates();

    std::vector<std::unique_ptr<AnimatorLayer>> m_layers;
    Parameters m_parameters;
    float m_speed = 1;
    bool m_unscaled = false;
};

}  // namespace Engine
