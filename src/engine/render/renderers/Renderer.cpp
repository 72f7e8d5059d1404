/*
 * Resolves which material a renderer draws with and keeps the register of enabled renderers. The
 * private instance wins over the shared material, whose colour m_color can replace. OnEnabled and
 * OnDisabled keep the register that All copies from.
 */
#include "engine/render/renderers/Renderer.h"

#include <map>

namespace Engine {
namespace {

struct EnabledRenderers : AppState<EnabledRenderers> {
    std::map<uint64_t, const Renderer*> byTicket;
    uint64_t lastTicket = 0;
};

const Material PLAIN_WHITE;

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Field("material", &Renderer::m_material)
        .Field("color", &Renderer::m_color)
        .Field("castShadows", &Renderer::m_castShadows);
}

void Renderer::SetMaterial(std::shared_ptr<const Material> material) {
    m_material = std::move(material);
    // A colour kept from the asset would otherwise tint the new material too.
    m_color.reset();
    m_instance.reset();
}

Material& Renderer::MaterialInstance() {
    // Starts from GetMaterial, so the instance takes over the m_color override; after that
    // GetMaterial no longer reads m_color.
    if (!m_instance) m_instance = GetMaterial();
    return *m_instance;
}

Material Renderer::GetMaterial() const {
    if (m_instance) return *m_instance;
    Material material = m_material ? *m_material : PLAIN_WHITE;
    material.color = m_color.value_or(material.color);
    return material;
}

std::vector<const Renderer*> Renderer::All() {
    std::vector<const Renderer*> all;
    all.reserve(EnabledRenderers::Get().byTicket.size());
    for (const auto& [ticket, renderer] : EnabledRenderers::Get().byTicket) all.push_back(renderer);
    return all;
}

void Renderer::OnEnabled() {
    EnabledRenderers& enabled = EnabledRenderers::Get();
    // Tickets only grow and the map is sorted by them, so a renderer that is disabled and enabled
    // again moves to the end of All.
    m_ticket = ++enabled.lastTicket;
    enabled.byTicket.emplace(m_ticket, this);
}

void Renderer::OnDisabled() {
    EnabledRenderers::Get().byTicket.erase(m_ticket);
}

}  // namespace Engine
