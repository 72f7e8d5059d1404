/*
 * Collects events in `m_cache` and uploads them as one request when enough have gathered.
 * `LogEventInternal` fills the cache, `FlushCache` empties it, and `SendEventsToHTTP` adds the
 * events that an earlier run stored before it hands the body to the backend client. While
 * suspended the cache only grows, and `AppWillQuit` moves what is left into local storage.
 */
#include "services/analytics/FirehoseProvider.h"

#include "backend/client/Request.h"
#include "core/analytics/events/BaseSchema.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/facade/access/ServerAccess.h"
#include "core/json/JsonSerializer.h"
#include "core/utils/VendorID.h"
#include "platform/config/Configuration.h"
#include "platform/diagnostics/Log.h"
#include "platform/sdk/CrashReporter.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/FirehoseSettings.h"

namespace TQAnalytics::Analytics {
namespace {

using TQCore::Vodevudu;

// The endpoint from the settings is used only in the live environment and when it is not empty;
// otherwise the configured upload URL serves.
std::string GetAPIEndPoint() {
    const auto settings = Settings::Document()->firehoseSettings;
    if (FirehoseProvider::ShouldSendEvents() && settings && !settings->apiEndPoint.empty())
        return settings->apiEndPoint;
    return Engine::State<Platform::Configuration>().uploadUrl;
}

/// For events that were logged before the backend had created the player.
void FillInPlayerID(Platform::JsonTable& event) {
    // A missing ID is added as null, so missing, null and empty are all filled in by the next
    // line. An ID that is already there is kept.
    Platform::Json& id = event.FindOrAdd(std::string(P::GamePlayerID::Name));
    if (id.IsNull() || id == "") id = Vodevudu::Server()->GetPlayerID();
}

// Only reports the failure; the batch is not put back into the cache. As a free function it needs
// no provider to be alive when the answer comes.
void EventErrorCallback(const TQServer::Server::ErrorTable& error) {
    Platform::Log::Warning("EventErrorCallback");
    auto& crashReporter = Engine::State<Platform::CrashReporter>();
    crashReporter.Log(fmt::format("EventErrorCallback statusCode: {}, vendorID: {}", TQServer::Server::ErrorCode(error),
                                  TQCore::Utils::VendorID::get()));
    crashReporter.ReportNonFatal("EventErrorCallback");
}

void AddEventToServer(std::string url, std::string body) {
    TQServer::Server::Request request{.method = "POST",
                                      .urlOverride = std::move(url),
                                      .forceDoRequest = true,
                                      .retryRequestFromDisk = true,
                                      .ignoreFrozenRequestsFlag = true};
    request.requestData.argsString = std::move(body);
    Vodevudu::Server()->AddRequest(std::move(request), "", EventErrorCallback, nullptr, nullptr, 0,
                                   TQCore::ServerAccess::NO_TIMEOUT);
}

}  // namespace

bool FirehoseProvider::ShouldSendEvents() {
    // The server access can be null, so it is checked before it is asked.
    return Vodevudu::Server() && Vodevudu::Server()->GetIsLiveEnvironment();
}

void FirehoseProvider::AppWillQuit() {
    if (m_cache.empty() || !ShouldSendEvents()) return;
    // Stored whether or not the app is suspended. `SaveBucketData` has to follow, so that the new
    // pages and their count are part of what it saves.
    m_localStorage.SaveEvents(std::exchange(m_cache, {}));
    Vodevudu::Core()->SaveBucketData();
}

void FirehoseProvider::LogEventInternal(BaseSchema& event) {
    // Added before the suspension check, so events logged while suspended are kept. Coming back
    // does not flush them by itself; the next logged event does, if the count is reached.
    m_cache.push_back(event.GetDataHastable());
    if (m_suspended) return;
    const auto settings = Settings::Document()->firehoseSettings;
    // With a `countToSend` of 20, the twentieth event sends the batch. Without settings each event
    // is sent as it comes.
    if (!settings || std::ssize(m_cache) >= settings->countToSend) FlushCache();
}

void FirehoseProvider::FlushCache() {
    // Taken out first, because reading the settings on the way can log further events.
    auto batch = std::exchange(m_cache, {});
    if (!batch.empty() && ShouldSendEvents()) SendEventsToHTTP(std::move(batch));
}

void FirehoseProvider::SendEventsToHTTP(std::vector<Platform::JsonTable> batch) {
    // Stored events go behind the new ones, so a request can hold more than `countToSend`. Passing
    // true resets the store, which keeps them from being added to the next batch too.
    std::ranges::move(m_localStorage.GetAllEventsFromStorage(true), std::back_inserter(batch));

    std::string body;  // the collector takes the objects back to back, with nothing between or around them
    for (Platform::JsonTable& event : batch) {
        FillInPlayerID(event);
        // Two events give a body such as {"a":1}{"b":2}, which is not one JSON document.
        body += TQCore::Utils::JsonSerializer::JsonEncode(std::move(event));
    }
    if (std::string url = GetAPIEndPoint(); !url.empty()) AddEventToServer(std::move(url), std::move(body));
}

}  // namespace TQAnalytics::Analytics
