#pragma once

#include "engine/Engine.h"

namespace Trackmire {

class ITriggerable {
public:
    virtual void ShotTrigger() = 0;

protected:
    ~ITriggerable() = default;
};

/// The gate through which shots and blasts reach a prop.
class Triggerable final : public Engine::Component {
public:
    void RegisterTriggerable(ITriggerable& target) { m_triggerable = &target; }
    void Trigger() const;

private:
    Engine::Handle<ITriggerable> m_triggerable;
};

}  // namespace Trackmire
