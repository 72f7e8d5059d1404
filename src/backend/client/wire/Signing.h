#pragma once

#include <stdexcept>
#include <string>

#include "backend/client/wire/HTTP.h"
#include "platform/data/Json.h"

/// How a request becomes a signed HTTP message.
namespace TQServer::Server {

struct AuthDetails;
struct QueueItem;
struct Request;
struct RequestData;

struct EncodingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The request's URL without a query.
std::string CreateAuthURLPrefix(const std::string& baseUrl, const Request& request);

/// Equal for requests with the same URL and arguments, whatever their method. Empty when these cannot be written.
std::string CreateQueueKey(const std::string& uri, const RequestData& data);

/// Addresses the request's data to `uri` and signs it, unless the identity's player has signed it for that address
/// before. Throws EncodingError.
Platform::JsonTable CreateAuthPayload(Request& request, const std::string& uri, const AuthDetails& identity);

/// The payload as a query. Throws EncodingError.
std::string SerializePayload(const Platform::JsonTable& payload);

/// The message that carries the item, whose `uri` becomes the message's. Throws EncodingError.
HTTP::Request CreateHttpRequest(QueueItem& item, const std::string& baseUrl, const AuthDetails& identity);

}  // namespace TQServer::Server
