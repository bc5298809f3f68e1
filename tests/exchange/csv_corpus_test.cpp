// The station file reader's fuzz corpus replayed through its check, with any compiler: every sample and
// reproducer of a past fault keeps its property on every test run.
#include "fuzz/fuzz_checks.h"
#include "tests/support/corpus_replay.h"

namespace climora {
namespace {

TEST(FuzzCorpus, StationFilesImportSaveAndExportBackTheSame) { test::replay_corpus("csv", fuzz::check_csv_import); }

}  // namespace
}  // namespace climora
