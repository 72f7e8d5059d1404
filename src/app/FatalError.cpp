#include "app/FatalError.h"

#include <cctype>
#include <ostream>

#include "platform/config/AppInfo.h"

int ReportFatalError(const std::exception& error, int status, std::ostream& terminal,
                     const std::function<void(const std::string& reason)>& showBox) {
    terminal << Platform::AppInfo::PRODUCT_ID << ": " << error.what() << '\n';
    std::string reason = error.what();
    if (!reason.empty()) reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    showBox(reason);
    return status;
}
