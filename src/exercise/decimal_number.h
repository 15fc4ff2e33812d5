#pragma once

#include <cstdint>
#include <string>

// A non-negative decimal fraction held exactly, as whole digits and the number of them that stand
// after the comma: 0,36 is (36, 2), 20 is (20, 0). Made through of(), it carries no trailing
// zero after the comma, so every value has one form, equal values compare equal, and its text
// is the one a pupil reads.
class DecimalNumber {
public:
    // digits / 10^places, with the zeros that end the digits after the comma dropped.
    static constexpr DecimalNumber of(std::int64_t digits, int places)
    {
        while (places > 0 && digits % 10 == 0) {
            digits /= 10;
            --places;
        }
        return {digits, places};
    }

    constexpr std::int64_t digits() const { return digits_; }
    // How many digits stand after the comma: 0 for a whole number.
    constexpr int places() const { return places_; }
    constexpr bool isWhole() const { return places_ == 0; }

    // The exact product: its digits are the product of the digits, its places their sum.
    friend constexpr DecimalNumber operator*(DecimalNumber a, DecimalNumber b)
    {
        return of(a.digits_ * b.digits_, a.places_ + b.places_);
    }
    friend constexpr bool operator==(DecimalNumber, DecimalNumber) = default;

    // As the board writes it: a comma before the places, "0," in front of a value below one, no
    // trailing zero: "20", "0,4", "0,3248".
    std::string text() const;

private:
    constexpr DecimalNumber(std::int64_t digits, int places) : digits_(digits), places_(places) {}

    std::int64_t digits_;
    int places_;
};
