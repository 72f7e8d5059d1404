/*
 * Fills the tracking pop-up and closes it with the player's answer. Init records the placement in
 * the analytics schema, the first frame chooses the decline button and sets the texts, and a press
 * on accept or decline goes through Answer, which notes the close type and closes. The schema is
 * the one thing these steps share, and it may be null.
 */
#include "core/device/TQIDFAPopUp.h"

#include "core/analytics/events/PlayerSchemas.h"
#include "core/facade/Tarvok.h"
#include "core/facade/access/CoreSettings.h"
#include "engine/ui/Text.h"

namespace TQCore {

REGISTER_COMPONENT(TQIDFAPopUp);

void TQIDFAPopUp::Describe(Engine::Fields<TQIDFAPopUp>& fields) {
    fields.Inherit<PopUpBase>()
        .Field("declineButton", &TQIDFAPopUp::m_declineButton)
        .Field("fakeDeclineButton", &TQIDFAPopUp::m_fakeDeclineButton)
        .Field("titleText", &TQIDFAPopUp::m_titleText)
        .Field("descriptionText", &TQIDFAPopUp::m_descriptionText)
        .Field("declineText", &TQIDFAPopUp::m_declineText)
        .Field("declineFakeText", &TQIDFAPopUp::m_declineFakeText)
        .Field("acceptText", &TQIDFAPopUp::m_acceptText)
        .Operation("OnAcceptPressed", &TQIDFAPopUp::OnAcceptPressed)
        .Operation("OnDeclinePressed", &TQIDFAPopUp::OnDeclinePressed)
        .Operation("SoftPopupClosed", &TQIDFAPopUp::SoftPopupClosed);
}

void TQIDFAPopUp::Init(bool placement) {
    CreateSchema();  // whoever shows the pop-up calls this before its first frame
    // The sense is inverted: a true placement is stored as 0, a false one as 1. With no schema the
    // value is dropped.
    if (auto* schema = GetSchema()) schema->SetValue(placement ? 0 : 1);
}

void TQIDFAPopUp::OnFirstFrame() {
    CreateSchema();
    const bool forceAccept = CoreSettings::Current().trackingSoftForceAccept;
    // Exactly one of the two decline buttons is active. When the settings force acceptance, the
    // fake one takes the place of the real one.
    m_declineButton->SetActive(!forceAccept);
    m_fakeDeclineButton->SetActive(forceAccept);

    m_titleText->SetText(Tarvok::GetLocalisedText("IDFA.Title"));
    m_descriptionText->SetText(Tarvok::GetLocalisedText("IDFA.Description"));
    m_declineText->SetText(Tarvok::GetLocalisedText("IDFA.DontAllowButton"));
    // This copies the real button's text, so that text has to be set first.
    m_declineFakeText->SetText(m_declineText->GetText());
    m_acceptText->SetText(Tarvok::GetLocalisedText("IDFA.Accept"));
}

void TQIDFAPopUp::Answer(const std::string& closeType) {
    // The answer is written before Close, so it is already in the schema while the pop-up closes.
    // Without a schema the pop-up still closes. SoftPopupClosed skips this step and sets no close
    // type.
    if (auto* schema = GetSchema()) schema->SetCloseType(closeType);
    Close();
}

}  // namespace TQCore
