#pragma once

#include "backend/requests/BaseServer.h"

namespace TQServer::Requests {

/// Reports ad impressions. Nothing here depends on what the backend replies.
class AdsServer : public BaseServer {
public:
    AdsServer() : BaseServer(typeid(AdsServer)) {}

    void SendMopubILRD(const std::string& impressionJson, const std::string& adUniqueID) const;
};

}  // namespace TQServer::Requests
