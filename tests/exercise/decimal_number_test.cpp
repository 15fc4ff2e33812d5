#include "exercise/decimal_number.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct WrittenCase {
    std::int64_t digits;
    int places;
    const char* written;
};

// Numbers as the board writes them: a comma, "0," below one, no zero left at the end.
TEST(DecimalNumber, WrittenAsOnTheBoard)
{
    const WrittenCase cases[] = {
        {8, 0, "8"},          {20, 0, "20"},       {4, 1, "0,4"},     {21, 1, "2,1"},
        {203, 1, "20,3"},     {2, 2, "0,02"},      {3248, 4, "0,3248"}, {16, 3, "0,016"},
        {2030, 2, "20,3"},    {400, 3, "0,4"},     {200, 1, "20"},    {10, 1, "1"},
        {100, 2, "1"},        {5, 5, "0,00005"},   {0, 2, "0"},
    };
    for (const WrittenCase& c : cases)
        EXPECT_EQ(DecimalNumber::of(c.digits, c.places).text(), c.written)
            << c.digits << " / 10^" << c.places;
}

// Products are exact, and equal values are equal however they were made.
TEST(DecimalNumber, ProductsAreExact)
{
    EXPECT_EQ(DecimalNumber::of(16, 3) * DecimalNumber::of(203, 1), DecimalNumber::of(3248, 4));
    EXPECT_EQ((DecimalNumber::of(4, 1) * DecimalNumber::of(8, 0)).text(), "3,2");
    EXPECT_EQ((DecimalNumber::of(5, 0) * DecimalNumber::of(2, 1)).text(), "1");
    EXPECT_TRUE((DecimalNumber::of(5, 0) * DecimalNumber::of(2, 1)).isWhole());
    EXPECT_EQ(DecimalNumber::of(25, 1) * DecimalNumber::of(4, 0), DecimalNumber::of(10, 0));
    EXPECT_NE(DecimalNumber::of(2, 1), DecimalNumber::of(2, 2));
}

}  // namespace
