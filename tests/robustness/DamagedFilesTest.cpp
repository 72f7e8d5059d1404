#include "platform/storage/Files.h"
#include "robustness/SavedGameTest.h"

namespace {

namespace fs = std::filesystem;
using Testing::Dice;

void Garble(const fs::path& file, Dice& dice, size_t from, size_t oneIn) {
    std::string bytes = Platform::ReadFile(file).value();
    for (size_t i = from; i < bytes.size(); ++i) {
        if (dice.OneIn(oneIn)) bytes[i] = static_cast<char>(dice.Below(256));
    }
    Platform::WriteFileAtomically(file, bytes);
}

struct Damage {
    const char* name;
    void (*inflict)(const fs::path& file, Dice& dice);
};

constexpr Damage DAMAGES[] = {
    {"Missing", [](const fs::path& file, Dice&) { fs::remove(file); }},
    {"Empty", [](const fs::path& file, Dice&) { fs::resize_file(file, 0); }},
    {"Truncated", [](const fs::path& file, Dice&) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"Garbled", [](const fs::path& file, Dice& dice) { Garble(file, dice, 0, 1); }},
    {"GarbledBehindItsHeader",
     [](const fs::path& file, Dice& dice) { Garble(file, dice, fs::file_size(file) / 4, 8); }},
};

class DamagedFiles : public Testing::SavedGameTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, NoOneFileCostsThePlayerTheGameOrTheirProgress) {
    const std::vector<fs::path> files = DataFiles();
    ASSERT_THAT(files,
                ::testing::IsSupersetOf({DataPath() / "preferences.json", DataPath() / "protected.dat",
                                         DataPath() / "ruvex_cache.dat.gz1", DataPath() / "backend/backend.sqlite"}));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.lexically_relative(DataPath()));
        RestoreDataFolder();
        GetParam().inflict(file, m_dice);

        EXPECT_EQ(StartAndReadProgress(), m_saved);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        EXPECT_THAT(m_log.TakeErrors(), ::testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedFiles, ::testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return info.param.name; });

}  // namespace
