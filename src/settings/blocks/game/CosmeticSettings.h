/*
 * Declares the kit's list of cosmetics, where each entry carries its own sort number.
 */
#pragma once

#include "settings/GameSettings.h"

namespace TQGameSettings::GameSettings {

/// The order in which the gameplay kit unlocks its cosmetics.
struct GameSettings::CosmeticSettings final : TQServer::Requests::ServerObjectBase {
    struct OrderableClientID final : TQServer::Requests::ServerObjectBase {
        std::string clientID;
        int32_t order = 0;

        // Gives 1 for 5 against 2, -1 for the reverse and 0 for equal orders, whatever the
        // clientID. Subtracting could overflow.
        int CompareTo(const OrderableClientID& other) const { return (order > other.order) - (order < other.order); }

    private:
        void AddMappings() override;
    };

    std::vector<OrderableClientID> cosmeticOrder;
    int32_t unlockEveryLevel = 3;

private:
    void AddMappings() override;
};

}  // namespace TQGameSettings::GameSettings
