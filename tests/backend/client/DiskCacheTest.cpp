/*
 * Checks what the client's cache keeps from one run to the next, which stored source a start
 * reads, and what happens when a source is damaged, outdated or cannot be written. Tests fill the
 * cache through an answered request or put files at the paths that CacheFiles names, end the app,
 * and look at the next start through CachedScene. Generation 1 is the newest write and generation
 * 2 the one before it. How the app ends matters: RestartClient saves on the way out, while Kill
 * leaves the files as the test arranged them.
 */
#include <sys/resource.h>

#include <csignal>

#include "ClientTest.h"
#include "backend/client/storage/CacheFiles.h"
#include "backend/client/storage/CacheSerializer.h"
#include "backend/requests/levels/Level.h"
#include "platform/data/Gzip.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"

namespace {

using namespace testing;
using namespace std::string_literals;
using namespace TQServer::Server;
using Platform::JsonTable;
using Platform::WriteFileAtomically;

/// While it lives, no file can grow.
class FullDisk {
public:
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Once the
    // signal is ignored the write fails with an error instead, and the client gets to handle it.
    FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops to zero. An ordinary process cannot raise a lowered hard limit
        // again, so the destructor could not undo that.
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        // The limit goes back before the handler, so that no write in between can meet the default
        // action of the signal.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

class DiskCacheTest : public Testing::ClientTest {
protected:
    /// Fetches level "l1" with that scene and saves the cache.
    void FetchAndSave(const std::string& scene, int updatedOn) {
        // The mark for the disk is what brings this level back after a restart; an answer without
        // it is cached for the run only.
        Queue({.endpoint = "levels", .cacheToDisk = true});
        RunQueueCheck();
        Answer(200, LevelAnswer(scene, updatedOn));
        // Without the argument the write is finished on return, so callers can read or damage the
        // files right away.
        Client().WriteOutCache();
        TakeHeard();
    }

    /// From now on every start is the first after an update from version 1.2.
    void UpdateApp(bool frozen) {
        BeforeEveryStart([frozen] {
            Engine::State<Platform::Preferences>().SetString("authGameEditionVersion", "1.2");
            Engine::State<Platform::Preferences>().SetInt("freezeRequests", frozen);
        });
    }

    // Puts a file into the first asset folder, as if it had come with the app.
    void Ship(const std::string& path, std::string_view bytes) {
        WriteFileAtomically(AssetFolders().front() / path, bytes);
    }

    // A cache in its current stored form with level "l1" alone. The scene is the client_id below
    // "fields", unlike the flat objects of the legacy JSON.
    static CacheSerializer RootWith(const std::string& scene) {
        const JsonTable fields{{"object_id", "l1"}, {"client_id", scene}};
        return {.cacheObjects = {{"l1", JsonTable{{"type", "trackmire_level"}, {"fields", fields}}}}};
    }

