// The command line, read before any application object exists (as the program reads it): the
// options a teacher may give, and the one-line refusal of everything else.
#include "case_name.h"
#include "app/start_options.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = StartChoice::Action;
using std::chrono::milliseconds;

// The switches a case expects the scan to run with. None expects no scan to be chosen at all, so
// one value covers both whether the optional is filled and what it holds.
enum class Scan { None, One, Two };

// One command line and what must come of it. The table below fills the fields by position, so
// their order matters; the defaults describe a plain start, and a row is written only as far as
// the last field it has to change.
struct Case {
    std::string name;
    std::vector<std::string> arguments;  // after the program's name
    // Decides which other fields are compared: Run looks at the options, Refuse at mentions, while
    // ShowHelp and ShowVersion are checked by the action alone.
    Action action;
    bool keyboard = false;
    Scan scan = Scan::None;
    // The pace given; none: the scan's own choice (--switch alone).
    std::optional<milliseconds> step = std::nullopt;
    // A fragment of the refusal, not the whole. Quotes are written the English way for both
    // languages, as in "'x'", because the test turns the Russian ones into them before it
    // searches.
    std::string mentions = {};  // what the refusal names
    // Half a second and no hold are what a scan must end up with when neither time is given, so
    // each scan row that leaves these two fields out checks the program's defaults as well.
    milliseconds ignore{500};
    // Comes after ignore, so a row that expects a hold has to write out the 500 ms before it.
    milliseconds hold{0};
};

// Puts the program's name before the arguments, as a real command line has it, and returns the
// program's choice with its text in the given language. The version handed over is a made-up one,
// which the last test looks for.
StartChoice choose(const std::vector<std::string>& arguments,
                   MessageLanguage language = MessageLanguage::English)
{
    // A full path rather than the bare name: the texts are still expected to begin with plain
    // "kvadreli".
    QStringList list{QStringLiteral("/usr/bin/kvadreli")};
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return chooseStart(list, QStringLiteral("9.8.7"), language);
}

constexpr Scan kOne = Scan::One;
constexpr Scan kTwo = Scan::Two;
constexpr Scan kNone = Scan::None;

// Each row of the table runs as a test of its own, so a failed assertion in one doesn't keep the
// others from running.
class StartOptionsTest : public ::testing::TestWithParam<Case> {};

// One body serves runs and refusals: the action is settled first, then only the part that belongs
// to it is checked. A refusal is asked for again in each language, since the first call speaks
// English only.
TEST_P(StartOptionsTest, ChoosesWhatTheCommandLineAsks)
{
    const Case& c = GetParam();
    const StartChoice choice = choose(c.arguments);
    // Fatal, because the checks below make sense only for the expected action. The program's own
    // text is printed, which tells why a line was refused when it should have run.
    ASSERT_EQ(choice.action, c.action) << choice.text.toStdString();
    if (c.action == Action::Run) {
        EXPECT_EQ(choice.options.keyboard, c.keyboard);
        // Fatal as well: the optional is dereferenced just below, and an empty one has to end the
        // test before that.
        ASSERT_EQ(choice.options.scan.has_value(), c.scan != Scan::None);
        if (c.scan != Scan::None) {
            const ScanSettings& scan = *choice.options.scan;
            EXPECT_EQ(scan.switches, c.scan == Scan::One ? ScanSettings::Switches::One
                                                          : ScanSettings::Switches::Two);
            // The pace is compared for one switch only. A row without a step expects the choice to
            // carry no pace: "--switch" leaves it empty, while "--switch=1.5" must carry 1500 ms,
            // even though that is the default.
            if (c.scan == Scan::One) {
                EXPECT_EQ(scan.pace, c.step);
            }
            // Compared for one switch and for two. "--switch-ignore=1,5" must give 1500 ms, and
            // "--switch-ignore=0" must stay 0 rather than fall back to the 500 ms of an option not
            // given.
            EXPECT_EQ(scan.ignoreRepeat, c.ignore);
            EXPECT_EQ(scan.hold, c.hold);
        }
    }
    if (c.action == Action::Refuse) {
        // Each refused row is tried in both languages, so a new refusal needs wording in both
        // before its row passes.
        for (const MessageLanguage language : {MessageLanguage::English, MessageLanguage::Russian}) {
            const QString refusal = choose(c.arguments, language).text;
            const std::string text = refusal.toStdString();
            // No newline is allowed even at the end, unlike the version text, which closes with
            // one.
            EXPECT_EQ(text.find('\n'), std::string::npos) << "one line: " << text;
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the text begins with the program's name.
            EXPECT_EQ(text.rfind("kvadreli: ", 0), 0U) << text;
            // Russian quotes a name «so», English 'so'.
            QString quoted = refusal;
            // 0x00AB and 0x00BB are the opening and the closing Russian quote. With both turned
            // into apostrophes, "'x'" is found in the Russian text as well.
            quoted.replace(QChar(0x00AB), QLatin1Char('\'')).replace(QChar(0x00BB), QLatin1Char('\''));
            // An empty fragment would be found in any text, so a refused row that leaves mentions
            // out would pass here without checking anything.
            EXPECT_NE(quoted.toStdString().find(c.mentions), std::string::npos)
                << text << " should name " << c.mentions;
            // The English refusal's words have no place in the Russian one, nor Russian letters
            // in the English one.
            const bool cyrillic = QString::fromStdString(text).contains(
                QRegularExpression(QStringLiteral("\\p{Cyrillic}")));
            // A single Cyrillic letter counts: the English text may hold none, and the Russian one
            // must hold at least one.
            EXPECT_EQ(cyrillic, language == MessageLanguage::Russian) << text;
            if (language == MessageLanguage::Russian) {
                // The search minds capitals, so some words lack their first letter: "nknown" finds
                // both "Unknown" and "unknown".
                for (const char* word : {"nknown", "issing", "nexpected", "given", "number",
                                         "must", "choose", "goes", "try"})
                    EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << text;
            }
        }
    }
}

