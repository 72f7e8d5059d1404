#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "local_backend/server/HttpsServer.h"
#include "platform/config/AppInfo.h"
#include "platform/data/Quoting.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr int EXIT_BAD_USE = 2;
/// Blocks at least this large have memory of their own, given back when they are freed.
constexpr int BODY_MEMORY_THRESHOLD = 128 << 10;
/// Begins each of its errors, as the game's name begins the game's.
constexpr std::string_view PROGRAM = "trackmire-backend";

struct Options {
    std::string listen = "127.0.0.1:8743";
    std::string certificateFile;
    std::string keyFile;
    std::string dataFolder;
};

/// A file that is there, or a message that names it quoted, in the words the game uses for a file it cannot read.
const CLI::Validator AN_EXISTING_FILE(
    [](const std::string& name) -> std::string {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(name, error);
        if (!std::filesystem::exists(status)) return Platform::QuotedPath(name) + ": the file does not exist";
        if (std::filesystem::is_directory(status)) return Platform::QuotedPath(name) + ": this is a folder, not a file";
        return "";
    },
    "");

LocalBackend::HttpsServer::Settings ServerSettings(const Options& options) {
    const size_t colon = options.listen.rfind(':');
    const char* end = options.listen.data() + options.listen.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(options.listen.data() + (colon + 1), end, port);
    if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
        throw std::runtime_error(fmt::format("--listen: {} is not HOST:PORT", Platform::Quoted(options.listen)));
    }
    return {options.listen.substr(0, colon), port, options.certificateFile, options.keyFile};
}

void ServeUntilSignalled(const Options& options) {
    // Blocked before there are other threads, so that only the wait below hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const LocalBackend::HttpsServer::Settings settings = ServerSettings(options);
    const Platform::DataFolder dataFolder(options.dataFolder);
    LocalBackend::Backend backend(dataFolder.Path(), {Platform::FindAssetFolder()});
    const LocalBackend::HttpsServer server(backend, settings);
    fmt::print("Listening on https://{}:{}/\n", settings.host, server.Port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    // A body is let go as soon as it is answered or refused. Kept by the allocator for the thread that read it, the
    // memory of bodies would add up over the connections' threads, whatever each connection is allowed.
    mallopt(M_MMAP_THRESHOLD, BODY_MEMORY_THRESHOLD);
    Options options;
    CLI::App parser("Serves Trackmire's stand-in backend over HTTPS.", std::string(PROGRAM));
    parser.set_version_flag("--version", fmt::format("{} {}", PROGRAM, Platform::AppInfo::VERSION));
    // What was typed is in the parser's words as it is; what of it would not show is escaped.
    parser.failure_message([](const CLI::App* app, const CLI::Error& error) {
        const std::string message = Platform::WithUnseenEscaped(error.what());
        return fmt::format(
            "{}: {}", PROGRAM,
            CLI::FailureMessage::simple(app, CLI::Error(error.get_name(), message, error.get_exit_code())));
    });
    parser.add_option("--listen", options.listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    parser.add_option("--cert", options.certificateFile, "The certificate chain (PEM)")
        ->required()
        ->check(AN_EXISTING_FILE)
        ->type_name("FILE");
    parser.add_option("--key", options.keyFile, "Its private key (PEM)")
        ->required()
        ->check(AN_EXISTING_FILE)
        ->type_name("FILE");
    parser.add_option("--data-dir", options.dataFolder, "Where the database is kept")->type_name("DIR")->required();
    try {
        parser.parse(argc, argv);
        ServeUntilSignalled(options);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_BAD_USE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}: {}\n", PROGRAM, error.what());
        return EXIT_BAD_USE;
    }
}
