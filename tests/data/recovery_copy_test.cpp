// The recovery copy: its text, the rule of what is at stake, its names and folder, the locks that keep
// two programs' copies apart, how left copies are found, and the keeper that writes them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "data/file_io.h"
#include "data/recovery_copy.h"
#include "data/recovery_keeper.h"
#include "data/year_file.h"
#include "tests/support/status_text.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

// One entry of each kind, on the first and the last day index, with a comma inside a note, so the
// round trips below carry each field and a comma within a text.
YearData typed_year() {
    YearData year;
    year.file_year = 2013;
    year.day_high[1] = "41";
    year.day_low[45] = "-3.5";
    year.day_prec[200] = 0.25;
    year.day_note[366] = "a note, with a comma";
    return year;
}

// An empty path stands for an unnamed year and gets the file name NEW, which the prompt test
// expects. The fixed time and basis let two headers compare equal after a round trip.
CopyHeader header_for(const std::string& path) {
    CopyHeader header;
    header.file_path = path;
    header.file_name = path.empty() ? "NEW" : "year";
    header.written_at = 1797000000;
    header.basis = {true, 9154, 1796999000123456789, 0x0123456789abcdefull};
    return header;
}

// Gives (unreadable) when the file cannot be read, so a removed copy can be checked by its text.
std::string read_text(const std::string& path) {
    return read_whole_file(path).value_or("(unreadable)");
}

// Binary mode writes the bytes unchanged, with no line-end translation.
void write_text(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(RecoveryCopyText, ReadsBackWhatWasWrittenEvenForOddPaths) {
    // A line end, a percent sign and a blank in a path must survive the header, as must an empty
    // path.
    for (const std::string path : {"/home/u/weather/seattle-2013.ftw", "/tmp/odd\nname%41 .ftw", ""}) {
        CopyHeader header = header_for(path);
        // An unnamed year has no file to take a fingerprint of, so its basis is cleared.
        if (path.empty()) header.basis = {};
        const std::string text = recovery_copy_text(header, year_file_text(typed_year()));
        const auto parsed = parse_recovery_copy(text);
        ASSERT_TRUE(std::holds_alternative<RecoveryCopy>(parsed)) << path << ": " << std::get<std::string>(parsed);
        const RecoveryCopy& copy = std::get<RecoveryCopy>(parsed);
        // The whole header must compare equal, and the year must write back to the same text it
        // came from.
        EXPECT_EQ(copy.header, header) << path;
        EXPECT_EQ(year_file_text(copy.year), year_file_text(typed_year())) << path;
    }
}

TEST(RecoveryCopyText, ADamagedCopyIsRefusedWhole) {
    const std::string good = recovery_copy_text(header_for("/y.ftw"), year_file_text(typed_year()));
    // The year text starts after the first blank line, which ends the header.
    const std::size_t year_start = good.find("\n\n") + 2;
    struct Case {
        const char* rule;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"another program's file", "Some other file 1\n" + good.substr(good.find('\n') + 1)},
        {"cut in its year", good.substr(0, good.size() - 10)},
        {"cut in its header", good.substr(0, year_start - 20)},
        {"bytes after its year", good + "\"\",\"\",0,\"\"\r\n"},
        {"fingerprint not numbers", [&] {
             std::string t = good;
             t.replace(t.find("\nfile ") + 6, 4, "abcd");
             return t;
         }()},
        {"broken escape in its path", [&] {
             std::string t = good;
             t.replace(t.find("\npath ") + 6, 1, "%G");
             return t;
         }()},
        {"year not a year file", [&] {
             std::string t = good;
             t.replace(year_start, 6, "junk  ");
             return t;
         }()},
    };
    // Damage anywhere, in the header, in the year or after it, must make the whole copy a reason
    // text and not a partial copy.
    for (const Case& c : cases)
        EXPECT_TRUE(std::holds_alternative<std::string>(parse_recovery_copy(c.text))) << c.rule;
}

