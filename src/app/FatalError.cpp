#include "app/FatalError.h"

#include <cctype>
#include <ostream>

#include "platform/config/AppInfo.h"

int ReportFatalError(const std::exception& error, int status, std::ostream& terminal, const ShowReason& showBox) {
    constexpr int SIGNALLED = 128;
    terminal << Platform::AppInfo::PRODUCT_ID << ": " << error.what() << std::endl;
    std::string reason = error.what();
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    const std::optional<int> signal = showBox(reason);
    return signal ? SIGNALLED + *signal : status;
}
