/*
 * Shows the amount of one resource as text. On creation it subscribes to changes and then reads
 * the current amount without animation; later events for that resource set the value with
 * animation. Show builds the text from a number, the prefix and the suffix.
 */
#include "gameplay_kit_extras/resources/ResourcesWidget.h"

#include "engine/ui/Text.h"
#include "gameplay_kit_extras/resources/ResourcesManager.h"
#include "platform/data/CompositeFormat.h"

namespace TQGameplay {

REGISTER_COMPONENT(ResourcesWidget);

void ResourcesWidget::Describe(Engine::Fields<ResourcesWidget>& fields) {
    fields.Inherit<CountingWidget>()
        .Field("currentValue", &ResourcesWidget::m_currentValue)
        .Field("resource", &ResourcesWidget::m_resource)
        .Field("resourceSuffix", &ResourcesWidget::m_resourceSuffix)
        .Field("resourcePrefix", &ResourcesWidget::m_resourcePrefix);
}

void ResourcesWidget::OnCreated() {
    ResourcesManager::Events::Get().ResourceValueChanged.Add(this, &ResourcesWidget::HandleResourceChanged);
    // The event raised at registration came before this widget was listening, so the amount has to
    // be fetched.
    Init();
}

void ResourcesWidget::Init() {
    SetValue(ResourcesManager::Instance().GetResource(m_resource), false);
}

void ResourcesWidget::HandleResourceChanged(const std::string& resource, int64_t newAmmount) {
    // The event is shared by all resources, so the others are filtered out.
    if (resource == m_resource) SetValue(newAmmount, true);
}

void ResourcesWidget::Show(int64_t value) {
    m_currentValue->SetText(m_resourcePrefix + Platform::FormatComposite("{0:n0}", value) + m_resourceSuffix);
}

}  // namespace TQGameplay
