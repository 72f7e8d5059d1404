#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <charconv>
#include <regex>

#include "platform/config/AppInfo.h"
#include "platform/config/Configuration.h"
#include "platform/data/Quoting.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr int SMALLEST_SIDE = 120;
constexpr int LARGEST_SIDE = 8192;

/// Width and height, such as 540x960; none unless both sides are within bounds.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
    glm::ivec2 size{};
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, size.x);
    if (widthError != std::errc() || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X')) return {};
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, size.y);
    if (heightError != std::errc() || afterHeight != end) return {};
    const auto fits = [](int side) { return side >= SMALLEST_SIDE && side <= LARGEST_SIDE; };
    if (!fits(size.x) || !fits(size.y)) return {};
    return size;
}

// The descriptions are empty, as the help already says what a value looks like.
const CLI::Validator A_SIZE(
    [](const std::string& text) {
        return ParseSize(text) ? std::string()
                               : fmt::format("{} is not a size in pixels such as 540x960, with each side from {} to {}",
                                             Platform::Quoted(text), SMALLEST_SIDE, LARGEST_SIDE);
    },
    "");
const CLI::Validator NOT_EMPTY([](const std::string& text) { return text.empty() ? "the name is empty" : ""; }, "");

/// The parser's own words for a value that is missing or given twice, in a player's; others as they are but for a
/// first capital, as each follows the program's name, as every complaint of the game's does. What the player typed is
/// in them as it is, and what of it would not show is escaped, so that the terminal acts on none of it.
const std::pair<std::regex, const char*> PLAIN_WORDS[] = {
    {std::regex("^(\\S+): 1 required (\\S+) missing$"), "$1: no $2 follows it"},
    {std::regex("^(\\S+): At Most 1 required but received (\\d+)$"), "$1: given $2 times, where it takes one"},
};

std::string InPlainWords(const CLI::App* parser, const CLI::Error& error) {
    std::string message = error.what();
    for (const auto& [form, plain] : PLAIN_WORDS) {
        if (std::regex_match(message, form)) message = std::regex_replace(message, form, plain);
    }
    if (message.size() > 1 && std::isupper(static_cast<unsigned char>(message[0])) &&
        std::islower(static_cast<unsigned char>(message[1]))) {
        message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    }
    message = fmt::format("{}: {}", Platform::AppInfo::PRODUCT_ID, Platform::WithUnseenEscaped(message));
    return CLI::FailureMessage::simple(parser, CLI::Error(error.get_name(), message, error.get_exit_code()));
}

}  // namespace

std::variant<Options, int> Options::Parse(std::span<const char* const> arguments, std::ostream& out,
                                          std::ostream& errors) {
    using namespace Platform;
    std::string dataFolder = DataFolder::DefaultPath();
    std::string configurationFile = Configuration::DefaultFile();

    CLI::App parser("A 3D shooting puzzle. Drag to aim; click, and everyone fires.", std::string(AppInfo::PRODUCT_ID));
    parser.failure_message(InPlainWords);
    parser.set_version_flag("--version", fmt::format("{} {}", AppInfo::NAME, AppInfo::VERSION));
    parser.add_option("--data-dir", dataFolder, "Where progress and caches are kept")
        ->type_name("DIR")
        ->check(NOT_EMPTY)
        ->capture_default_str();
    const CLI::Option* named =
        parser.add_option("--config", configurationFile, "Addresses and keys of outside services")
            ->type_name("FILE")
            ->check(NOT_EMPTY)
            ->capture_default_str();
    std::string size;
    parser
        .add_option("--size", size,
                    fmt::format("The window's size in pixels, such as 540x960; each side from {} to {}", SMALLEST_SIDE,
                                LARGEST_SIDE))
        ->type_name("WxH")
        ->check(A_SIZE);
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        return parser.exit(error, out, errors) == 0 ? EXIT_SUCCESS : EXIT_BAD_USE;
    }

    Options options{dataFolder};
    if (std::error_code ignored; named->count() > 0 || std::filesystem::exists(configurationFile, ignored)) {
        options.configurationFile = configurationFile;
    }
    if (!size.empty()) options.windowSize = ParseSize(size);
    return options;
}
