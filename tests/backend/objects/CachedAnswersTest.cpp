#include "backend/client/QueueItem.h"
#include "backend/client/ServerEvents.h"
#include "backend/objects/Records.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "support/EngineTest.h"

namespace {

using namespace Testing::Records;
using namespace TQServer::Server;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Ids = std::vector<std::string>;

constexpr int64_t SERVER_TIME = 5000;

class CachedAnswers : public Testing::EngineTest, public Engine::Tracked {
protected:
    CachedAnswers() {
        Engine::Time::SetEpochClock([this] { return m_now; });
        ServerObjectFactory::RegisterType<Crate>("crate");
        ServerObjectFactory::RegisterType<SealedCrate>("sealed");
        ServerObjectFactory::RegisterType<Label>("label");
        m_item.cacheKey = "key";
    }

    HandlerPtr Answer(std::string_view resources) { return m_cache.CreateObjectHandler(Table(resources), m_item); }

    DocumentPtr Store(const char* id, const char* type, int updatedOn = 1, const char* more = R"("flag": true)") {
        const auto document = ServerObjectFactory::ParseDocument(Table(fmt::format(
            R"({{"object_id": "{}", "object_type": "{}", "updated_on": {}, {}}})", id, type, updatedOn, more)));
        m_cache.SetObject(id, document);
        return document;
    }

    int64_t m_now = 1000;
    ServerCache m_cache{[] { return SERVER_TIME; }};
    QueueItem m_item;
};

TEST_F(CachedAnswers, HitsKeepTheirOrderWithOrWithoutADocument) {
    const auto answer = Answer(R"({"order": ["b", "odd", "a", "none", "b"], "hits": {
        "a": {"object_type": "crate", "object_id": "other"}, "b": {"object_type": "sealed"},
        "odd": {"object_type": "unknown"}, "unlisted": {"object_type": "crate"}}})");

    EXPECT_EQ(std::pair(answer->GetNumHits(), answer->GetNumHitIDs()), std::pair(5, 2));
    EXPECT_EQ(answer->GetObjectId(), "b");
    EXPECT_EQ(answer->GetCreationTime(), SERVER_TIME);
    EXPECT_TRUE(answer->GetHitFromIndex<Crate>(4));
    EXPECT_EQ(answer->GetHit("a"), m_cache.GetDocument("a"));
    EXPECT_FALSE(answer->GetHit<Label>("a"));
    EXPECT_FALSE(m_cache.GetObject("unlisted"));
    for (const int index : {-1, 1, 3, 5}) EXPECT_FALSE(answer->GetHitFromIndex(index)) << index;
    EXPECT_THAT(Answer(R"({"hits": {"y": null, "x": null}, "order": null})")->GetOrder(), ElementsAre("y", "x"));
}

TEST_F(CachedAnswers, ALoneObjectBecomesAHitAndOtherKeysHelpers) {
    const auto answer = Answer(R"({"object_id": "a", "a": {"object_type": "label"}, "s": {"object_type": "sealed"},
                                   "c": {"object_type": "crate"}, "note": "text"})");

    EXPECT_THAT(answer->GetOrder(), ElementsAre("a"));
    EXPECT_TRUE(answer->GetHit<Label>("a"));
    EXPECT_FALSE(answer->GetHelperObject("a"));
    EXPECT_EQ(answer->GetHelperObject<Crate>(), m_cache.GetDocument("s"));
    EXPECT_EQ(answer->GetHelperObjects<Crate>().size(), 2u);
    EXPECT_THAT(answer->GetHelperObjectsDictionary<Crate>(), ElementsAre(::testing::Key("c")));
}

