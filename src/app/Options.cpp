#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/config/AppInfo.h"
#include "platform/config/Configuration.h"
#include "platform/storage/DataFolder.h"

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
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::ParseError& error) {
        return parser.exit(error, out, errors) == 0 ? EXIT_SUCCESS : EXIT_BAD_USE;
    }

    Options options{dataFolder};
    if (std::error_code ignored; named->count() > 0 || std::filesystem::exists(configurationFile, ignored)) {
        options.configurationFile = configurationFile;
    }
    return options;
}
