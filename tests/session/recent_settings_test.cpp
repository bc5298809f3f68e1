/*
 * Checks the list of four recent files and the settings file that stores it with the display
 * period. Adding puts a path on top in its canonical form and drops the oldest beyond four, and a
 * list read back from settings is resolved and closed up the same way. The settings text is one
 * quoted line per slot and a period line, each ended by CR LF; reading keeps every well-formed
 * entry, reports whether the whole file was read, and gives period 1 when it was not.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "session/recent_files.h"
#include "session/settings_file.h"
#include "tests/support/temp_folder.h"

namespace climora {
namespace {

using List = std::array<std::string, 4>;

TEST(RecentFiles, AddMovesToTopAndDropsTheOldest) {
    // One add on a list given as its four slots and its count, with the slots and the count
    // expected after it.
    struct Case {
        const char* rule;
        List before;
        int count;
        const char* path;
        List after;
        int count_after;
    };
    const Case cases[]{
        {"first entry", {}, 0, "/a.ftw", {"/a.ftw", "", "", ""}, 1},
        {"new path goes on top", {"/a", "/b", "", ""}, 2, "/c", {"/c", "/a", "/b", ""}, 3},
        {"fifth path drops the oldest", {"/a", "/b", "/c", "/d"}, 4, "/e", {"/e", "/a", "/b", "/c"}, 4},
        {"listed path moves to the top", {"/a", "/b", "/c", "/d"}, 4, "/c", {"/c", "/a", "/b", "/d"}, 4},
        {"top path again changes nothing", {"/a", "/b", "", ""}, 2, "/a", {"/a", "/b", "", ""}, 2},
        {"paths differing in case are two files", {"/A.ftw", "", "", ""}, 1, "/a.ftw", {"/a.ftw", "/A.ftw", "", ""}, 2},
    };
    for (const Case& c : cases) {
        RecentFiles recent{c.before, c.count};
        recent.add(c.path);
        EXPECT_EQ(recent.entries, c.after) << c.rule;
        EXPECT_EQ(recent.count, c.count_after) << c.rule;
    }
}

// A file is listed by one absolute path, however it was named: relative to the folder the program was
// started in, through "." and "..", or through a link.
TEST(RecentFiles, AFileIsListedOnceByItsCanonicalPath) {
    test::TempFolder folder;
    const std::string file = folder.file("s13.ftw");
    // An empty file, so that its canonical path can be resolved; the link made next points at it.
    std::ofstream(file) << "";
    std::filesystem::create_symlink(file, folder.file("link.ftw"));
    const std::filesystem::path started = std::filesystem::current_path();
    // The relative names in the adds below resolve against the temporary folder.
    std::filesystem::current_path(folder.path());
    RecentFiles recent;
    for (const char* named : {"s13.ftw", "./s13.ftw", "link.ftw"}) recent.add(named);
    recent.add(folder.file("sub/../s13.ftw"));
    // The stored list names the one file twice, once relatively and once absolutely, then a file
    // that does not exist and an empty slot; the duplicate and the empty slot go.
    const RecentFiles stored = RecentFiles::from_settings({"s13.ftw", file, "gone.ftw", ""});
    // Restored before any check, so the rest of the run keeps the folder it was started in.
    std::filesystem::current_path(started);
    EXPECT_EQ(recent.count, 1);
    EXPECT_EQ(recent.entries[0], std::filesystem::canonical(file).string());
    EXPECT_EQ(stored.count, 2) << "the same file twice in an older list is one entry";
    EXPECT_EQ(stored.entries[0], std::filesystem::canonical(file).string());
    // A path with no file behind it is still kept, made absolute against the canonical folder.
    EXPECT_EQ(stored.entries[1], (std::filesystem::canonical(folder.path()) / "gone.ftw").string());

    // The new path goes on top, so removing slot 0 takes it away again and the list closes up
    // behind the one real file.
    recent.add("/x/a.ftw");
    recent.remove(0);
    EXPECT_EQ(recent.count, 1);
    EXPECT_EQ(recent.entries[0], std::filesystem::canonical(file).string());
    EXPECT_EQ(recent.entries[1], "");
}

TEST(RecentFiles, MenuCaptionHasTheDigitAsAccessKey) {
    // The access key is the slot number counted from 1, and an ampersand in the path is doubled so
    // that it shows instead of marking a key.
    EXPECT_EQ(recent_caption(0, "/home/me/sea.ftw"), "&1 /home/me/sea.ftw");
    EXPECT_EQ(recent_caption(3, "/home/R&D/x.ftw"), "&4 /home/R&&D/x.ftw");
}

TEST(SettingsFile, ExactBytes) {
    // Four quoted slots, the empty ones as two quotes, then the period's number, here 2 for
    // quarter, every line ended by CR LF.
    EXPECT_EQ(settings_text({"/a.ftw", "/b.ftw", "", ""}, DisplayPeriod::quarter), "\"/a.ftw\"\r\n\"/b.ftw\"\r\n\"\"\r\n\"\"\r\n2\r\n");
}

TEST(SettingsFile, PathWithADoubleQuoteIsLeftOutAndTheListClosesUp) {
    // A path holding a double quote cannot be written between quotes, so its slot is written
    // empty; week is period 0.
    const std::string text = settings_text({"/a.ftw", "/2\" rain.ftw", "/c.ftw", ""}, DisplayPeriod::week);
    EXPECT_EQ(text, "\"/a.ftw\"\r\n\"\"\r\n\"/c.ftw\"\r\n\"\"\r\n0\r\n");
    const Settings read = parse_settings(text);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.display_period, DisplayPeriod::week);
    // Read back, the empty slot closes up, leaving the two files in the first two slots.
    const RecentFiles recent = RecentFiles::from_settings(read.recent_files);
    EXPECT_EQ(recent.entries, (List{"/a.ftw", "/c.ftw", "", ""}));
    EXPECT_EQ(recent.count, 2);
}

TEST(SettingsFile, ReadingKeepsWhatWasReadAndFallsBackToMonth) {
    struct Case {
        const char* rule;
        std::string text;
        List recent;
        int period;
        bool complete;
    };
    // Entries the program never wrote: a path is at most PATH_MAX - 1 bytes and holds no control character.
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'x');
    // A complete file whose second slot holds the given text, so each case checks only that one
    // entry.
    auto file_of = [](const std::string& second_entry) {
        return "\"/a\"\r\n\"" + second_entry + "\"\r\n\"/c\"\r\n\"\"\r\n2\r\n";
    };
    // A rejected entry reads as empty while the file still counts as complete; a short file, an
    // empty one or a period outside 0 to 3 is incomplete and gives period 1. A byte-order mark
    // before the first quote is skipped, and quotes inside a line's outer pair belong to the path.
    const Case cases[]{
        {"full file", "\"/a\"\r\n\"/b\"\r\n\"\"\r\n\"\"\r\n3\r\n", {"/a", "/b", "", ""}, 3, true},
        {"ends after two entries", "\"/a\"\r\n\"/b\"\r\n", {"/a", "/b", "", ""}, 1, false},
        {"period outside 0-3", "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n7\r\n", {"", "", "", ""}, 1, false},
        {"period missing", "\"/a\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n", {"/a", "", "", ""}, 1, false},
        {"empty file", "", {"", "", "", ""}, 1, false},
        {"byte-order mark first", "\xEF\xBB\xBF\"/a\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n2\r\n", {"/a", "", "", ""}, 2, true},
        {"quote inside a path", "\"/say \"hi\".ftw\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n0\r\n", {"/say \"hi\".ftw", "", "", ""}, 0, true},
        {"random bytes are no path", file_of(std::string("\x89PNG\x1a\x00\x01", 7)), {"/a", "", "/c", ""}, 2, true},
        {"a tab is no part of a path", file_of("/tmp/a\tb.ftw"), {"/a", "", "/c", ""}, 2, true},
        {"delete is no part of a path", file_of("/tmp/a\x7f.ftw"), {"/a", "", "/c", ""}, 2, true},
        {"a path as long as the system's limit", file_of(longest + "x"), {"/a", "", "/c", ""}, 2, true},
        {"the longest path is kept", file_of(longest), {"/a", longest, "/c", ""}, 2, true},
        {"a UTF-8 name is a path", file_of("/home/caf\xc3\xa9.ftw"), {"/a", "/home/caf\xc3\xa9.ftw", "/c", ""}, 2, true},
    };
    for (const Case& c : cases) {
        const Settings s = parse_settings(c.text);
        EXPECT_EQ(s.recent_files, c.recent) << c.rule;
        EXPECT_EQ(static_cast<int>(s.display_period), c.period) << c.rule;
        EXPECT_EQ(s.complete, c.complete) << c.rule;
    }
}

}  // namespace
}  // namespace climora
