/*
 * Checks how a fatal error is told in the terminal and then in a box, and which exit status
 * results. The box is a callback that gets the reason and returns the signal that ended it, or
 * none.
 */
#include "app/FatalError.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <csignal>
#include <sstream>
#include <tuple>

namespace {

TEST(FatalError, TheTerminalHearsFirstAndTheBoxTheSameReasonAndTheStatusIsKept) {
    // The box's reason begins with a capital, unless that would misspell a file's name.
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "the data folder is in use", "The data folder is in use"},
        {2, "the data folder is in use", "The data folder is in use"},
        {2, "config.json: the file does not exist", "config.json: the file does not exist"},
        {2, "settings/config: this is a folder, not a file", "settings/config: this is a folder, not a file"},
        {2, "--config: no FILE follows it", "--config: no FILE follows it"},
    };
    for (const auto& [status, why, shown] : cases) {
        std::ostringstream terminal;
        std::vector<std::string> heard;
        EXPECT_EQ(ReportFatalError(std::runtime_error(why), status, terminal,
                                   [&](const std::string& reason) {
                                       // What the terminal holds at this moment is noted with the
                                       // reason, so a box shown too early would lack the
                                       // terminal's line.
                                       heard.push_back(terminal.str() + reason);
                                       return std::nullopt;
                                   }),
                  status);
        EXPECT_THAT(heard, testing::ElementsAre(fmt::format("trackmire: {}\n{}", why, shown)));
    }
}

TEST(FatalError, ASignalThatEndsTheBoxGivesTheStatusOfASignalledProgram) {
    std::ostringstream terminal;
    // SIGTERM is 15 on Linux, so the status is 143 and the 2 passed in is dropped.
    EXPECT_EQ(ReportFatalError(std::runtime_error("x"), 2, terminal, [](const std::string&) { return SIGTERM; }),
              128 + SIGTERM);
}

}  // namespace
