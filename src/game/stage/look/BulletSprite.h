#pragma once

#include "engine/Engine.h"

namespace Engine {
class Sprite;
}

namespace Trackmire {

/// An ammunition icon on an image. Shots are unlimited, so it only ever shows the full bullet.
class BulletSprite final : public Engine::Component {
public:
    static void Describe(Engine::Fields<BulletSprite>& fields);

private:
    void OnCreated() override;

    std::shared_ptr<const Engine::Sprite> m_fullBulletSprite;
    std::shared_ptr<const Engine::Sprite> m_emptyBulletSprite;
    std::shared_ptr<const Engine::Sprite> m_infiniteBulletSprite;
};

}  // namespace Trackmire
