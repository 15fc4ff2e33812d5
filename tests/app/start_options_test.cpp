// The command line, read before any application object exists (as the program reads it): the
// options a teacher may give, and the one-line refusal of everything else.
#include "case_name.h"
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = StartChoice::Action;
using std::chrono::milliseconds;

// A row fills only what its action needs, as the fields are in the order they matter. The test
// reads keyboard and scanning for Run, step only when scanning is also expected, and mentions only
// for Refuse.
struct Case {
    std::string name;
    std::vector<std::string> arguments;  // after the program's name
    Action action;
    bool keyboard = false;
    bool scanning = false;
    milliseconds step{1500};
    std::string mentions = {};  // what the refusal names
};

StartChoice Choose(const std::vector<std::string>& arguments)
{
    // The list starts with the program's path, as argv does, so a case's arguments begin at index
    // 1. The version is passed in as well, which lets the version test below know the exact text
    // to expect.
    QStringList list{QStringLiteral("/usr/bin/kvadreli")};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return ChooseStart(list, QStringLiteral("9.8.7"));
}

class StartOptionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(StartOptionsTest, ChoosesWhatTheCommandLineAsks)
{
    const Case& c = GetParam();
    const StartChoice choice = Choose(c.arguments);
    // A wrong action ends the case here, since the checks below would then look at fields that
    // belong to another action. The text is printed because a refusal in it tells why the
    // arguments were not accepted.
    ASSERT_EQ(choice.action, c.action) << choice.text.toStdString();
    if (c.action == Action::Run) {
        EXPECT_EQ(choice.options.keyboard, c.keyboard);
        EXPECT_EQ(choice.options.scanning, c.scanning);
        if (c.scanning) {
            EXPECT_EQ(choice.options.scanStep, c.step);
        }
    }
    if (c.action == Action::Refuse) {
        const std::string text = choice.text.toStdString();
        // Not even a closing line end is allowed in a refusal, whereas the version text is
        // expected to end with one.
        EXPECT_EQ(text.find('\n'), std::string::npos) << "one line: " << text;
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(text.rfind("kvadreli: ", 0), 0U) << text;
        // An empty string is found in any text, so a refusal row without mentions would pass this
        // check whatever the message said. Each Refuse row therefore gives one.
        EXPECT_NE(text.find(c.mentions), std::string::npos)
            << text << " should name " << c.mentions;
    }
}

// The accepted pace runs from 0.5 to 20 seconds with both ends included: 0.5 gives 500 ms and 20
// gives 20000 ms, while 0.4 and 20.5 are refused. Point and comma both work as the decimal sign,
// so "2,5" gives 2500 ms. In the refusal rows {} makes step zero rather than the default 1500,
// which does no harm because step is not compared there. A pace after a space is a stray argument,
// and its refusal must show the joined form, "--switch=2".
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartOptionsTest,
    ::testing::Values(
        // The plain start: nothing switched on.
        Case{"nothing", {}, Action::Run},
        Case{"keyboard", {"--keyboard"}, Action::Run, true},
        Case{"keyboard with a single dash", {"-keyboard"}, Action::Run, true},
        Case{"switch alone takes the default pace", {"--switch"}, Action::Run, false, true,
             milliseconds(1500)},
        Case{"switch with seconds", {"--switch=2"}, Action::Run, false, true, milliseconds(2000)},
        Case{"switch with a decimal point", {"--switch=0.75"}, Action::Run, false, true,
             milliseconds(750)},
        Case{"switch with a decimal comma", {"--switch=2,5"}, Action::Run, false, true,
             milliseconds(2500)},
        Case{"slowest pace", {"--switch=20"}, Action::Run, false, true, milliseconds(20000)},
        Case{"quickest pace", {"--switch=0.5"}, Action::Run, false, true, milliseconds(500)},
        Case{"both modes", {"--keyboard", "--switch=3"}, Action::Run, true, true,
             milliseconds(3000)},
        Case{"help", {"--help"}, Action::ShowHelp},
        Case{"short help", {"-h"}, Action::ShowHelp},
        Case{"version", {"--version"}, Action::ShowVersion},
        Case{"short version", {"-v"}, Action::ShowVersion},
        // Refused, naming what was wrong.
        Case{"unknown option", {"--fullscreen"}, Action::Refuse, false, false, {}, "fullscreen"},
        Case{"unknown short option", {"-x"}, Action::Refuse, false, false, {}, "'x'"},
        Case{"unknown beside a good one", {"--keyboard", "--colour"}, Action::Refuse, false,
             false, {}, "colour"},
        Case{"stray argument", {"board.txt"}, Action::Refuse, false, false, {}, "board.txt"},
        Case{"pace after a space", {"--switch", "2"}, Action::Refuse, false, false, {},
             "--switch=2"},
        Case{"pace not a number", {"--switch=fast"}, Action::Refuse, false, false, {}, "fast"},
        Case{"pace empty", {"--switch="}, Action::Refuse, false, false, {}, "--switch="},
        Case{"pace negative", {"--switch=-1"}, Action::Refuse, false, false, {}, "-1"},
        Case{"pace with an exponent", {"--switch=1e1"}, Action::Refuse, false, false, {}, "1e1"},
        Case{"pace with a unit", {"--switch=2s"}, Action::Refuse, false, false, {}, "2s"},
        Case{"pace not a finite number", {"--switch=inf"}, Action::Refuse, false, false, {},
             "inf"},
        Case{"pace too quick", {"--switch=0.4"}, Action::Refuse, false, false, {}, "0.4"},
        Case{"pace zero", {"--switch=0"}, Action::Refuse, false, false, {}, "=0"},
        Case{"pace too slow", {"--switch=20.5"}, Action::Refuse, false, false, {}, "20.5"},
        Case{"pace given twice", {"--switch=1", "--switch=2"}, Action::Refuse, false, false, {},
             "--switch"},
        Case{"value to a plain option", {"--keyboard=1"}, Action::Refuse, false, false, {},
             "keyboard"}),
    CaseName());

// The usage line must open the text, while the options may stand anywhere in it. The brackets in
// the last one are searched for literally, so the help has to show that the seconds may be left
// out.
TEST(StartOptionsText, HelpNamesTheProgramAndEveryOption)
{
    const std::string help = Choose({"--help"}).text.toStdString();
    EXPECT_EQ(help.rfind("Usage: kvadreli", 0), 0U) << help;
    for (const char* option : {"--help", "--version", "--keyboard", "--switch[=SECONDS]"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from:\n" << help;
}

TEST(StartOptionsText, VersionIsTheProgramsNameAndVersion)
{
    // The whole text is compared, so a changed line end or an added word fails here.
    EXPECT_EQ(Choose({"--version"}).text.toStdString(), "kvadreli 9.8.7\n");
}

}  // namespace
