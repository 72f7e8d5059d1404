#pragma once

#include "core/analytics/events/BaseSchema.h"

/// Events about what the player does with switches and pop-ups.
namespace TQAnalytics::Analytics {

struct PlayerInteractionSchema
    : ClosedEvent<"player_interaction", P::AppActionContext, P::AppActionType, P::AppActionValue> {
    enum class InteractionAction {
        TOGGLED,
        COLLECT,
        DOUBLE,
        TRIPLE,
        ACCEPT,
        DECLINE,
        CORRECT,
        WRONG,
        CLICK,
        EXIT,
        NONE
    };

    using ClosedEvent::ClosedEvent;
    PlayerInteractionSchema(const std::string& system, InteractionAction action, int value);
};

/// Sends the interaction for a switch that the player has set.
void ReportToggle(const std::string& system, bool on);

enum class PushNotificationAcceptance { ACCEPTED, REJECTED };

struct PlayerNotificationSchema
    : ClosedEvent<"player_notification",
                  AsText<P::AppActionContext, PushNotificationAcceptance, "accepted", "rejected">> {
    using PushNotificationAcceptance = Analytics::PushNotificationAcceptance;
    using ClosedEvent::ClosedEvent;
};

/// Open for as long as a pop-up is, and joined by the pop-up's type.
struct PlayerPopupSchema : OpenSchema {
    PlayerPopupSchema() : OpenSchema("player_popup") {}
    explicit PlayerPopupSchema(const std::string& popupType) : PlayerPopupSchema() { SetPopupType(popupType); }

    void SetPopupType(const std::string& type) { SetDictValue<P::AppActionType>(type); }
    void SetCloseType(const std::string& type) { SetDictValue<P::AppActionContext>(type); }
    bool HasSetCloseType() const { return !GetDictValue<P::AppActionContext>().empty(); }
    void SetValue(int value) { SetDictValue<P::AppActionValue>(value); }
    void SetAppActionID(const std::string& id) { SetDictValue<P::AppActionID>(id); }

    std::string GetUniqueKeyForJoin() const override { return GetDictValue<P::AppActionType>(); }
};

}  // namespace TQAnalytics::Analytics