// Limits are tried from both sides: a pace of 0.5 or 20 seconds runs, 0.4 and 20.5 are refused; a
// hold of 2 runs, 2.1 is refused. One row among the refusals does run: in "-style --keyboard" the
// second word is the style's value, so keyboard play must stay off. GoogleTest wants the names
// within a suite to differ, so a new row needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartOptionsTest,
    ::testing::Values(
        // The plain start: nothing switched on.
        Case{"nothing", {}, Action::Run},
        Case{"keyboard", {"--keyboard"}, Action::Run, true},
        Case{"keyboard with a single dash", {"-keyboard"}, Action::Run, true},
        Case{"switch alone leaves the pace to the scan", {"--switch"}, Action::Run, false, kOne},
        Case{"switch given its default pace keeps it", {"--switch=1.5"}, Action::Run, false,
             kOne, milliseconds(1500)},
        Case{"switch with seconds", {"--switch=2"}, Action::Run, false, kOne, milliseconds(2000)},
        Case{"switch with a decimal point", {"--switch=0.75"}, Action::Run, false, kOne,
             milliseconds(750)},
        Case{"switch with a decimal comma", {"--switch=2,5"}, Action::Run, false, kOne,
             milliseconds(2500)},
        Case{"slowest pace", {"--switch=20"}, Action::Run, false, kOne, milliseconds(20000)},
        Case{"quickest pace", {"--switch=0.5"}, Action::Run, false, kOne, milliseconds(500)},
        Case{"both modes", {"--keyboard", "--switch=3"}, Action::Run, true, kOne,
             milliseconds(3000)},
        Case{"two switches", {"--two-switches"}, Action::Run, false, kTwo},
        Case{"two switches with keyboard play", {"--keyboard", "--two-switches"}, Action::Run,
             true, kTwo},
        Case{"switch ignoring repeats for longer", {"--switch", "--switch-ignore=1,5"},
             Action::Run, false, kOne, std::nullopt, {}, milliseconds(1500)},
        Case{"two switches ignoring no repeat", {"--two-switches", "--switch-ignore=0"},
             Action::Run, false, kTwo, std::nullopt, {}, milliseconds(0)},
        Case{"switch held a second and a half", {"--switch=3", "--switch-hold=1,5"},
             Action::Run, false, kOne, milliseconds(3000), {}, milliseconds(500),
             milliseconds(1500)},
        Case{"two switches held the longest time", {"--two-switches", "--switch-hold=2"},
             Action::Run, false, kTwo, std::nullopt, {}, milliseconds(500), milliseconds(2000)},
        Case{"hold of 0 is none", {"--switch", "--switch-hold=0"}, Action::Run, false, kOne},
        Case{"hold with a decimal point", {"--switch", "--switch-hold=0.25"}, Action::Run, false,
             kOne, std::nullopt, {}, milliseconds(500), milliseconds(250)},
        // Qt's own options go to Qt, with one dash or two, their values with them.
        Case{"Qt's style", {"-style", "fusion", "--switch"}, Action::Run, false, kOne},
        Case{"Qt's style with an equals sign", {"-style=fusion", "--keyboard"}, Action::Run,
             true},
        Case{"Qt's platform with two dashes", {"--platform", "xcb"}, Action::Run},
        Case{"Qt's reverse and display", {"-reverse", "-display", ":3", "-keyboard"},
             Action::Run, true},
        Case{"help", {"--help"}, Action::ShowHelp},
        Case{"short help", {"-h"}, Action::ShowHelp},
        Case{"version", {"--version"}, Action::ShowVersion},
        Case{"short version", {"-v"}, Action::ShowVersion},
        // Refused, naming what was wrong.
        Case{"unknown option", {"--fullscreen"}, Action::Refuse, false, kNone, {}, "fullscreen"},
        Case{"unknown short option", {"-x"}, Action::Refuse, false, kNone, {}, "'x'"},
        Case{"unknown beside a good one", {"--keyboard", "--colour"}, Action::Refuse, false,
             kNone, {}, "colour"},
        Case{"stray argument", {"board.txt"}, Action::Refuse, false, kNone, {}, "board.txt"},
        Case{"pace after a space", {"--switch", "2"}, Action::Refuse, false, kNone, {},
             "--switch=2"},
        Case{"pace not a number", {"--switch=fast"}, Action::Refuse, false, kNone, {}, "fast"},
        Case{"pace empty", {"--switch="}, Action::Refuse, false, kNone, {}, "--switch="},
        Case{"pace negative", {"--switch=-1"}, Action::Refuse, false, kNone, {}, "-1"},
        Case{"pace with an exponent", {"--switch=1e1"}, Action::Refuse, false, kNone, {}, "1e1"},
        Case{"pace with a unit", {"--switch=2s"}, Action::Refuse, false, kNone, {}, "2s"},
        Case{"pace not a finite number", {"--switch=inf"}, Action::Refuse, false, kNone, {},
             "inf"},
        Case{"pace too quick", {"--switch=0.4"}, Action::Refuse, false, kNone, {}, "0.4"},
        Case{"pace zero", {"--switch=0"}, Action::Refuse, false, kNone, {}, "=0"},
        Case{"pace too slow", {"--switch=20.5"}, Action::Refuse, false, kNone, {}, "20.5"},
        Case{"pace given twice", {"--switch=1", "--switch=2"}, Action::Refuse, false, kNone, {},
             "--switch"},
        Case{"value to a plain option", {"--keyboard=1"}, Action::Refuse, false, kNone, {},
             "keyboard"},
        Case{"ignore without its value", {"--switch", "--switch-ignore"}, Action::Refuse, false,
             kNone, {}, "--switch-ignore"},
        Case{"one switch and two", {"--switch", "--two-switches"}, Action::Refuse, false, kNone,
             {}, "--two-switches"},
        Case{"ignore without a switch mode", {"--switch-ignore=1"}, Action::Refuse, false,
             kNone, {}, "--switch-ignore"},
        Case{"ignore too long", {"--two-switches", "--switch-ignore=5.5"}, Action::Refuse,
             false, kNone, {}, "5.5"},
        Case{"ignore not a number", {"--switch", "--switch-ignore=long"}, Action::Refuse, false,
             kNone, {}, "long"},
        Case{"hold without a switch mode", {"--keyboard", "--switch-hold=1"}, Action::Refuse,
             false, kNone, {}, "--switch-hold"},
        Case{"hold too long", {"--switch", "--switch-hold=2.1"}, Action::Refuse, false, kNone,
             {}, "2.1"},
        Case{"hold negative", {"--two-switches", "--switch-hold=-1"}, Action::Refuse, false,
             kNone, {}, "-1"},
        Case{"hold not a number", {"--switch", "--switch-hold=long"}, Action::Refuse, false,
             kNone, {}, "long"},
        Case{"hold empty", {"--switch", "--switch-hold="}, Action::Refuse, false, kNone, {},
             "--switch-hold="},
        Case{"hold given twice", {"--switch", "--switch-hold=1", "--switch-hold=1"},
             Action::Refuse, false, kNone, {}, "--switch-hold"},
        Case{"a Qt option's value is not taken as an option", {"-style", "--keyboard"},
             Action::Run},
        Case{"a level above 3", {"--new-tasks=4"}, Action::Refuse, false, kNone, {},
             "--new-tasks=4"},
        Case{"a level of 0", {"--new-tasks=0"}, Action::Refuse, false, kNone, {},
             "--new-tasks=0"},
        Case{"a level not a number", {"--new-tasks=x"}, Action::Refuse, false, kNone, {},
             "--new-tasks=x"},
        Case{"new tasks given twice", {"--new-tasks", "--new-tasks=2"}, Action::Refuse, false,
             kNone, {}, "--new-tasks"},
        Case{"a variant of 0", {"--new-tasks", "--variant=0"}, Action::Refuse, false, kNone, {},
             "--variant=0"},
        Case{"a variant not a number", {"--new-tasks", "--variant=abc"}, Action::Refuse, false,
             kNone, {}, "--variant=abc"},
        Case{"a variant past the last", {"--new-tasks", "--variant=10000"}, Action::Refuse,
             false, kNone, {}, "--variant=10000"},
        Case{"a variant with a sign", {"--new-tasks", "--variant=+17"}, Action::Refuse, false,
             kNone, {}, "--variant=+17"},
        Case{"a variant without new tasks", {"--variant=17"}, Action::Refuse, false, kNone, {},
             "--new-tasks"},
        Case{"an option only like Qt's", {"-styles"}, Action::Refuse, false, kNone, {},
             "styles"}),
    CaseName());

