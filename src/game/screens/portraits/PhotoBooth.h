#pragma once

#include "engine/Engine.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Trackmire {

/// A hidden set that photographs the bosses, one a frame. Its textures are used in turn, so there must be as many as
/// there are portraits on show. In a scene it comes before whatever opens a screen.
class PhotoBooth final : public Engine::Component {
public:
    using Photo = std::shared_ptr<Engine::RenderTexture>;
    using PhotoCallback = std::function<void(const Photo&)>;

    static void Describe(Engine::Fields<PhotoBooth>& fields);
    /// Throws when the scene has none.
    static PhotoBooth& Instance();

    void TakePhotoForWorld(int world, PhotoCallback callback);

private:
    void OnCreated() override;
    void SetTextureSizes(const std::vector<Engine::Vec2>& sizes);
    Engine::Routine TakeShot(int waitFrames, int world, PhotoCallback callback);
    Photo Photograph(int world);

    std::vector<Engine::Template> m_model;
    Engine::Handle<Engine::SceneObject> m_modelContainer;
    std::vector<Photo> m_textures;
    Engine::Handle<Engine::Camera> m_camera;
    /// The photos taken so far, and those still waiting.
    size_t m_texturePool = 0;
    int m_activePhotos = 0;
};

}  // namespace Trackmire
