#include "engine/Modules.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace Engine::Modules {

Folder::Folder() {
    std::error_code ignored;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    path = program.parent_path().parent_path() / "lib";
}

void* FindSymbol(std::string_view module, const char* symbol) {
    const std::filesystem::path file = Folder::Get().path / fmt::format("libtrackmire-{}.so", module);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address) throw Error(dlerror());
    return address;
}

}  // namespace Engine::Modules
