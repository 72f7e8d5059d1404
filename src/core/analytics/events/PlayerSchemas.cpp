/*
 * Translates an interaction into its wire text and offers a shortcut that sends a switch's new
 * state.
 */
#include "core/analytics/events/PlayerSchemas.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"

namespace TQAnalytics::Analytics {
namespace {

// Indexed by InteractionAction, so the order must match the enumeration: COLLECT is 1 and gives
// "COLLECT". A value past the end makes at() throw.
constexpr std::array ACTION_NAMES{"TOGGLED", "COLLECT", "DOUBLE", "TRIPLE", "ACCEPT", "DECLINE",
                                  "CORRECT", "WRONG",   "CLICK",  "EXIT",   "NONE"};

}  // namespace

PlayerInteractionSchema::PlayerInteractionSchema(const std::string& system, InteractionAction action, int value)
    : ClosedEvent(system, ACTION_NAMES.at(static_cast<size_t>(action)), value) {}

void ReportToggle(const std::string& system, bool on) {
    if (auto* analytics = TQCore::Vodevudu::Analytics()) {
        // The bool converts to the int value: 1 for on, 0 for off.
        analytics->AddEvent(PlayerInteractionSchema(system, PlayerInteractionSchema::InteractionAction::TOGGLED, on));
    }
}

}  // namespace TQAnalytics::Analytics
