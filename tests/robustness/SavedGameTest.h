#pragma once

#include "robustness/ShippedGameTest.h"

namespace Testing {

/// Begins with the game closed, on the data folder of a player who has come some way.
class SavedGameTest : public ShippedGameTest {
protected:
    struct Progress {
        int world = 0;
        int gems = 0;
        bool operator==(const Progress&) const = default;
        friend void PrintTo(const Progress& progress, std::ostream* out) {
            *out << progress.gems << " gems in world " << progress.world;
        }
    };

    void SetUp() override;

    static Progress CurrentProgress() { return {World(), Gems()}; }
    /// Starts the game, and tells what it has loaded.
    Progress StartAndReadProgress();
    /// Every file in the data folder, at any depth.
    std::vector<std::filesystem::path> DataFiles() const;
    /// Puts the data folder back as it was at the beginning, or at the last `KeepDataFolder`.
    void RestoreDataFolder() const;
    void KeepDataFolder();

    /// The last save holds it, and so does the one before.
    Progress m_saved;

private:
    TemporaryFolder m_copy;
};

}  // namespace Testing