// Changes are at stake only for an unsaved year whose text differs from what its basis describes,
// or whose basis is empty. An unnamed year counts once it holds an entry.
TEST(RecoveryCopyRules, ChangesAreAtStakeOnlyWhenTheYearDiffersFromItsFile) {
    const YearData typed = typed_year();
    const std::string typed_text = year_file_text(typed);
    YearData empty;
    empty.file_year = 2013;
    // Clears every day up to max_day_index, so this year has no entry at all.
    empty.clear_days(max_day_index);
    // Built from the typed text's own size and hash, so it describes exactly that text. other
    // describes a size and hash that no year here has.
    const FileFingerprint as_typed{true, static_cast<std::int64_t>(typed_text.size()), 1, text_hash(typed_text)};
    const FileFingerprint other{true, 100, 1, 42};
    struct Case {
        const char* rule;
        bool is_saved;
        std::string path;
        // Held by reference: each case refers to typed or empty, which outlive the loop.
        const YearData& year;
        FileFingerprint basis;
        bool expected;
    };
    const Case cases[] = {
        {"saved", true, "/y.ftw", typed, other, false},
        {"unsaved, other than its file", false, "/y.ftw", typed, other, true},
        {"unsaved, byte for byte its file (edit screen entered and left)", false, "/y.ftw", typed, as_typed, false},
        {"unsaved, its file unreadable when the changes began", false, "/y.ftw", typed, {}, true},
        {"unnamed new year without an entry", false, "", empty, {}, false},
        {"unnamed new year with an entry", false, "", typed, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(changes_at_stake(c.is_saved, c.path, c.year, year_file_text(c.year), c.basis), c.expected) << c.rule;
}

TEST(RecoveryCopyRules, AFileHasChangedWhenItsBytesDifferOrItIsGone) {
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    write_text(path, "one");
    const FileFingerprint then = file_fingerprint(path);
    ASSERT_TRUE(then.exists);
    EXPECT_FALSE(file_changed(then, file_fingerprint(path)));
    // Touched, same bytes: not a change.
    const timespec times[2] = {{0, UTIME_NOW}, {12345, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    EXPECT_FALSE(file_changed(then, file_fingerprint(path)));
    // Same length, other bytes: three characters either way, so the size alone would not show this
    // change.
    write_text(path, "two");
    EXPECT_TRUE(file_changed(then, file_fingerprint(path)));
    std::remove(path.c_str());
    // A file gone since its fingerprint was taken counts as changed.
    EXPECT_TRUE(file_changed(then, file_fingerprint(path)));
}

TEST(RecoveryCopyNames, TheFolderFollowsTheStateHomeAndEachFileHasItsOwnName) {
    EXPECT_EQ(recovery_folder("/x/state", "/home/u"), "/x/state/climora");
    // A relative state home is passed over for the home folder's .local/state.
    EXPECT_EQ(recovery_folder("relative/state", "/home/u"), "/home/u/.local/state/climora");
    EXPECT_EQ(recovery_folder(nullptr, "/home/u"), "/home/u/.local/state/climora");
    // With neither a state home nor a home folder, there is no folder, and the result is empty
    // text.
    EXPECT_EQ(recovery_folder(nullptr, nullptr), "");

    // Same short name in two folders: two names, each readable.
    const std::string a = copy_base_name("/a/seattle.ftw"), b = copy_base_name("/b/seattle.ftw");
    EXPECT_NE(a, b);
    // Both names start with the short name and a dash, so what follows the dash must tell the two
    // folders apart.
    EXPECT_EQ(a.rfind("seattle.ftw-", 0), 0u) << a;
    // Blanks, line ends and very long names make a short plain name.
    const std::string odd = copy_base_name("/w/" + std::string(300, 'x') + " \n.ftw");
    EXPECT_LT(odd.size(), 80u);
    // Only letters, digits, dash, underscore and dot remain.
    EXPECT_EQ(odd.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."),
              std::string::npos);
    // absolute_path removes . and .. parts: /a/./b/../c.ftw becomes /a/c.ftw.
    EXPECT_EQ(absolute_path("/a/./b/../c.ftw"), "/a/c.ftw");
}

TEST(RecoveryCopyPrompt, SaysWhatAndWhenAndWhetherTheFileChanged) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // TZ is set to UTC above, so the time in the prompt does not depend on the machine's zone.
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    write_text(path, "as it was");
    RecoveryCopy copy;
    copy.header = header_for(path);
    copy.header.written_at = 1797220200;  // 14 Dec 2026 03:50 UTC
    // The basis is the file as it is now, so the first prompt warns of no change.
    copy.header.basis = file_fingerprint(path);
    const std::string plain = "Unsaved changes to " + path + " from Dec 14, 2026 03:50 were recovered. Restore them?";
    EXPECT_EQ(recovery_prompt(copy, file_fingerprint(path)), plain);
    // Once the file's bytes differ from the basis, a warning paragraph follows after a blank line.
    write_text(path, "changed since");
    EXPECT_EQ(recovery_prompt(copy, file_fingerprint(path)),
              plain + "\n\nThe file has changed on disk since these changes began: saving the restored changes would "
                      "replace what changed there.");
    std::remove(path.c_str());
    EXPECT_NE(recovery_prompt(copy, file_fingerprint(path)).find("no longer on disk"), std::string::npos);
    RecoveryCopy unnamed;
    unnamed.header = header_for("");
    unnamed.header.written_at = 1797220200;
    // An unnamed copy is called by its file name NEW and, with an empty fingerprint given, gets no
    // warning here.
    EXPECT_EQ(recovery_prompt(unnamed, {}), "Unsaved changes to NEW from Dec 14, 2026 03:50 were recovered. Restore them?");
}

// find_free_copies lists one file's slot copies that no other program has locked: unreadable ones
// first, the rest newest written first. It holds each copy it returns, so a second search finds
// none of them.
TEST(RecoveryCopyFinding, OffersOnlyCopiesNoProgramHoldsUnreadableOnesFirst) {
    test::TempFolder dir;
    const std::string folder = dir.path().string();
    const std::string year = "/w/year.ftw", other = "/w/other.ftw";
    const std::string base = copy_base_name(year);
    // Writes a valid copy of typed_year under the given slot name, for path, with the given write
    // time.
    auto put = [&](const std::string& name, const std::string& path, std::int64_t when) {
        CopyHeader h = header_for(path);
        h.written_at = when;
        write_text(folder + "/" + name, recovery_copy_text(h, year_file_text(typed_year())));
    };
    put(slot_copy_name(base, 1), year, 100);
    put(slot_copy_name(base, 2), year, 300);
    put(slot_copy_name(base, 3), year, 200);  // held by a running program below
    // Slot 4 holds text that is no copy, so it is listed with a reason as its content.
    write_text(folder + "/" + slot_copy_name(base, 4), "garbage");
    put(slot_copy_name(copy_base_name(other), 1), other, 400);
    // A file with no slot copy's name is not listed at all.
    write_text(folder + "/notes.txt", "not a copy");
    // Taking slot 3's lock plays the part of a running program, so its copy is left out.
    std::optional<CopyLock> held = CopyLock::try_take(folder + "/" + slot_lock_name(base, 3));
    ASSERT_TRUE(held);

    {
        const std::vector<FoundCopy> found = find_free_copies(folder, year, false);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_EQ(found[0].slot, 4);  // unreadable: named first, never offered
        EXPECT_TRUE(std::holds_alternative<std::string>(found[0].content));
        EXPECT_EQ(found[1].slot, 2);  // then newest first
        EXPECT_EQ(found[2].slot, 1);
        // While this search holds them, another finds none of them.
        EXPECT_TRUE(find_free_copies(folder, year, false).empty());
    }
    // All files: the year's slots 1, 2 and 4 and the other file's slot 1 make four, while slot 3
    // stays held.
    EXPECT_EQ(find_free_copies(folder, year, true).size(), 4u);  // every file's, but the held one
    EXPECT_EQ(find_free_copies(folder, other, false).size(), 1u);
}

// Two keepers on one folder stand for two programs keeping the same year.
TEST(RecoveryKeeper, WritesItsOwnCopyAndRemovesOnlyThat) {
    test::TempFolder dir;
    const std::string folder = dir.file("state/climora");
    const std::string year_text = year_file_text(typed_year());
    RecoveryKeeper first(folder), second(folder);
    first.keep(header_for("/w/year.ftw"), year_text);
    first.flush();
    second.keep(header_for("/w/year.ftw"), year_text + "");
    second.flush();
    const std::string mine = first.own_copy_path(), theirs = second.own_copy_path();
    ASSERT_NE(mine, "");
    EXPECT_NE(mine, theirs);  // two programs on one year: two copies
    const auto parsed = parse_recovery_copy(read_text(mine));
    ASSERT_TRUE(std::holds_alternative<RecoveryCopy>(parsed));
    EXPECT_EQ(year_file_text(std::get<RecoveryCopy>(parsed).year), year_text);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // the user's data, for the user only

    // Neither program offers the other's copy while it runs.
    EXPECT_TRUE(find_free_copies(folder, "/w/year.ftw", false).empty());
    // remove deletes only the first keeper's copy; the second's still starts with a copy's opening
    // line.
    first.remove();
    EXPECT_EQ(read_text(mine), "(unreadable)");
    // The first 23 characters are the copy's opening words, which show the other copy is still
    // there.
    EXPECT_EQ(read_text(theirs).substr(0, 23), "Climora recovery copy 1");

    // The year took another name: its copy moves with it.
    second.keep(header_for("/w/renamed.ftw"), year_text);
    second.flush();
    // The copy under the old name is gone, not left beside the new one.
    EXPECT_EQ(read_text(theirs), "(unreadable)");
    EXPECT_NE(second.own_copy_path().find("renamed.ftw-"), std::string::npos);
}

// A slot file already there, even one that is no valid copy, is left as it is, and the keeper
// takes another name.
TEST(RecoveryKeeper, NeverWritesOverACopyLeftBehind) {
    test::TempFolder dir;
    const std::string folder = dir.path().string();
    const std::string left = folder + "/" + slot_copy_name(copy_base_name("/w/year.ftw"), 1);
    write_text(left, "left by a program that was killed");
    RecoveryKeeper keeper(folder);
    // keep_now is followed by no flush, yet the keeper already has its own copy path.
    keeper.keep_now(header_for("/w/year.ftw"), year_file_text(typed_year()));
    EXPECT_EQ(read_text(left), "left by a program that was killed");
    EXPECT_NE(keeper.own_copy_path(), left);
    EXPECT_NE(keeper.own_copy_path(), "");
}

// make_recovery_folder makes the missing state and climora folders with mode 0700 and accepts a
// folder that exists. When a file is in the way, it reports the path with the system's message.
TEST(RecoveryFolder, IsMadeForTheUserOnlyOrSaysWhyNot) {
    test::TempFolder dir;
    const std::string folder = dir.file("state/climora");
    ASSERT_EQ(test::reason_of(make_recovery_folder(folder)), "");
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(test::reason_of(make_recovery_folder(folder)), "") << "a folder that exists is taken as it is";

    write_text(dir.file("blocked"), "a file where the folder should be");
    const Status under_a_file = make_recovery_folder(dir.file("blocked/climora"));
    ASSERT_FALSE(under_a_file);
    EXPECT_EQ(under_a_file.reason(), dir.file("blocked/climora") + ": Not a directory");
    // error_number keeps the system's error value, so a caller can tell the case apart without
    // reading the text.
    EXPECT_EQ(under_a_file.error_number(), ENOTDIR);
    // A plain file at the folder's own path is refused with the same message.
    const Status a_file = make_recovery_folder(dir.file("blocked"));
    EXPECT_EQ(test::reason_of(a_file), dir.file("blocked") + ": Not a directory");
}

// A keeper whose folder cannot be made has no copy path after flush. Once the blocking file is
// removed, the next keep and flush make the folder and write the copy.
TEST(RecoveryKeeper, AFolderItCannotMakeWritesNothingAndTriesAgain) {
    test::TempFolder dir;
    write_text(dir.file("blocked"), "a file where the folder should be");
    RecoveryKeeper keeper(dir.file("blocked/climora"));
    keeper.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
    keeper.flush();
    EXPECT_EQ(keeper.own_copy_path(), "");
    std::remove(dir.file("blocked").c_str());
    keeper.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
    keeper.flush();
    EXPECT_NE(keeper.own_copy_path(), "");
}

}  // namespace
}  // namespace climora
