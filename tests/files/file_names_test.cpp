/*
 * Checks how file names are formed. name_for_reading keeps a path that ends in ".ftw" or ".FTW"
 * and otherwise appends ".ftw", and gives the name without folder or extension, folders split by
 * slash or backslash; name_for_saving drops the last four characters, and "*" becomes "NEW";
 * window_caption capitalises the current file's name but not the compare file's.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(FileNames, ReadingTakesTheExactExtensionOnly) {
    struct Case {
        const char* rule;
        const char* chosen;
        const char* path;
        const char* name;
    };
    const Case cases[]{
        {"lower-case extension", "/data/Seattle.ftw", "/data/Seattle.ftw", "Seattle"},
        {"upper-case extension", "/data/SEA.FTW", "/data/SEA.FTW", "SEA"},
        {"mixed case is another extension", "/data/sea.Ftw", "/data/sea.Ftw.ftw", "sea.Ftw"},
        {"other extension", "/data/sea.txt", "/data/sea.txt.ftw", "sea.txt"},
        {"no folder", "year.ftw", "year.ftw", "year"},
        {"backslash folders", "C:\\WX\\old.ftw", "C:\\WX\\old.ftw", "old"},
    };
    for (const Case& c : cases) {
        const NamedPath named = name_for_reading(c.chosen);
        EXPECT_EQ(named.path, c.path) << c.rule;
        EXPECT_EQ(named.name, c.name) << c.rule;
    }
}

TEST(FileNames, SavingDropsTheLastFourCharacters) {
    EXPECT_EQ(name_for_saving("/home/me/Seattle.ftw"), "Seattle");
    EXPECT_EQ(name_for_saving("/home/me/new.ftw"), "new");
    EXPECT_EQ(name_for_saving("/home/me/log.txt"), "log");
    // A chosen name of "*.ftw" has no name of its own, so NEW is given instead.
    EXPECT_EQ(name_for_saving("/home/me/*.ftw"), "NEW");
}

TEST(FileNames, CaptionNamesTheFileInCapitalsAndTheCompareFileAsGiven) {
    EXPECT_EQ(window_caption("NEW", false, ""), "Climora, Current File: NEW");
    EXPECT_EQ(window_caption("new", false, ""), "Climora, Current File: NEW");
    EXPECT_EQ(window_caption("Seattle", true, "Portland"), "Climora, Current File: SEATTLE, Compare File: Portland");
}

}  // namespace
}  // namespace climora
