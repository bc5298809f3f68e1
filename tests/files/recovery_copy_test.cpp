// The recovery copy: its text, the rule of what is at stake, its names and folder, the locks that keep
// two programs' copies apart, how left copies are found, and the keeper that writes them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "files/file_io.h"
#include "files/recovery_copy.h"
#include "files/recovery_keeper.h"
#include "files/year_file.h"
#include "tests/support/status_text.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

// The entries are spread from index 1 to 366 and include a note with a comma, so writing and
// reading back must keep quoting and both ends of the day range.
YearData typed_year() {
    YearData year;
    year.file_year = 2013;
    year.day_high[1] = "41";
    year.day_low[45] = "-3.5";
    year.day_prec[200] = 0.25;
    year.day_note[366] = "a note, with a comma";
    return year;
}

// An empty path stands for an unnamed year and gets the name "NEW". The fixed time and existing
// basis make each header compare equal when written and read back.
CopyHeader header_for(const std::string& path) {
    CopyHeader header;
    header.file_path = path;
    header.file_name = path.empty() ? "NEW" : "year";
    header.written_at = 1797000000;
    header.basis = {true, 9154, 1796999000123456789, 0x0123456789abcdefull};
    return header;
}

// A failed read becomes the text "(unreadable)", so tests can compare a removed copy as an
// ordinary string.
std::string read_text(const std::string& path) {
    return read_whole_file(path).value_or("(unreadable)");
}

// Errors are not checked here, because each test checks the result by reading the file back.
void write_text(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(RecoveryCopyText, ReadsBackWhatWasWrittenEvenForOddPaths) {
    for (const std::string path : {"/home/u/weather/seattle-2013.ftw", "/tmp/odd\nname%41 .ftw", ""}) {
        CopyHeader header = header_for(path);
        // An unnamed year has no file behind it, so its basis is left at the default.
        if (path.empty()) header.basis = {};
        const std::string text = recovery_copy_text(header, year_file_text(typed_year()));
        const Result<RecoveryCopy> parsed = parse_recovery_copy(text);
        ASSERT_TRUE(parsed) << path << ": " << parsed.reason();
        const RecoveryCopy& copy = *parsed;
        // The whole header must survive, including a path with a newline, a percent sign and a
        // blank.
        EXPECT_EQ(copy.header, header) << path;
        EXPECT_EQ(year_file_text(copy.year), year_file_text(typed_year())) << path;
    }
}

TEST(RecoveryCopyText, ADamagedCopyIsRefusedWhole) {
    const std::string good = recovery_copy_text(header_for("/y.ftw"), year_file_text(typed_year()));
    // The header ends at the first blank line, so adding 2 skips both newlines and lands on the
    // first byte of the year text.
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
             // The six characters "\nfile " are skipped and the next four characters of that line
             // are overwritten with letters.
             t.replace(t.find("\nfile ") + 6, 4, "abcd");
             return t;
         }()},
        {"broken escape in its path", [&] {
             std::string t = good;
             // A percent sign followed by a non-hex letter cannot be decoded, so the whole path
             // line is bad.
             t.replace(t.find("\npath ") + 6, 1, "%G");
             return t;
         }()},
        {"year not a year file", [&] {
             std::string t = good;
             // The first six bytes of the year text are overwritten, so the year no longer parses
             // as a year file.
             t.replace(year_start, 6, "junk  ");
             return t;
         }()},
    };
    // Every damaged variant must fail to parse as a whole, never as a partly recovered copy.
    for (const Case& c : cases) EXPECT_FALSE(parse_recovery_copy(c.text).ok()) << c.rule;
}

