/*
 * Shows scores in one of three roles chosen by m_where. The first frame subscribes to the
 * manager's events and runs SetUp, which also runs on a placement change and on each later
 * enabling. In the game role the score text then follows ScoreChanged. In the game-over role SetUp
 * also closes the game in ScoreManager, so there it changes state as well as the display.
 */
#include "gameplay_kit_extras/score/ScoreWidget.h"

#include "core/audio/AudioSoundList.h"
#include "core/facade/Tarvok.h"
#include "engine/ui/Text.h"
#include "gameplay_kit_extras/score/ScoreManager.h"

namespace TQGameplay {

REGISTER_COMPONENT(ScoreWidget);

void ScoreWidget::Describe(Engine::Fields<ScoreWidget>& fields) {
    fields.Field("where", &ScoreWidget::m_where)
        .Field("score", &ScoreWidget::m_score)
        .Field("bestScore", &ScoreWidget::m_bestScore)
        .Field("sessionBestScore", &ScoreWidget::m_sessionBestScore)
        .Field("suffix", &ScoreWidget::m_suffix)
        .Field("bestTag", &ScoreWidget::m_bestTag)
        .Field("dailyBestTag", &ScoreWidget::m_dailyBestTag)
        .Field("toDisableOnBest", &ScoreWidget::m_toDisableOnBest)
        .Field("toDisableOnSessionBest", &ScoreWidget::m_toDisableOnSessionBest);
}

void ScoreWidget::OnFirstFrame() {
    ScoreManager::Events& events = ScoreManager::Events::Get();
    if (m_where == TYPE::GAME) events.ScoreChanged.Add(this, &ScoreWidget::SetScore);
    events.PlacementChanged.Add(this, &ScoreWidget::SetUp);
    SetUp();
    m_started = true;
}

// Enabling before the first frame is skipped, since OnFirstFrame does that set-up itself. On a
// game-over screen a second pass would find the score already back at 0 and switch the record tags
// off.
void ScoreWidget::OnEnabled() {
    if (m_started) SetUp();
}

void ScoreWidget::SetUp() {
    switch (m_where) {
        case TYPE::START: return StartAsStartScreen();
        case TYPE::GAME: return StartAsGameScreen();
        case TYPE::GAMEOVER: return StartAsGameOverScreen();
    }
}

void ScoreWidget::StartAsGameOverScreen() {
    ScoreManager& manager = ScoreManager::Instance();
    // Both comparisons must come before UpdateScores, which overwrites the records. With a best of
    // 100, a score of 120 is a record and 100 is not.
    const bool best = manager.Score() > manager.BestScore();
    const bool sessionBest = manager.Score() > manager.BestSessionScore();

    if (m_bestTag) m_bestTag->SetActive(best);
    if (best) Tarvok::PlaySFX(TQAudio::Sounds().NewRecord);
    // An all-time record hides this tag, so the two tags are not lit together.
    if (m_dailyBestTag) m_dailyBestTag->SetActive(sessionBest && !best);
    for (const ObjectHandle& object : m_toDisableOnBest) object->SetActive(!best);
    for (const ObjectHandle& object : m_toDisableOnSessionBest) object->SetActive(!sessionBest);

    ShowScores(manager.Score());
    manager.UpdateScores();
}

void ScoreWidget::ShowScores(int score) {
    SetScore(score);
    SetBestScore(ScoreManager::Instance().BestScore());
    SetSessionScore(ScoreManager::Instance().BestSessionScore());
}

void ScoreWidget::Show(const TextHandle& text, int value) const {
    if (text) text->SetText(std::to_string(value) + m_suffix);
}

}  // namespace TQGameplay
