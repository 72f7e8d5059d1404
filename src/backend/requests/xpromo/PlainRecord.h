#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// A record by the names of its members, not the backend's keys: those of every document, then `ownFields`.
Platform::JsonTable PlainRecord(const ServerObjectDocument& document, const Platform::JsonTable& ownFields);

/// What the wire codec makes of the table's text; null when it cannot be written.
Platform::Json AsReadFromWire(Platform::JsonTable table);

}  // namespace TQServer::Requests
