/*
 * Builds the requests on the "users" endpoint and hands them to the queue. Creation and fetching
 * call QueueRequest on the server passed in, while the updates and the Facebook sign-in go through
 * Submit with their options. Creation also wraps the caller's callbacks, so that an answer is
 * checked and shown to a shared hook before the caller sees it.
 */
#include "backend/requests/player/PlayersRequest.h"

#include "backend/client/Server.h"
#include "backend/objects/ResponseObjectHandler.h"
#include "core/utils/VendorID.h"
#include "platform/net/StatusCode.h"

namespace TQServer::Requests::PlayersRequest {
namespace {

// Shared through Get(): SetNewUserCreatedServerCallback fills the one slot, and each creation
// answer reads it on arrival, so a hook set after the request was queued still counts.
struct NewUserHook : Engine::AppState<NewUserHook> {
    Server::ResponseCallback newUserCreatedServerCallback;
};

/// Stands between a creation answer and its caller.
struct NewUserCreatedInterupt {
    void operator()(const Server::Response& result) const {
        // The order matters, because the object id is read only once hit 0 is known to be a
        // player. A missing creation key and an empty one are treated alike.
        const bool complete = result->GetHitFromIndex<Player>(0) && !result->GetObjectId()->empty() &&
                              !result->GetCreationKey().value_or("").empty();
        if (!complete) {
            // An incomplete answer reaches neither the hook nor the success callback.
            if (errorCallback)
                errorCallback(Server::MakeError(Platform::StatusCode::NO_CODE_RETURNED, "No player was created"));
            return;
        }
        if (const auto& hook = NewUserHook::Get().newUserCreatedServerCallback) hook(result);
        if (successCallback) successCallback(result);
    }

    Server::ResponseCallback successCallback;
    Server::ErrorCallback errorCallback;
};

}  // namespace

void SetNewUserCreatedServerCallback(Server::ResponseCallback callback) {
    NewUserHook::Get().newUserCreatedServerCallback = std::move(callback);
}

void CreateUser(Server::Server& server, const std::string& locale, Server::QueueCallbacks callbacks,
                const std::optional<Platform::JsonTable>& clientABGroups) {
    Server::Request request{.method = "POST", .endpoint = "users", .forceDoRequest = true};
    request.unAuthPayload.Set("locale", locale);
    if (clientABGroups) request.unAuthPayload.Set("client_ab_groups", *clientABGroups);
    request.unAuthPayload.Set("vendor_id", TQCore::Utils::VendorID::get());
    // The error callback is copied, not moved: the queue still needs it for requests that fail,
    // and the wrapper needs it for incomplete answers.
    callbacks.finished = NewUserCreatedInterupt{std::move(callbacks.finished), callbacks.error};
    server.QueueRequest(std::move(request), std::move(callbacks));
}

void GetUsers(Server::Server& server, const std::string& playerID, const UsersOptions& options,
              Server::QueueCallbacks callbacks) {
    Server::Request request{.endpoint = "users", .uriObject = playerID, .ignoreFrozenRequestsFlag = true};
    options.UpdateArgs(request.requestData.args);
    // Replaces whatever group the caller had put in the callbacks.
    callbacks.group = options.requestGroupId;
    server.QueueRequest(std::move(request), std::move(callbacks), options.cacheTimeOut);
}

void UpdateUser(const std::string& playerID, const UpdateOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "PUT", .endpoint = "users", .uriObject = playerID}, options, std::move(callbacks));
}

void UpdatePlayerAcquisitionData(const UpdatePlayerAcquisitionDataOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "PUT", .endpoint = "users", .uriObject = options.PlayerID()}, options, std::move(callbacks));
}

void FacebookaAuthenticate(const FBAuthOptions& options, Server::QueueCallbacks callbacks) {
    Submit({.method = "POST",
            .endpoint = "users",
            .action = "facebook-authenticate",
            .unAuthPayload = options.UnAuthPayload()},
           options, std::move(callbacks));
}

}  // namespace TQServer::Requests::PlayersRequest
