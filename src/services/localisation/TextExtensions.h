/*
 * Changes only the alpha of a text's colour, capping values above 1.
 */
#pragma once

#include <algorithm>

#include "engine/ui/Text.h"

namespace TextExtensions {

inline void SetTextAlpha(Engine::Text& text, float alpha) {
    text.SetColor(text.GetColor().WithAlpha(std::min(alpha, 1.0f)));
}

}  // namespace TextExtensions
