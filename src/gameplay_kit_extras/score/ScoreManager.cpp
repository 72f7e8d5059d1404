/*
 * Keeps the running score and two records for each placement. The best ever is held in
 * preferences, with the current placement's value cached in m_bestScore, while the session best
 * lives only in a map in memory. A game runs through AddScore or SetScore and ends in
 * UpdateScores.
 */
#include "gameplay_kit_extras/score/ScoreManager.h"

#include "platform/data/Saturating.h"
#include "platform/storage/Preferences.h"

namespace TQGameplay {
namespace {

constexpr auto BEST_SCORE = "bestScore";

int StoredBest(const std::string& placement) {
    return Engine::State<Platform::Preferences>().GetInt(BEST_SCORE + placement);
}

}  // namespace

REGISTER_COMPONENT(ScoreManager);

void ScoreManager::InternalInit() {
    m_score = 0;
    m_bestScore = StoredBest(m_scorePlacement);
}

// A placement without an entry counts as 0, so a score must be above 0 to enter the map.
int ScoreManager::BestSessionScore() const {
    const auto best = m_sessionScoreSave.find(m_scorePlacement);
    return best == m_sessionScoreSave.end() ? 0 : best->second;
}

int ScoreManager::GetBestScore(const std::optional<std::string>& placement) const {
    return !placement || *placement == m_scorePlacement ? m_bestScore : StoredBest(*placement);
}

void ScoreManager::ChangePlacement(std::string newPlacement) {
    if (newPlacement == m_scorePlacement) return;
    m_scorePlacement = std::move(newPlacement);
    // The new record must be loaded before the event, because listeners read it. The running score
    // is dropped unrecorded.
    InternalInit();
    SendPlacementChangedChangedEvent();
}

void ScoreManager::AddScore(int addScore) {
    m_score = Platform::SaturatingAdd(m_score, addScore);
    SendScoreChangedEvent(m_score);
}

void ScoreManager::SetScore(int newScore) {
    if (std::exchange(m_score, newScore) != newScore) SendScoreChangedEvent(newScore);
}

void ScoreManager::UpdateScores() {
    if (m_score > m_bestScore) {
        m_bestScore = m_score;
        Engine::State<Platform::Preferences>().SetInt(BEST_SCORE + m_scorePlacement, m_score);
    }
    if (m_score > BestSessionScore()) m_sessionScoreSave.insert_or_assign(m_scorePlacement, m_score);
    // No ScoreChanged is raised here, so a display keeps the final score.
    m_score = 0;
}

}  // namespace TQGameplay
