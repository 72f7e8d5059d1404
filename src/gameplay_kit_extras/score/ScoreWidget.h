/*
 * Declares the score display and its three roles. Each text is optional, because the setters go
 * through Show, which skips an unset one; tags and objects to hide matter only in the game-over
 * role.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace Engine {
class Text;
}

namespace TQGameplay {

/// Shows the score and the records. On a game-over screen it also ends the game, and shows the records from before it.
class ScoreWidget final : public Engine::Component {
public:
    enum class TYPE { START, GAME, GAMEOVER };
    // The names stand in the order of the enumerators, so a value added to TYPE needs its name at
    // the same place here.
    friend constexpr auto EnumNames(TYPE) { return std::array{"START", "GAME", "GAMEOVER"}; }

    static void Describe(Engine::Fields<ScoreWidget>& fields);

    void SetScore(int score) { Show(m_score, score); }
    void SetBestScore(int score) { Show(m_bestScore, score); }
    void SetSessionScore(int score) { Show(m_sessionBestScore, score); }
    // The start screen has no game to report, so the score text reads 0 beside the stored records.
    void StartAsStartScreen() { ShowScores(0); }
    void StartAsGameScreen() { ShowScores(0); }
    void StartAsGameOverScreen();

private:
    using TextHandle = Engine::Handle<Engine::Text>;
    using ObjectHandle = Engine::Handle<Engine::SceneObject>;

    void OnFirstFrame() override;
    void OnEnabled() override;
    void SetUp();
    void ShowScores(int score);
    void Show(const TextHandle& text, int value) const;

    TYPE m_where = TYPE::START;
    TextHandle m_score;
    TextHandle m_bestScore;
    TextHandle m_sessionBestScore;
    // Appended to all three numbers, with no space added.
    std::string m_suffix;
    ObjectHandle m_bestTag;
    ObjectHandle m_dailyBestTag;
    std::vector<ObjectHandle> m_toDisableOnBest;
    std::vector<ObjectHandle> m_toDisableOnSessionBest;
    // Set once the first frame has run SetUp; until then OnEnabled does nothing.
    bool m_started = false;
};

}  // namespace TQGameplay
