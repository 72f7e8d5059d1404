/*
 * Runs the built trackmire-backend as a child process and checks its output and exit code for
 * arguments that make it end at once. RunBackend collects the output through a pipe, and a table
 * of cases pairs each command line with a matcher and a code.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/BackendProcess.h"
#include "support/Process.h"

namespace {

struct Printed {
    std::string text;
    int exitCode = -1;
};

/// What trackmire-backend prints, its errors included, for `arguments`, and how it ends.
Printed RunBackend(const std::vector<std::string>& arguments) {
    int output[2];
    // Close-on-exec keeps the pipe's own descriptors from staying open in a program started by
    // exec.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    std::vector<std::string> command = {Testing::BuiltProgram("trackmire-backend")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const pid_t process = Testing::Launch(command, output[1]);
    Printed printed;
    char buffer[4096];
    // Reads before waiting, because a child that filled the pipe would block and never exit. End
    // of file comes once nobody holds the write end; this function closes just the read end, so
    // the other is left to Launch.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) printed.text.append(buffer, count);
    close(output[0]);
    const int status = Testing::Await(process);
    // A child ended by a signal has no exit code and gives -1, which no case expects.
    printed.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return printed;
}

TEST(BackendCommandLine, NamesTheProgramInItsVersionAndInEachError) {
    const Testing::Certificate certificate;
    // Real certificate files get these cases past the file checks. The data folder's path appears
    // where another argument is to be complained about.
    const std::vector<std::string> files = {"--cert",     certificate.File(), "--key", certificate.KeyFile(),
                                            "--data-dir", "/nonexistent/data"};
    const auto with = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), files.begin(), files.end());
        return arguments;
    };
    struct Case {
        std::vector<std::string> arguments;
        // A Matcher lets one case demand the whole text, as for the version, and the others just
        // its beginning.
        testing::Matcher<std::string> printed;
        int exitCode;
    };
    const Case cases[] = {
        {{"--version"}, testing::MatchesRegex("trackmire-backend [0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+\n"), 0},
        {with({"--fast"}), testing::StartsWith("trackmire-backend: The following argument was not expected: --fast\n"),
         2},
        {{"--cert", certificate.File()}, testing::StartsWith("trackmire-backend: --key is required\n"), 2},
        {with({"--listen", "nowhere"}),
         testing::StartsWith("trackmire-backend: --listen: \"nowhere\" is not HOST:PORT\n"), 2},
        // What was typed is said as it is, but for what would not show, which the terminal would act on; a file's
        // name is quoted.
        {with({"--listen", "\x1b[2J"}),
         testing::StartsWith("trackmire-backend: --listen: \"\\u001B[2J\" is not HOST:PORT\n"), 2},
        {with({"\x1b[2J"}),
         testing::StartsWith("trackmire-backend: The following argument was not expected: \\u001B[2J\n"), 2},
        {{"--cert", "/nonexistent/\x1b[2J", "--key", certificate.KeyFile(), "--data-dir", "/nonexistent/data"},
         testing::StartsWith("trackmire-backend: --cert: \"/nonexistent/\\u001B[2J\": the file does not exist\n"),
         2},
        {{"--cert", certificate.File(), "--key", "/", "--data-dir", "/nonexistent/data"},
         testing::StartsWith("trackmire-backend: --key: \"/\": this is a folder, not a file\n"),
         2},
        {{"--cert", certificate.File(), "--key", certificate.KeyFile(), "--data-dir", "/proc/\u202Edata"},
         testing::StartsWith("trackmire-backend: cannot make the data folder \"/proc/\\u202Edata\": "),
         2},
    };
    for (const auto& [arguments, printed, exitCode] : cases) {
        const Printed run = RunBackend(arguments);
        EXPECT_THAT(run.text, printed) << testing::PrintToString(arguments);
        EXPECT_EQ(run.exitCode, exitCode) << testing::PrintToString(arguments);
    }
}

}  // namespace
