/*
 * Starts FreeType once for the app and shuts it down at the end.
 */
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <stdexcept>

#include "engine/scene/lifetime/AppState.h"

namespace Engine {

/// The app's instance of the library.
struct FreeType : AppState<FreeType> {
    FreeType() {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    }
    // Frees any face still open as well, so Font must close its own before this runs.
    ~FreeType() { FT_Done_FreeType(library); }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;

    FT_Library library = nullptr;
};

}  // namespace Engine
