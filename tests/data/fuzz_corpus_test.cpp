// The year file reader's fuzz corpus replayed through its check, with any compiler: every sample year,
// damaged variant and reproducer of a past fault keeps its property on every test run.
#include "fuzz/fuzz_checks.h"
#include "tests/support/corpus_replay.h"

namespace climora {
namespace {

TEST(FuzzCorpus, YearFilesReadWriteAndReadBackTheSame) { test::replay_corpus("year", fuzz::check_year_file); }

}  // namespace
}  // namespace climora
