#include <csignal>
#include <iostream>

#include "app/App.h"
#include "app/FatalError.h"
#include "app/Options.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/display/MessageBox.h"
#include "engine/render/display/Window.h"
#include "engine/scene/loop/Runtime.h"
#include "platform/config/AppInfo.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/Files.h"
#include "platform/threads/EndingSignals.h"
#include "services/localisation/LocalisationManager.h"

namespace {

bool s_closeRequested = false;
bool s_windowOpened = false;

void HandleSignals() {
    Platform::CatchEndingSignals();
    // A connection that the other side has closed is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

AppEnvironment DesktopEnvironment(const Options& options) {
    const std::filesystem::path assets = Platform::FindAssetFolder();
    Platform::Configuration configuration = App::ShippedConfiguration(assets);
    if (options.configurationFile) configuration.ApplyFile(*options.configurationFile);
    return {{assets},
            options.dataFolder,
            configuration,
            Platform::DeviceFacts::Detect(),
            Platform::UrlOpener::ProgramLauncher()};
}

void Handle(Engine::WindowEvent event, App& app) {
    using enum Engine::WindowEvent;
    switch (event) {
        case Minimised: return app.SetPaused(true);
        case Restored: return app.SetPaused(false);
        case FocusLost: return app.SetFocused(false);
        case FocusGained: return app.SetFocused(true);
        case CloseRequested: s_closeRequested = true;
    }
}

/// The signal that ended the game, if one did: the game still pauses, saves and quits first.
std::optional<int> Play(const Options& options) {
    AppEnvironment environment = DesktopEnvironment(options);
    // Until now a signal ends the program at once, even in a read of the configuration that waits; from now on the game
    // saves first. This outlives the app and its window.
    const Platform::AnsweringEndingSignals answering;
    // The window outlives the app, whose textures and meshes live in it, but is not opened if the app cannot start.
    std::optional<Engine::Window> window;
    App app(std::move(environment));
    window.emplace(Engine::WindowOptions{.title = std::string(Platform::AppInfo::NAME), .size = options.windowSize});
    s_windowOpened = true;
    window->Attach();
    Engine::AudioOutput::OpenDevice();

    app.LoadFirstScene();
    while (!s_closeRequested && !Platform::FirstEndingSignal()) {
        const double seconds = window->WaitForNextFrame();
        for (const Engine::WindowEvent event : window->PollEvents()) Handle(event, app);
        if (!app.IsPaused()) app.Step(seconds);
    }
    app.Quit();
    return Platform::FirstEndingSignal();
}

/// A text of the language file, read without the game, which has failed; the game's name if even that fails.
std::string TextWithoutTheGame(const char* key) {
    using TQLocalisation::Localisation::LocalisationManager;
    try {
        const Engine::Runtime runtime({Platform::FindAssetFolder()});
        LocalisationManager texts;
        texts.SetLanguage(Platform::DeviceFacts::Detect().languageTag);
        if (std::string text = texts.GetString(key); text != LocalisationManager::FALLBACK_TEXT) return text;
    } catch (const std::exception&) {
        // The terminal has been told why already.
    }
    return std::string(Platform::AppInfo::NAME);
}

int Complain(const std::exception& error, int status) {
    return ReportFatalError(error, status, std::cerr, [](const std::string& reason) {
        const char* title = s_windowOpened ? "ErrorBox.Stopped" : "ErrorBox.CannotStart";
        // The title is read in the box's own process, which a signal ends however long the language file takes.
        const std::optional<int> signal =
            Engine::ShowErrorBox([title] { return TextWithoutTheGame(title); }, reason).signal;
        // One that came where no box could show, or once the box was closed, is answered all the same.
        return signal ? signal : Platform::FirstEndingSignal();
    });
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Options::Parse({argv, static_cast<size_t>(argc)}, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    HandleSignals();
    try {
        // Ended by a signal, the game tells whoever started it so, as a program that the signal had killed would.
        if (const std::optional<int> signal = Play(std::get<Options>(parsed)))
            return Platform::SignalledStatus(*signal);
    } catch (const Platform::ConfigurationError& error) {
        return Complain(error, Options::EXIT_BAD_USE);
    } catch (const Platform::FileError& error) {
        return Complain(error, Options::EXIT_BAD_USE);
    } catch (const std::exception& error) {
        return Complain(error, EXIT_FAILURE);
    }
}
