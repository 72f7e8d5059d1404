#pragma once

#include "crosspromotion/controls/Countdown.h"

namespace TQXPromo::UI {

/// The unseen count-down after which a stage skips itself.
class DurationTimer final : public Countdown {
private:
    void Update() override;
};

}  // namespace TQXPromo::UI
