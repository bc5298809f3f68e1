// The year file and recovery copy readers' fuzz corpora replayed through their checks, with any compiler: every sample year,
// damaged variant and reproducer of a past fault keeps its property on every test run.
#include "fuzz/fuzz_checks.h"
#include "tests/support/corpus_replay.h"

namespace climora {
namespace {

TEST(FuzzCorpus, YearFilesReadWriteAndReadBackTheSame) { test::replay_corpus("year", fuzz::check_year_file); }

TEST(FuzzCorpus, RecoveryCopiesReadWriteAndReadBackTheSame) {
    test::replay_corpus("recovery", fuzz::check_recovery_copy);
}

}  // namespace
}  // namespace climora
