// The libFuzzer entry of one target; CLIMORA_FUZZ_CHECK names the check it runs. A broken property
// aborts, which libFuzzer reports with the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = climora::fuzz::CLIMORA_FUZZ_CHECK(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (!broken.empty()) {
        std::fprintf(stderr, "property broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
