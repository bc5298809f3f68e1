#pragma once
// The seed of a randomised test. A run takes a fresh one and prints it; CLIMORA_TEST_SEED=N replays
// the run that printed N, so a failure seen once can be looked at again.
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace climora::test {

inline unsigned test_seed() {
    unsigned seed = 0;
    const char* given = std::getenv("CLIMORA_TEST_SEED");
    char* end = nullptr;
    const unsigned long replayed = given ? std::strtoul(given, &end, 10) : 0;
    if (given && *given && *end == '\0') seed = static_cast<unsigned>(replayed);
    else seed = std::random_device{}();
    std::cout << "seed " << seed << " (CLIMORA_TEST_SEED=" << seed << " replays this run)" << std::endl;
    return seed;
}

}  // namespace climora::test
