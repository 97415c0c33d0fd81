// The split of a text into owned parts: empty parts are kept where separators meet or stand at
// an end, and an empty text is one empty part, so callers index fields by position. The
// replacement of every occurrence never rescans what it put in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextParse.h"

namespace text_parse_test {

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

TEST(TextParse, ReplaceAllReplacesEveryOccurrenceLeftToRight) {
    struct Case {
        std::string text, what, with, result;
    };
    const Case cases[] = {
        {"a$$$b$$$c", "$$$", ",", "a,b,c"},
        {"$$$$$$$", "$$$", ",", ",,$"},                   // left to right, no overlapping matches
        {"line\\nnext\\n", "\\n", "\n", "line\nnext\n"},  // a written "\\n" becomes a line break
        {"aa", "a", "aa", "aaaa"},                        // what was put in is not searched again
        {"abc", "", "x", "abc"},                          // an empty word changes nothing
        {"", "a", "b", ""},
        {"no match", "zz", "y", "no match"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        game::ReplaceAll(text, c.what, c.with);
        EXPECT_EQ(text, c.result) << c.text << " / " << c.what;
    }
}

}  // namespace

}  // namespace text_parse_test
