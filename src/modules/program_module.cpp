#include "modules/program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace climora {
namespace {

// Where a module may be: beside the program (the build folder), or in the library folder of the prefix
// the program is installed in.
std::vector<std::filesystem::path> module_places(const char* file) {
    std::error_code error;
    const std::filesystem::path program_dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    return {program_dir / file, program_dir / ".." / CLIMORA_INSTALL_LIBDIR / "climora" / file};
}

}  // namespace

void* program_module_symbol(const char* file, const char* symbol, std::string& why_not) {
    why_not = std::string(file) + " is neither beside the program nor in its library folder";
    for (const std::filesystem::path& place : module_places(file)) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(place, error)) continue;
        // Local, so the module's symbols never stand in for the program's own or another module's. Never
        // unloaded, not even when it is the wrong one: the Qt libraries it brought keep what they set up
        // when loaded, which unloading would orphan, and the program ends soon after such a refusal.
        void* handle = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            why_not = dlerror();
            continue;
        }
        if (void* address = dlsym(handle, symbol)) return address;
        why_not = place.string() + " is not the module it is named for: it has no " + symbol;
        dlclose(handle);
    }
    return nullptr;
}

}  // namespace climora
