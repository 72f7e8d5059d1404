#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    bool italic = false;
    bool underlined = false;
};

/// Decodes UTF-8, with "?" for each damaged byte. With `tags`, it applies and drops those that it knows.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, bool tags);

}  // namespace Engine
