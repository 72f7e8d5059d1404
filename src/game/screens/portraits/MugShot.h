#pragma once

#include "engine/Engine.h"

namespace Engine {
class RawImage;
class Text;
}  // namespace Engine

namespace Trackmire {

/// The portrait of a world's boss, with his name and the world's number. The scene must have a `PhotoBooth`.
class MugShot final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MugShot>& fields);

    /// `world` counts from 0. The texts change at once, and the picture follows some frames later.
    void TakePhoto(int world);

private:
    Engine::Handle<Engine::RawImage> m_image;
    Engine::Handle<Engine::Text> m_text;
    Engine::Handle<Engine::Text> m_textLevel;
};

}  // namespace Trackmire
