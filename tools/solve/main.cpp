// trackmire-solve: searches stages on the real game code and prints a table of what it finds.
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>

#include "Range.h"
#include "Search.h"
#include "engine/render/display/Offscreen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/loop/Runtime.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/Files.h"
#include "support/Folders.h"

namespace {

std::vector<std::string> Catalogue(const std::filesystem::path& assets) {
    const Platform::Json levels = Platform::ParseJson(Platform::ReadFile(assets / "Backend/Levels.json").value_or(""));
    std::vector<std::string> stages;
    for (const Platform::Json& level : Engine::ExpectList(levels)) {
        // The new string is appended first and then filled in place through the reference that
        // emplace_back returns.
        Engine::ReadField(Engine::ExpectTable(level).At("scene"), stages.emplace_back(), {});
    }
    return stages;
}

// A win with drags -2 and 5 shows 2 shots and "-2, 5"; a stage without a win shows "none", 0
// bounces and an empty drags column.
void PrintRow(const std::string& stage, const Findings& found) {
    const auto count = [&](char letter) { return std::ranges::count(found.firstShots, letter); };
    fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | `{}` |\n", stage,
               found.solution.empty() ? "none" : std::to_string(found.solution.size()), found.bounces, count('W'),
               count('L'), count('.'), found.canBeLost ? "yes" : "no", fmt::join(found.solution, ", "),
               found.firstShots);
    // Pushes each row out as its stage finishes, since the next search may take long.
    std::fflush(stdout);
}

/// Before the table begins, so that a mistyped name is all that is printed.
void ExpectKnown(const std::vector<std::string>& stages, const std::filesystem::path& assets) {
    const Engine::Runtime runtime({assets});
    for (const std::string& stage : stages) {
        // The first unknown name ends the run through the handler in main, so later ones go
        // unreported.
        if (!Engine::Scenes::CanLoad(stage)) throw std::runtime_error("there is no stage named " + stage);
    }
}

/// False when some stage cannot be won.
bool Solve(std::vector<std::string> stages, const std::filesystem::path& pictures) {
    const std::filesystem::path assets = Platform::FindAssetFolder();
    if (stages.empty()) stages = Catalogue(assets);
    ExpectKnown(stages, assets);
    // Filled only when pictures are wanted, and then shared by all stages.
    std::optional<Engine::Offscreen> offscreen;
    if (!pictures.empty()) {
        std::filesystem::create_directories(pictures);
        offscreen.emplace();
    }

    fmt::print("| stage | shots | bounces | win | lose | nothing | can be lost | drags | first shots |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|\n");
    bool allWon = true;
    for (const std::string& stage : stages) {
        // Declared before the range so that it is destroyed after it; every stage starts with a
        // folder of its own.
        const Testing::TemporaryFolder scratch;
        Range range(assets, scratch.Path(), stage);
        // Has to come before Search, whose shots move the stage on from its opening frame.
        if (offscreen) std::ofstream(pictures / (stage + ".png")) << offscreen->Capture()->EncodePng();
        const Findings findings = Search(range);
        PrintRow(stage, findings);
        // Search has already run by now, so one stage without a win doesn't keep later ones from
        // being searched and printed.
        allWon = allWon && !findings.solution.empty();
    }
    return allWon;
}

}  // namespace

// The function-level try also covers setting up the options. An exception and an unwinnable stage
// give the same exit status; only the exception adds a message on stderr.
int main(int argc, char** argv) try {
    CLI::App options("Finds the fewest shots that win a stage, and what each of the 32 first shots does.",
                     "trackmire-solve");
    std::vector<std::string> stages;
    std::string pictures;
    options.add_option("stage", stages, "Scene names; the whole catalogue when none is given");
    options.add_option("--pictures", pictures, "Also draw each stage's opening frame into this folder");
    // Returns from main by itself on a parse error or a request for help, so Solve sees only
    // arguments that parsed.
    CLI11_PARSE(options, argc, argv);
    return Solve(stages, pictures) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "trackmire-solve: {}\n", error.what());
    return EXIT_FAILURE;
}
