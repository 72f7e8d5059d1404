#pragma once

#include <vector>

#include "core/scene/BaseBehaviour.h"

namespace TQCore::UI {

/// Shows its object, and those that go with it, while any request is pending.
class LoadingSpinnerWidget final : public Utils::BaseBehaviour {
public:
    static void Describe(Engine::Fields<LoadingSpinnerWidget>& fields);

    void AddRequest() { SetPending(m_numPendingRequests + 1); }
    void RemoveRequest() { SetPending(m_numPendingRequests - 1); }
    void Clear() { SetPending(0); }

private:
    void OnCreated() override { SetPending(m_numPendingRequests); }
    void SetPending(int count);

    std::vector<Engine::Handle<Engine::SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

}  // namespace TQCore::UI
