#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace Testing {

/// The present state of the running app, drawn offscreen at Screen's size. `At(x, y)` counts from the top left.
std::shared_ptr<const Engine::Texture> Screenshot();

/// Writes it as a PNG file.
void SaveScreenshot(const std::filesystem::path& file);

/// Writes "<name>.png" into the folder that TRACKMIRE_SNAPSHOTS names. Without that variable it does nothing.
void Snapshot(std::string_view name);

}  // namespace Testing
