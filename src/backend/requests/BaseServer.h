#pragma once

#include <string>
#include <typeinfo>

#include "backend/requests/BaseOptions.h"
#include "engine/scene/lifetime/Handle.h"

namespace TQServer::Requests {

/// Base of a feature's client, which calls the request builders and passes the answers on to its delegate.
/// Callbacks refer to the delegate and never to the client, so a client may be dropped while its calls are under way.
class BaseServer {
public:
    const std::string& GetRequestGroup() const { return m_requestGroupId; }
    /// Requests cannot be called back: their answers still arrive.
    void CancelRequests() {}

protected:
    /// `client` is the derived class, whose name starts the group id.
    explicit BaseServer(const std::type_info& client);

    /// Plain options in this client's group.
    BaseOptions GroupOptions(int32_t cacheTimeOut = 0) const;

    /// A callback that calls `method` while the delegate lives, with the answer or error if the method takes it.
    template <class Delegate, class... Parameters>
    static auto Forward(const Engine::Handle<Delegate>& delegate, void (Delegate::*method)(Parameters...)) {
        return [delegate, method]([[maybe_unused]] const auto& outcome) {
            if (!delegate) return;
            if constexpr (sizeof...(Parameters) == 0) {
                (delegate.Get()->*method)();
            } else {
                (delegate.Get()->*method)(outcome);
            }
        };
    }

private:
    std::string m_requestGroupId;
};

}  // namespace TQServer::Requests
