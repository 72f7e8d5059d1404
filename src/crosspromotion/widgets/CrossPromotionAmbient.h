#pragma once

#include "crosspromotion/widgets/CrossPromotion.h"

namespace TQCrossPromotion::UI {

/// Plays its location's ads one after another in a corner of a screen. Each time it is enabled it asks the location's
/// rules anew.
class CrossPromotionAmbient final : public Engine::Component {
public:
    static void Describe(Engine::Fields<CrossPromotionAmbient>& fields);

    void Init(Location* location, CrossPromotion::VisualDependencies visualDependencies);
    /// One attempt to start playing.
    void Init();
    void PressedButton() { m_crossPromotion->PressedAdd(); }

private:
    void OnEnabled() override;
    void OnFirstFrame() override;

    bool MayPlay() const;

    Engine::Handle<CrossPromotion> m_crossPromotion;
    Engine::Handle<Location> m_crossPromoLocation;
    CrossPromotion::VisualDependencies m_visualDependencies;
    bool m_started = false;
};

}  // namespace TQCrossPromotion::UI
