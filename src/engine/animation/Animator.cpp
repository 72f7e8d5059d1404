/*
 * Connects the layers of an animator to the scene: it reads their states and parameters, hands
 * requests to play a state to the right layer, and moves the layers on each frame. While enabled
 * it listens to two frame events. Animate advances time, transitions and events, and Present then
 * poses states that were entered since. The parameters are shared by the layers, so a trigger that
 * one layer uses up is gone for those after it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorLayer.h"
#include "engine/scene/loop/Runtime.h"

namespace Engine {

using Platform::Json;

REGISTER_COMPONENT(Animator);

// Layer 0 exists from the start, because the readers of "start" and "states" use the front layer
// without looking whether there is one.
Animator::Animator() {
    m_layers.push_back(std::make_unique<AnimatorLayer>());
}

// Defined here, where AnimatorLayer is a complete type, as the unique_ptrs need that to delete the
// layers.
Animator::~Animator() = default;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Field("start", &Animator::ReadStart)
        .Field("states", &Animator::ReadStates)
        .Field("moreStates", &Animator::ReadStates)
        .Field("layers", &Animator::ReadLayers)
        .Field("parameters", &Animator::ReadParameters)
        .Field("speed", &Animator::m_speed)
        .Field("unscaled", &Animator::m_unscaled)
        .Operation("Play", &Animator::PlayFromStart)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::ReadStart(const std::string& state) {
    m_layers.front()->start = state;
    // If the states have not been read yet, this finds no start state and leaves the layer without
    // one. ReadStates rewinds again, so the two fields may come in either order.
    m_layers.front()->Rewind();
}

void Animator::ReadStates(const Json& states) {
    for (const auto& [name, state] : ExpectTable(states)) {
        try {
            // Reading resets the state first, so a name that is listed again replaces the earlier
            // state as a whole instead of merging with it.
            ReadField(state, m_layers.front()->states.FindOrAdd(name), {});
        } catch (const AssetError& error) {
            throw AssetError(name + ": " + error.what());
        }
    }
    m_layers.front()->Rewind();
}

void Animator::ReadLayers(const std::vector<Json>& layers) {
    for (const Json& json : layers) {
        // Added behind the layer made by the constructor, so the first one listed here is layer 1.
        AnimatorLayer& layer = *m_layers.emplace_back(std::make_unique<AnimatorLayer>());
        ReadField(json, layer, {});
        layer.Rewind();
    }
}

void Animator::ReadParameters(const Json& parameters) {
    for (const auto& [name, json] : ExpectTable(parameters)) {
        if (const bool* flag = json.If<bool>()) {
            SetBool(name, *flag);
        } else {
            ReadField(json, m_parameters.FindOrAdd(name).value, {});
        }
    }
}

int Animator::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    // Dropping the lowest bit leaves 31 bits, which fit an int without touching its sign.
    return static_cast<int>(hash >> 1);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
    Enter(state, layer, 0, normalizedDuration);
}

void Animator::Enter(std::string_view state, int layer, float normalizedTime, float normalizedFade) {
    Guarded(Object().Path(), [&] {
        if (!FindLayer(layer)) throw AssetError("there is no layer " + std::to_string(layer));
        // Measured before the layer enters the new state, since the fade is a share of the state
        // being left: 0.25 of a 2 second clip fades for 0.5 seconds. With no state, or a clip of
        // no length, the share is taken as seconds.
        const float length = CurrentState(layer).length;
        m_layers[static_cast<size_t>(layer)]->Enter(state, normalizedTime, normalizedFade * (length > 0 ? length : 1));
    });
}

const AnimatorLayer* Animator::FindLayer(int layer) const {
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<size_t>(layer)].get() : nullptr;
}

bool Animator::HasState(std::string_view state, int layer) const {
    const AnimatorLayer* found = FindLayer(layer);
    return found && found->states.Contains(state);
}

bool Animator::HasState(int nameHash, int layer) const {
    // Hashes each name of the layer anew and compares. A layer that does not exist has no names,
    // so the answer is false.
    return std::ranges::count(StateNames(layer), nameHash, StringToHash) > 0;
}

std::vector<std::string> Animator::StateNames(int layer) const {
    std::vector<std::string> names;
    if (const AnimatorLayer* found = FindLayer(layer)) {
        for (const auto& state : found->states) names.push_back(state.first);
    }
    return names;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimatorLayer* found = FindLayer(layer);
    return found ? found->Info() : AnimatorStateInfo{};
}

float Animator::GetParameter(std::string_view name) const {
    const Parameter* parameter = m_parameters.Find(name);
    return parameter ? parameter->value : 0;
}

void Animator::Advance(float seconds) {
    for (const auto& layer : m_layers) {
        // Asked again for each layer, because an event or a switch in the layer before may have
        // deactivated or destroyed the object.
        if (IsAlive() && Object().IsActiveInHierarchy()) layer->Advance(Object(), seconds * m_speed, m_parameters);
    }
}

void Animator::OnEnabled() {
    FrameEvents::Get().Animate.Add(this, &Animator::Animate);
    FrameEvents::Get().Present.Add(this, &Animator::PoseNewStates);
}

void Animator::OnDisabled() {
    FrameEvents::Get().Animate.RemoveAll(this);
    FrameEvents::Get().Present.RemoveAll(this);
    // An object that is still active means that only the component was disabled, so the layers
    // keep their place and go on from there later.
    if (Object().IsActiveInHierarchy()) return;
    for (const auto& layer : m_layers) layer->Rewind();
}

void Animator::Animate() {
    if (!IsActiveAndEnabled()) return;
    Guarded("animator", [this] { Advance(m_unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
}

void Animator::PoseNewStates() {
    for (const auto& layer : m_layers) {
        // Each layer is guarded on its own, so that a failure in one does not keep the others from
        // being posed.
        if (IsActiveAndEnabled()) Guarded("animator", [&] { layer->PoseIfNew(Object()); });
    }
}

}  // namespace Engine
