/*
 * Tracks one playing of a clip on the app's clock and mirrors it to an OpenAL source. Advance
 * first accounts for the time that has passed, then either begins the sound or sends changed
 * controls. Without a device or a free source m_source stays 0, and the voice still runs its
 * length and finishes.
 */
#include "engine/audio/internal/Voice.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/scene/lifetime/AppState.h"

namespace Engine {

Voice::Voice(std::shared_ptr<const AudioClip> clip, float volume, double delay)
    : m_clip(std::move(clip)), m_volume(volume), m_length(m_clip->Length()), m_delay(delay) {}

Voice::~Voice() {
    if (!m_source) return;
    // The device runs a little behind our clock, so a finished voice may still have its last samples to play.
    if (m_finished) {
        m_device->Abandon(m_source);
    } else {
        m_device->DeleteSource(m_source);
    }
}

void Voice::Advance(double seconds, const Controls& controls) {
    if (!m_controls.paused) {
        // With a delay of 0.02 and frames of 0.016, the first Advance counts nothing, the second
        // leaves 0.004, and the third begins the sound.
        if (m_begun) m_position += seconds * m_controls.pitch;
        m_delay -= seconds;
    }
    // A clip of no length would make fmod give NaN.
    if (m_controls.loop && m_length > 0) m_position = std::fmod(m_position, m_length);
    m_finished = m_begun && m_position >= m_length;

    if (!m_begun && m_delay <= 0 && !controls.paused) {
        Begin(controls);
    } else if (m_source && !m_finished && controls != m_controls) {
        Send(controls);
    }
    m_controls = controls;
}

void Voice::Begin(const Controls& controls) {
    // Set even when there is no output, so that the position moves on.
    m_begun = true;
    const AudioOutput* output = FindState<AudioOutput>();
    if (!output) return;
    m_device = output->Device();
    m_source = m_device->CreateSource(m_clip);
    if (m_source) Send(controls);
}

void Voice::Send(const Controls& controls) const {
    alSourcef(m_source, AL_GAIN, std::max(0.0f, controls.gain * m_volume));
    alSourcef(m_source, AL_PITCH, controls.pitch);
    alSourcei(m_source, AL_LOOPING, controls.loop);

    ALint state = AL_STOPPED;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    if (controls.paused) {
        alSourcePause(m_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED) {
        alSourcePlay(m_source);
    }
}

}  // namespace Engine
