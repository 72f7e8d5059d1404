#pragma once

#include "crosspromotion/ads/XPromoAd.h"
#include "crosspromotion/display/XPromoStateMachineManager.h"

namespace TQXPromo::UI {

/// Turns an ad whose files are cached into stages, and shows them once. It may be discarded inside any of its
/// callbacks.
class DisplayDriverManager {
public:
    using LoadFailed = std::function<void(const XPromoAds::AdPtr&)>;

    /// Calls `xPromoFailed`, once and inside the call, when a stage is of a kind that cannot be shown here.
    void InitializeCrossPromo(XPromoAds::AdPtr ad, const LoadFailed& xPromoFailed);
    bool IsReady() const { return true; }
    void DisplayCrossPromo(std::string adUniqueId, DisplayCallbacks callbacks);

private:
    std::string m_creativeID;
    StateList m_stateList;
    std::shared_ptr<XPromoStateMachineManager> m_stateMachine;
};

}  // namespace TQXPromo::UI
