#pragma once

#include <memory>

namespace Engine {
class AudioClip;
template <class T>
class Fields;
}  // namespace Engine

namespace TQAudio {

/// A clip and how loud it is played. One without a clip plays nothing.
struct AudioClipReference {
    static void Describe(Engine::Fields<AudioClipReference>& fields);

    std::shared_ptr<const Engine::AudioClip> audioClip;
    float volume = 1;
};

}  // namespace TQAudio
