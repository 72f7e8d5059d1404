/*
 * Finds the program's modules on disk, tests them in a child process and loads them on demand.
 * WhyUnloadable can be asked before FindSymbol, which does the real loading in this process.
 */
#include "engine/Modules.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/auxv.h>

#include <map>

#include "platform/data/Quoting.h"
#include "platform/threads/ChildProcess.h"

namespace Engine::Modules {
namespace {

// Keyed by the full path, so changing the folder leads to a new test.
struct Verdicts : AppState<Verdicts> {
    std::map<std::filesystem::path, bool> loadable;
};

std::filesystem::path PathOf(std::string_view module) {
    return Folder::Get().path / fmt::format("libtrackmire-{}.so", module);
}

/// Has the system's dynamic loader map the file and every library that it needs.
bool IsLoadable(const std::filesystem::path& file) {
    Dl_info loader{};
    // A program that was started by naming the loader is not told where that is.
    if (!dladdr(reinterpret_cast<void*>(getauxval(AT_BASE)), &loader)) return std::filesystem::exists(file);
    // With --list the loader resolves the file's libraries without running a program, and its exit
    // status gives the answer.
    return Platform::RunsSuccessfully({loader.dli_fname, "--list", file.c_str()});
}

}  // namespace

Folder::Folder() {
    std::error_code ignored;
    // For a program /opt/game/bin/app the folder becomes /opt/game/lib/trackmire/modules.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    path = program.parent_path().parent_path() / "lib/trackmire/modules";
}

std::optional<std::string> WhyUnloadable(std::string_view module) {
    const std::filesystem::path file = PathOf(module);
    // A failure is remembered too, so a module repaired during the run is still reported as
    // unloadable.
    const auto [verdict, isNew] = Verdicts::Get().loadable.try_emplace(file);
    if (isNew) verdict->second = IsLoadable(file);
    if (verdict->second) return std::nullopt;
    return Platform::QuotedPath(file) + ", or a library that it needs, is missing or damaged";
}

void* FindSymbol(std::string_view module, const char* symbol) {
    // RTLD_NOW makes an unresolved function fail here and not at its first call. RTLD_LOCAL keeps
    // the module's symbols from being used to resolve those of libraries loaded later.
    void* library = dlopen(PathOf(module).c_str(), RTLD_NOW | RTLD_LOCAL);
    void* address = library ? dlsym(library, symbol) : nullptr;
    if (!address) throw Error(dlerror());
    return address;
}

}  // namespace Engine::Modules
