/*
 * Gives each client a request group id, made of its dotted class name and a running number, and
 * builds options that carry it.
 */
#include "backend/requests/BaseServer.h"

#include "engine/scene/lifetime/AppState.h"
#include "engine/scene/lifetime/TypeName.h"

namespace TQServer::Requests {
namespace {

// One counter serves the clients of all classes: if the first id ends in 0, the next client's ends
// in 1, whatever its class.
struct ClientCount : Engine::AppState<ClientCount> {
    int instanceId = 0;
};

std::string DottedName(const std::type_info& type) {
    std::string name = Engine::TypeName(type);
    // Each search resumes at the dot just written, so A::B::C becomes A.B.C.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

}  // namespace

BaseServer::BaseServer(const std::type_info& client)
    : m_requestGroupId(DottedName(client) + std::to_string(ClientCount::Get().instanceId++)) {}

BaseOptions BaseServer::GroupOptions(int32_t cacheTimeOut) const {
    BaseOptions options;
    options.cacheTimeOut = cacheTimeOut;
    options.requestGroupId = m_requestGroupId;
    return options;
}

}  // namespace TQServer::Requests