TEST(RecoveryCopyRules, ChangesAreAtStakeOnlyWhenTheYearDiffersFromItsFile) {
    const YearData typed = typed_year();
    const std::string typed_text = year_file_text(typed);
    YearData empty;
    empty.file_year = 2013;
    // With every day cleared, this unnamed year counts as having no entry, which the
    // second-to-last case relies on.
    empty.clear_days(max_day_index);
    // The size and hash match typed_text's bytes, so this basis stands for a file holding exactly
    // what was typed.
    const FileFingerprint as_typed{true, static_cast<std::int64_t>(typed_text.size()), 1, text_hash(typed_text)};
    // Both the size and the hash differ from typed_text, so this basis is a file other than the
    // typed year.
    const FileFingerprint other{true, 100, 1, 42};
    struct Case {
        const char* rule;
        bool is_saved;
        std::string path;
        // Each case holds a reference to typed or empty, which both outlive the loop.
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
    write_text(path, "two");
    EXPECT_TRUE(file_changed(then, file_fingerprint(path)));
    std::remove(path.c_str());
    // A removed file counts as changed, since its bytes can no longer be the ones the fingerprint
    // recorded.
    EXPECT_TRUE(file_changed(then, file_fingerprint(path)));
}

TEST(RecoveryCopyNames, TheFolderFollowsTheStateHomeAndEachFileHasItsOwnName) {
    EXPECT_EQ(recovery_folder("/x/state", "/home/u"), "/x/state/climora");
    // A relative state home is ignored and the home folder's .local/state is used instead, as when
    // it is unset. With neither set, the result is empty.
    EXPECT_EQ(recovery_folder("relative/state", "/home/u"), "/home/u/.local/state/climora");
    EXPECT_EQ(recovery_folder(nullptr, "/home/u"), "/home/u/.local/state/climora");
    EXPECT_EQ(recovery_folder(nullptr, nullptr), "");

    // Same short name in two folders: two names, each readable.
    const std::string a = copy_base_name("/a/seattle.ftw"), b = copy_base_name("/b/seattle.ftw");
    EXPECT_NE(a, b);
    // The name starts with the file's own short name and a dash, so a person can tell which year a
    // copy holds.
    EXPECT_EQ(a.rfind("seattle.ftw-", 0), 0u) << a;
    // Blanks, line ends and very long names make a short plain name.
    const std::string odd = copy_base_name("/w/" + std::string(300, 'x') + " \n.ftw");
    EXPECT_LT(odd.size(), 80u);
    EXPECT_EQ(odd.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_."),
              std::string::npos);
    // absolute_path resolves "." and ".." in the path text.
    EXPECT_EQ(absolute_path("/a/./b/../c.ftw"), "/a/c.ftw");
}

TEST(RecoveryCopyPrompt, SaysWhatAndWhenAndWhetherTheFileChanged) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    test::TempFolder dir;
    const std::string path = dir.file("year.ftw");
    write_text(path, "as it was");
    RecoveryCopy copy;
    copy.header = header_for(path);
    copy.header.written_at = 1797220200;  // 14 Dec 2026 03:50 UTC
    // The basis is read from the file as it is now, so the first prompt has no note that the file
    // changed.
    copy.header.basis = file_fingerprint(path);
    const std::string plain = "Unsaved changes to " + path + " from Dec 14, 2026 03:50 were recovered. Restore them?";
    EXPECT_EQ(recovery_prompt(copy, file_fingerprint(path)), plain);
    write_text(path, "changed since");
    EXPECT_EQ(recovery_prompt(copy, file_fingerprint(path)),
              plain + "\n\nThe file has changed on disk since these changes began: saving the restored changes would "
                      "replace what changed there.");
    std::remove(path.c_str());
    // When the file is gone, the prompt says so instead of saying the file changed.
    EXPECT_NE(recovery_prompt(copy, file_fingerprint(path)).find("no longer on disk"), std::string::npos);
    RecoveryCopy unnamed;
    unnamed.header = header_for("");
    unnamed.header.written_at = 1797220200;
    unnamed.year.file_year = 2027;
    // An unnamed copy is described by its year number, since it has no path.
    EXPECT_EQ(recovery_prompt(unnamed, {}),
              "Unsaved changes to a new year (2027) from Dec 14, 2026 03:50 were recovered. Restore them?");
}

