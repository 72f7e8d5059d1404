/*
 * Draws a group for each A/B test that is still open on this device and remembers it in the save
 * data. The group's client id is saved for the game, while its letter is returned for the backend.
 */
#include "backend/client/identity/ClientABTestSystem.h"

#include "backend/client/ServerInterface.h"
#include "backend/client/identity/ClientABTest.h"
#include "core/facade/Vodevudu.h"
#include "core/facade/access/CoreAccess.h"
#include "core/savedata/Buckets.h"

namespace TQServer::ClientAB {

using TQCore::Vodevudu;
using TQCore::SaveData::BucketClientAB;

void ClientABTestSystem::Initialise(const Server::ServerInterface* serverInterface) {
    if (serverInterface) m_clientAB = serverInterface->GetClientAB();
}

std::optional<Platform::JsonTable> ClientABTestSystem::AssignGroups() {
    if (!m_clientAB) return std::nullopt;
    Platform::JsonTable letters;
    for (const ClientABTest& test : m_clientAB->clientABTests) {
        // A test with a saved group is not drawn again, so the player stays in that group even if
        // the weights change.
        if (test.vestraID.empty() || GetGroupIDFromTestID(test.vestraID) || !test.assignPlayers) continue;
        const Draw draw = SelectGroupForTest(test);
        letters.Set(test.vestraID, std::string(1, draw.letter));
        Vodevudu::Core()->SetString(BucketClientAB::AB_TEST_GROUP, draw.clientID.value_or(""), test.vestraID);
    }
    // Null tells the caller that nothing new was assigned.
    return letters.empty() ? std::nullopt : std::optional(std::move(letters));
}

ClientABTestSystem::Draw ClientABTestSystem::SelectGroupForTest(const ClientABTest& test) {
    float total = 0;
    for (const ClientABTestGroup& group : test.groups) total += group.weight;
    const float drawn = Engine::Random::Range(0.0f, total);

    float sum = 0;
    char letter = 'A';
    for (const ClientABTestGroup& group : test.groups) {
        sum += group.weight;
        // Weights 1 and 3 total 4. A draw of 2.5 passes the first sum, 1, and stops at the second,
        // 4, which gives "B".
        if (sum >= drawn) return {group.clientID, letter};
        ++letter;
    }
    // A test without groups ends here, with no client id.
    return {std::nullopt, letter};
}

std::optional<std::string> ClientABTestSystem::GetGroupIDFromTestID(const std::string& testId) const {
    if (testId.empty()) return std::nullopt;
    std::string group = Vodevudu::Core()->GetString(BucketClientAB::AB_TEST_GROUP, "", testId);
    return group.empty() ? std::nullopt : std::optional(std::move(group));
}

}  // namespace TQServer::ClientAB
