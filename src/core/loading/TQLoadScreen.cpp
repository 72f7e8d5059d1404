/*
 * Defines a component that, on its first frame, puts the localised "LoadingScreen.Loading" text
 * into the label bound to its "loadingText" field.
 */
#include "core/facade/Tarvok.h"
#include "engine/ui/Text.h"

namespace TQGameCore {

/// The loading screen's text.
class TQLoadScreen final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TQLoadScreen>& fields) {
        fields.Field("loadingText", &TQLoadScreen::m_loadingText);
    }

private:
    void OnFirstFrame() override { m_loadingText->SetText(Tarvok::GetLocalisedText("LoadingScreen.Loading")); }

    Engine::Handle<Engine::Text> m_loadingText;
};

REGISTER_COMPONENT(TQLoadScreen);

}  // namespace TQGameCore
