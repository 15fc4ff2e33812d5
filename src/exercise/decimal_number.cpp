#include "exercise/decimal_number.h"

#include <cstddef>

std::string DecimalNumber::text() const
{
    std::string written = std::to_string(digits_);
    const auto afterComma = static_cast<std::size_t>(places_);
    if (afterComma == 0)
        return written;
    // At least one digit before the comma: 0,04 has the digits "4", padded to "004".
    if (written.size() <= afterComma)
        written.insert(0, afterComma + 1 - written.size(), '0');
    written.insert(written.size() - afterComma, 1, ',');
    return written;
}
