/*
 * Loads, creates and saves the install's identity, which is split between two stores: the signing
 * key goes to protected storage, the rest to the preferences. A new install gets its id here,
 * while the player and the key come later from a backend answer. Each change is saved at once, and
 * the save keeps the player id and its key consistent across the two stores.
 */
#include "backend/client/identity/AuthDetails.h"

#include "backend/objects/ResponseObjectHandler.h"
#include "core/utils/Crypto.h"
#include "engine/scene/loop/Random.h"
#include "engine/scene/loop/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/ProtectedStorage.h"

namespace TQServer::Server {
namespace {

constexpr std::string_view EDITION_ID = "android";
constexpr std::string_view CREATION_KEY = "authCreationKey";
constexpr std::string_view PLAYER_ID = "authPlayerId";
constexpr std::string_view RESOURCE_VARIANT = "authResourceVariant";
constexpr std::string_view FREEZE_REQUESTS = "freezeRequests";
constexpr std::string_view PLAYER_ACCEPTED = "authPlayerAccepted";

// Loading and saving both walk this table, so a plain text field added here is handled in both
// directions.
constexpr std::pair<std::string_view, std::string AuthDetails::*> SAVED_TEXTS[] = {
    {"authInstallId", &AuthDetails::authInstallId},
    {"authGameEditionId", &AuthDetails::authGameEditionId},
    {"authGameEditionVersion", &AuthDetails::authGameEditionVersion},
};

/// Earlier versions kept the key among the preferences. It leaves them only once it is safe elsewhere.
std::string LoadCreationKey(Platform::Preferences& preferences) {
    auto& secrets = Engine::State<Platform::ProtectedStorage>();
    std::string key = secrets.Get(CREATION_KEY).value_or("");
    if (!preferences.HasKey(CREATION_KEY)) return key;

    // A key already in protected storage wins over the one in the preferences.
    if (key.empty()) key = preferences.GetString(CREATION_KEY);
    // If the store refuses the key, this run still gets it, and the next load tries the move
    // again.
    if (secrets.Set(CREATION_KEY, key)) {
        preferences.DeleteKey(CREATION_KEY);
        preferences.Save();
    }
    return key;
}

}  // namespace

void AuthDetails::LoadFromPlayerPreferences() {
    auto& preferences = Engine::State<Platform::Preferences>();
    authCreationKey = LoadCreationKey(preferences);
    authPlayerId = preferences.GetString(PLAYER_ID);
    for (const auto& [key, field] : SAVED_TEXTS) this->*field = preferences.GetString(key);
    authResourceVariant = preferences.GetString(RESOURCE_VARIANT);
    freezeRequests = preferences.GetInt(FREEZE_REQUESTS) == 1;
    // Players of earlier versions were all accepted once.
    playerAccepted = preferences.GetInt(PLAYER_ACCEPTED, 1) == 1;
}

void AuthDetails::SaveToPlayerPreferences() const {
    auto& preferences = Engine::State<Platform::Preferences>();
    // A player saved without its key could never sign again, and no later start would create another.
    if (authCreationKey.empty() || Engine::State<Platform::ProtectedStorage>().Set(CREATION_KEY, authCreationKey)) {
        // Skipped when the key could not be stored, which leaves the previously saved player id as
        // it was.
        preferences.SetString(PLAYER_ID, authPlayerId);
    }
    for (const auto& [key, field] : SAVED_TEXTS) preferences.SetString(key, this->*field);
    preferences.SetInt(FREEZE_REQUESTS, freezeRequests ? 1 : 0);
    preferences.SetInt(PLAYER_ACCEPTED, playerAccepted ? 1 : 0);
    preferences.Save();
}

void AuthDetails::NewInstall() {
    // The fraction becomes a whole-number seed: 0.25 gives 25,000,000.
    initAuthInstallId(static_cast<int>(Engine::Random::Value() * 100'000'000));
    authGameEditionId = EDITION_ID;
    SaveToPlayerPreferences();
}

// Combines the local time with the seed, so installs made in the same millisecond still differ
// when their seeds do.
void AuthDetails::initAuthInstallId(int seed) {
    authInstallId =
        TQCore::Utils::Crypto::GetHMAC(std::to_string(Engine::Time::EpochMilliseconds()), std::to_string(seed));
}

void AuthDetails::SaveAuth(const ResponseObjectHandler& result) {
    authPlayerId = result.GetObjectId().value_or("");
    authCreationKey = result.GetCreationKey().value_or("");
    authResourceVariant = Engine::State<Platform::Preferences>().GetString(RESOURCE_VARIANT);
    // Cleared before the save, because a missing preference reads as accepted.
    playerAccepted = false;
    SaveToPlayerPreferences();
}

void AuthDetails::ForgetPlayer() {
    authPlayerId.clear();
    authCreationKey.clear();
    // Saving with an empty key does not touch protected storage, so without this the next load
    // would bring the old key back.
    Engine::State<Platform::ProtectedStorage>().Delete(CREATION_KEY);
    SaveToPlayerPreferences();
}

}  // namespace TQServer::Server
