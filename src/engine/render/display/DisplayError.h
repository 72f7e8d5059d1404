#pragma once

#include <stdexcept>

namespace Engine {

/// There is no display, or no OpenGL ES 3.0 to draw with.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