// Fresh tasks: the level, none meaning 2 and 3 mixed; the variant, none meaning this run's own.
struct NewTasksCase {
    std::string name;
    std::vector<std::string> arguments;
    std::optional<TaskLevel> level;  // none: the built-in tasks
    // Without --variant the choice itself must hold none: no number is filled in while the command
    // line is read.
    std::optional<int> variant = std::nullopt;
};

// The rows here are accepted lines; levels and variants that must be refused stand in the table
// above.
class NewTasksOptionTest : public ::testing::TestWithParam<NewTasksCase> {};

// The expected level does two jobs: whether it is there says if fresh tasks must be chosen at all,
// and its value says which. A bare "--new-tasks" must give Mixed, which no number asks for, since
// "--new-tasks=0" is refused.
TEST_P(NewTasksOptionTest, ChoosesTheLevelAndTheVariant)
{
    const NewTasksCase& c = GetParam();
    const StartChoice choice = choose(c.arguments);
    ASSERT_EQ(choice.action, Action::Run) << choice.text.toStdString();
    // With no arguments both sides are empty, and the comparison below is skipped. Fatal, so that
    // past this point a level expected means a choice filled in.
    ASSERT_EQ(choice.options.newTasks.has_value(), c.level.has_value());
    if (c.level) {
        // The fallback is not reached here, since the assertion above has shown the optional to be
        // filled.
        const StartOptions::NewTasks chosen =
            choice.options.newTasks.value_or(StartOptions::NewTasks{});
        EXPECT_EQ(chosen.level, *c.level);
        // Compared as optionals: "--variant=17" must give 17, and a row without a variant must
        // find none.
        EXPECT_EQ(chosen.variant, c.variant);
    }
}

