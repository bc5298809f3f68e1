#pragma once
// The program's own modules: parts that bring big libraries with them (the window brings Qt's widgets,
// the print system Qt's print support) are shared libraries of ours, loaded with dlopen only by a run
// that needs them. Each exports one function that hands out its table of entry points.
#include <string>

namespace climora {

// The address of the exported symbol in the module file, found beside the program (a build) or in the
// program's library folder (an install) and nowhere else, so no other library can stand in for it.
// nullptr, with the reason in why_not, when the module is missing, does not load or lacks the symbol.
void* program_module_symbol(const char* file, const char* symbol, std::string& why_not);

// The table a module's entry function hands out, or nullptr and the reason.
template <class Table>
const Table* open_program_module(const char* file, const char* entry, std::string& why_not) {
    using Entry = const Table* (*)();
    void* address = program_module_symbol(file, entry, why_not);
    return address ? reinterpret_cast<Entry>(address)() : nullptr;
}

}  // namespace climora
