#pragma once

#include "gameplay_kit_extras/splines/LineDrawer.h"

namespace TQGameplay {

/// Draws a straight line from start to end for each position movement on its object.
class PatternDrawer final : public LineDrawer {
private:
    void OnFirstFrame() override;
};

}  // namespace TQGameplay
