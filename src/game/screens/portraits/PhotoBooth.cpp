/*
 * Takes boss portraits by rendering a temporary model into one of a fixed set of textures. Each
 * request starts a routine that waits its turn in frames, then Photograph dresses the model,
 * renders it and hands the texture to the callback.
 */
#include "game/screens/portraits/PhotoBooth.h"

#include "engine/render/Camera.h"
#include "game/screens/portraits/PhotoModel.h"

namespace Trackmire {

namespace {

struct CurrentBooth : Engine::AppState<CurrentBooth> {
    Engine::Handle<PhotoBooth> instance;
};

template <class T>
const T& InTurn(const std::vector<T>& items, size_t turn) {
    // With three items, turn 4 gives item 1. For an empty list the divisor becomes 1, so at()
    // throws instead of a division by zero.
    return items.at(turn % std::max<size_t>(items.size(), 1));
}

}  // namespace

REGISTER_COMPONENT(PhotoBooth);

void PhotoBooth::Describe(Engine::Fields<PhotoBooth>& fields) {
    fields.Field("model", &PhotoBooth::m_model)
        .Field("modelContainer", &PhotoBooth::m_modelContainer)
        .Field("textures", &PhotoBooth::SetTextureSizes)
        .Field("camera", &PhotoBooth::m_camera);
}

PhotoBooth& PhotoBooth::Instance() {
    return *CurrentBooth::Get().instance;
}

void PhotoBooth::OnCreated() {
    CurrentBooth::Get().instance = this;
}

void PhotoBooth::SetTextureSizes(const std::vector<Engine::Vec2>& sizes) {
    m_textures.clear();
    for (const glm::ivec2 size : sizes) m_textures.push_back(std::make_shared<Engine::RenderTexture>(size.x, size.y));
}

void PhotoBooth::TakePhotoForWorld(int world, PhotoCallback callback) {
    // The wait grows with the queue: three requests in one frame wait 1, 2 and 3 frames.
    StartRoutine(TakeShot(++m_activePhotos, world, std::move(callback)));
}

Engine::Routine PhotoBooth::TakeShot(int waitFrames, int world, PhotoCallback callback) {
    for (int frame = 0; frame < waitFrames; ++frame) co_await Engine::NextFrame();
    // Lowered before the callback, so a request made from inside it does not queue behind this
    // finished photo.
    --m_activePhotos;
    callback(Photograph(world));
}

PhotoBooth::Photo PhotoBooth::Photograph(int world) {
    // Once all textures have been used, the next photo overwrites the oldest, even if a portrait
    // still shows it.
    const Photo texture = InTurn(m_textures, m_texturePool++);
    const auto& model = InTurn(m_model, static_cast<size_t>(world)).InstantiateAs<PhotoModel>(m_modelContainer.Get());
    model.SetHat(world);
    m_camera->SetTargetTexture(texture);
    m_camera->Render();
    // At once: photos that were asked for in different frames can fall into the same one.
    model.Object().DestroyImmediately();
    return texture;
}

}  // namespace Trackmire
