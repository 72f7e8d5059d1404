#pragma once

#include <string>
#include <vector>

#include "core/scene/MonoSingleton.h"

namespace TQGameplay {

/// One entry of the ranking, for as long as the component lives.
class RankedPlayer final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankedPlayer>& fields);

    /// Neither this nor Reset has the table sorted anew.
    void Init(std::string name, bool isLocalPlayer);
    void Reset() { m_points = 0; }
    void ChangeName(std::string name) { m_name = std::move(name); }
    void AddPoints(int points);
    void SetPoints(int points);

    const std::string& Name() const { return m_name; }
    const std::string& GetName() const { return m_name; }
    int Points() const { return m_points; }
    bool IsLocalPlayer() const { return m_isLocalPlayer; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    int m_points = 0;
    std::string m_name;
    bool m_isLocalPlayer = false;
};

/// The live table of ranked players. It is sorted after the updates of a frame in which it was marked as changed.
class Ranking final : public TQCore::Utils::MonoSingleton<Ranking> {
public:
    using Players = std::vector<Engine::Handle<RankedPlayer>>;

    struct Events : Engine::AppState<Events> {
        Engine::Event<> RankingChanged;
    };
    static void SendRankingChangedEvent() { Events::Get().RankingChanged.Raise(); }

    static const Players& RankedPlayers();
    static void RegisterElement(RankedPlayer& rankedElement);
    static void DeregisterElement(RankedPlayer& rankedElement);
    static void Clear();
    static void ScoreChanged() { Instance().m_scoreChanged = true; }

    /// Negative when `x` goes first: more points, then the local player, then names from Z to A.
    static int Compare(const RankedPlayer& x, const RankedPlayer& y);

private:
    void LateUpdate() override;

    bool m_scoreChanged = false;
};

}  // namespace TQGameplay
