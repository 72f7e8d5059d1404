/*
 * Runs a particle system from frame to frame. LateUpdate moves the particles, drops those that
 * have outlived their time, emits new ones, and then carries out the end action if everything has
 * played out. Particles are kept in world space or in the emitter's, as SimulatesInWorld says;
 * emission, movement and drawing have to agree on this. Play, Stop and Clear go through the
 * family, while Emit and the clock concern one system alone.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/SceneView.h"

namespace Engine {
namespace {

// Keeps the rounds in RunEmission from having no length, with which a looping system would never
// leave its loop.
constexpr float SHORTEST_DURATION = 0.01f;
/// After a stall, a system moves on by no more than this.
constexpr float LONGEST_STEP = 0.25f;

/// Gives each playing of a system numbers of its own, the same ones in every run.
struct ParticleSeeds : AppState<ParticleSeeds> {
    // Counts the starts, so the numbers a system gets depend on the order in which systems start.
    uint64_t last = 0;
};

// Measured along x alone, so an uneven scale counts by its x.
float ScaleOf(const Mat4& matrix) {
    return glm::length(Vec3(matrix[0]));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>()
        .Inherit<ParticleSettings>()
        .Field("endAction", &ParticleSystem::m_endAction)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) system->Start();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->m_emitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Family()) system->m_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // World particles take on the emitter's place, turn and scale once, here, and no longer follow
    // it afterwards.
    const Mat4 toSpace = SimulatesInWorld() ? EmitterMatrix() : Mat4(1);
    // What does not fit under maxParticles is dropped, not put off.
    for (; count > 0 && std::ssize(m_particles) < maxParticles; --count) {
        Particle particle = Particle::Emit(*this, m_random);
        particle.position = toSpace * Vec4(particle.position, 1);
        // The 0 leaves out the translation: a velocity is turned and scaled, but not moved.
        particle.velocity = toSpace * Vec4(particle.velocity, 0);
        particle.startSize *= ScaleOf(toSpace);
        // Without a lifetime, the age could not be divided by it in Size and Tint.
        if (particle.lifetime > 0) m_particles.push_back(particle);
    }
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Object().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    // An object that is switched off midway has not played out, so its end action is called off.
    m_emitting = m_awaitingEnd = false;
    m_particles.clear();
}

void ParticleSystem::Start() {
    if (m_emitting || !IsEnabled()) return;
    m_random = ParticleRandom(++ParticleSeeds::Get().last);
    // The delay is time below zero, in which RunEmission counts nothing towards the rate.
    // Particles left from an earlier playing stay.
    m_time = -delay;
    m_owed = 0;
    m_emitting = m_awaitingEnd = true;
}

void ParticleSystem::LateUpdate() {
    const float seconds = std::min(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime(), LONGEST_STEP);
    if (IsPlaying() && seconds > 0) {
        const Vec3 center = SimulatesInWorld() ? Object().Position() : Vec3(0);
        // Before the emission, so that new particles are first drawn where they start.
        for (Particle& particle : m_particles) particle.Advance(*this, center, seconds);
        std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
        RunEmission(seconds);
    }
    // Also when no time passes, as Stop or Clear may have ended the system since.
    EndWhenPlayedOut();
}

void ParticleSystem::RunEmission(float seconds) {
    const float length = std::max(duration, SHORTEST_DURATION);
    float until = m_time + seconds;
    while (m_emitting) {
        const float from = std::exchange(m_time, std::min(until, length));
        // The start counts and the end does not, so a burst on the border of two steps is emitted
        // once.
        const auto passed = [&](float time) { return from <= time && time < m_time; };
        if (passed(0)) Emit(burst);
        for (const Burst& later : bursts) {
            if (passed(later.time)) Emit(later.count);
        }
        // At a rate of 30 and 60 frames per second, each step owes half a particle, so one appears
        // every second step. The inner limit leaves out the delay.
        m_owed += rate * std::max(m_time - std::max(from, 0.0f), 0.0f);
        Emit(TruncateToInt(m_owed));
        m_owed = glm::fract(m_owed);

        if (until < length) return;
        // What is left over goes into the next round. With a duration of 1, a step of 0.25 from
        // 0.9 runs to 1 and then from 0 to 0.15, with the bursts due there. The next round starts
        // at 0, so the delay is not repeated.
        until -= length;
        m_time = 0;
        m_emitting = looping;
    }
}

void ParticleSystem::EndWhenPlayedOut() {
    if (m_endAction == EndAction::None || !m_awaitingEnd || IsPlaying()) return;
    if (std::ranges::any_of(Family(), &ParticleSystem::IsPlaying)) return;
    // Start sets this, so the action is taken once for each playing, and not by a system that has
    // never started.
    m_awaitingEnd = false;
    if (m_endAction == EndAction::Destroy) {
        Object().Destroy();
    } else {
        Object().SetActive(false);
    }
}

Mat4 ParticleSystem::EmitterMatrix() const {
    if (!upright) return Object().WorldMatrix();
    // The object's rotation is left out, so the effect stays upright however the object is turned.
    return glm::scale(glm::translate(Mat4(1), Object().Position()), Object().WorldScale());
}

void ParticleSystem::AddTo(SceneView& view) const {
    if (m_particles.empty() || inCanvas) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : EmitterMatrix();
    if (mesh) return AddMeshes(view, toWorld);
    AddPictures(view.flats, toWorld, glm::mat3(view.right, view.up, view.forward), GetMaterial().color);
}

void ParticleSystem::DrawInCanvas(DrawList& list, const Mat4& localToList, float alpha) const {
    if (m_particles.empty() || !inCanvas) return;
    // Without their length, as AddPictures applies the scale itself.
    const Vec3 right = Normalized(Vec3(localToList[0])), up = Normalized(Vec3(localToList[1]));
    const Color tint = GetMaterial().color;
    AddPictures(list, localToList, glm::mat3(right, up, glm::cross(right, up)), tint.WithAlpha(tint.a * alpha));
}

void ParticleSystem::AddMeshes(SceneView& view, const Mat4& toWorld) const {
    // Looked up once and kept, since Levels builds a long key each time it is called.
    if (!m_levels) m_levels = mesh->Levels();
    Material material = GetMaterial();
    const Color tint = material.color;
    for (const Particle& particle : m_particles) {
        Quat rotation = AngleAxis(particle.rotation, tumble ? particle.axis : UP);
        Vec3 scale(particle.Size(*this));
        if (facing == Facing::Velocity) {
            // Round shapes stand along y, so a quarter turn lays that axis along the way. The
            // stretch then lengthens only y: 0.1 at speed 3 adds 0.3.
            rotation = LookRotation(particle.velocity) * AngleAxis(90, RIGHT);
            scale.y += stretch * glm::length(particle.velocity);
        }
        const Mat4 pose = glm::scale(glm::translate(toWorld, particle.position) * glm::mat4_cast(rotation), scale);
        material.color = tint * particle.Tint(*this);
        view.AddMesh(*m_levels, pose, material, CastsShadows());
    }
}

void ParticleSystem::AddPictures(DrawList& list, const Mat4& toList, const glm::mat3& plane, Color tint) const {
    const glm::mat3 basis = facing == Facing::Floor ? glm::mat3(RIGHT, FORWARD, -UP) : plane;
    const DrawList::Blend blend = additive ? DrawList::Blend::Additive : DrawList::Blend::Alpha;
    for (const Particle& particle : m_particles) {
        // For world particles toList is the identity and the scale 1, as Emit has already put the
        // emitter's scale into startSize.
        Vec2 half = aspect * (particle.Size(*this) * ScaleOf(toList) / 2);
        Quat turn = AngleAxis(particle.rotation, tumble ? particle.axis : -FORWARD);
        if (facing == Facing::Velocity) {
            // With the vector on the left, this gives its parts along the right, up and forward of
            // the basis. A particle that moves right has (1, 0), so 90 degrees, which turns the
            // picture's up to the right.
            const Vec2 seen = Vec3(toList * Vec4(particle.velocity, 0)) * basis;
            turn = AngleAxis(glm::degrees(std::atan2(seen.x, seen.y)), -FORWARD);
            half.y += stretch * glm::length(seen) / 2;
        }
        list.AddPicture(picture.GetTexture(), toList * Vec4(particle.position, 1), basis * (turn * RIGHT) * half.x,
                        basis * (turn * UP) * half.y, tint * particle.Tint(*this), blend);
    }
}

}  // namespace Engine
