#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// Gives the image, text and particles on its object the colours of a world, once, on its first frame.
class UIRecolour final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIRecolour>& fields);

private:
    void OnFirstFrame() override;

    /// Added to the current world's index.
    int m_levelCorrection = 0;
};

}  // namespace Trackmire
