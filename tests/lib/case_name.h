#pragma once

#include <cctype>
#include <string>

// A table case's description as a test name: letters and digits kept, everything else '_'.
// Use as the name generator of INSTANTIATE_TEST_SUITE_P for cases with a `name` member.
struct CaseName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};
