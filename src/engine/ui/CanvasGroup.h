#pragma once

#include "engine/Engine.h"

namespace Engine {

/// Fades its object and everything under it, and can switch off their buttons or let presses through them.
class CanvasGroup final : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_blocksRaycasts = blocks; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
};

/// Clips drawing and presses, of its object and everything under it, to the screen rectangle that the object spans.
class RectMask final : public Component {};

}  // namespace Engine
