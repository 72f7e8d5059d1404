#pragma once

#include <cstdint>

#include "engine/scene/loop/Time.h"

namespace TQServer::Server {

/// The backend's clock, as the last answer told it. Epoch milliseconds.
class ServerClock {
public:
    int64_t Now() const { return Engine::Time::EpochMilliseconds() + m_offset; }
    /// Server clock minus local clock.
    int64_t Offset() const { return m_offset; }
    void Set(int64_t serverTime) { m_offset = serverTime - Engine::Time::EpochMilliseconds(); }

private:
    int64_t m_offset = 0;
};

}  // namespace TQServer::Server
