/*
 * Decides when a game session goes on and when a new one begins, by comparing the current time
 * with the last recorded start and end.
 */
#include "core/analytics/AnalyticsSession.h"

#include <cstring>

#include "core/utils/Crypto.h"
#include "core/utils/VendorID.h"
#include "engine/scene/loop/Time.h"
#include "platform/data/Hashing.h"

namespace TQAnalytics::Analytics {
namespace {

constexpr int64_t LONGEST_PAUSE_MILLISECONDS = 120'000;

std::string NewEngineSessionID() {
    uint64_t number = 0;
    std::memcpy(&number, Platform::RandomBytes(sizeof(number)).data(), sizeof(number));
    return std::to_string(number >> 1);  // fits a signed 64-bit integer
}

}  // namespace

void AnalyticsSession::TryGenerateNewSessionID(bool fromPauseEvent) {
    using namespace TQCore::Utils;
    const int64_t now = Engine::Time::EpochMilliseconds();
    // Must come before the times below are overwritten, since ContinuesAt reads them.
    if (!ContinuesAt(now)) m_gameSessionID = Encryption::CalculateMD5Hash(VendorID::get() + std::to_string(now));
    m_previousStartTime = now;
    // After a pause event the end stays older than the start until HandleSessionIDEnd runs;
    // another call before that begins a new session.
    if (!fromPauseEvent) m_previousEndTime = now;
    if (m_engineSessionID.empty()) m_engineSessionID = NewEngineSessionID();
}

void AnalyticsSession::HandleSessionIDEnd() {
    m_previousEndTime = Engine::Time::EpochMilliseconds();
}

bool AnalyticsSession::ContinuesAt(int64_t now) const {
    // An end at 1,000,000 continues at 1,120,000, exactly the limit, but not at 1,120,001.
    return !m_gameSessionID.empty() && (m_previousStartTime != 0 || m_previousEndTime != 0) &&
           m_previousEndTime >= m_previousStartTime && now - m_previousEndTime <= LONGEST_PAUSE_MILLISECONDS;
}

}  // namespace TQAnalytics::Analytics
