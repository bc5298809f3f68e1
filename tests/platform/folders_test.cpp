// Where the settings file goes.
#include "platform/folders.h"

#include <gtest/gtest.h>

namespace climora {
namespace {

TEST(SettingsPlace, BesideAWritableProgramOutsideTheSystemFolders) {
    struct Case {
        const char* program_dir;
        bool writable, beside;
    };
    // /usrdata/climora shows the system-folder test goes by whole path parts, not by text prefix:
    // /usr is refused, /usrdata is not; a folder that is not writable never holds the settings.
    const Case cases[] = {
        {"/home/ann/climora", true, true},
        {"/home/ann/climora", false, false},
        {"/opt/climora/bin", true, true},
        {"/usr/bin", true, false},  // root running the packaged program
        {"/usr/local/bin", true, false},
        {"/usr", true, false},
        {"/usrdata/climora", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings_beside_program(c.program_dir, c.writable), c.beside) << c.program_dir << " " << c.writable;
}

}  // namespace
}  // namespace climora
