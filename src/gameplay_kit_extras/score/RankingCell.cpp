/*
 * Fills one ranking row from a player and a zero-based position. Init does all the visible work in
 * a single pass, and the fields bound in Describe supply its targets and switch its two colouring
 * steps on or off.
 */
#include "gameplay_kit_extras/score/RankingCell.h"

#include "core/facade/Tarvok.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay_kit_extras/score/Ranking.h"

namespace TQGameplay {

REGISTER_COMPONENT(RankingCell);

void RankingCell::Describe(Engine::Fields<RankingCell>& fields) {
    fields.Field("pointsFormat", &RankingCell::m_pointsFormat)
        .Field("background", &RankingCell::m_background)
        .Field("icon", &RankingCell::m_icon)
        .Field("nameText", &RankingCell::m_nameText)
        .Field("pointsText", &RankingCell::m_pointsText)
        .Field("positionText", &RankingCell::m_positionText)
        .Field("fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition)
        .Field("colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent)
        .Field("otherBackgroundColor", &RankingCell::m_otherBackgroundColor)
        .Field("playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor)
        .Field("otherTextColor", &RankingCell::m_otherTextColor)
        .Field("playerTextColor", &RankingCell::m_playerTextColor)
        .Field("colorWinningPositions", &RankingCell::m_colorWinningPositions)
        .Field("firstColor", &RankingCell::m_firstColor)
        .Field("secondColor", &RankingCell::m_secondColor)
        .Field("thirdColor", &RankingCell::m_thirdColor)
        .Field("normalColor", &RankingCell::m_normalColor);
}

// Of the handles, only the points text is tested before use. The name and position texts are
// needed on every call, the background only with m_colorLocalPlayerDifferent, and the icon only
// with m_colorWinningPositions.
void RankingCell::Init(const RankedPlayer& player, int position) {
    m_nameText->SetText(player.Name());
    if (m_pointsText) m_pointsText->SetText(Tarvok::GetLocalisedText(m_pointsFormat, player.Points()));
    if (m_colorLocalPlayerDifferent) {
        m_background->SetColor(player.IsLocalPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        m_nameText->SetColor(player.IsLocalPlayer() ? m_playerTextColor : m_otherTextColor);
    }
    m_positionText->SetText(std::to_string(position + 1));
    // Position 0 keeps the full size. With a change of 2 per position, position 3 gets a maximum 6
    // below the text's font size.
    m_nameText->SetMaxFontSize(m_nameText->FontSize() - static_cast<float>(position * m_fontSizeChangePerPosition));
    if (m_colorWinningPositions) {
        const std::array colors{m_firstColor, m_secondColor, m_thirdColor, m_normalColor};
        // The clamp gives every place from the fourth on the normal colour: position 7 becomes
        // index 3, the last entry.
        m_icon->SetColor(colors.at(std::min<size_t>(position, colors.size() - 1)));
    }
}

}  // namespace TQGameplay
