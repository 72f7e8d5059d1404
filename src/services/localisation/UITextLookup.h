#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Fills the Text on its object from the language file: `"UITextLookup": {"stringKey": "Gameplay.Skip"}`.
class UITextLookup final : public Engine::Component {
public:
    class IDelegate {
    public:
        virtual void OnTextLocalised() = 0;

    protected:
        ~IDelegate() = default;
    };

    static void Describe(Engine::Fields<UITextLookup>& fields);

    const std::string& StringKey() const { return m_stringKey; }
    /// The text is only looked up again when the key changes.
    void SetText(std::string key);
    void SetDelegate(Engine::Handle<IDelegate> delegate) { m_delegate = std::move(delegate); }

private:
    void OnCreated() override { LookupText(); }
    void LookupText();

    std::string m_stringKey;
    std::string m_prevStringKey;
    Engine::Handle<IDelegate> m_delegate;
};
