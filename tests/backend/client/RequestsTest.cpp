/*
 * Checks how the typed clients for players, consent, analytics and ads turn a call into a request:
 * its method, path, signed arguments and whether a later run may send it again. One loop takes a
 * table of calls, flushes the queue after each and examines the newest request. A separate test
 * covers the group names that the clients get.
 */
#include "ClientTest.h"
#include "backend/requests/consent/GDPRServer.h"
#include "backend/requests/player/PlayerServer.h"
#include "backend/requests/reports/AdsRequests.h"
#include "backend/requests/reports/ServerAnalytics.h"

namespace {

using namespace testing;
using namespace TQServer::Requests;
using RequestsTest = Testing::ClientTest;

TEST_F(RequestsTest, EachCallHasItsPathAndArguments) {
    struct Case {
        std::function<void()> call;
        std::string path;
        // The text after the default arguments. The comparison adds the closing brace, so an empty
        // string means that nothing else is sent.
        std::string ownArguments;
        bool outlivesTheRun = false;
    };
    StartClient();
    const PlayerServer players(nullptr);
    Player::Acquisition acquisition;
    acquisition.source = "friend";
    // Unset parts of an acquisition are sent as null, while the empty value given to UpdatePlayer
    // is left out.
    const Case cases[] = {
        {[&] { players.GetPlayer(Client(), "p"); }, "GET users/p", R"(, "player_ids":["p"])"},
        {[&] { players.UpdatePlayerNotificationToken("p", "t"); }, "PUT users/p", R"(, "push_notification_token":"t")"},
        {[&] { players.UpdatePlayer("p", ""); }, "PUT users/p", ""},
        {[&] { players.UpdateAcquisition("p", acquisition); }, "PUT users/p",
         R"(, "acquisition":{"status":null, "source":"friend", "source_hash":null, "campaign":null, "campaign_hash":null})"},
        {[] { PlayersRequest::FacebookaAuthenticate(PlayersRequest::FBAuthOptions({.authToken = "unsigned"}), {}); },
         "POST users/facebook-authenticate", ""},
        {[] { GDPRServer().UpdateGDPRAgreed("v1", false, 0); }, "PUT gdpr/consent",
         R"(, "consent_list":[{"consent_id":"v1", "status":"refused", "device_time":0}])", true},
        {[] {
             ServerAnalytics::Send({{1, 2}, false});
         },
         "POST analytics_events", R"(, "events":[1, 2])", true},
        {[] {
             AdsRequests::MopubILRD({"v", "{}", "ad", 1705320000123});
         },
         "POST mopub-impressions",
         R"(, "vendor_id":"v", "ildr_response":"{}", "device_time_ms":1705320000123, "client_unique_id":"ad")"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        each.call();
        // Sends at once instead of waiting for a check, so the newest request belongs to this
        // case.
        Client().FlushQueue();
        const auto& sent = m_requests.back();
        // The added "?" keeps a longer path from passing as this one.
        EXPECT_THAT(sent.method + ' ' + sent.url.substr(sent.url.find(":743/") + 5), StartsWith(each.path + '?'));
        EXPECT_THAT(*Payload(sent).At("request_data").If<std::string>(),
                    StartsWith(R"({"args":{"limit":1000, "sort_by":"new")" + each.ownArguments + "}, "));
        // Read before the answer, which lets the item leave the queue.
        EXPECT_EQ(Client().GetRequestQueue().Items().back()->request.retryRequestFromDisk, each.outlivesTheRun);
        Answer(200, Success());
    }
}

TEST_F(RequestsTest, ClientsAreNumberedAcrossTheirClasses) {
    StartClient();
    EXPECT_EQ(GDPRServer().GetRequestGroup(), "TQServer.Requests.GDPRServer0");
    // The first PlayerServer gets number 1 and not 0, because the counter is shared with
    // GDPRServer.
    EXPECT_EQ(PlayerServer(nullptr).GetRequestGroup(), "TQServer.Requests.PlayerServer1");
}

}  // namespace
