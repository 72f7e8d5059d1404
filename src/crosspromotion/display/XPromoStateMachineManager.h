#pragma once

#include <deque>

#include "crosspromotion/display/XPromoState.h"

namespace TQXPromo::UI {

using StateList = std::deque<std::shared_ptr<XPromoState>>;

struct DisplayCallbacks {
    Engine::Action failed;
    /// Never called: an ad that was skipped to its end counts as watched.
    Engine::Action skipped;
    Engine::Action finished;
    Engine::Action clicked;
};

/// Plays the stages of one impression in turn. A skip leads to the next stage; a close, or the last skip, ends the ad.
class XPromoStateMachineManager final : public Engine::Tracked, public XPromoState::IDelegate {
public:
    XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, StateList stateList,
                              DisplayCallbacks callbacks);

    /// Fails when there are no stages.
    void Start();

    void OnStageSkipped(const std::string& appData) override;
    void OnStageExit(const std::string& appData) override;
    void OnUrlOpened(const std::string& appData) override;

private:
    void StartNextState();
    void SendTouches(const std::string& appData) const;

    std::string m_appAdId;
    std::string m_adUniqueId;
    StateList m_stateList;
    DisplayCallbacks m_callbacks;
    std::shared_ptr<XPromoState> m_currentState;
    /// The stage on screen, counted from 1, and how often its call to action has been used.
    int m_stateIndex = 0;
    int m_statePreliminaryIndex = 0;
};

}  // namespace TQXPromo::UI
