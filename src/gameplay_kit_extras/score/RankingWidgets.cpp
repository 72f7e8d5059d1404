/*
 * Two ways of putting the ranking on screen, both reading Ranking::RankedPlayers and handing each
 * player with its index to RankingCell::Init. One creates a cell per player once; the other reuses
 * a fixed set of cells and refills them whenever RankingChanged is raised.
 */
#include "gameplay_kit_extras/score/RankingWidgets.h"

#include "gameplay_kit_extras/score/Ranking.h"
#include "gameplay_kit_extras/score/RankingCell.h"

namespace TQGameplay {

REGISTER_COMPONENT(RankingWidget);
REGISTER_COMPONENT(RealTimeRankingWidget);

void RankingWidget::Describe(Engine::Fields<RankingWidget>& fields) {
    fields.Field("cellModel", &RankingWidget::m_cellModel).Field("layout", &RankingWidget::m_layout);
}

void RankingWidget::OnFirstFrame() {
    const Ranking::Players players = Ranking::RankedPlayers();
    for (int position = 0; position < std::ssize(players); ++position) {
        m_cellModel.InstantiateAs<RankingCell>(&*m_layout).Init(*players[position], position);
    }
}

void RealTimeRankingWidget::Describe(Engine::Fields<RealTimeRankingWidget>& fields) {
    fields.Field("elements", &RealTimeRankingWidget::m_elements)
        .Field("extraElement", &RealTimeRankingWidget::m_extraElement);
}

void RealTimeRankingWidget::OnCreated() {
    Ranking::Events::Get().RankingChanged.Add(this, &RealTimeRankingWidget::UpdateScore);
    // The event reports only later changes, so the rows are filled once here with the ranking as
    // it is now.
    UpdateScore();
}

void RealTimeRankingWidget::UpdateScore() {
    const Ranking::Players players = Ranking::RankedPlayers();
    const int rows = static_cast<int>(m_elements.size());
    bool localShown = false;
    for (int position = 0; position < rows; ++position) {
        const bool taken = position < std::ssize(players);
        m_elements[position]->Object().SetActive(taken);
        // Rows beyond the last player have been switched off and have no player to read.
        if (!taken) continue;
        m_elements[position]->Init(*players[position], position);
        localShown |= players[position]->IsLocalPlayer();
    }

    if (!m_extraElement) return;
    m_extraElement->Object().SetActive(!localShown);
    // The first rows were searched above, so the search goes on from there. The true index is
    // passed on: with 3 rows and the local player at index 6, the extra cell shows 7.
    for (int position = rows; !localShown && position < std::ssize(players); ++position) {
        if (players[position]->IsLocalPlayer()) m_extraElement->Init(*players[position], position);
    }
}

}  // namespace TQGameplay