TEST_F(CachedAnswers, MalformedResourcesAreRefused) {
    for (const char* resources :
         {R"({"hits": [], "order": []})", R"({"hits": {}, "order": {}})", R"({"hits": {}, "order": [1]})",
          R"({"hits": {"a": 1}, "order": ["a"]})", R"({"a": {"object_type": 1}})", R"({"helper_objects": []})",
          R"({"creation_key": 1})", R"({"extra_data": "x"})", R"({"object_id": 1})",
          R"({"a": 1, "helper_objects": {"a": 2}})", R"({"a": {"object_type": "crate", "count": "x"}})"}) {
        EXPECT_THROW(Answer(resources), ServerObjectError) << resources;
    }
    EXPECT_TRUE(m_cache.CachedRequests().empty());
}

TEST_F(CachedAnswers, TheSigningKeyIsHandedOverButNeverWritten) {
    int events = 0;
    TQServer::Events::ServerEvents::Get().ExtraData.Add(this, [&](const auto&) { ++events; });
    const auto answer = Answer(R"({"creation_key": "outer", "extra_data": {"creation_key": "s3cret"}})");

    EXPECT_EQ(answer->GetCreationKey(), "s3cret");
    EXPECT_EQ(events, 1);
    for (const std::string& text : {answer->ToString(), Platform::WriteJson(answer->PrepareForSerialize()),
                                    Platform::WriteJson(answer->GenerateHashTable())}) {
        EXPECT_THAT(text, Not(HasSubstr("s3cret")));
    }
}

TEST_F(CachedAnswers, OnlyALaterDocumentReplacesTheCachedOne) {
    const auto first = Store("a", "crate", 10);
    m_cache.SetCacheItemImportant("a", true);
    m_now += 100;
    EXPECT_FALSE(m_cache.GetObjectWithinTimeout("a", 100));

    const auto answer = Answer(R"({"object_id": "a", "a": {"object_type": "crate", "updated_on": 10}})");
    EXPECT_EQ(answer->GetHit("a"), first);
    EXPECT_TRUE(m_cache.GetObjectWithinTimeout("a", 100));

    const auto sealed = Store("a", "sealed", 11);
    Store("a", "crate", 12);
    EXPECT_EQ(answer->GetHit("a"), sealed);
    EXPECT_TRUE(m_cache.GetObject("a")->isImportant);
}

TEST_F(CachedAnswers, AnAnswerOutlastsAnEvictionAndPutsItsDocumentBack) {
    const auto answer = Answer(R"({"object_id": "a", "a": {"object_type": "crate"}})");
    const auto newer = Store("a", "crate", 2);
    EXPECT_EQ(m_cache.GetCachedObjectHandler(m_item), answer);
    m_cache.RemoveObject("a");
    EXPECT_EQ(answer->GetHit("a"), newer);

    answer->StuffCache();
    EXPECT_EQ(m_cache.GetDocument("a"), newer);
    EXPECT_TRUE(newer->ShouldWriteToDisk());
}

TEST_F(CachedAnswers, TheDiskFormRestoresIdsAndFindsWhatTheCacheHolds) {
    const auto answer = Answer(R"({"order": ["b", "x", "a"], "helper_objects": {"h": {"object_type": "label"}},
                                   "hits": {"a": {"object_type": "crate"}, "b": {"object_type": "crate"}}})");
    const std::string stored = Platform::WriteJson(answer->PrepareForSerialize());
    EXPECT_TRUE(m_cache.GetDocument("h")->ShouldWriteToDisk());
    m_cache.RemoveObject("b");

    ResponseObjectHandler restored(m_cache);
    restored.HandlePostDeserialize(Table(stored));
    EXPECT_EQ(restored.GenerateHashTable(), answer->GenerateHashTable());
    EXPECT_TRUE(restored.GetHit("a") && restored.GetHelperObject("h"));
    EXPECT_FALSE(restored.GetHit("b"));
    EXPECT_THROW(restored.LoadFromHashtable(Table(R"({"creation_time": "1"})")), ServerObjectError);
}

