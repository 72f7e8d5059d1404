#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Platform {

/// Hands an address to the player's browser or mail program. As on a phone, the app is then paused and resumed.
class UrlOpener {
public:
    /// Returns whether the address was handed over.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit UrlOpener(Launcher launcher) : m_launcher(std::move(launcher)) {}

    /// Starts `program` with the address as its one argument. No shell is involved.
    static Launcher ProgramLauncher(std::string program = "xdg-open");

    /// False, with a warning, when the address is not https, http or mailto, or nothing could be started for it.
    bool Open(const std::string& url);

    /// Whether an address has been opened since the last call.
    bool TakeOpened() { return std::exchange(m_opened, false); }

private:
    Launcher m_launcher;
    bool m_opened = false;
};

}  // namespace Platform
