#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/render/display/Offscreen.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Unloaded, it would leave what its globals point to looking like leaks of ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace Testing {
namespace {

/// Starting the graphics driver is slow, so the first screenshot does it for the whole program.
struct Graphics : ::testing::Environment {
    void TearDown() override { offscreen.reset(); }

    std::optional<Engine::Offscreen> offscreen;
};

Graphics* const s_graphics = static_cast<Graphics*>(::testing::AddGlobalTestEnvironment(new Graphics));

}  // namespace

std::shared_ptr<const Engine::Texture> Screenshot() {
    if (!s_graphics->offscreen) s_graphics->offscreen.emplace();
    return s_graphics->offscreen->Capture();
}

void SaveScreenshot(const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    stream << Screenshot()->EncodePng() << std::flush;
    if (!stream) ADD_FAILURE() << "cannot write " << file;
}

void Snapshot(std::string_view name) {
    const char* folder = std::getenv("TRACKMIRE_SNAPSHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

}  // namespace Testing
