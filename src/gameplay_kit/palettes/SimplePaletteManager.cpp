/*
 * Picks a palette for a level by wrapping its index around the list.
 */
#include "gameplay_kit/palettes/SimplePaletteManager.h"

namespace TQGameplay {

const SimplePaletteScriptable& SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    if (m_palettes.empty()) throw Engine::AssetError("the scene's palette manager has no palettes");
    const int count = static_cast<int>(m_palettes.size());
    // `%` keeps the sign, hence the second round: with 3 palettes, -1 becomes 2, the last one.
    return *m_palettes[static_cast<size_t>((levelIndex % count + count) % count)];
}

}  // namespace TQGameplay