// Both ends of the variant's range, 1 and 9999, are accepted here, while 0 and 10000 are refused
// in the table above. "--variant=1 --new-tasks" shows that the variant may come before the option
// it depends on.
INSTANTIATE_TEST_SUITE_P(
    Arguments, NewTasksOptionTest,
    ::testing::Values(
        NewTasksCase{"the built-in tasks", {}, std::nullopt},
        NewTasksCase{"no level: mixed", {"--new-tasks"}, TaskLevel::Mixed},
        NewTasksCase{"level 1", {"--new-tasks=1"}, TaskLevel::WholeDivisor},
        NewTasksCase{"level 2", {"--new-tasks=2"}, TaskLevel::OneDecimal},
        NewTasksCase{"level 3 with one dash", {"-new-tasks=3"}, TaskLevel::TwoOrThreeDecimals},
        NewTasksCase{"a variant", {"--new-tasks=2", "--variant=17"}, TaskLevel::OneDecimal, 17},
        NewTasksCase{"the first variant", {"--variant=1", "--new-tasks"}, TaskLevel::Mixed, 1},
        NewTasksCase{"the last variant", {"--new-tasks", "--variant=9999"}, TaskLevel::Mixed,
                     9999},
        NewTasksCase{"with a switch", {"--switch", "--new-tasks=1"}, TaskLevel::WholeDivisor}),
    CaseName());

