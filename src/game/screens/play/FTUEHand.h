#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// The hand that invites the first touch of a stage. It must be active in its template, and hides itself.
class FTUEHand final : public Engine::Component {
private:
    void OnCreated() override;
    void ShowFTUEHand(bool show) { Object().SetActive(show); }
};

}  // namespace Trackmire
