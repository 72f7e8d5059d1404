#include "core/facade/access/server/RequestData.h"

#include "engine/scene/loop/Time.h"

namespace TQServer::Server {

// The stamp is taken at construction, so time spent waiting before the send is included in its
// age.
RequestData::RequestData() : time(Engine::Time::EpochMilliseconds()) {}

Platform::JsonTable RequestData::GenerateHashTable() const {
    return {{"args", args}, {"time", time}, {"uri", uri}};
}

}  // namespace TQServer::Server
