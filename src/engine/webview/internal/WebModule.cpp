#include "engine/webview/internal/WebModule.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Modules.h"
#include "platform/diagnostics/Log.h"
#include "platform/threads/ChildProcess.h"

namespace Engine::WebModule {
namespace {

constexpr auto MODULE = "webview";

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Tries the namespaces that WebKit's sandbox is made of. WebKit itself may abort the program when they are refused.
bool SandboxStarts() {
    return Platform::RunsSuccessfully(
        {"/usr/bin/bwrap", "--unshare-all", "--ro-bind", "/", "/", "--proc", "/proc", "--dev", "/dev", "true"});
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
    // A fact of the machine, found and told once for the whole process, however many apps it runs.
    static const std::optional<std::string> s_obstacle = [] {
        std::optional<std::string> obstacle = FindObstacle();
        if (obstacle) Platform::Log::Warning("Web pages will not be shown: {}", *obstacle);
        return obstacle;
    }();
    return s_obstacle;
}

std::optional<std::string> WhyUnavailable() {
    return Obstacle() ? Obstacle() : Modules::WhyUnloadable(MODULE);
}

std::unique_ptr<WebPage> CreatePage(const WebPage::Options& options) {
    if (Obstacle()) throw Error(*Obstacle());
    const auto start = Modules::Find<decltype(TrackmireStartWebEngine)>(MODULE, "TrackmireStartWebEngine");
    if (!start()) throw Error("the browser engine cannot start");
    const auto create = Modules::Find<decltype(TrackmireCreateWebPage)>(MODULE, "TrackmireCreateWebPage");
    return std::unique_ptr<WebPage>(create(options));
}

}  // namespace Engine::WebModule
