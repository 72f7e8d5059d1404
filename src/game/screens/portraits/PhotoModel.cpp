/*
 * Dresses a boss model for one world, and is used by the PhotoBooth on a fresh copy just before
 * each render.
 */
#include "game/screens/portraits/PhotoModel.h"

#include "engine/render/renderers/BodyRenderer.h"
#include "game/stage/look/ProjectPaletteManager.h"
#include "game/stage/look/ShowOnlyChild.h"

namespace Trackmire {

REGISTER_COMPONENT(PhotoModel);

void PhotoModel::Describe(Engine::Fields<PhotoModel>& fields) {
    fields.Field("hats", &PhotoModel::m_hats).Field("faceDeco", &PhotoModel::m_faceDeco);
}

void PhotoModel::SetHat(int world) const {
    ShowOnlyChild(*m_hats, world);
    ShowOnlyChild(*m_faceDeco, world);
    // A model without a body renderer keeps its own material and changes just in hat and face.
    if (auto* body = Object().GetComponentInChildren<Engine::BodyRenderer>()) {
        body->SetMaterial(ProjectPaletteManager::Instance().GetBossColour(world));
    }
}

}  // namespace Trackmire
