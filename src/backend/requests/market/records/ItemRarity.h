#pragma once

#include "backend/objects/ServerObjectDocument.h"

namespace TQServer::Requests {

/// How rare a catalogue item is.
class ItemRarity : public ServerObjectDocument {
public:
    std::string name;
    std::string description;
    std::string code;
    float weight = 0;
    int32_t payback = 0;

protected:
    void AddMappings() override;
};

}  // namespace TQServer::Requests
