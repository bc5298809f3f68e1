// The station file readers' fuzz corpora replayed through their checks, with any compiler: every sample
// and reproducer of a past fault keeps its property on every test run.
#include "fuzz/fuzz_checks.h"
#include "tests/support/corpus_replay.h"

namespace climora {
namespace {

TEST(FuzzCorpus, StationFilesImportSaveAndExportBackTheSame) { test::replay_corpus("csv", fuzz::check_csv_import); }

TEST(FuzzCorpus, ArchiveFilesReadTheSameInPiecesAndTheirYearsReadBack) {
    test::replay_corpus("archive", fuzz::check_archive_import);
}

}  // namespace
}  // namespace climora