// The help is searched for fragments, not compared whole, so its wording may change as long as
// these stay. The loop holds what both languages must share; the lines after it hold what each
// writes in its own way.
TEST(StartOptionsText, HelpNamesTheProgramAndEveryOptionInTheUsersLanguage)
{
    const std::string english = choose({"--help"}).text.toStdString();
    const std::string russian = choose({"--help"}, MessageLanguage::Russian).text.toStdString();
    EXPECT_EQ(english.rfind("Usage: kvadreli", 0), 0U) << english;
    EXPECT_EQ(russian.rfind("Использование: kvadreli", 0), 0U) << russian;
    for (const std::string& help : {english, russian}) {
        // The ending shows how a value is given: "[=" marks an option that may stand alone, a
        // plain "=" one such as --switch-ignore, which is refused without its value. The divisions
        // keep their decimal commas in the English help too.
        for (const char* option : {"--help", "--version", "--keyboard", "--switch[=",
                                   "--two-switches", "--switch-ignore=", "--switch-hold=",
                                   "--new-tasks[=", "--variant=", "9999", "8,4 : 4", "2,4 : 0,12"})
            EXPECT_NE(help.find(option), std::string::npos) << option << " missing from:\n"
                                                            << help;
        // What a switch interface must send.
        EXPECT_NE(help.find("Enter"), std::string::npos) << help;
        // Qt's own options are let through by the table above, and the help has to mention them;
        // -style stands for the rest.
        EXPECT_NE(help.find("-style"), std::string::npos) << help;
        // Qt's parser's own English words are nowhere.
        EXPECT_EQ(help.find("<executable_name>"), std::string::npos) << help;
    }
    // Unlike Enter, this key's name is translated, so each help is searched for its own word.
    EXPECT_NE(english.find("Space"), std::string::npos);
    EXPECT_NE(russian.find("пробел"), std::string::npos);
    EXPECT_NE(russian.find("от 0,5 до 20"), std::string::npos) << "a decimal comma in Russian";
    // The loop has already found 9999 somewhere; here the whole range must be spelled out, its
    // lower end included.
    EXPECT_NE(english.find("1 to 9999"), std::string::npos) << english;
    EXPECT_NE(russian.find("от 1 до 9999"), std::string::npos) << russian;
    // The pace with a screen reader and the hold's limit, each in the language's own way.
    EXPECT_NE(english.find("and 7.5 while"), std::string::npos) << english;
    EXPECT_NE(russian.find("чтения с экрана 7,5)"), std::string::npos) << russian;
    // The semicolon closes the number: "(0 to 2" alone would also be found in a text that gave the
    // limit as 2.5.
    EXPECT_NE(english.find("(0 to 2;"), std::string::npos) << english;
    EXPECT_NE(russian.find("(от 0 до 2;"), std::string::npos) << russian;
    EXPECT_EQ(russian.find("Play"), std::string::npos) << russian;
}

// A set of environment variables and the language the program's messages must take under it. A
// variable that isn't listed counts as unset.
struct LocaleCase {
    const char* name;
    // Holds pointers, not copies, so the rows must be written with text that outlives them, as
    // string literals do.
    std::vector<std::pair<const char*, const char*>> environment;
    MessageLanguage language;
};

// Takes the place of the process's environment. The test below fills it for each case and
// variable() reads it, so the two have to be used in turn on one thread.
std::vector<std::pair<const char*, const char*>> environment;
// The lookup handed to messageLanguageOf. The first pair with the name wins, and a name that isn't
// there gives a null string, as qEnvironmentVariable does for an unset one.
QString variable(const char* name)
{
    // The string_view makes the comparison one of characters; two plain char pointers would be
    // compared by address.
    for (const auto& [key, value] : environment)
        if (std::string_view(key) == name)
            return QString::fromUtf8(value);
    return {};
}

