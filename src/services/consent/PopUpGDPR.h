#pragma once

#include "backend/requests/consent/GDPRServer.h"
#include "core/ui/PopUpBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace TQGDPR::GDPR {

struct GDPRData;

/// Asks for consent. The answer is saved and sent at the press; after a yes the pop-up stays, to say how it can be
/// withdrawn.
class PopUpGDPR final : public TQCore::UI::PopUpBase {
public:
    static void Describe(Engine::Fields<PopUpGDPR>& fields);

    void Configure(std::shared_ptr<const GDPRData> data);
    void OnTickPressed();
    void OnAgreePressed(bool agreed);
    /// Every link leads to the privacy policy.
    void OnLinkPressed();

private:
    void OnCreated() override;
    void AddParagraph(const std::string& key, bool first);
    void AddLink(const std::string& key, bool first);
    void ShowRevokeView();
    const std::string& RevokeTextKey() const;

    Engine::Handle<Engine::Text> m_title;
    Engine::Handle<Engine::Text> m_body;
    Engine::Handle<Engine::Text> m_link;
    /// What `m_body` and `m_link` were made from, for further paragraphs and links.
    Engine::Template m_bodyTemplate;
    Engine::Template m_linkTemplate;
    Engine::Handle<Engine::Text> m_footer;
    Engine::Handle<Engine::SceneObject> m_textGroup;
    Engine::Handle<Engine::SceneObject> m_tick;
    Engine::Handle<Engine::Button> m_ok;
    Engine::Handle<Engine::Text> m_textOk;
    Engine::Handle<Engine::SceneObject> m_acceptGroup;
    Engine::Handle<Engine::SceneObject> m_revokeGroup;
    Engine::Handle<Engine::SceneObject> m_noThanks;

    std::shared_ptr<const GDPRData> m_data;
    TQServer::Requests::GDPRServer m_server;
    Engine::Color m_textOkStartColor;
    /// The texts that the revoke view does without.
    std::vector<Engine::Handle<Engine::Text>> m_text;
};

}  // namespace TQGDPR::GDPR
