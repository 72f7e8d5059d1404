#pragma once

#include "engine/render/Overlays.h"
#include "engine/render/particles/Particle.h"
#include "engine/render/renderers/Renderer.h"

namespace Engine {

/// Emits, moves and draws small meshes or pictures, in the world or in a canvas. An effect is usually several systems
/// under one object; playing, stopping and clearing reach those below. It has random numbers of its own, so that
/// effects never change the course of the game.
class ParticleSystem final : public Renderer, public ICanvasDrawable, private ParticleSettings {
public:
    /// What becomes of the object when this system and those below it have played out.
    enum class EndAction { None, Deactivate, Destroy };
    friend constexpr auto EnumNames(EndAction) { return std::array{"None", "Deactivate", "Destroy"}; }

    static void Describe(Fields<ParticleSystem>& fields);

    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }

    /// The seconds for which it emits.
    float Duration() const { return duration; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color color) { startColor = color; }
    ParticleSettings& Settings() { return *this; }
    const std::vector<Particle>& Particles() const { return m_particles; }

    void AddTo(SceneView& view) const override;
    void DrawInCanvas(DrawList& list, const Mat4& localToList, float alpha) const override;

private:
    friend class Fields<ParticleSystem>;

    void OnEnabled() override;
    void OnDisabled() override;
    void LateUpdate() override;

    void Start();
    void RunEmission(float seconds);
    void EndWhenPlayedOut();
    std::vector<ParticleSystem*> Family() const;
    bool SimulatesInWorld() const { return worldSpace && !inCanvas; }
    /// From the emitter's space to the world's.
    Mat4 EmitterMatrix() const;
    void AddMeshes(SceneView& view, const Mat4& toWorld) const;
    /// `plane` has the right and up of a picture that faces the viewer, and the way the viewer looks.
    void AddPictures(DrawList& list, const Mat4& toList, const glm::mat3& plane, Color tint) const;

    std::vector<Particle> m_particles;
    ParticleRandom m_random;
    mutable std::shared_ptr<const MeshLevels> m_levels;
    EndAction m_endAction = EndAction::None;
    float m_time = 0;
    float m_owed = 0;  // the fraction of a particle that the rate has not yet emitted
    bool m_emitting = false;
    bool m_awaitingEnd = false;
};

}  // namespace Engine
