// The double-click time of KDE Plasma and LXQt read from their settings files: the user's file
// over the system's, files and keys missing, values that are not a time, and where the XDG base
// directories put the files.
#include "case_name.h"
#include "desktop/settings/config_file_double_click.h"
#include "desktop/settings/config_files.h"
#include "desktop/settings/ini_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Text = std::optional<std::string>;
// A file that does not exist, as opposed to "", a file that exists but is empty. In the table
// below both let the next file answer.
const Text kMissing = std::nullopt;

// One set of settings files, in falling order of precedence, and the time they should give
// together. The expected value is empty both when no file has the key in its group and when the
// value that counts is malformed.
struct Case {
    const char* name;
    std::vector<Text> files;  // the user's first
    std::optional<int> expected;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Case. A failure then shows the case's name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KdeGlobals : public ::testing::TestWithParam<Case> {};

TEST_P(KdeGlobals, GiveTheDoubleClickTime)
{
    EXPECT_EQ(doubleClickTimeIn(GetParam().files, kKdeDoubleClick), GetParam().expected);
}

// A file without the key and a file with a bad value behave differently. With no
// DoubleClickInterval under [KDE] the search goes on to the next file, so the 200 under [General]
// is passed over and the system's 900 is the result. With "fast" under [KDE] the search ends there
// with no value, although the system's file holds 900. Within one file the last entry counts (300
// then 600 gives 600), and a second [KDE] group adds to the first and does not clear it.
INSTANTIATE_TEST_SUITE_P(
    Files, KdeGlobals,
    ::testing::Values(
        Case{"user's file only", {"[KDE]\nDoubleClickInterval=1500\n", kMissing}, 1500},
        Case{"system's file only", {kMissing, "[KDE]\nDoubleClickInterval=900\n"}, 900},
        Case{"no file", {kMissing, kMissing}, std::nullopt},
        Case{"user over system",
             {"[KDE]\nDoubleClickInterval=1500\n", "[KDE]\nDoubleClickInterval=900\n"}, 1500},
        Case{"system where the user's file lacks the key",
             {"[KDE]\nSingleClick=false\n[General]\nDoubleClickInterval=200\n",
              "[KDE]\nDoubleClickInterval=900\n"},
             900},
        Case{"later system folders under earlier ones",
             {kMissing, "[KDE]\nDoubleClickInterval=700\n", "[KDE]\nDoubleClickInterval=900\n"},
             700},
        Case{"a malformed value of the user's gives none, as KDE reads it",
             {"[KDE]\nDoubleClickInterval=fast\n", "[KDE]\nDoubleClickInterval=900\n"},
             std::nullopt},
        Case{"the key in another group", {"[General]\nDoubleClickInterval=1500\n"}, std::nullopt},
        Case{"the key before any group", {"DoubleClickInterval=1500\n[KDE]\n"}, std::nullopt},
        Case{"spaces, CR LF, comments and KDE's flags",
             {"# settings\r\n[KDE][$i]\r\n  DoubleClickInterval[$i] = 1200 \r\n; end\r\n"}, 1200},
        Case{"the last of two", {"[KDE]\nDoubleClickInterval=300\nDoubleClickInterval=600\n"},
             600},
        Case{"a group of the same name twice",
             {"[KDE]\nDoubleClickInterval=300\n[Icons]\nTheme=breeze\n[KDE]\nSingleClick=true\n"},
             300},
        Case{"no line end at the end", {"[KDE]\nDoubleClickInterval=1500"}, 1500},
        Case{"a group line never closed", {"[KDE\nDoubleClickInterval=1500\n"}, std::nullopt},
        Case{"a key of which ours is a prefix", {"[KDE]\nDoubleClickIntervalMax=1500\n"},
             std::nullopt},
        Case{"an empty file", {"", "[KDE]\nDoubleClickInterval=900\n"}, 900}),
    CaseName{});

struct ValueCase {
    const char* name;
    const char* value;
    std::optional<int> expected;
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.name; }

class Milliseconds : public ::testing::TestWithParam<ValueCase> {};

// The whole text has to be the number: "400ms" and "400.5" give nothing, not 400. Zero is refused
// along with negative values.
TEST_P(Milliseconds, AreWholePositiveNumbers)
{
    EXPECT_EQ(positiveMilliseconds(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, Milliseconds,
                         ::testing::Values(ValueCase{"a number", "400", 400},
                                           ValueCase{"empty", "", std::nullopt},
                                           ValueCase{"zero", "0", std::nullopt},
                                           ValueCase{"negative", "-400", std::nullopt},
                                           ValueCase{"a fraction", "400.5", std::nullopt},
                                           ValueCase{"trailing letters", "400ms", std::nullopt},
                                           ValueCase{"too large for an int", "99999999999",
                                                     std::nullopt}),
                         CaseName{});

TEST(LxqtConf, GivesTheDoubleClickTimeOfItsQtGroup)
{
    // The user's 1100 has to win over the system's 400, and it stands in the file's second group,
    // after a blank line.
    const std::vector<Text> files{"[General]\ntheme=frost\n\n[Qt]\ndoubleClickInterval=1100\n",
                                  "[Qt]\ndoubleClickInterval=400\n"};
    EXPECT_EQ(doubleClickTimeIn(files, kLxqtDoubleClick), 1100);
    // Its key is spelt as Qt's settings spell it, not as KDE's.
    EXPECT_EQ(doubleClickTimeIn(std::vector<Text>{"[Qt]\nDoubleClickInterval=1100\n"},
                                kLxqtDoubleClick),
              std::nullopt);
}

TEST(ConfigFiles, AreTheUsersThenEachSystemFolders)
{
    using Paths = std::vector<std::string>;
    EXPECT_EQ(configFilePaths("kdeglobals", "/home/u/.cfg", "/etc/xdg/kde:/etc/xdg", "/home/u"),
              (Paths{"/home/u/.cfg/kdeglobals", "/etc/xdg/kde/kdeglobals", "/etc/xdg/kdeglobals"}));
    // Unset variables (null) fall back to .config under the home folder and to /etc/xdg. The
    // subfolder in the file's name is kept below each of them.
    EXPECT_EQ(configFilePaths("lxqt/lxqt.conf", nullptr, nullptr, "/home/u"),
              (Paths{"/home/u/.config/lxqt/lxqt.conf", "/etc/xdg/lxqt/lxqt.conf"}));
    // An empty variable counts as unset, so the same defaults apply.
    EXPECT_EQ(configFilePaths("kdeglobals", "", "", "/home/u"),
              (Paths{"/home/u/.config/kdeglobals", "/etc/xdg/kdeglobals"}));
    // Relative folders are not the user's or the system's: skipped.
    EXPECT_EQ(configFilePaths("kdeglobals", "cfg", "xdg::/usr/share", "/home/u"),
              (Paths{"/home/u/.config/kdeglobals", "/usr/share/kdeglobals"}));
    // With neither a configuration folder nor a home folder there is no user's path at all, and
    // the list starts with the system's.
    EXPECT_EQ(configFilePaths("kdeglobals", nullptr, "/etc/xdg", nullptr),
              (Paths{"/etc/xdg/kdeglobals"}));
}

// The files read where the environment puts them.
TEST(ConfigFileDoubleClickTime, ReadsTheFilesTheEnvironmentNames)
{
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("double_click_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "user");
    std::filesystem::create_directories(root / "system");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(root / "system" / "kdeglobals") << "[KDE]\nDoubleClickInterval=900\n";
    ::setenv("XDG_CONFIG_HOME", (root / "user").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (root / "system").c_str(), 1);
    // The user's folder exists but has no kdeglobals yet, so the system's 900 is found.
    EXPECT_EQ(configFileDoubleClickTime(kKdeDoubleClick), 900);
    std::ofstream(root / "user" / "kdeglobals") << "[KDE]\nDoubleClickInterval=1500\n";
    // The user's file appeared after the first call, so this holds only if the files are read anew
    // on each call.
    EXPECT_EQ(configFileDoubleClickTime(kKdeDoubleClick), 1500);
    // Neither folder holds a file for LXQt, and with both variables set the machine's own settings
    // do not come into it.
    EXPECT_EQ(configFileDoubleClickTime(kLxqtDoubleClick), std::nullopt);
    // The checks above are EXPECT and not ASSERT, so a failed one still lets the test reach this
    // removal.
    std::filesystem::remove_all(root);
}

}  // namespace
