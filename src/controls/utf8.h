#pragma once

#include <QString>

#include <string_view>

// The exercise keeps its texts as UTF-8 views; the toolkit wants QStrings.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
