// The page's address read as the command line it stands for: the same rules and limits.
#include "app/page_address.h"

#include <gtest/gtest.h>

namespace {

struct AddressCase {
    const char* query;
    QStringList arguments;
};

TEST(PageAddress, QueryStandsForTheCommandLine)
{
    const AddressCase cases[] = {
        {"", {"kvadreli"}},
        {"?mode=keyboard", {"kvadreli", "--keyboard"}},
        {"?mode=switch", {"kvadreli", "--switch"}},
        {"?mode=switch&switch=2", {"kvadreli", "--switch=2"}},
        {"?switch=2", {"kvadreli", "--switch=2"}},
        {"?mode=two-switches&switch-ignore=1", {"kvadreli", "--two-switches",
                                                "--switch-ignore=1"}},
        {"?mode=switch&switch-hold=0,5", {"kvadreli", "--switch", "--switch-hold=0,5"}},
        // The mode first, whatever the address's order; names of others' left alone.
        {"?switch-ignore=1&utm_source=mail&mode=switch", {"kvadreli", "--switch",
                                                          "--switch-ignore=1"}},
        {"?mode=switch&switch=1%2C5", {"kvadreli", "--switch=1,5"}},
        // Fresh tasks: the level is --new-tasks's own value; the tasks after the mode.
        {"?tasks=new", {"kvadreli", "--new-tasks"}},
        {"?tasks=new&level=2", {"kvadreli", "--new-tasks=2"}},
        {"?variant=17&level=3&tasks=new&mode=keyboard",
         {"kvadreli", "--keyboard", "--new-tasks=3", "--variant=17"}},
        {"?tasks=new&variant=5", {"kvadreli", "--new-tasks", "--variant=5"}},
    };
    for (const AddressCase& c : cases)
        EXPECT_EQ(argumentsFromAddress(QString::fromUtf8(c.query)), c.arguments) << c.query;
}

TEST(PageAddress, ChoosesWhatTheCommandLineChooses)
{
    const StartChoice plain = chooseStartFromAddress(QString(), QStringLiteral("1"));
    EXPECT_EQ(plain.action, StartChoice::Action::Run);
    EXPECT_FALSE(plain.options.keyboard);
    EXPECT_FALSE(plain.options.scan);
    const StartChoice keyboard = chooseStartFromAddress(QStringLiteral("?mode=keyboard"), QStringLiteral("1"));
    EXPECT_TRUE(keyboard.options.keyboard);
    const StartChoice paced = chooseStartFromAddress(QStringLiteral("?mode=switch&switch=2,5"), QStringLiteral("1"));
    ASSERT_TRUE(paced.options.scan);
    EXPECT_EQ(paced.options.scan.value_or(ScanSettings{}).pace, std::chrono::milliseconds(2500));
    EXPECT_EQ(paced.options.scan.value_or(ScanSettings{}).switches, ScanSettings::Switches::One);
    const StartChoice two = chooseStartFromAddress(QStringLiteral("?mode=two-switches"), QStringLiteral("1"));
    ASSERT_TRUE(two.options.scan);
    EXPECT_EQ(two.options.scan.value_or(ScanSettings{}).switches, ScanSettings::Switches::Two);
    EXPECT_FALSE(plain.options.newTasks);
    const StartChoice fresh =
        chooseStartFromAddress(QStringLiteral("?tasks=new&level=1&variant=42"), QStringLiteral("1"));
    ASSERT_TRUE(fresh.options.newTasks);
    EXPECT_EQ(fresh.options.newTasks.value_or(StartOptions::NewTasks{}).level, TaskLevel::WholeDivisor);
    EXPECT_EQ(fresh.options.newTasks.value_or(StartOptions::NewTasks{}).variant, 42);
    const StartChoice mixed = chooseStartFromAddress(QStringLiteral("?tasks=new"), QStringLiteral("1"));
    ASSERT_TRUE(mixed.options.newTasks);
    EXPECT_EQ(mixed.options.newTasks.value_or(StartOptions::NewTasks{}).level, TaskLevel::Mixed);
    EXPECT_FALSE(mixed.options.newTasks.value_or(StartOptions::NewTasks{}).variant);
}

TEST(PageAddress, RefusesInRussianNamingThePart)
{
    const struct {
        const char* query;
        const char* part;
    } cases[] = {
        {"?mode=switch&switch=99", "«switch=99»"},        // beyond the pace's limit
        {"?mode=switch&switch=0.4", "«switch=0.4»"},      // below it
        {"?mode=flying", "«mode=flying»"},                // no such mode
        {"?mode=help", "«mode=help»"},                    // no option but the modes
        {"?switch-ignore=1", "«switch-ignore=1»"},        // with no switch mode
        {"?mode=two-switches&switch=2", "«switch=2»"},    // two modes at once
        {"?mode=switch&switch-ignore=6", "«switch-ignore=6»"},
        {"?mode=two-switches&switch-hold=3", "«switch-hold=3»"},
        {"?tasks=old", "«tasks=old»"},                    // no such tasks
        {"?tasks=new&level=4", "«level=4»"},              // no such level
        {"?tasks=new&level=0", "«level=0»"},              // the mixed one is no level to ask for
        {"?level=2", "«level=2»"},                        // a level with no fresh tasks
        {"?variant=3", "«variant=3»"},                    // a variant with no fresh tasks
        {"?tasks=new&variant=0", "«variant=0»"},          // below the first variant
        {"?tasks=new&variant=10000", "«variant=10000»"},  // beyond the last
        {"?tasks=new&variant=2.5", "«variant=2.5»"},
    };
    for (const auto& c : cases) {
        const StartChoice choice = chooseStartFromAddress(QString::fromUtf8(c.query), QStringLiteral("1"));
        EXPECT_EQ(choice.action, StartChoice::Action::Refuse) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8(c.part))) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8("В адресе страницы неверно"))) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8("?tasks=new"))) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8("от 0,5 до 20"))) << c.query;
    }
}

}  // namespace
