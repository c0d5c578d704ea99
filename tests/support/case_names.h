#pragma once
// Test names for table-driven suites, from each case's `what`: "1 s of game time" becomes
// "1sOfGameTime". Names must not depend on addresses: ctest lists them in one process and runs
// them in another.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quorp::testing {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        bool upper = false;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            const auto ch = static_cast<unsigned char>(*c);
            if (!std::isalnum(ch)) {
                upper = !name.empty();
                continue;
            }
            name += upper ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
            upper = false;
        }
        return name + "_" + std::to_string(info.index);
    }
};

}  // namespace quorp::testing
