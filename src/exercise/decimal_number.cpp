#include "exercise/decimal_number.h"

#include <cstddef>

std::string DecimalNumber::text() const
{
    std::string written = std::to_string(digits_);
    const auto places = static_cast<std::size_t>(places_);
    if (places == 0)
        return written;
    // At least one digit before the comma: 0,04 has the digits "4", padded to "004".
    if (written.size() <= places)
        written.insert(0, places + 1 - written.size(), '0');
    written.insert(written.size() - places, 1, ',');
    return written;
}
