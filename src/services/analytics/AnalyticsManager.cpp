/*
 * Takes events from the app and passes them to the registered providers. Instant events go out at
 * once, while open ones wait in one of two maps, by class or by key, until they are closed or the
 * session is flushed. Both kinds end in `LogEvent`, which reaches the providers through
 * `TellProviders`. A pause or quit closes whatever is still open, so open events do not outlive
 * the session.
 */
#include "services/analytics/AnalyticsManager.h"

#include "core/analytics/AnalyticsSession.h"
#include "core/analytics/events/AppSchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"
#include "services/analytics/DebugProvider.h"
#include "services/analytics/FirehoseProvider.h"
#include "settings/Settings.h"
#include "settings/blocks/tracking/FirehoseSettings.h"

namespace TQAnalytics::Analytics {
namespace {

using OpenEvent = AnalyticsManager::OpenEvent;

auto UploadSettings() {
    return Settings::OrDefault(Settings::Document()->firehoseSettings);
}

template <class Key>
OpenEvent Find(const Platform::OrderedMap<Key, OpenEvent>& events, const Key& key) {
    const OpenEvent* event = events.Find(key);
    return event ? *event : nullptr;
}

// The pointer is copied out before the entry is erased, so the event outlives its place in the
// map. A missing key gives null, which `LogEvent` ignores; closing an event that is not open
// therefore does nothing.
template <class Key>
OpenEvent Take(Platform::OrderedMap<Key, OpenEvent>& events, const Key& key) {
    OpenEvent event = Find(events, key);
    events.Erase(key);
    return event;
}

}  // namespace

void AnalyticsManager::Initialize() {
    AnalyticsSession::Get().TryGenerateNewSessionID(false);
    // With uploads disabled there is not even a debug provider, and events are dropped unless
    // someone registers a provider from outside.
    if (UploadSettings()->enabled) {
        RegisterProvider(std::make_shared<FirehoseProvider>());
        RegisterProvider(std::make_shared<DebugProvider>());
    }
    // Comes after the registration, or the install event would reach no provider.
    TrySendPlayerInstallEvent();
}

void AnalyticsManager::TrySendPlayerInstallEvent() {
    constexpr auto SENT = TQCore::SaveData::BucketAnalytics::SENT_PLAYER_INSTALL_EVENT;
    if (TQCore::Vodevudu::Core()->GetBool(SENT, false)) return;
    AddInstantEvent(PlayerInstallSchema());
    TQCore::Vodevudu::Core()->SetBool(SENT, true);
}

void AnalyticsManager::AppSuspendHasBegun(bool suspend) {
    TellProviders([&](BaseProvider& provider) { provider.AppSuspendHasBegun(suspend); });
}

// `AppSuspendHasBegun` has already told the providers of the change. On a pause they may therefore
// hold back the events logged here, and on a resume the STARTED event can already set off an
// upload.
void AnalyticsManager::DoOnApplicationPause(bool paused) {
    if (paused) {
        AnalyticsSession::Get().HandleSessionIDEnd();
        AddInstantEvent(SessionSchema(SessionState::ENDED));
        // Open events are closed here, so they reach the providers after the ENDED event.
        FlushSession();
    } else {
        AnalyticsSession::Get().TryGenerateNewSessionID(true);
        AddInstantEvent(SessionSchema(SessionState::STARTED));
    }
}

void AnalyticsManager::DoOnApplicationQuit() {
    // Goes first, so that the events it closes are with the providers before `AppWillQuit` lets
    // them store what is unsent.
    FlushSession();
    TellProviders(&BaseProvider::AppWillQuit);
}

void AnalyticsManager::AddInstantEvent(const ClosedSchema& event) {
    // Providers take a mutable event, so they get a copy and the caller's stays as it was.
    ClosedSchema sent = event;
    LogEvent(&sent);
}

void AnalyticsManager::AddOpenEvent(OpenEvent event) {
    event->SetAsNewInstance();
    JoinEvent(std::move(event));
}

// The counter moves on only when the event was added: the first gets key 0, the next key 1.
// `NO_KEY` tells the caller that nothing was stored.
int AnalyticsManager::AddOpenEventWithKey(OpenEvent event) {
    event->SetAsNewInstance();
    return m_eventsByKey.TryAdd(m_nextKey, std::move(event)) ? m_nextKey++ : NO_KEY;
}

void AnalyticsManager::AddOpenDebugEvent(OpenEvent event) {
    if (UploadSettings()->debugMode) AddOpenEvent(std::move(event));
}

int AnalyticsManager::AddOpenDebugEventWithKey(OpenEvent event) {
    return UploadSettings()->debugMode ? AddOpenEventWithKey(std::move(event)) : NO_KEY;
}

OpenEvent AnalyticsManager::GetOpenEvent(std::type_index type) const {
    return Find(m_eventsByClass, type);
}

OpenEvent AnalyticsManager::GetOpenEventWithKey(int key) const {
    return Find(m_eventsByKey, key);
}

void AnalyticsManager::JoinEvent(OpenEvent event) {
    // Bound before the call, because the order in which arguments are evaluated is unspecified,
    // and `event` may already have been moved from when the type is read.
    const OpenSchema& schema = *event;
    m_eventsByClass.TryAdd(typeid(schema), std::move(event));
}

// The caller chooses the key here; `m_nextKey` is not touched, and the event is not marked as a
// new instance.
void AnalyticsManager::JoinEventWithKey(int key, OpenEvent event) {
    m_eventsByKey.Set(key, std::move(event));
}

void AnalyticsManager::CloseOpenEvent(std::type_index type) {
    LogEvent(Take(m_eventsByClass, type).get());
}

void AnalyticsManager::CloseOpenEventWithKey(int key) {
    LogEvent(Take(m_eventsByKey, key).get());
}

void AnalyticsManager::LogEvent(BaseSchema* event) {
    if (event) TellProviders([&](BaseProvider& provider) { provider.LogEvent(*event); });
}

// Each map is emptied before its events are logged, so an event that a provider opens meanwhile
// lands in the fresh map and does not disturb the loop.
void AnalyticsManager::CloseAnyOpenEvents() {
    for (const auto& [type, event] : std::exchange(m_eventsByClass, {})) LogEvent(event.get());
    for (const auto& [key, event] : std::exchange(m_eventsByKey, {})) LogEvent(event.get());
}

void AnalyticsManager::FlushSession() {
    CloseAnyOpenEvents();
    TellProviders(&BaseProvider::FlushSession);
}

void AnalyticsManager::TellProviders(const std::function<void(BaseProvider&)>& message) {
    for (const auto& provider : m_providers) Engine::Guarded("an analytics provider", [&] { message(*provider); });
}

}  // namespace TQAnalytics::Analytics
