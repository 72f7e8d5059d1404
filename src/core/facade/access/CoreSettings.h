#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TQCore {

/// The part of the remote settings that core and the backend client read, copied out of the current document. They
/// stand below the settings service, which hands this down through GameSettingsAccess. A block that the document lacks
/// leaves its defaults here.
struct CoreSettings {
    /// From when on the game needs a connection to be played. All three counts must be reached.
    struct ForceConnection {
        int32_t showAfterXBoots = 0;
        int32_t showAfterXSessions = 0;
        int32_t showAfterXGames = 0;
    };

    /// A local notification, scheduled when the app loses focus. Its texts are localisation keys.
    struct PushNotification {
        int64_t timeInMilliSeconds = 0;
        std::string title;
        std::string message;
    };

    /// How many of its own mutations the market keeps for the backend, and for how long.
    struct MutationHistory {
        int32_t defaultTimeOut = 0;
        int32_t defaultPositiveMutationsCount = 0;
    };

    /// Reads the document through the settings service; the defaults while it has not started. Like any read of the
    /// settings, this may fetch them.
    static CoreSettings Current();

    /// The wait for the settings on every start but the first; empty when the document does not say.
    std::optional<int64_t> loadTimeoutOnSubsequentBoots;
    /// How long a downloaded image is kept, in milliseconds.
    int64_t imageCacheTimeout = 0;
    /// Empty when the game can always be played offline.
    std::optional<ForceConnection> forceConnection;
    std::vector<PushNotification> pushNotifications;
    /// Empty when the document does not say.
    std::optional<MutationHistory> mutationHistory;
    /// Where the game is offered in the store.
    std::string appstoreAndroidURL;
    /// The tracking pop-up shows its alternative decline button.
    bool trackingSoftForceAccept = false;
};

}  // namespace TQCore
