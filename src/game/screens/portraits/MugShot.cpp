/*
 * Fills in a boss portrait: the texts are set directly, while the picture is ordered from the
 * PhotoBooth and arrives through a callback.
 */
#include "game/screens/portraits/MugShot.h"

#include "core/facade/Tarvok.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/screens/portraits/BossNames.h"
#include "game/screens/portraits/PhotoBooth.h"

namespace Trackmire {

REGISTER_COMPONENT(MugShot);

void MugShot::Describe(Engine::Fields<MugShot>& fields) {
    fields.Field("image", &MugShot::m_image).Field("text", &MugShot::m_text).Field("textLevel", &MugShot::m_textLevel);
}

void MugShot::TakePhoto(int world) {
    // Until the callback runs, the image keeps whatever it showed before.
    PhotoBooth::Instance().TakePhotoForWorld(world, Engine::Bind(m_image.Get(), &Engine::RawImage::SetTexture));
    m_text->SetText(BossNames::GetNameForWorld(world));
    // Worlds count from 0 but are shown from 1.
    m_textLevel->SetText(Tarvok::GetLocalisedText("Generic.Level", world + 1));
}

}  // namespace Trackmire
