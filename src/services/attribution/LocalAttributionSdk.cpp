#include "services/attribution/LocalAttributionSdk.h"

#include <fmt/ranges.h>

#include "core/scene/CoroutineHelper.h"
#include "core/utils/VendorID.h"
#include "platform/diagnostics/Log.h"

namespace TQAttribution::Attribution {

void LocalAttributionSdk::Initialise(const std::string&, const std::string&,
                                     Engine::Handle<IConversionDataListener> listener) {
    m_listener = std::move(listener);
}

void LocalAttributionSdk::Start() {
    TQCore::Utils::CoroutineHelper::Run(
        Engine::After(Engine::NextFrame(), Engine::Bind(this, &LocalAttributionSdk::ReportStart)));
}

std::string LocalAttributionSdk::GetAttributionID() const {
    return m_listener ? "local-" + TQCore::Utils::VendorID::get() : "";
}

void LocalAttributionSdk::SendEvent(const std::string& name, const Parameters& parameters) {
    if (!m_stopped) Log(name, fmt::format("{}", parameters));
}

void LocalAttributionSdk::Log(const std::string& source, const std::string& line) {
    Platform::Log::Debug("Attribution SDK: {} {}", source, line);
}

void LocalAttributionSdk::ReportStart() {
    StartResponse.Raise();
    if (m_listener && !m_stopped) m_listener->OnConversionDataSuccess(R"({"campaign": null})");
}

}  // namespace TQAttribution::Attribution
