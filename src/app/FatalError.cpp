#include "app/FatalError.h"

#include <cctype>
#include <ostream>
#include <string_view>

#include "platform/config/AppInfo.h"
#include "platform/threads/EndingSignals.h"

namespace {

/// A reason that begins with a file's name, such as "config.json: ...", keeps it as it is spelt.
bool BeginsWithAFileName(std::string_view reason) {
    return reason.substr(0, reason.find(':')).find_first_of("./") != std::string_view::npos;
}

}  // namespace

int ReportFatalError(const std::exception& error, int status, std::ostream& terminal, const ShowReason& showBox) {
    terminal << Platform::AppInfo::PRODUCT_ID << ": " << error.what() << std::endl;
    std::string reason = error.what();
    if (!reason.empty() && !BeginsWithAFileName(reason)) {
        reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    }
    const std::optional<int> signal = showBox(reason);
    return signal ? Platform::SignalledStatus(*signal) : status;
}
