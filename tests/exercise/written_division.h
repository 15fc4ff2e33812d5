#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The tests' own reading of the board's texts, "0,36 : 0,9" and "0,4", by their written form
// alone: it knows nothing of how a text was made. A number is read only as the board writes it:
// digits with at most one comma, a digit on each side of it, no zero in front of the first digit
// but the one of "0,", none at the end after a comma.
namespace WrittenDivision {

// digits / 10^places.
struct Number {
    std::int64_t digits = 0;
    int places = 0;
};

// The number, or nullopt with the reason in *why.
inline std::optional<Number> readNumber(std::string_view text, std::string* why)
{
    const auto refuse = [&](const char* reason) {
        *why = std::string(reason) + " in \"" + std::string(text) + "\"";
        return std::nullopt;
    };
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (whole.empty())
        return refuse("no digit before the comma");
    if (comma != std::string_view::npos && fraction.empty())
        return refuse("no digit after the comma");
    if (whole.size() > 1 && whole.front() == '0')
        return refuse("a leading zero");
    if (!fraction.empty() && fraction.back() == '0')
        return refuse("a trailing zero after the comma");
    if (whole.size() + fraction.size() > 15)
        return refuse("more digits than a board text has");
    Number number;
    for (const std::string_view part : {whole, fraction}) {
        for (const char ch : part) {
            if (ch < '0' || ch > '9')
                return refuse("a character that is no digit");
            number.digits = number.digits * 10 + (ch - '0');
        }
    }
    number.places = static_cast<int>(fraction.size());
    return number;
}

struct Division {
    Number dividend;
    Number divisor;
};

// "DIVIDEND : DIVISOR", or nullopt with the reason in *why.
inline std::optional<Division> readDivision(std::string_view text, std::string* why)
{
    constexpr std::string_view kSign = " : ";
    const std::size_t sign = text.find(kSign);
    if (sign == std::string_view::npos) {
        *why = R"(no " : " in ")" + std::string(text) + "\"";
        return std::nullopt;
    }
    const auto dividend = readNumber(text.substr(0, sign), why);
    const auto divisor =
        dividend ? readNumber(text.substr(sign + kSign.size()), why) : std::nullopt;
    if (!divisor)
        return std::nullopt;
    return Division{*dividend, *divisor};
}

// a * b, or nullopt where it would not fit.
inline std::optional<std::int64_t> times(std::int64_t a, std::int64_t b)
{
    if (a != 0 && b > std::numeric_limits<std::int64_t>::max() / a)
        return std::nullopt;
    return a * b;
}

inline std::optional<std::int64_t> timesPowerOfTen(std::int64_t a, int exponent)
{
    std::optional<std::int64_t> product = a;
    for (int i = 0; i < exponent && product; ++i)
        product = times(*product, 10);
    return product;
}

// Whether a = b * q exactly, compared in whole numbers: for a = a'/10^p, b = b'/10^s and
// q = q'/10^r, a' * 10^(s+r) = q' * b' * 10^p. nullopt if the numbers are too long to compare.
inline std::optional<bool> isExactQuotient(const Division& division, const Number& quotient)
{
    const auto left = timesPowerOfTen(division.dividend.digits,
                                      division.divisor.places + quotient.places);
    const auto product = times(quotient.digits, division.divisor.digits);
    const auto right = product ? timesPowerOfTen(*product, division.dividend.places) : std::nullopt;
    if (!left || !right)
        return std::nullopt;
    return *left == *right;
}

// Whether least <= number <= most; false also where they are too long to compare.
inline bool isWithin(const Number& number, const Number& least, const Number& most)
{
    // a <= b for a = a'/10^p, b = b'/10^s: a' * 10^s <= b' * 10^p.
    const auto notAbove = [](const Number& a, const Number& b) {
        const auto left = timesPowerOfTen(a.digits, b.places);
        const auto right = timesPowerOfTen(b.digits, a.places);
        return left && right && *left <= *right;
    };
    return notAbove(least, number) && notAbove(number, most);
}

}  // namespace WrittenDivision
