#include "services/consent/PopUpGDPR.h"

#include "core/analytics/events/PlayerSchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/LocalisationAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/device/Device.h"
#include "platform/device/UrlOpener.h"
#include "services/consent/GDPRData.h"
#include "services/consent/SavedConsent.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/GDPR.h"

namespace TQGDPR::GDPR {

using Engine::Text;
using TQCore::Vodevudu;

namespace {

bool IsTrackingRejected() {
    return Vodevudu::Core()->IsIDFARejected();
}

void Localise(Text& text, const std::string& key) {
    text.SetText(Vodevudu::Localisation()->GetLocalisedString(key));
}

}  // namespace

REGISTER_COMPONENT(PopUpGDPR);

void PopUpGDPR::Describe(Engine::Fields<PopUpGDPR>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("title", &PopUpGDPR::m_title)
        .Field("body", &PopUpGDPR::m_body)
        .Field("link", &PopUpGDPR::m_link)
        .Field("bodyTemplate", &PopUpGDPR::m_bodyTemplate)
        .Field("linkTemplate", &PopUpGDPR::m_linkTemplate)
        .Field("footer", &PopUpGDPR::m_footer)
        .Field("textGroup", &PopUpGDPR::m_textGroup)
        .Field("tick", &PopUpGDPR::m_tick)
        .Field("ok", &PopUpGDPR::m_ok)
        .Field("textOk", &PopUpGDPR::m_textOk)
        .Field("acceptGroup", &PopUpGDPR::m_acceptGroup)
        .Field("revokeGroup", &PopUpGDPR::m_revokeGroup)
        .Field("noThanks", &PopUpGDPR::m_noThanks)
        .Operation("OnTickPressed", &PopUpGDPR::OnTickPressed)
        .Operation("OnAgreePressed", &PopUpGDPR::OnAgreePressed);
}

void PopUpGDPR::OnCreated() {
    CreateSchema();
    m_textOkStartColor = m_textOk->GetColor();
}

void PopUpGDPR::Configure(std::shared_ptr<const GDPRData> data) {
    m_data = std::move(data);
    Localise(*m_title, IsTrackingRejected() ? m_data->titleNoTrackingKey : m_data->titleKey);
    for (const GDPRData::BodyLink& section : m_data->bodyLinks) {
        const bool first = &section == &m_data->bodyLinks.front();
        AddParagraph(IsTrackingRejected() ? section.bodyNoTrackingKey : section.bodyKey, first);
        AddLink(section.linkKey, first);
    }
    const bool mayRefuse = Settings::Gdpr()->allowNoConsent;
    m_noThanks->SetActive(mayRefuse);
    m_footer->Object().SetActive(mayRefuse);
}

void PopUpGDPR::AddParagraph(const std::string& key, bool first) {
    if (key.empty()) return;
    Localise(first ? *m_body : *m_text.emplace_back(&m_bodyTemplate.InstantiateAs<Text>(m_textGroup.Get())), key);
}

void PopUpGDPR::AddLink(const std::string& key, bool first) {
    if (key.empty()) return;
    Text& link = first ? *m_link : m_linkTemplate.InstantiateAs<Text>(m_textGroup.Get());
    Localise(link, key);
    link.Object().GetComponent<Engine::Button>()->Clicked.Add(this, &PopUpGDPR::OnLinkPressed);
    m_text.emplace_back(&link);
}

void PopUpGDPR::OnTickPressed() {
    const bool ticked = !m_tick->IsActiveSelf();
    m_tick->SetActive(ticked);
    m_ok->SetInteractable(ticked);
    m_textOk->SetColor(ticked ? Engine::Color{1, 1, 1, 1} : m_textOkStartColor);
}

void PopUpGDPR::OnAgreePressed(bool agreed) {
    const SavedConsent answer{agreed, Engine::Time::EpochMilliseconds()};
    answer.Save(m_data->version);
    m_server.UpdateGDPRAgreed(m_data->version, answer.agreed, answer.time);
    if (auto* schema = GetSchema()) schema->SetCloseType(agreed ? "Agree" : "No Thanks");
    if (agreed) {
        ShowRevokeView();
    } else {
        Close();
    }
}

void PopUpGDPR::OnLinkPressed() {
    Engine::State<Platform::UrlOpener>().Open(Settings::Gdpr()->privacyPolicyLink);
}

void PopUpGDPR::ShowRevokeView() {
    for (const auto& text : std::exchange(m_text, {})) text->Object().Destroy();
    Localise(*m_body, RevokeTextKey());
    m_footer->Object().SetActive(false);
    m_acceptGroup->SetActive(false);
    m_noThanks->SetActive(false);
    m_revokeGroup->SetActive(true);
}

const std::string& PopUpGDPR::RevokeTextKey() const {
    if (!Engine::State<Platform::Device>().Facts().operatingSystem.starts_with("iOS"))
        return m_data->revokeConsentAndroidKey;
    return IsTrackingRejected() ? m_data->revokeConsentIosNoTrackingKey : m_data->revokeConsentIosKey;
}

}  // namespace TQGDPR::GDPR
