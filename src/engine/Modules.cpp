#include "engine/Modules.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine::Modules {

std::filesystem::path PathOf(std::string_view module) {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return program.parent_path().parent_path() / fmt::format("lib/libtrackmire-{}.so", module);
}

void* FindSymbol(std::string_view module, const char* symbol) {
    void* library = dlopen(PathOf(module).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address) throw Error(dlerror());
    return address;
}

}  // namespace Engine::Modules
