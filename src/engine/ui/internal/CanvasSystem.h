#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "engine/Engine.h"

namespace Engine {

class Button;
class Camera;
class Canvas;
class DrawList;
class Graphic;
class ICanvasDrawable;

/// One graphic or other drawable, with what it inherits from the objects above it. Good for one call.
struct CanvasItem {
    const Canvas* root = nullptr;
    SceneObject* object = nullptr;
    const Graphic* graphic = nullptr;
    const ICanvasDrawable* drawable = nullptr;
    const Button* button = nullptr;
    std::tuple<bool, int, int> depth;  ///< overlay or not, sorting layer, sorting order
    Mat4 toWorld{1};                   ///< as it is drawn: with a button's pressed state
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
};

/// The enabled canvases: lays them out at the end of each frame, and draws them when a picture is made.
class CanvasSystem : public AppState<CanvasSystem>, public Tracked {
public:
    CanvasSystem();

    void Add(Canvas& canvas) { m_canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, &canvas); }

    void LayOut();
    /// From back to front.
    std::vector<CanvasItem> Items() const;

private:
    void DrawOnScreen(DrawList& list);
    void DrawInWorld(const Camera& camera, DrawList& list);

    std::vector<Canvas*> m_canvases;
};

}  // namespace Engine
