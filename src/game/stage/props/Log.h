#pragma once

#include "engine/physics/Physics.h"

namespace Trackmire {

/// One log of a bundle. While it moves it knocks down the gunmen that it meets.
class Log final : public Engine::Component, public Engine::IContactListener {
public:
    void OnContactBegin(const Engine::Contact& contact) override;
};

}  // namespace Trackmire
