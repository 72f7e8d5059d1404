/*
 * Plays to world 1, proves with a second start that the progress was stored, and copies the closed
 * game's data folder, so that a test can spoil the folder and put it back.
 */
#include "robustness/SavedGameTest.h"

namespace Testing {

namespace fs = std::filesystem;

void SavedGameTest::SetUp() {
    Start();
    ASSERT_NO_FATAL_FAILURE(PlayToWorld(1));
    m_saved = CurrentProgress();
    ASSERT_GT(m_saved.gems, 0);
    Quit();
    ASSERT_EQ(StartAndReadProgress(), m_saved);
    Quit();
    KeepDataFolder();
}

void SavedGameTest::KeepDataFolder() {
    // Removed first, because fs::copy fails on files that already exist.
    fs::remove_all(m_copy.Path());
    fs::copy(DataPath(), m_copy.Path(), fs::copy_options::recursive);
}

SavedGameTest::Progress SavedGameTest::StartAndReadProgress() {
    StartToMainScene();
    Step(2);
    return CurrentProgress();
}

std::vector<fs::path> SavedGameTest::DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(DataPath())) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting gives one.
    std::ranges::sort(files);
    return files;
}

void SavedGameTest::RestoreDataFolder() const {
    fs::remove_all(DataPath());
    fs::copy(m_copy.Path(), DataPath(), fs::copy_options::recursive);
}

}  // namespace Testing
