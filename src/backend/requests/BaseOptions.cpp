/*
 * Turns a call's options into request arguments and hands the request to the server queue along
 * with its callbacks and group.
 */
#include "backend/requests/BaseOptions.h"

#include "core/facade/Vodevudu.h"
#include "core/facade/access/ServerAccess.h"

namespace TQServer::Requests {

void BaseOptions::UpdateArgs(Platform::JsonTable& args) const {
    args.Set("limit", limit);
    if (sortBy) args.Set("sort_by", *sortBy);
    // A negative size is left out: the default of -1 sends no key, while 0 is sent.
    if (hitsSize >= 0) args.Set("hits_size", hitsSize);
    if (orderSize >= 0) args.Set("order_size", orderSize);
    if (queryText) args.Set("query_text", *queryText);
    if (filterBy) args.Set("filter_by", *filterBy);
}

void Submit(Server::Request request, const BaseOptions& options, Server::QueueCallbacks callbacks) {
    // UpdateArgs is virtual, so the keys of a derived options class are written too. It must run
    // before the request is moved into the queue.
    options.UpdateArgs(request.requestData.args);
    TQCore::Vodevudu::Server()->AddRequest(std::move(request), options.requestGroupId, std::move(callbacks.error),
                                           std::move(callbacks.finished), std::move(callbacks.cache),
                                           options.cacheTimeOut, TQCore::ServerAccess::NO_TIMEOUT);
}

}  // namespace TQServer::Requests
