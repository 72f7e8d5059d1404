#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// The score of the game in progress, and for each placement (a mode, a level) the best ever and the best of this run.
class ScoreManager final : public TQCore::Utils::MonoSingleton<ScoreManager> {
public:
    static constexpr auto DEFAULT = "Detaulf";

    struct Events : Engine::AppState<Events> {
        Engine::Event<int> ScoreChanged;
        Engine::Event<> PlacementChanged;
    };
    static void SendScoreChangedEvent(int newValue) { Events::Get().ScoreChanged.Raise(newValue); }
    static void SendPlacementChangedChangedEvent() { Events::Get().PlacementChanged.Raise(); }

    int Score() const { return m_score; }
    int BestScore() const { return m_bestScore; }
    int BestSessionScore() const;
    /// Without a placement, that of the current one.
    int GetBestScore(const std::optional<std::string>& placement) const;

    void ChangePlacement(std::string newPlacement);
    void AddScore(int addScore);
    void SetScore(int newScore);
    /// Ends a game: its score goes into the records and back to 0.
    void UpdateScores();

private:
    void Init() override { InternalInit(); }
    void InternalInit();

    int m_score = 0;
    int m_bestScore = 0;
    std::string m_scorePlacement = DEFAULT;
    std::map<std::string, int> m_sessionScoreSave;
};

}  // namespace TQGameplay
