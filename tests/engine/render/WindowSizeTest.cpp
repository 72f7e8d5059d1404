#include "engine/render/display/WindowSize.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WindowSize, AWindowTooLargeForTheScreenShrinksInTheSameShape) {
    struct Case {
        glm::ivec2 wanted, usable, fitted;
    };
    for (const auto& [wanted, usable, fitted] : {
             Case{{540, 960}, {1920, 1200}, {540, 960}},     // fits with its title bar
             Case{{540, 960}, {1366, 768}, {405, 720}},      // too tall
             Case{{2000, 500}, {1000, 1000}, {1000, 250}},   // too wide
             Case{{2000, 4000}, {1000, 1048}, {500, 1000}},  // both, and the height decides
             Case{{540, 960}, {100, 100}, {135, 240}},       // a tiny screen still leaves a window to play in
             Case{{10000, 1}, {1000, 1000}, {1000, 1}},      // never less than a pixel high
         }) {
        EXPECT_EQ(SizeThatFits(wanted, usable), fitted)
            << wanted.x << "x" << wanted.y << " on " << usable.x << "x" << usable.y;
    }
}

}  // namespace
}  // namespace Engine
