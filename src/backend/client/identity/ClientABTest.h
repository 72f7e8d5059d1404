#pragma once

#include <string>
#include <vector>

#include "engine/scene/assets/Fields.h"

namespace TQServer::ClientAB {

struct ClientABTestGroup {
    static void Describe(Engine::Fields<ClientABTestGroup>& fields) {
        fields.Field("clientID", &ClientABTestGroup::clientID).Field("weight", &ClientABTestGroup::weight);
    }

    std::string clientID;
    /// Relative to the test's other groups.
    float weight = 0;
};

struct ClientABTest {
    static void Describe(Engine::Fields<ClientABTest>& fields) {
        fields.Field("assignPlayers", &ClientABTest::assignPlayers)
            .Field("vestraID", &ClientABTest::vestraID)
            .Field("groups", &ClientABTest::groups);
    }

    bool assignPlayers = true;
    /// The test's id on the backend.
    std::string vestraID;
    /// The backend knows them by position, as "A", "B" and so on.
    std::vector<ClientABTestGroup> groups;
};

/// The asset with the A/B tests that are decided on the device.
struct ClientABTestScriptable {
    static void Describe(Engine::Fields<ClientABTestScriptable>& fields) {
        fields.Field("clientABTests", &ClientABTestScriptable::clientABTests);
    }

    std::vector<ClientABTest> clientABTests;
};

}  // namespace TQServer::ClientAB
