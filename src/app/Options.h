#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <iosfwd>
#include <optional>
#include <span>
#include <variant>

/// What the command line asks for.
struct Options {
    static constexpr int EXIT_BAD_USE = 2;

    /// The options, or the status to exit with once the help, the version or a complaint has been printed.
    /// The first argument is the program's name.
    static std::variant<Options, int> Parse(std::span<const char* const> arguments, std::ostream& out,
                                            std::ostream& errors);

    std::filesystem::path dataFolder;
    /// None when none was named and the default one does not exist.
    std::optional<std::filesystem::path> configurationFile;
    std::optional<glm::ivec2> windowSize;
};
