#pragma once

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// Base of a game's palette asset.
struct SimplePaletteScriptable {
    virtual ~SimplePaletteScriptable() = default;
};

/// Base of a game's palette manager, which fills the list from its own fields.
class SimplePaletteManager : public TQCore::Utils::MonoSingleton<SimplePaletteManager> {
public:
    /// The palettes repeat, also below 0. Throws when there are none.
    virtual const SimplePaletteScriptable& GetPaletteForLevel(int levelIndex) const;

protected:
    std::vector<std::shared_ptr<const SimplePaletteScriptable>> m_palettes;
};

}  // namespace TQGameplay
