// The settings reader's fuzz corpus replayed through its check on every test run.
#include "fuzz/fuzz_checks.h"
#include "tests/support/corpus_replay.h"

namespace climora {
namespace {

TEST(FuzzCorpus, SettingsFilesReadWriteAndReadBackTheSame) {
    test::replay_corpus("settings", fuzz::check_settings_file);
}

}  // namespace
}  // namespace climora
