/*
 * Turns an upgrade's settings into costs, values and display texts for a given level. The
 * constructor copies the settings blocks into a cost curve, a value curve and an optional level
 * cap. GetCost and GetValue first ask the shared curve for a manual, exponential or quadratic
 * result, and do the linear case themselves in their own number type. The formatted getters build
 * on these two and resolve their texts through the UpgradeManager at each call.
 */
#include "gameplay_kit_extras/upgrades/UpgradeData.h"

#include <fmt/format.h>

#include <cmath>

#include "gameplay_kit_extras/upgrades/UpgradeManager.h"
#include "platform/data/CompositeFormat.h"
#include "platform/data/Saturating.h"
#include "settings/Settings.h"
#include "settings/blocks/game/UpgradeSettings.h"

namespace TQGameplay {
namespace {

std::string TextOf(const std::string& textOrKey) {
    return UpgradeManager::Instance().DisplayText(textOrKey);
}

// The cost and value blocks share field names, so one template copies both. manualEntry is not
// copied, so a curve built from settings follows a formula and not a table.
template <class Curve, class Block>
Curve CurveFrom(const Block& block) {
    Curve curve;
    curve.exponential = block.exponential;
    curve.quadratic = block.quadratic;
    curve.initialValue = block.initialValue;
    curve.increaseValue = block.increaseValue;
    return curve;
}

UpgradeCost CostFrom(const UpgradeData::UpgradeSettings::Cost& block) {
    auto cost = CurveFrom<UpgradeCost>(block);
    cost.numberOfUpgradesUnaffordableBeforeFreeOffer = block.numberOfUpgradesUnaffordableBeforeFreeOffer;
    cost.videoRewardAdLocation = block.videoRewardAdLocation;
    cost.adPersistsWhenIgnored = block.adPersistsWhenIgnored;
    cost.gamesPlayedThisBootBeforeAdsOffered = block.gamesPlayedThisBootBeforeAdsOffered;
    cost.attemptsWhilstAvailableBeforeUpgradeHint = block.attemptsWhilstAvailableBeforeUpgradeHint;
    return cost;
}

}  // namespace

// The initial value is missing here because the cost and value types each describe their own.
void UpgradeCurve::Describe(Engine::Fields<UpgradeCurve>& fields) {
    fields.Field("exponential", &UpgradeCurve::exponential)
        .Field("quadratic", &UpgradeCurve::quadratic)
        .Field("increaseValue", &UpgradeCurve::increaseValue)
        .Field("manualEntry", &UpgradeCurve::manualEntry);
}

void UpgradeCost::Describe(Engine::Fields<UpgradeCost>& fields) {
    fields.Inherit<UpgradeCurve>()
        .Field("initialValue", &UpgradeCost::initialValue)
        .Field("numberOfUpgradesUnaffordableBeforeFreeOffer", &UpgradeCost::numberOfUpgradesUnaffordableBeforeFreeOffer)
        .Field("videoRewardAdLocation", &UpgradeCost::videoRewardAdLocation)
        .Field("adPersistsWhenIgnored", &UpgradeCost::adPersistsWhenIgnored)
        .Field("gamesPlayedThisBootBeforeAdsOffered", &UpgradeCost::gamesPlayedThisBootBeforeAdsOffered)
        .Field("attemptsWhilstAvailableBeforeUpgradeHint", &UpgradeCost::attemptsWhilstAvailableBeforeUpgradeHint);
}

void UpgradeValue::Describe(Engine::Fields<UpgradeValue>& fields) {
    fields.Inherit<UpgradeCurve>().Field("initialValue", &UpgradeValue::initialValue);
}

void UpgradeLevelCap::Describe(Engine::Fields<UpgradeLevelCap>& fields) {
    fields.Field("isCapped", &UpgradeLevelCap::isCapped)
        .Field("cappedInternal", &UpgradeLevelCap::cappedInternal)
        .Field("maxLevel", &UpgradeLevelCap::maxLevel);
}

void UpgradeData::Describe(Engine::Fields<UpgradeData>& fields) {
    fields.Field("costFormat", &UpgradeData::m_costFormat)
        .Field("benefitFormat", &UpgradeData::m_benefitFormat)
        .Field("name", &UpgradeData::m_name)
        .Field("cost", &UpgradeData::m_cost)
        .Field("value", &UpgradeData::m_value)
        .Field("levelCap", &UpgradeData::m_levelCap)
        .Field("freeUpgradeAfterUpgrading", &UpgradeData::m_freeUpgradeAfterUpgrading)
        .Field("order", &UpgradeData::m_order);
}

// A manual table outranks the exponential flag, which outranks the quadratic one. An empty result
// means that the curve is linear and the caller must compute it.
std::optional<float> UpgradeCurve::NonLinearAt(int level, float initialValue) const {
    // Levels past the table repeat its last entry: with three entries, level 5 reads index 2. A
    // negative level makes `at` throw.
    if (!manualEntry.empty())
        return manualEntry.at(static_cast<size_t>(std::min<ptrdiff_t>(level, std::ssize(manualEntry) - 1)));
    const auto x = static_cast<float>(level);
    // From an initial 100 with an increase of 1.5, level 2 gives 100 * 1.5 * 1.5 = 225 here and
    // 100 + 1.5 * 4 = 106 in the quadratic case.
    if (exponential) return initialValue * std::pow(increaseValue, x);
    if (quadratic) return initialValue + increaseValue * (x * x);
    return std::nullopt;
}

UpgradeData::UpgradeData(const UpgradeSettings& settings)
    : m_costFormat(settings.costFormat),
      m_benefitFormat(settings.benefitFormat),
      m_name(settings.upgradeName),
      m_cost(CostFrom(*Settings::OrDefault(settings.cost))),
      m_value(CurveFrom<UpgradeValue>(*Settings::OrDefault(settings.value))),
      m_freeUpgradeAfterUpgrading(settings.freeUpgradeAfterUpgrading),
      m_order(settings.order) {
    // Without a cap block, m_levelCap keeps its defaults.
    if (const auto& cap = settings.levelCapSettings) m_levelCap = {cap->isCapped, cap->cappedInternal, cap->maxLevel};
}

int64_t UpgradeData::GetCost(int level) const {
    // This path goes through float, so large costs keep only about seven significant digits.
    if (const auto cost = m_cost.NonLinearAt(level, static_cast<float>(m_cost.initialValue)))
        return Engine::TruncateToLong(*cost);
    // The linear step is rounded to a whole number before multiplying, so each level adds the same
    // amount: 100 with an increase of 2.6 costs 100 + 3 * 3 = 109 at level 3. In the default
    // rounding mode halves go to the even number, so 2.5 becomes 2. The sum stops at the integer
    // limit instead of wrapping round.
    const double step = std::nearbyint(m_cost.increaseValue);
    return Platform::SaturatingAdd(m_cost.initialValue, Engine::TruncateToLong(step * level));
}

float UpgradeData::GetValue(int level, bool capped) const {
    // The level is limited only if the caller asks and both flags are set. With a maximum of 10,
    // level 12 then gives the value of level 10. GetCost applies no such limit.
    if (capped && m_levelCap.isCapped && m_levelCap.cappedInternal) level = std::min(level, m_levelCap.maxLevel);
    return m_value.NonLinearAt(level, m_value.initialValue)
        .value_or(m_value.initialValue + m_value.increaseValue * static_cast<float>(level));
}

std::string UpgradeData::GetCostFormatted(int level, std::string_view formatOption) const {
    // The number is formatted first, then placed in the cost text, so the text's placeholder
    // receives a finished string.
    return Platform::FormatComposite(TextOf(m_costFormat), Platform::FormatNumber(GetCost(level), formatOption));
}

// Shows the value without the internal cap, so it can differ from what GetValue gives when asked
// to cap. From eight whole digits on, the format turns to an exponent: 12345678 reads
// 1.234568E+07.
std::string UpgradeData::GetValueFormatted(int level) const {
    // Seven digits hide the rounding of the curve's sums.
    return Platform::FormatComposite(TextOf(m_benefitFormat), fmt::format("{:.7G}", GetValue(level, false)));
}

std::string UpgradeData::GetName() const {
    return TextOf(m_name);
}

}  // namespace TQGameplay