TEST(RecoveryCopyFinding, OffersOnlyCopiesNoProgramHoldsUnreadableOnesFirst) {
    test::TempFolder dir;
    const std::string folder = dir.path().string();
    const std::string year = "/w/year.ftw", other = "/w/other.ftw";
    const std::string base = copy_base_name(year);
    // Writes a whole copy for the given path and writing time, so the search's newest-first order
    // can be checked.
    auto put = [&](const std::string& name, const std::string& path, std::int64_t when) {
        CopyHeader h = header_for(path);
        h.written_at = when;
        write_text(folder + "/" + name, recovery_copy_text(h, year_file_text(typed_year())));
    };
    put(slot_copy_name(base, 1), year, 100);
    put(slot_copy_name(base, 2), year, 300);
    put(slot_copy_name(base, 3), year, 200);  // held by a running program below
    // Garbage under a copy's name is still found, but it cannot be read.
    write_text(folder + "/" + slot_copy_name(base, 4), "garbage");
    put(slot_copy_name(copy_base_name(other), 1), other, 400);
    // A name that is not a copy's name is passed over and never reported.
    write_text(folder + "/notes.txt", "not a copy");
    // The result is a failure, an empty optional when another holder has the lock, or the lock
    // itself. Only the last one holds slot 3 for the rest of the test.
    Result<std::optional<CopyLock>> held = CopyLock::try_take(folder + "/" + slot_lock_name(base, 3));
    ASSERT_TRUE(held && held->has_value());
    // Another program finds the lock taken: nothing, and no failure.
    const Result<std::optional<CopyLock>> again = CopyLock::try_take(folder + "/" + slot_lock_name(base, 3));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->has_value());

    {
        // With false, only copies of this year's path are searched: slots 1, 2 and 4, since slot 3
        // is held.
        const std::vector<FoundCopy> found = find_free_copies(folder, year, false);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_EQ(found[0].slot, 4);  // unreadable: named first, never offered
        EXPECT_FALSE(found[0].content.ok());
        EXPECT_EQ(found[1].slot, 2);  // then newest first
        EXPECT_EQ(found[2].slot, 1);
        // While this search holds them, another finds none of them.
        EXPECT_TRUE(find_free_copies(folder, year, false).empty());
    }
    // The four are slots 1, 2 and 4 of this year and slot 1 of the other file.
    EXPECT_EQ(find_free_copies(folder, year, true).size(), 4u);  // every file's, but the held one
    EXPECT_EQ(find_free_copies(folder, other, false).size(), 1u);
}

TEST(RecoveryKeeper, WritesItsOwnCopyAndRemovesOnlyThat) {
    test::TempFolder dir;
    const std::string folder = dir.file("state/climora");
    const std::string year_text = year_file_text(typed_year());
    // Two keepers on one folder stand for two programs that have the same year open.
    RecoveryKeeper first(folder), second(folder);
    first.keep(header_for("/w/year.ftw"), year_text);
    // The copy is looked for only after flush.
    first.flush();
    second.keep(header_for("/w/year.ftw"), year_text + "");
    second.flush();
    const std::string mine = first.own_copy_path(), theirs = second.own_copy_path();
    ASSERT_NE(mine, "");
    EXPECT_NE(mine, theirs);  // two programs on one year: two copies
    const Result<RecoveryCopy> parsed = read_recovery_copy(mine);
    ASSERT_TRUE(parsed) << parsed.reason();
    EXPECT_EQ(year_file_text(parsed->year), year_text);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The keeper makes the missing folder and its parent itself, with access for the user only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);  // the user's data, for the user only

    // Neither program offers the other's copy while it runs.
    EXPECT_TRUE(find_free_copies(folder, "/w/year.ftw", false).empty());
    // Only the first keeper's copy goes. The second's still begins with the copy's first header
    // line.
    first.remove();
    EXPECT_EQ(read_text(mine), "(unreadable)");
    EXPECT_EQ(read_text(theirs).substr(0, 23), "Climora recovery copy 1");

    // The year took another name: its copy moves with it.
    second.keep(header_for("/w/renamed.ftw"), year_text);
    second.flush();
    EXPECT_EQ(read_text(theirs), "(unreadable)");
    EXPECT_NE(second.own_copy_path().find("renamed.ftw-"), std::string::npos);
}

TEST(RecoveryKeeper, NeverWritesOverACopyLeftBehind) {
    test::TempFolder dir;
    const std::string folder = dir.path().string();
    const std::string left = folder + "/" + slot_copy_name(copy_base_name("/w/year.ftw"), 1);
    write_text(left, "left by a program that was killed");
    RecoveryKeeper keeper(folder);
    // keep_now writes at once, so the slot taken can be checked right away.
    keeper.keep_now(header_for("/w/year.ftw"), year_file_text(typed_year()));
    // The left copy has no holder of its lock, yet the keeper takes another slot instead of
    // writing over it.
    EXPECT_EQ(read_text(left), "left by a program that was killed");
    EXPECT_NE(keeper.own_copy_path(), left);
    EXPECT_NE(keeper.own_copy_path(), "");
}

