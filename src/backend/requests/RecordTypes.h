#pragma once

namespace TQServer::Requests {

/// Tells the object factory the class behind each "object_type" that the framework knows.
void RegisterRecordTypes();

}  // namespace TQServer::Requests