TEST_F(CachedAnswers, NamedObjectsAnswerWhenAllAndTheirDependenciesAreCached) {
    m_item.request.cacheObjectIDs = Ids{"b", "a"};
    Store("a", "label", 30, R"("crate": "c")");
    EXPECT_FALSE(m_cache.GetCachedObjectHandler(m_item));
    Store("b", "crate", 40);
    EXPECT_FALSE(m_cache.GetCachedObjectHandler(m_item));

    m_item.request.requireCacheDependencies = false;
    EXPECT_EQ(m_cache.GetCachedObjectHandler(m_item)->GetCreationTime(), 30);

    Store("c", "crate", 20);
    const auto answer = m_cache.GetCachedObjectHandler(m_item);
    EXPECT_THAT(answer->GetOrder(), ElementsAre("b", "a"));
    EXPECT_TRUE(answer->GetHelperObject("c"));
    EXPECT_EQ(answer->GetCreationTime(), 20);
}

TEST_F(CachedAnswers, ASearchAnswersOnlyWhenItHasHits) {
    auto& search = m_item.request.hitCacheSearch.emplace(CacheSearchCriteria::Of<Crate>());
    search.fieldData = {{"name", "7"}};
    m_item.request.helperCacheSearch = {CacheSearchCriteria::Of<Label>()};
    Store("h", "label", 9000);
    Store("other", "crate", 1, R"("name": "8", "count": 7)");
    EXPECT_FALSE(m_cache.GetCachedObjectHandler(m_item));

    Store("a", "sealed", 9000, R"("name": "7")");
    Store("b", "crate", 9000, R"("name": "7")");
    const auto answer = m_cache.GetCachedObjectHandler(m_item);
    EXPECT_THAT(answer->GetOrder(), ElementsAre("a", "b"));
    EXPECT_TRUE(answer->GetHelperObject("h"));
    EXPECT_EQ(answer->GetCreationTime(), SERVER_TIME);

    search.fieldData = {{"count", "7"}};
    EXPECT_TRUE(m_cache.SearchCache(search).empty());
}

TEST_F(CachedAnswers, MergedHitsComeFirstAndLeaveWhenTemporaryOrDeleted) {
    // "ghost" has no document, so the order is one longer than the hit set.
    Answer(R"({"order": ["x", "ghost"], "hits": {"x": {"object_type": "crate", "object_id": "x"}}})");
    m_item.request.hitCacheSearch.emplace(CacheSearchCriteria::Of<Crate>()).includeInServerResponse = true;
    Store("a", "crate");
    const auto temporary = m_cache.CreateServerObject<Crate>();
    EXPECT_EQ(temporary->objectType, "crate");
    EXPECT_THAT(m_cache.GetCachedObjectHandler(m_item)->GetOrder(),
                ElementsAre(temporary->objectID, "a", "x", "ghost"));

    m_cache.RemoveObject(temporary->objectID);
    m_cache.RemoveObject("a");
    const auto answer = m_cache.GetCachedObjectHandler(m_item);
    EXPECT_THAT(answer->GetOrder(), ElementsAre("a", "x", "ghost"));

    Store("x", "crate", 2, R"("deleted_on": 2)");
    answer->RemoveDeletedHits();
    EXPECT_THAT(answer->GetOrder(), ElementsAre("a", "ghost"));
    EXPECT_FALSE(answer->GetHit("x"));
}

TEST_F(CachedAnswers, ClearKeepsWhatIsImportantOrBoundForTheDisk) {
    const auto answerWith = [&](const std::string& id) {
        m_item.cacheKey = id;
        return Answer(fmt::format(R"({{"{}": {{"object_type": "crate"}}}})", id));
    };
    answerWith("plain");
    answerWith("important")->SetImportant(true);
    m_item.request.cacheToDisk = true;
    answerWith("disk");

    m_cache.Clear();
    using ::testing::Key;
    EXPECT_THAT(m_cache.CachedObjects(), ElementsAre(Key("important"), Key("disk")));
    EXPECT_THAT(m_cache.CachedRequests(), ElementsAre(Key("important"), Key("disk")));
}

}  // namespace
