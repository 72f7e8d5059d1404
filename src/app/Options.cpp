#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/config/AppInfo.h"
#include "platform/config/Configuration.h"
#include "platform/storage/DataFolder.h"

namespace {

constexpr int SMALLEST_SIDE = 120;
constexpr int LARGEST_SIDE = 8192;

}  // namespace

std::variant<Options, int> Options::Parse(std::span<const char* const> arguments, std::ostream& out,
                                          std::ostream& errors) {
    using namespace Platform;
    std::string dataFolder = DataFolder::DefaultPath();
    std::string configurationFile = Configuration::DefaultFile();

    CLI::App parser("A 3D shooting puzzle. Drag to aim; click, and everyone fires.", std::string(AppInfo::PRODUCT_ID));
    parser.set_version_flag("--version", fmt::format("{} {}", AppInfo::NAME, AppInfo::VERSION));
    parser.add_option("--data-dir", dataFolder, "Where progress and caches are kept")
        ->type_name("DIR")
        ->capture_default_str();
    const CLI::Option* named =
        parser.add_option("--config", configurationFile, "Addresses and keys of outside services")
            ->type_name("FILE")
            ->capture_default_str();
    std::vector<int> size;
    parser.add_option("--size", size, "The window's size in pixels, such as 540x960")
        ->type_name("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(SMALLEST_SIDE, LARGEST_SIDE));
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        return parser.exit(error, out, errors) == 0 ? EXIT_SUCCESS : EXIT_BAD_USE;
    }

    Options options{dataFolder};
    if (std::error_code ignored; named->count() > 0 || std::filesystem::exists(configurationFile, ignored)) {
        options.configurationFile = configurationFile;
    }
    if (!size.empty()) options.windowSize = {size[0], size[1]};
    return options;
}
