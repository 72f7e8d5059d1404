#pragma once

#include <vector>

#include "engine/Engine.h"

namespace TQGameplay {

class RankingCell;

/// The whole ranking as it stands on the widget's first frame.
class RankingWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankingWidget>& fields);

private:
    void OnFirstFrame() override;

    Engine::Template m_cellModel;
    Engine::Handle<Engine::SceneObject> m_layout;
};

/// The top rows of the ranking as it changes, and below them the local player when not among them.
class RealTimeRankingWidget final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RealTimeRankingWidget>& fields);

private:
    void OnCreated() override;
    void UpdateScore();

    std::vector<Engine::Handle<RankingCell>> m_elements;
    Engine::Handle<RankingCell> m_extraElement;
};

}  // namespace TQGameplay
