/*
 * Keeps the players in a shared table and sorts it late in the frame. A RankedPlayer enters the
 * table on creation and leaves it on destruction; entering it or setting points only marks the
 * ranking as changed. LateUpdate then sorts once, however many marks the frame brought, and raises
 * the event.
 */
#include "gameplay_kit_extras/score/Ranking.h"

#include <algorithm>
#include <tuple>

#include "platform/data/Saturating.h"

namespace TQGameplay {
namespace {

struct Table : Engine::AppState<Table> {
    Ranking::Players players;
};

/// Alphabetical order looks at the letters before their case.
std::string WithoutCase(std::string name) {
    // Only A to Z change, so Bob and bob compare equal, while accented letters keep their bytes.
    for (char& letter : name) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return name;
}

}  // namespace

REGISTER_COMPONENT(RankedPlayer);
REGISTER_COMPONENT(Ranking);

void RankedPlayer::Describe(Engine::Fields<RankedPlayer>& fields) {
    fields.Field("points", &RankedPlayer::m_points)
        .Field("name", &RankedPlayer::m_name)
        .Field("isLocalPlayer", &RankedPlayer::m_isLocalPlayer);
}

void RankedPlayer::Init(std::string name, bool isLocalPlayer) {
    m_name = std::move(name);
    m_isLocalPlayer = isLocalPlayer;
    Reset();
}

void RankedPlayer::AddPoints(int points) {
    SetPoints(Platform::SaturatingAdd(m_points, points));
}

void RankedPlayer::SetPoints(int points) {
    m_points = points;
    Ranking::ScoreChanged();
}

void RankedPlayer::OnCreated() {
    Ranking::RegisterElement(*this);
}

void RankedPlayer::OnDestroyed() {
    // The sort dereferences the entries, so a destroyed player must not stay in the table.
    Ranking::DeregisterElement(*this);
}

const Ranking::Players& Ranking::RankedPlayers() {
    return Table::Get().players;
}

void Ranking::RegisterElement(RankedPlayer& rankedElement) {
    Players& players = Table::Get().players;
    if (std::ranges::count(players, Engine::Handle(&rankedElement)) > 0) return;
    players.emplace_back(&rankedElement);
    ScoreChanged();
}

void Ranking::DeregisterElement(RankedPlayer& rankedElement) {
    // Removing an entry keeps the others in order, so nothing is marked for sorting.
    std::erase(Table::Get().players, Engine::Handle(&rankedElement));
}

void Ranking::Clear() {
    Table::Get().players.clear();
}

int Ranking::Compare(const RankedPlayer& x, const RankedPlayer& y) {
    const auto key = [](const RankedPlayer& player) {
        return std::tuple(player.Points(), player.IsLocalPlayer(), WithoutCase(player.Name()));
    };
    // The operands are swapped so that the greater key goes first: for 50 points against 30, it
    // compares 30 with 50, finds less and returns -1.
    const std::strong_ordering order = key(y) <=> key(x);
    return std::is_gt(order) - std::is_lt(order);
}

void Ranking::LateUpdate() {
    if (!m_scoreChanged) return;
    // A stable sort keeps players with equal keys in the order they had.
    std::ranges::stable_sort(Table::Get().players, [](const auto& x, const auto& y) { return Compare(*x, *y) < 0; });
    SendRankingChangedEvent();
    m_scoreChanged = false;
}

}  // namespace TQGameplay
