/*
 * Plays a queue of stages one after another and reports the course of the ad through callbacks.
 * `Start` puts the first stage on screen, and each stage then answers to this object as its
 * delegate. A skip pulls the next stage from the queue, while a close, or a skip with nothing
 * left, ends in `finished`. Every report also sends the stage's touches to analytics, labelled
 * with the two counters.
 */
#include "crosspromotion/display/XPromoStateMachineManager.h"

#include "core/analytics/events/AdSchemas.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/AnalyticsAccess.h"

namespace TQXPromo::UI {

XPromoStateMachineManager::XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, StateList stateList,
                                                     DisplayCallbacks callbacks)
    : m_appAdId(std::move(appAdId)),
      m_adUniqueId(std::move(adUniqueId)),
      m_stateList(std::move(stateList)),
      m_callbacks(std::move(callbacks)) {}

void XPromoStateMachineManager::Start() {
    if (m_stateList.empty()) return Engine::CallOnce(m_callbacks.failed);
    StartNextState();
}

// The empty queue is handed to `OnStageExit` before anything is sent, so the last stage's touches
// go out once. Otherwise they must go out before `StartNextState`, which changes both counters.
void XPromoStateMachineManager::OnStageSkipped(const std::string& appData) {
    if (m_stateList.empty()) return OnStageExit(appData);
    SendTouches(appData);
    StartNextState();
}

void XPromoStateMachineManager::OnStageExit(const std::string& appData) {
    SendTouches(appData);
    Engine::CallOnce(m_callbacks.finished);
}

// The count rises after sending: a stage's first click is labelled 0, its second 1.
void XPromoStateMachineManager::OnUrlOpened(const std::string& appData) {
    SendTouches(appData);
    ++m_statePreliminaryIndex;
    m_callbacks.clicked();
}

// The queue must not be empty here; both callers check it first.
void XPromoStateMachineManager::StartNextState() {
    m_currentState = std::move(m_stateList.front());
    m_stateList.pop_front();
    ++m_stateIndex;
    m_statePreliminaryIndex = 0;
    m_currentState->SetDelegate(this);
    m_currentState->OnStart();
}

void XPromoStateMachineManager::SendTouches(const std::string& appData) const {
    if (TQCore::AnalyticsAccess* analytics = TQCore::Vodevudu::Analytics()) {
        analytics->AddEvent(TQAnalytics::Analytics::AdTouchesSchema(m_appAdId, m_adUniqueId, appData, m_stateIndex,
                                                                    m_statePreliminaryIndex));
    }
}

}  // namespace TQXPromo::UI