TEST(RecoveryFolder, IsMadeForTheUserOnlyOrSaysWhyNot) {
    test::TempFolder dir;
    const std::string folder = dir.file("state/climora");
    // Both state and the climora folder inside it are missing, and both are made.
    ASSERT_EQ(test::reason_of(check_recovery_folder(folder)), "");
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(test::reason_of(check_recovery_folder(folder)), "") << "a folder that exists is taken as it is";

    write_text(dir.file("blocked"), "a file where the folder should be");
    const Status under_a_file = check_recovery_folder(dir.file("blocked/climora"));
    ASSERT_FALSE(under_a_file);
    EXPECT_EQ(under_a_file.reason(),
              dir.file("blocked/climora") + " cannot be made: " + dir.file("blocked/climora") + ": Not a directory");
    EXPECT_EQ(under_a_file.error_number(), ENOTDIR) << "the errno of the mkdir that failed";
    const Status a_file = check_recovery_folder(dir.file("blocked"));
    // A file at the folder's own name is reported plainly, with no error number text.
    EXPECT_EQ(test::reason_of(a_file), dir.file("blocked") + " is a file, not a folder");
}

TEST(RecoveryKeeper, AFolderThatCannotServeIsToldOnceAndTriedAgain) {
    test::TempFolder dir;
    write_text(dir.file("blocked"), "a file where the folder should be");
    struct Case {
        const char* rule;
        std::string folder;
        std::string says;
    };
    const Case cases[] = {
        {"a file where a parent should be", dir.file("blocked/climora"),
         dir.file("blocked/climora") + " cannot be made: " + dir.file("blocked/climora") + ": Not a directory"},
        {"a file where the folder should be", dir.file("blocked"), dir.file("blocked") + " is a file, not a folder"},
    };
    for (const Case& c : cases) {
        // Each keeper is new, so each one reports its failure once.
        RecoveryKeeper keeper(c.folder);
        // Known before anything is written, so the window can tell the user at start.
        ASSERT_FALSE(keeper.status().ok()) << c.rule;
        EXPECT_EQ(keeper.status().reason(), c.says) << c.rule;
        // The message is handed out once. A later call returns nothing, even after more failed
        // keeps.
        const std::optional<std::string> message = keeper.failure_to_report();
        ASSERT_TRUE(message) << c.rule;
        EXPECT_NE(message->find("cannot be written"), std::string::npos) << *message;
        EXPECT_NE(message->find(c.says), std::string::npos) << *message;
        keeper.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
        keeper.flush();
        EXPECT_EQ(keeper.own_copy_path(), "") << c.rule;
        EXPECT_FALSE(keeper.failure_to_report()) << c.rule << ": said once a run";
    }

    // The folder becomes usable: the next keep writes the copy, and nothing more is said.
    RecoveryKeeper keeper(dir.file("blocked/climora"));
    // This call takes the one report, so the check at the end shows that success adds no new one.
    ASSERT_TRUE(keeper.failure_to_report());
    // With the file gone, the parent folder can be made on the next keep.
    std::remove(dir.file("blocked").c_str());
    keeper.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
    keeper.flush();
    EXPECT_NE(keeper.own_copy_path(), "");
    EXPECT_TRUE(keeper.status().ok());
    EXPECT_FALSE(keeper.failure_to_report());
}

TEST(RecoveryKeeper, NoFolderIsToldWhenTheUserShouldHearOfIt) {
    // An empty folder with no reason attached means copies are turned off, which is not a failure.
    RecoveryKeeper quiet("");
    EXPECT_TRUE(quiet.status().ok()) << "copies turned off on purpose";
    EXPECT_FALSE(quiet.failure_to_report());

    // The same empty folder marked with no_recovery_folder counts as a failure the user should
    // hear about.
    RecoveryKeeper homeless(recovery_folder(nullptr, nullptr), no_recovery_folder);
    EXPECT_FALSE(homeless.status().ok());
    const std::optional<std::string> message = homeless.failure_to_report();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("neither XDG_STATE_HOME nor HOME"), std::string::npos) << *message;
    homeless.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
    EXPECT_EQ(homeless.own_copy_path(), "");
}