    CacheFiles m_files{DataPath()};
};

TEST_F(DiskCacheTest, OnlyAnswersMarkedForTheDiskComeBack) {
    StartClient();
    FetchAndSave("one", 1);
    Queue({.endpoint = "other"});
    RunQueueCheck();
    Answer(200, Success());
    RestartClient();
    TakeHeard();
    Queue({.endpoint = "levels", .cacheToDisk = true});
    Queue({.endpoint = "other"}, "b");
    // No queue check has run since the restart, so whatever is heard here comes from the cache.
    // The request for "other" was answered as well but not marked, and "b" hears nothing.
    EXPECT_EQ(TakeHeard(), Events{"a cache 1"});
    EXPECT_EQ(CachedScene(), "one");
}

TEST_F(DiskCacheTest, OnlyUnansweredRequestsAreSentAgainAndTheirSignatureStillHolds) {
    StartClient();
    Request request{.method = "PUT", .endpoint = "unanswered", .retryRequestFromDisk = true};
    // A float, a double, a null and keys out of order are values whose text could change when they
    // are stored and read. The comparison of the bodies below fails if a single byte differs.
    request.requestData.args = {{"z", 0.1f}, {"a", int64_t{5}}, {"m", Platform::JsonList{0.1, nullptr}}};
    Queue({.endpoint = "answered", .retryRequestFromDisk = true});
    Queue(request);
    Queue({.endpoint = "transient"});
    RunQueueCheck();
    Answer(200, Success());
    const std::string body = m_requests.at(1).body;

    // The second restart has to store again what the first one loaded, since no check runs in
    // between to send it.
    RestartClient();
    RestartClient();
    RunQueueCheck();
    ASSERT_THAT(m_requests, SizeIs(1));
    EXPECT_EQ(m_requests[0].body, body);
    EXPECT_TRUE(IsSigned(m_requests[0]));
}

TEST_F(DiskCacheTest, ARequestStoredWithAnEarlierPlayersSignatureIsSignedForTheStoredOne) {
    StartClient();
    Queue({.method = "PUT", .endpoint = "unanswered", .retryRequestFromDisk = true});
    RunQueueCheck();
    ASSERT_TRUE(IsSigned(m_requests.at(0)));
    // The install started over with another player before the request went again.
    constexpr auto NEXT_KEY = "the next player's key";
    BeforeEveryStart([] {
        Engine::State<Platform::Preferences>().SetString("authPlayerId", "player 2");
        Engine::State<Platform::ProtectedStorage>().Set("authCreationKey", NEXT_KEY);
    });

    // The hook runs before the client starts, so the stored request meets player 2 and the new key
    // at once. Its old signature must not be kept here, unlike in the test above.
    RestartClient();
    RunQueueCheck();
    ASSERT_THAT(m_requests, SizeIs(1));
    EXPECT_TRUE(IsSignedWith(m_requests[0], NEXT_KEY));
}

TEST_F(DiskCacheTest, ADamagedGenerationGivesWayToThePreviousOne) {
    StartClient();
    FetchAndSave("older", 1);
    FetchAndSave("newer", 2);
    const std::string good = *Platform::ReadFile(m_files.Generation(1));
    // This container unpacks well and its level is fine, but the saved request and the creation
    // time are unusable. Nothing of it may stay: neither the scene "half" nor an entry in the
    // queue.
    CacheSerializer halfGood = RootWith("half");
    halfGood.localCache.Set("saved_request_0", JsonTable{{"endpoint", "x"}});
    halfGood.cacheRequests.Set("key", JsonTable{{"creation_time", "never"}});

    // In turn: an empty file, half a file, three with other first bytes before intact data, a gzip
    // stream that holds no cache, and the half-good container. Literals with zero bytes need the s
    // suffix, as they would otherwise end at the first zero.
    for (const std::string& damaged : {""s, good.substr(0, good.size() / 2), "\xff\xff\xff\xff" + good.substr(4),
                                       "\xff\xff\xff\x7f" + good.substr(4), "\0\0\1\0"s + good.substr(4),
                                       "\4\0\0\0"s + Platform::Gzip("junk"), CacheFiles::Pack(halfGood)}) {
        // Ending with a save would write a new generation and push "older" out of the second
        // place.
        Kill();
        WriteFileAtomically(m_files.Generation(1), damaged);
        StartClient();
        EXPECT_EQ(CachedScene(), "older");
        EXPECT_THAT(Client().GetRequestQueue().Items(), IsEmpty());
    }
}

TEST_F(DiskCacheTest, AThreadedWriteMakesAGenerationAndAnOlderOneCanBeAskedForOnce) {
    StartClient();
    FetchAndSave("older", 1);
    // Changes the cached object in place, so that the second write differs from the first without
    // another request.
    Client().GetObjectFromCache<GameRequests::Level>("l1")->clientId = "newer";
    Client().WriteOutCache(true);
    Step();
    Engine::State<Platform::Preferences>().SetInt("FILE_TO_LOAD", 2);
    for (const char* scene : {"older", "newer"}) {
        // Kill does not store the preferences, hence the explicit save. The first round stores the
        // wish for generation 2 and finds "older"; the second stores what that start left of it
        // and finds "newer", so the wish is used up by one start.
        Engine::State<Platform::Preferences>().Save();
        Kill();
        StartClient();
        EXPECT_EQ(CachedScene(), scene);
    }
}

TEST_F(DiskCacheTest, EachSourceIsTriedOnceInOrder) {
    StartClient();
    Kill();
    const auto shipped = AssetFolders().front() / DiskCache::SHIPPED_CONTAINER;
    const std::tuple<std::filesystem::path, std::string, std::string> sources[] = {
        {m_files.Generation(1), "gz1", CacheFiles::Pack(RootWith("gz1"))},
        {m_files.Generation(2), "gz2", CacheFiles::Pack(RootWith("gz2"))},
        {m_files.OlderCompressed(), "bz", CacheFiles::Pack(RootWith("bz"))},
        {m_files.OlderPlain(), "dat", RootWith("dat").ToBytes()},
        {shipped, "shipped", CacheFiles::Pack(RootWith("shipped"))},
        {m_files.LegacyJson(), "txt",
         R"({"cached_objects": {"l1": {"object_type": "trackmire_level", "client_id": "txt"}}})"},
    };
    // All six sources exist before the first start. Each round expects the best one left and then
    // blocks it, so the array order is the order of preference.
    for (const auto& [file, name, bytes] : sources) WriteFileAtomically(file, bytes);
    for (const auto& [file, name, bytes] : sources) {
        StartClient();
        EXPECT_EQ(CachedScene(), name);
        Kill();
        // Neither readable nor deletable.
        std::filesystem::remove(file);
        // The path is now a folder with a file in it: reading it as a file fails, and so does a
        // plain remove. The client has to pass on to the next source.
        WriteFileAtomically(file / "inside", "");
    }
    StartClient();
    // None of the six files contains level_1, so with all of them blocked the client still has
    // levels from elsewhere.
    EXPECT_NE(CachedScene("level_1"), "");
}

TEST_F(DiskCacheTest, FailedWritesAreReportedAndLoseNoGeneration) {
    StartClient();
    FetchAndSave("older", 1);
    FetchAndSave("newer", 2);
    const auto generations = [this] {
        return std::pair(Platform::ReadFile(m_files.Generation(1)), Platform::ReadFile(m_files.Generation(2)));
    };
    const auto before = generations();
    {
        const FullDisk fullDisk;
        Client().WriteOutCache();
        // If a failed write still moved the files along, the second failure in a row would cost
        // the last good generation.
        Client().WriteOutCache();
    }
    EXPECT_EQ(generations(), before);
    EXPECT_THAT(m_log.TakeErrors(), Contains(StartsWith("Failed to serialize")).Times(2));
    EXPECT_THAT(m_log.Text(), HasSubstr("WriteOutSerializeCache failed, vendorID: "));
}

TEST_F(DiskCacheTest, TheLegacyCacheBringsItsQueueAndResults) {
    WriteFileAtomically(m_files.LegacyJson(), R"({
        "cached_objects": {"bad": {"object_type": "player", "last_active": "x"}, "odd": {"object_type": "unknown"},
                           "l1": {"object_type": "trackmire_level", "client_id": "one"}},
        "cached_queue": {"0": {"method": "PUT", "endpoint": "gdpr", "action": "consent", "request_hash": "kept",
            "request_data": {"args": {}, "time": 5, "uri": "https://live.trackmire.invalid:743/gdpr/consent"}}},
        "cached_requests": {"key": {"creation_time": 5, "order": ["l1"], "hit_ids": ["l1"]}}})");
    StartClient();
    RunQueueCheck();
    // The objects "bad" and "odd" cannot be loaded, yet the level beside them is. One unusable
    // object does not spoil the legacy file.
    EXPECT_EQ(CachedScene(), "one");
    EXPECT_TRUE(Client().GetServerCache().CachedRequests().Contains("key"));
    EXPECT_EQ(Payload(m_requests.at(0)).At("request_data_hash"), Platform::Json("kept"));
}

TEST_F(DiskCacheTest, AnUpdateKeepsOnlyWhatThePlayerOwns) {
    // Registered by the hook so that the restarted app knows the type again before it reads the
    // cache.
    BeforeEveryStart([] { ServerObjectFactory::RegisterType<TQServer::Requests::ServerObjectDocument>("bank"); });
    StartClient();
    FetchAndSave("one", 1);
    Queue({.endpoint = "bank", .cacheToDisk = true});
    RunQueueCheck();
    Answer(200, Success(R"({"b": {"object_type": "bank"}})"));

    UpdateApp(false);
    RestartClient();
    EXPECT_TRUE(Client().IsNewVersion());
    EXPECT_FALSE(Client().IsNewInstallation());
    EXPECT_TRUE(Client().GetObjectFromCache("b"));
    EXPECT_EQ(CachedScene(), "");
    EXPECT_NE(CachedScene("level_1"), "");
}

TEST_F(DiskCacheTest, AFrozenInstallAppliesTheUpdatesAfterItsVersion) {
    // Versions compare by their numbers: 1.10 comes after 1.3 and changes the "l2" that 1.3
    // creates, whereas as text it would sort before 1.2 and be left out. The update for 1.2 is
    // skipped because the install already has that version. A Windows line end, a word, a blank
    // line and a version without a file must not disturb the rest.
    Ship("Configs/Diffs/DiffVersions.txt", "1.3\r\n1.10\nbeta\n1.4\n1.2\n\n");
    Ship("Configs/Diffs/1.2.json", R"({"cached_objects": {"l1": {"client_id": "too old"}}})");
    Ship("Configs/Diffs/1.3.json",
         R"({"cached_objects": {"l2": {"object_type": "trackmire_level", "client_id": "new"}}})");
    Ship("Configs/Diffs/1.10.json", R"({"cached_objects": {"l2": {"client_id": "changed"}}})");
    StartClient();
    FetchAndSave("one", 1);

    UpdateApp(true);
    RestartClient();
    EXPECT_EQ(CachedScene("l1"), "one");
    EXPECT_EQ(CachedScene("l2"), "changed");
}

}  // namespace
