#pragma once

#include "core/analytics/events/StageSchemas.h"

namespace Trackmire {

/// Keeps one analytics record for each attempt at a stage.
namespace ProjectAnalyticsHandler {

using Reason = TQAnalytics::Analytics::GameOverStatsSchema::CompletedStatus;

void SendStageStartedEvent();
/// Fills in and sends the open record. Without one nothing is sent.
void SendGameOverSchema(Reason reason);
void SendCloseEvent();

}  // namespace ProjectAnalyticsHandler

}  // namespace Trackmire
