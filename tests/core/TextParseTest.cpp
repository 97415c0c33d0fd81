// The split of a text into owned parts: empty parts are kept where separators meet or stand at
// an end, and an empty text is one empty part, so callers index fields by position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextParse.h"

namespace {

TEST(TextParse, SplitStringsKeepsEveryPartInOrder) {
    struct Case {
        std::string text;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"", {""}},
        {",", {"", ""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"no separator", {"no separator"}},
    };
    for (const Case& c : cases) EXPECT_EQ(game::SplitStrings(c.text, ','), c.parts) << c.text;
}

}  // namespace
