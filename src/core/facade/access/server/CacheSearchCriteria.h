#pragma once

#include <map>
#include <string>

namespace TQServer::Requests {
class ServerObjectDocument;
}

namespace TQServer::Server {

/// A query over the cached records, which can answer a request without the network or be merged into its answer.
struct CacheSearchCriteria {
    /// Finds the records of class `T` and of the classes derived from it.
    template <class T>
    static CacheSearchCriteria Of() {
        return {
            [](const Requests::ServerObjectDocument& record) { return dynamic_cast<const T*>(&record) != nullptr; }};
    }

    /// Whether a record is of the wanted class. Without it nothing matches.
    bool (*type)(const Requests::ServerObjectDocument&) = nullptr;
    /// Server keys that must hold exactly these texts.
    std::map<std::string, std::string> fieldData;
    bool includeInServerResponse = false;
};

}  // namespace TQServer::Server
