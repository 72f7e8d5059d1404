#pragma once

#include <string>

#include "gameplay_kit/currency/CountingWidget.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Shows one resource, which must be registered before the widget is created.
class ResourcesWidget final : public CountingWidget {
public:
    static void Describe(Engine::Fields<ResourcesWidget>& fields);

    void Init();
    void HandleResourceChanged(const std::string& resource, int64_t newAmmount);

private:
    void OnCreated() override;
    void Show(int64_t value) override;

    Engine::Handle<Engine::Text> m_currentValue;
    std::string m_resource;
    std::string m_resourceSuffix;
    std::string m_resourcePrefix;
};

}  // namespace TQGameplay
