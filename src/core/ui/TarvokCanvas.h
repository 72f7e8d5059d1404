#pragma once

#include <memory>

#include "engine/Engine.h"

namespace Engine {
class Canvas;
class Image;
class Sprite;
}  // namespace Engine

namespace TQCore::UI {

/// Fits a canvas, which lies within another, to the screen's safe area, and can make it the one that pop-ups go on.
class TarvokCanvas final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TarvokCanvas>& fields);

private:
    void OnFirstFrame() override;
    void LateUpdate() override { FitSafeArea(); }
    void FitSafeArea() const;

    Engine::Handle<Engine::Canvas> m_canvas;
    Engine::Handle<Engine::Image> m_backgroundImage;
    std::shared_ptr<const Engine::Sprite> m_bgSprite;
    bool m_useTopSafeArea = true;
    bool m_useBottomSafeArea = true;
    bool m_overrideCanvas = false;
};

}  // namespace TQCore::UI
