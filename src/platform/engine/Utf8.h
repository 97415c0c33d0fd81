#pragma once
// UTF-8 encoding and strict decoding, shared by everything that builds text from code points or
// reads text from outside.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Appends the UTF-8 form of one code point (values above U+10FFFF are encoded as U+FFFD).
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point that starts at text[at] (at < text.size()) and its length in bytes. Bytes that
// are no UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate code point, a
// value above U+10FFFF) give nullopt, with the length of the longest start of a valid sequence
// there (at least 1), so that each such run stands for one character.
inline std::pair<std::optional<char32_t>, size_t> DecodeUtf8At(std::string_view text, size_t at) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1};
    size_t need = 0;
    char32_t cp = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the next continuation byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {std::nullopt, 1};
    }
    for (size_t k = 1; k <= need; ++k) {
        if (at + k >= text.size()) return {std::nullopt, k};
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (b < lo || b > hi) return {std::nullopt, k};
        lo = 0x80, hi = 0xBF;
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, need + 1};
}

}  // namespace engine
