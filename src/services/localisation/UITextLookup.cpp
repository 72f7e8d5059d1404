/*
 * Puts the localised text for a key into the Text of its object, on creation and through the
 * SetText operation, then tells the delegate.
 */
#include "services/localisation/UITextLookup.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/LocalisationAccess.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UITextLookup);

void UITextLookup::Describe(Engine::Fields<UITextLookup>& fields) {
    fields.Field("stringKey", &UITextLookup::m_stringKey).Operation("SetText", &UITextLookup::SetText);
}

void UITextLookup::SetText(std::string key) {
    m_stringKey = std::move(key);
    LookupText();
}

void UITextLookup::LookupText() {
    const auto* localisation = TQCore::Vodevudu::Localisation();
    // An empty first key equals the initial m_prevStringKey, so nothing is looked up for it.
    // Without a localisation service the key is not recorded as done, so the same key can be tried
    // again later.
    if (!localisation || m_stringKey == m_prevStringKey) return;
    m_prevStringKey = m_stringKey;
    if (auto* text = Object().GetComponent<Engine::Text>())
        text->SetText(localisation->GetLocalisedString(m_stringKey));
    if (m_delegate) m_delegate->OnTextLocalised();
}
