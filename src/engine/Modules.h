#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/lifetime/AppState.h"

/// The shared libraries that `add_engine_module` builds. Each brings very many others with it, so it is not loaded
/// until it is first needed, and never unloaded.
namespace Engine::Modules {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the modules are looked for: at first ../lib/trackmire/modules, seen from the program.
struct Folder : AppState<Folder> {
    Folder();
    std::filesystem::path path;
};

/// Finds out in another process, so that the module takes no memory here. The answer is remembered.
std::optional<std::string> WhyUnloadable(std::string_view module);

/// The address of a function that the module exports with C linkage. Throws Error.
void* FindSymbol(std::string_view module, const char* symbol);

template <class Function>
Function* Find(std::string_view module, const char* symbol) {
    return reinterpret_cast<Function*>(FindSymbol(module, symbol));
}

}  // namespace Engine::Modules