TEST(RecoveryKeeper, AWriteThatFailsIsToldOnceWithTheCopyAndItsReason) {
    test::TempFolder dir;
    const std::string folder = dir.path().string();
    RecoveryKeeper keeper(folder);
    EXPECT_FALSE(keeper.failure_to_report()) << "a usable folder says nothing";
    {
        // The limit lasts only for this scope, so the write inside it fails with "File too large"
        // and later writes can succeed.
        const test::FileSizeLimit full(100);
        keeper.keep_now(header_for("/w/year.ftw"), year_file_text(typed_year()));
    }
    ASSERT_FALSE(keeper.status().ok());
    // The reason names the copy's path inside the folder, not only the folder.
    EXPECT_NE(keeper.status().reason().find(folder + "/"), std::string::npos) << keeper.status().reason();
    EXPECT_NE(keeper.status().reason().find("File too large"), std::string::npos) << keeper.status().reason();
    EXPECT_TRUE(keeper.failure_to_report());
    // Tried again quietly, and written as soon as it can be.
    keeper.keep(header_for("/w/year.ftw"), year_file_text(typed_year()));
    keeper.flush();
    EXPECT_TRUE(keeper.status().ok()) << keeper.status().reason();
    EXPECT_TRUE(read_recovery_copy(keeper.own_copy_path()).ok());
    EXPECT_FALSE(keeper.failure_to_report());
}

// What a name in the state folder may be made to hold instead of a file of the program's.
enum class Planted { link_to_victim, dangling_link, pipe, folder };

// An ASSERT failing here returns only from plant, not from the test, which goes on and then fails
// its own checks.
void plant(Planted what, const std::string& name, const std::string& victim) {
    switch (what) {
        case Planted::link_to_victim: ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0); break;
        // The target is the victim's name with ".gone" added, which nothing creates, so the link
        // dangles.
        case Planted::dangling_link: ASSERT_EQ(::symlink((victim + ".gone").c_str(), name.c_str()), 0); break;
        case Planted::pipe: ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); break;
        case Planted::folder: ASSERT_EQ(::mkdir(name.c_str(), 0700), 0); break;
    }
}

