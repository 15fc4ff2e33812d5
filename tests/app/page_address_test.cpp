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
        // The mode first, whatever the address's order; names of others' left alone.
        {"?switch-ignore=1&utm_source=mail&mode=switch", {"kvadreli", "--switch",
                                                          "--switch-ignore=1"}},
        {"?mode=switch&switch=1%2C5", {"kvadreli", "--switch=1,5"}},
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
    EXPECT_EQ(paced.options.scan->pace, std::chrono::milliseconds(2500));
    EXPECT_EQ(paced.options.scan->switches, ScanSettings::Switches::One);
    const StartChoice two = chooseStartFromAddress(QStringLiteral("?mode=two-switches"), QStringLiteral("1"));
    ASSERT_TRUE(two.options.scan);
    EXPECT_EQ(two.options.scan->switches, ScanSettings::Switches::Two);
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
    };
    for (const auto& c : cases) {
        const StartChoice choice = chooseStartFromAddress(QString::fromUtf8(c.query), QStringLiteral("1"));
        EXPECT_EQ(choice.action, StartChoice::Action::Refuse) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8(c.part))) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8("режим игры"))) << c.query;
        EXPECT_TRUE(choice.text.contains(QString::fromUtf8("от 0,5 до 20"))) << c.query;
    }
}

}  // namespace
