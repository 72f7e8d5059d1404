/*
 * Makes writing fail, through a limit on file size or through withdrawn write permission, and
 * checks that play goes on and the last good save survives. FullDisk and ReadOnly take effect when
 * constructed and undo it when destroyed, so the inner braces in each test mark how long writes
 * fail. What follows the closing brace runs with writing restored, and usually starts the game
 * again to see what reached the folder.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "core/facade/Tarvok.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "game/BucketGameplay.h"
#include "platform/storage/Files.h"
#include "robustness/SavedGameTest.h"
#include "support/Screenshot.h"

namespace {

namespace fs = std::filesystem;

/// While it lives, a write fails once its file has that many bytes.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it leaves
    // the write to fail with an error that the game can handle, so this has to come before the
    // limit.
    explicit FullDisk(rlim_t room) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_usual);
        // Only the soft limit drops. The hard one stays, so the destructor may raise the soft one
        // again without privileges.
        const rlimit limit{room, m_usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // In reverse order: the limit is lifted before the signal can be deadly again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usual);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    sighandler_t m_handler;
    rlimit m_usual{};
};

/// While it lives, these cannot be written by this thread or one that it starts, even when the user is root.
class ReadOnly {
public:
    explicit ReadOnly(std::vector<fs::path> paths) : m_paths(std::move(paths)) { Allow(false); }
    ~ReadOnly() { Allow(true); }

private:
    void Allow(bool allowed) const {
        for (const fs::path& path : m_paths) {
            fs::permissions(path, fs::perms::owner_write, allowed ? fs::perm_options::add : fs::perm_options::remove);
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        // Root passes over permission bits by this capability, so clearing the bits alone would
        // not stop it. Only the effective set changes; the permitted set keeps the right, which is
        // how Allow(true) can take it back.
        rights[0].effective = rights[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, rights);
    }

    std::vector<fs::path> m_paths;
};

class UnwritableFolder : public Testing::SavedGameTest {
protected:
    /// One run, in which a world is won and cannot be saved.
    void PlayOn() {
        EXPECT_EQ(StartAndReadProgress(), m_saved);
        PlayToWorld(m_saved.world + 1);
        Quit();
    }

    void ExpectTheLastSave() {
        // Proves that a save was really refused; without it the run could pass with every write
        // succeeding.
        EXPECT_THAT(m_log.Text(), ::testing::HasSubstr("The preferences were not saved"));
        EXPECT_THAT(m_log.TakeErrors(), ::testing::Each(::testing::ContainsRegex("cannot write|database: ")));
        EXPECT_EQ(StartAndReadProgress(), m_saved);
        EXPECT_TRUE(ReachPlayableStage());
        Quit();
        for (const fs::path& file : DataFiles()) EXPECT_THAT(file.extension(), ::testing::Ne(".damaged")) << file;
    }
};

TEST_F(UnwritableFolder, AFullDiskStopsNoPlayAndSpoilsNoSave) {
    // With 0 not a byte gets into a file. With 300 a longer file is cut off partway: one of 700
    // bytes stops after 300, which must not pass for a save.
    for (const rlim_t room : {0, 300}) {
        SCOPED_TRACE(room);
        {
            const FullDisk full(room);
            PlayOn();
        }
        ExpectTheLastSave();
    }
}

TEST_F(UnwritableFolder, WhatAFullDiskRefusedIsSavedOnceThereIsRoom) {
    StartToMainScene();
    {
        const FullDisk full(0);
        PlayToWorld(m_saved.world + 1);
    }
    m_log.TakeErrors();
    const Progress reached = CurrentProgress();
    // There is room again by now, so this run can still store what it holds in memory.
    Quit();
    EXPECT_EQ(StartAndReadProgress(), reached);
}

TEST_F(UnwritableFolder, ThePlayerHearsOnceOfSavesThatFailAndTheNextSaveTriesAgain) {
    StartToMainScene();
    // The same failure twice in one run: the first opens the pop-up, the second must not.
    for (const int gems : {7, 8}) {
        {
            const FullDisk full(0);
            Tarvok::SetInt(Trackmire::BucketGameplay::GEMS, gems);
            Tarvok::Save();
        }
        RunFor(1s);
        if (gems == 7) {
            EXPECT_THAT(TextOf("PopUpInfo/Body"),
                        ::testing::StartsWith("Your progress could not be saved: cannot write"));
            Testing::Snapshot("save_failed");
            Press("PopUpInfo/OkButton");
            RunFor(1s);
        }
        EXPECT_FALSE(IsShowing("PopUpInfo"));
    }
    // Both failures are logged, though the player is told of one.
    EXPECT_THAT(m_log.Text(), ::testing::ContainsRegex("not saved(.|\n)*not saved"));
    m_log.TakeErrors();
    // Nothing is set anew, so this save has to write the 8 that was refused before. The run is
    // then killed rather than quit, which leaves the storing to this call.
    Tarvok::Save();
    Kill();
    StartToMainScene();
    EXPECT_EQ(Gems(), 8);
}

TEST_F(UnwritableFolder, AFailureThatCouldNotBeShownIsToldAtTheNext) {
    StartToMainScene();
    using TQCore::Vodevudu;
    Engine::Canvas* canvas = Vodevudu::Core()->GetCanvas();
    for (const int gems : {7, 8}) {
        // Without a canvas the first failure has nowhere to appear, so it must not count as told;
        // the second, with the canvas back, has to show the pop-up.
        Vodevudu::Core()->SetCanvas(gems == 7 ? nullptr : canvas);
        {
            const FullDisk full(0);
            Tarvok::SetInt(Trackmire::BucketGameplay::GEMS, gems);
            Tarvok::Save();
        }
        RunFor(1s);
        EXPECT_EQ(IsShowing("PopUpInfo"), gems == 8) << gems;
    }
    m_log.TakeErrors();
}

TEST_F(UnwritableFolder, AReadOnlyFolderStopsNoPlayAndSpoilsNoSave) {
    {
        // A folder without write permission allows no file in it to be created, renamed or
        // deleted, while the files themselves keep their own permissions.
        const ReadOnly readOnly({DataPath(), DataPath() / "backend"});
        PlayOn();
    }
    ExpectTheLastSave();
}

TEST_F(UnwritableFolder, AFolderThatCannotEvenBeLockedIsRefusedByName) {
    {
        // The reverse of the test above: the files present now are read-only and the folders are
        // not.
        const ReadOnly readOnly(DataFiles());
        EXPECT_THAT([&] { Start(); },
                    ::testing::ThrowsMessage<Platform::FileError>(::testing::HasSubstr(DataPath().native())));
    }
    // The refused start must have left the save as it was.
    EXPECT_EQ(StartAndReadProgress(), m_saved);
}

}  // namespace
