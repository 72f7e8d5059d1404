#pragma once

#include "engine/Engine.h"

namespace Trackmire {

/// Shows one of its children, chosen when it is created.
class EnableRandomChild final : public Engine::Component {
private:
    void OnCreated() override;
};

}  // namespace Trackmire
