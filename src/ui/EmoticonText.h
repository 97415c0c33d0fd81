#pragma once
// Text layout with emoticons: finds the emoticon codes of a text (the codes of the emoticon
// table) and prints the text with the toolkit's printer so that every code keeps exactly the
// room of its characters in the label's font but is fully transparent; what was printed is kept
// in shared state so the label can lay a sprite over each code right after (EmoticonLabel).
//
// Positions and lengths count UTF-16 code units; matching is ordinal. Main thread only: the
// shared state describes the last text printed with PrintAndEmoticon and must be read before any
// other label prints.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace game {

class Emoticon;

class EmoticonText {
public:
    struct EmoticonMatch {
        int32_t index = 0;   // first code unit of the code in the text searched
        int32_t length = 0;  // code units of the code
        friend bool operator==(const EmoticonMatch&, const EmoticonMatch&) = default;
    };

    // Alpha of every colour written for a character inside an emoticon code.
    static constexpr uint8_t EMOTICON_ALPHA = 0;

    // Matches of the text last printed, and the row of each (same order and length).
    static std::vector<EmoticonMatch> emoticonMatches;
    static std::vector<const Emoticon*> emoticonConfigs;
    // The text as printed: one character for every character laid out as a glyph quad
    // (spaces included, after the underline/strike substitution), in printing order.
    static std::string processingText;
    // The corners of every quad written, in writing order (bottom-left, top-left, top-right,
    // bottom-right), in the printer's layout before the line alignment and the label's offset.
    static std::vector<engine::Vector3> tempRedrawVertex;
    // For each code unit of processingText, the index in tempRedrawVertex of its character's
    // first corner (four corners per character in plain text, more after bold, underline or
    // strike-through, and none for image symbols, which print no character).
    static std::vector<int32_t> processingCorners;

    // Every row of the emoticon table in table order, each code's occurrences in position
    // order, an occurrence sharing a character with an earlier match skipped: so the earlier
    // row wins. Rows with an empty symbol are skipped (logged once). False, and nothing done,
    // when either list is missing.
    static bool GetMatchedEmoticons(std::string_view text, std::vector<EmoticonMatch>* matches,
                                    std::vector<const Emoticon*>* configs);

    // The toolkit's Print (same arguments, same preparation by the caller) with the codes
    // transparent, spaces printed as quads, and the shared state above filled. An empty text
    // empties the state and prints nothing.
    static void PrintAndEmoticon(std::string_view text, std::vector<engine::Vector3>& verts,
                                 std::vector<engine::Vector2>* uvs, std::vector<engine::Color>* cols);

    // The corners of the printed characters [index, index + length) of processingText: left-top
    // and left-bottom of the first, right-top and right-bottom of the last. False (results
    // untouched) for a negative index, a length below 1, or a first or last character past the
    // recorded corners.
    static bool GetStringArea(int index, int length, engine::Vector2& lt, engine::Vector2& rb,
                              engine::Vector2& lb, engine::Vector2& rt);
};

}  // namespace game