// By these rows LC_ALL goes before LC_MESSAGES, and LANG comes after both. LANGUAGE, a list parted
// by colons, goes before them all, except where the locale is C, POSIX or not set, when it is
// ignored. C.UTF-8 doesn't count as C here.
TEST(StartOptionsText, MessageLanguageFollowsTheLocaleOfMessages)
{
    using enum MessageLanguage;
    // LANGUAGE is read from the left: "de:ru" passes over German, which has no messages, and gives
    // Russian, while "en:ru" stops at English. A list with none of the program's languages gives
    // English even under a Russian LANG. The language counts and not the country: ru_UA is
    // Russian, uk_UA falls to English.
    const LocaleCase cases[] = {
        {"nothing set", {}, English},
        {"Russian LANG", {{"LANG", "ru_RU.UTF-8"}}, Russian},
        {"Russian LC_MESSAGES over English LANG",
         {{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, Russian},
        {"English LC_ALL over Russian LANG", {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C.UTF-8"}},
         English},
        {"LANGUAGE first in the list", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ru:en"}},
         Russian},
        {"LANGUAGE ignored under the C locale", {{"LANG", "C"}, {"LANGUAGE", "ru"}}, English},
        {"LANGUAGE ignored under POSIX", {{"LANG", "POSIX"}, {"LANGUAGE", "ru"}}, English},
        {"LANGUAGE ignored without a locale", {{"LANGUAGE", "ru"}}, English},
        {"LANGUAGE under C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, Russian},
        {"LANGUAGE under an English LC_ALL of C.UTF-8",
         {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "ru_RU:en"}}, Russian},
        {"Russian LC_ALL over English LC_MESSAGES",
         {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, Russian},
        {"English LC_ALL over Russian LC_MESSAGES",
         {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, English},
        {"LANGUAGE passes over languages without messages",
         {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:ru"}}, Russian},
        {"LANGUAGE's English before its Russian", {{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en:ru"}},
         English},
        {"LANGUAGE of none of the program's languages",
         {{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "de"}}, English},
        {"Russian with a modifier", {{"LANG", "ru_UA.UTF-8@latin"}}, Russian},
        {"Ukrainian", {{"LANG", "uk_UA.UTF-8"}}, English},
    };
    for (const LocaleCase& c : cases) {
        // Set before the call, since variable() reads it while messageLanguageOf runs.
        environment = c.environment;
        EXPECT_EQ(messageLanguageOf(variable), c.language) << c.name;
    }
    // Emptied so that nothing run later in the same process finds the last row's variables.
    environment.clear();
}

// A refusal word for word, as a teacher reads it, in both languages: the value as given, the
// limits in the language's own decimal notation.
TEST(StartOptionsText, RefusalsSpeakTheUsersLanguage)
{
    struct Refusal {
        std::vector<std::string> arguments;
        const char* english;
        const char* russian;
    };
    // The value comes back as typed, so "0,3" keeps its comma in the English text, whose limit
    // reads 0.5. An unknown option is named without its dashes. Adjacent literals are joined with
    // nothing between them, so a space at a break has to stand inside one of the pieces.
    const Refusal refusals[] = {
        {{"--switch=0,3"},
         "kvadreli: --switch=0,3: the pace must lie between 0.5 and 20 seconds (try 'kvadreli "
         "--help')",
         "kvadreli: --switch=0,3: темп должен быть от 0,5 до 20 секунд (подробнее: «kvadreli "
         "--help»)"},
        {{"--two-switches", "--switch-ignore=9"},
         "kvadreli: --switch-ignore=9: the time must lie between 0 and 5 seconds (try 'kvadreli "
         "--help')",
         "kvadreli: --switch-ignore=9: время должно быть от 0 до 5 секунд (подробнее: «kvadreli "
         "--help»)"},
        {{"--fullscreen"}, "kvadreli: Unknown option 'fullscreen' (try 'kvadreli --help')",
         "kvadreli: неизвестный параметр «fullscreen» (подробнее: «kvadreli --help»)"},
    };
    for (const Refusal& refusal : refusals) {
        // Compared whole, unlike the fragments in the table test, so a change to one of these
        // wordings has to be made here as well.
        EXPECT_EQ(choose(refusal.arguments).text.toStdString(), refusal.english);
        EXPECT_EQ(choose(refusal.arguments, MessageLanguage::Russian).text.toStdString(),
                  refusal.russian);
    }
}

TEST(StartOptionsText, VersionIsTheProgramsNameAndVersion)
{
    // 9.8.7 is the version that choose() hands over. The newline at the end is part of the text.
    EXPECT_EQ(choose({"--version"}).text.toStdString(), "kvadreli 9.8.7\n");
}

}  // namespace
