#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Platform {

/// Hands an address to the player's browser or mail program. As on a phone, the app is then paused and resumed.
class UrlOpener {
public:
    /// Safe to call from any thread, and after the opener has ended.
    using Failed = std::function<void()>;
    /// Returns whether the address was handed over. Whatever it was handed to may still fail to open it, and then
    /// calls `failed`.
    using Launcher = std::function<bool(const std::string& url, Failed failed)>;

    explicit UrlOpener(Launcher launcher);

    /// Starts `program` with the address as its one argument. No shell is involved. What the program prints goes to
    /// the log, and it has failed if it ends with a status other than 0.
    static Launcher ProgramLauncher(std::string program = "xdg-open");

    /// False, with a warning, when the address is not https, http or mailto, or nothing could be started for it.
    bool Open(const std::string& url);

    /// Whether an address has been opened since the last call.
    bool TakeOpened() { return std::exchange(m_opened, false); }

    /// Told, in `Pump`, of each address that was not refused and yet could not be opened.
    void SetFailureHandler(std::function<void(const std::string& url)> handler) { m_onFailure = std::move(handler); }
    void Pump();

private:
    struct Failures;

    Launcher m_launcher;
    std::shared_ptr<Failures> m_failures;
    std::function<void(const std::string& url)> m_onFailure;
    bool m_opened = false;
};

}  // namespace Platform
