#include "app/FatalError.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

namespace {

TEST(FatalError, TheTerminalHearsFirstAndTheBoxTheSameReasonAndTheStatusIsKept) {
    for (const int status : {1, 2}) {
        std::ostringstream terminal;
        std::vector<std::string> heard;
        EXPECT_EQ(ReportFatalError(std::runtime_error("the data folder is in use"), status, terminal,
                                   [&](const std::string& reason) {
                                       heard.push_back(terminal.str() + reason);
                                       return std::nullopt;
                                   }),
                  status);
        EXPECT_THAT(heard, testing::ElementsAre("trackmire: the data folder is in use\nThe data folder is in use"));
    }
}

TEST(FatalError, ASignalThatEndsTheBoxGivesTheStatusOfASignalledProgram) {
    std::ostringstream terminal;
    EXPECT_EQ(ReportFatalError(std::runtime_error("x"), 2, terminal, [](const std::string&) { return SIGTERM; }),
              128 + SIGTERM);
}

}  // namespace
