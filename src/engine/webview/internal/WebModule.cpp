#include "engine/webview/internal/WebModule.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/Modules.h"

namespace Engine::WebModule {
namespace {

constexpr auto MODULE = "webview";

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Tries the namespaces that WebKit's sandbox is made of. WebKit itself may abort the program when they are refused.
bool SandboxStarts() {
    constexpr std::array COMMAND{"/usr/bin/bwrap",
                                 "--unshare-all",
                                 "--ro-bind",
                                 "/",
                                 "/",
                                 "--proc",
                                 "/proc",
                                 "--dev",
                                 "/dev",
                                 "true",
                                 static_cast<const char*>(nullptr)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, COMMAND[0], &actions, nullptr, const_cast<char**>(COMMAND.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status == 0;
}

std::optional<std::string> FindObstacle() {
    // In these cases WebKit would not fail, but run the page with no sandbox and say nothing.
    if (Exists("/.dockerenv") || Exists("/.flatpak-info") || std::getenv("SNAP")) {
        return "WebKit leaves its sandbox off inside a container";
    }
    if (const char* forced = std::getenv("WEBKIT_FORCE_SANDBOX"); forced && std::string_view(forced) != "1") {
        return "WEBKIT_FORCE_SANDBOX switches the sandbox off";
    }
    if (!SandboxStarts()) return "the sandbox cannot start: bwrap is missing or may not make namespaces";
    return std::nullopt;
}

}  // namespace

const std::optional<std::string>& Obstacle() {
    static const std::optional<std::string> s_obstacle = FindObstacle();
    return s_obstacle;
}

void Start() {
    if (Obstacle()) throw Error(*Obstacle());
    const auto start = Modules::Find<decltype(TrackmireStartWebEngine)>(MODULE, "TrackmireStartWebEngine");
    if (!start()) throw Error("the browser engine cannot start");
}

std::unique_ptr<WebPage> CreatePage(const WebPage::Options& options) {
    Start();
    const auto create = Modules::Find<decltype(TrackmireCreateWebPage)>(MODULE, "TrackmireCreateWebPage");
    return std::unique_ptr<WebPage>(create(options));
}

}  // namespace Engine::WebModule