TEST(RecoveryKeeper, ACopyReplacedByALinkIsReplacedNeverWrittenThrough) {
    test::TempFolder dir;
    const std::string folder = dir.file("state"), victim = dir.file("victim.txt");
    write_text(victim, "another file of the user's");
    RecoveryKeeper keeper(folder);
    keeper.keep_now(header_for("/w/year.ftw"), year_file_text(typed_year()));
    const std::string copy = keeper.own_copy_path();
    ASSERT_NE(copy, "");
    for (const Planted what : {Planted::link_to_victim, Planted::dangling_link}) {
        // The copy is removed before each plant, because symlink fails on a name that already
        // exists.
        std::remove(copy.c_str());
        plant(what, copy, victim);
        YearData changed = typed_year();
        changed.day_note[2] = "typed after the link was put there";
        keeper.keep_now(header_for("/w/year.ftw"), year_file_text(changed));
        EXPECT_EQ(read_text(victim), "another file of the user's");
        struct stat st {};
        ASSERT_EQ(::lstat(copy.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the copy's name holds the copy again";
        // The copy is made anew as a regular file with owner-only access, not the link's target
        // and not a file opened through the link.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        const Result<RecoveryCopy> read = read_recovery_copy(copy);
        ASSERT_TRUE(read) << read.reason();
        EXPECT_EQ(read->year.day_note[2], "typed after the link was put there");
    }
    // Removing the copy removes a link put in its place, never the file it points to.
    std::remove(copy.c_str());
    plant(Planted::link_to_victim, copy, victim);
    // Removing unlinks the name itself, so the victim behind the link stays.
    keeper.remove();
    EXPECT_EQ(read_text(victim), "another file of the user's");
}

TEST(RecoveryKeeper, ASlotWhoseNamesHoldSomethingElseIsPassedOver) {
    test::TempFolder dir;
    const std::string folder = dir.path().string(), victim = dir.file("victim.txt");
    write_text(victim, "another file of the user's");
    const std::string base = copy_base_name("/w/year.ftw");
    // Slots 1 and 2 are blocked by their lock names, and slots 3 and 4 by their copy names. Slot 5
    // is the first with both names clear.
    plant(Planted::link_to_victim, folder + "/" + slot_lock_name(base, 1), victim);
    plant(Planted::pipe, folder + "/" + slot_lock_name(base, 2), victim);
    plant(Planted::dangling_link, folder + "/" + slot_copy_name(base, 3), victim);
    plant(Planted::folder, folder + "/" + slot_copy_name(base, 4), victim);
    RecoveryKeeper keeper(folder);
    keeper.keep_now(header_for("/w/year.ftw"), year_file_text(typed_year()));
    EXPECT_EQ(keeper.own_copy_path(), folder + "/" + slot_copy_name(base, 5));
    EXPECT_EQ(read_text(victim), "another file of the user's");
    keeper.remove();
    struct stat st {};
    // Slot 3 was never the keeper's, so its dangling link stays after remove.
    EXPECT_EQ(::lstat((folder + "/" + slot_copy_name(base, 3)).c_str(), &st), 0) << "not the keeper's to remove";
}

TEST(RecoveryCopyFinding, EveryCopyThatCannotBeUsedIsReportedWithItsReason) {
    test::TempFolder dir;
    const std::string folder = dir.file("state"), victim = dir.file("victim.ftw");
    // The folder is made first, since the plants below need it to exist.
    ASSERT_TRUE(check_recovery_folder(folder));
    // A whole copy elsewhere, which a link in the folder points to: it must not be offered or read.
    write_text(victim, recovery_copy_text(header_for("/w/year.ftw"), year_file_text(typed_year())));
    const std::string base = copy_base_name("/w/year.ftw");
    auto copy_at = [&](int slot) { return folder + "/" + slot_copy_name(base, slot); };
    plant(Planted::link_to_victim, copy_at(1), victim);
    plant(Planted::pipe, copy_at(2), victim);
    plant(Planted::folder, copy_at(3), victim);
    {
        std::ofstream large(copy_at(4), std::ios::binary);
        // Seeking past 16 MiB and writing one byte makes a sparse file just larger than the limit
        // without filling the disk.
        large.seekp(16 * 1024 * 1024);
        large << "x";
    }
    // Slot 5 holds a whole, valid copy, but its lock name is a link, so it is reported and never
    // offered.
    write_text(copy_at(5), recovery_copy_text(header_for("/w/year.ftw"), year_file_text(typed_year())));
    plant(Planted::link_to_victim, folder + "/" + slot_lock_name(base, 5), victim);
    write_text(copy_at(6), "garbage");

    // A failed read once left errno as it found it: a stale "no such file" hid the copy without a word.
    errno = ENOENT;
    // The search must give every slot its own reason, whatever errno held before it ran.
    const std::vector<FoundCopy> found = find_free_copies(folder, "/w/year.ftw", false);
    const std::string link = "it is a symbolic link, which is never followed in the state folder";
    const std::string reasons[] = {
        link,
        "it is a pipe",
        "it is a folder",
        "it is larger than 16 MiB, far larger than a recovery copy (about 10 KB)",
        "its lock file " + folder + "/" + slot_lock_name(base, 5) + " is a symbolic link, which is never followed in "
                                                                      "the state folder",
        "it is not a recovery copy of this program",
    };
    // Each of the six slots is reported, and none of them has content that can be offered.
    ASSERT_EQ(found.size(), std::size(reasons));
    for (std::size_t i = 0; i < found.size(); ++i) {
        // None of these copies could be read for a writing time, so they appear in slot order 1 to
        // 6.
        EXPECT_EQ(found[i].copy_path, copy_at(static_cast<int>(i) + 1));
        ASSERT_FALSE(found[i].content.ok()) << found[i].copy_path;
        EXPECT_EQ(found[i].content.reason(), reasons[i]) << found[i].copy_path;
    }
    EXPECT_EQ(unreadable_copy_message(found[2].copy_path, found[2].content.reason()),
              "The recovery copy " + copy_at(3) + " cannot be read: it is a folder.\n\nIt is kept as it is and not "
                                                  "used; delete it when you no longer need it.");
    // The victim still begins with the copy's header, so the link at slot 1 was never written
    // through.
    EXPECT_EQ(read_text(victim).substr(0, 23), "Climora recovery copy 1") << "never written through";
}

}  // namespace
}  // namespace climora
