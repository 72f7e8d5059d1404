/*
 * Puts the full bullet's sprite on an image as soon as it is created, which needs the Image to sit
 * on the same object as this component.
 */
#include "game/stage/look/BulletSprite.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Trackmire {

REGISTER_COMPONENT(BulletSprite);

void BulletSprite::Describe(Engine::Fields<BulletSprite>& fields) {
    fields.Field("fullBulletSprite", &BulletSprite::m_fullBulletSprite)
        .Field("emptyBulletSprite", &BulletSprite::m_emptyBulletSprite)
        .Field("infiniteBulletSprite", &BulletSprite::m_infiniteBulletSprite);
}

void BulletSprite::OnCreated() {
    Engine::Handle(Object().GetComponent<Engine::Image>())->SetSprite(m_fullBulletSprite);
}

}  // namespace Trackmire
