/*
 * Declares a ranking row whose look is set by two independent colour groups, one marking the local
 * player and one marking the first three places, each with its own switch.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace TQGameplay {

class RankedPlayer;

/// One row of a ranking.
class RankingCell final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RankingCell>& fields);

    /// `position` counts from 0.
    void Init(const RankedPlayer& player, int position);

private:
    static constexpr Engine::Color BLACK{0, 0, 0, 1};
    static constexpr Engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

    std::string m_pointsFormat = "{0}pts";
    Engine::Handle<Engine::Image> m_background;
    Engine::Handle<Engine::Image> m_icon;
    Engine::Handle<Engine::Text> m_nameText;
    Engine::Handle<Engine::Text> m_pointsText;
    Engine::Handle<Engine::Text> m_positionText;
    // Taken off the name's maximum font size once per place, so a negative value makes lower rows
    // larger.
    int m_fontSizeChangePerPosition = 0;
    // While false, Init leaves the background and name colours alone and the four colours below
    // have no effect.
    bool m_colorLocalPlayerDifferent = false;
    Engine::Color m_otherBackgroundColor = BLACK;
    Engine::Color m_playeBackgroundrColor = GREY;
    Engine::Color m_otherTextColor = BLACK;
    Engine::Color m_playerTextColor = GREY;
    // While false, Init does not touch the icon.
    bool m_colorWinningPositions = true;
    Engine::Color m_firstColor{1, 0.92156863f, 0.015686275f, 1};
    Engine::Color m_secondColor = GREY;
    Engine::Color m_thirdColor{1, 0, 1, 1};
    Engine::Color m_normalColor = BLACK;
};

}  // namespace TQGameplay
