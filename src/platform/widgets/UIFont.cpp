/*
 * Builds fonts as tables of advances and line metrics, from JSON or from plain numbers, and shares
 * them through a cache keyed by name. FromJson and Monospace set the metrics first and finish with
 * BuildAsciiTable, because GetGlyph answers codes below 128 from that table alone. Load consults
 * the cache before it reads and parses a resource.
 */
#include "platform/widgets/UIFont.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/widgets/NGUIText.h"
#include "platform/widgets/WidgetLog.h"

namespace widgets {

namespace {
// The transparent comparator lets Load search with a string_view without building a string. A null
// entry stands for a name that gave no font.
struct FontCache {
    std::map<std::string, std::shared_ptr<UIFont>, std::less<>> fonts;
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}
// Values outside lo..hi give the fallback and are not clamped: a size of 2000 becomes 20, not
// 1024. The range test runs on the double, since casting one that does not fit an int is
// undefined. Fractions are cut off, so 10.9 becomes 10.
int ReadInt(const nlohmann::json& j, const char* key, int fallback, int lo, int hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    double v = it->get<double>();
    if (!(v >= lo && v <= hi)) return fallback;
    return static_cast<int>(v);
}
}  // namespace

std::shared_ptr<UIFont> UIFont::FromJson(std::string_view json, std::string_view nameForLog) {
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogOnce("UIFont: malformed font descriptor " + std::string(nameForLog));
        return nullptr;
    }
    auto font = std::make_shared<UIFont>();
    auto name = j.find("name");
    font->name_ = name != j.end() && name->is_string() ? name->get<std::string>() : std::string(nameForLog);
    // Size comes first because the other defaults derive from it: size 30 alone gives line height
    // 30, baseline 24, default advance 15 and wide advance 30.
    font->size_ = ReadInt(j, "size", 20, 1, 1024);
    font->lineHeight_ = ReadInt(j, "lineHeight", font->size_, 1, 4096);
    font->baseline_ = ReadInt(j, "baseline", font->size_ * 4 / 5, 0, 4096);
    font->defaultAdvance_ = ReadInt(j, "defaultAdvance", font->size_ / 2, 0, 4096);
    font->wideAdvance_ = ReadInt(j, "wideAdvance", font->size_, 0, 4096);
    if (auto f = j.find("file"); f != j.end() && f->is_string()) font->file_ = f->get<std::string>();
    auto glyphs = j.find("glyphs");
    if (glyphs != j.end() && glyphs->is_array()) {
        for (const auto& g : *glyphs) {
            if (!g.is_object() || !g.contains("chars") || !g["chars"].is_string()) continue;
            int advance = ReadInt(g, "advance", font->defaultAdvance_, 0, 4096);
            const std::string chars = g["chars"].get<std::string>();
            size_t i = 0;
            while (i < chars.size()) {
                // DecodeUtf8 moves i past the character, which is what ends this loop. A character
                // listed twice keeps the advance of the last entry.
                uint32_t ch = NGUIText::DecodeUtf8(chars, i);
                BMGlyph glyph;
                glyph.index = static_cast<int32_t>(ch);
                glyph.advance = advance;
                glyph.width = advance;
                glyph.height = font->lineHeight_;
                font->glyphs_[ch] = glyph;
            }
        }
    }
    auto symbols = j.find("symbols");
    if (symbols != j.end() && symbols->is_array()) {
        for (const auto& sj : *symbols) {
            if (!sj.is_object() || !sj.contains("sequence") || !sj["sequence"].is_string()) continue;
            BMSymbol sym;
            sym.sequence = sj["sequence"].get<std::string>();
            // An empty sequence would match at every position in MatchSymbol.
            if (sym.sequence.empty()) continue;
            if (auto sp = sj.find("sprite"); sp != sj.end() && sp->is_string()) sym.spriteName = sp->get<std::string>();
            sym.width = ReadInt(sj, "width", font->lineHeight_, 0, 4096);
            sym.height = ReadInt(sj, "height", font->lineHeight_, 0, 4096);
            sym.advance = ReadInt(sj, "advance", sym.width, 0, 4096);
            font->symbols_.push_back(std::move(sym));
        }
        // MatchSymbol returns its first hit, so ":))" has to stand before ":)" or it would never
        // be found. Sequences of equal length keep the descriptor's order.
        std::stable_sort(font->symbols_.begin(), font->symbols_.end(),
                         [](const BMSymbol& a, const BMSymbol& b) { return a.sequence.size() > b.sequence.size(); });
    }
    // Replaces the table the constructor built from default metrics, so it must run after the
    // glyphs and metrics are read.
    font->BuildAsciiTable();
    return font;
}

// The index check comes first because compare throws for a position beyond the end. A sequence
// longer than the remaining text simply does not match.
const BMSymbol* UIFont::MatchSymbol(std::string_view text, size_t index) const {
    if (symbols_.empty() || index >= text.size()) return nullptr;
    for (const BMSymbol& s : symbols_)
        if (text.compare(index, s.sequence.size(), s.sequence) == 0) return &s;
    return nullptr;
}

// Marks all 128 entries as having no glyph, then fills 0x20 to 0x7E. Control characters therefore
// stay without a glyph even when a descriptor lists them.
void UIFont::BuildAsciiTable() {
    for (uint32_t c = 0; c < 128; ++c) {
        ascii_[c] = BMGlyph{};
        ascii_[c].advance = -1;
    }
    for (uint32_t c = 0x20; c < 0x7F; ++c) {
        auto it = glyphs_.find(c);
        if (it != glyphs_.end()) {
            ascii_[c] = it->second;
        } else {
            ascii_[c].index = static_cast<int32_t>(c);
            ascii_[c].advance = defaultAdvance_;
            ascii_[c].width = defaultAdvance_;
            ascii_[c].height = lineHeight_;
        }
    }
}

// The numbers are taken as given, without the range checks of FromJson, and the font is not cached
// until it is passed to Register.
std::shared_ptr<UIFont> UIFont::Monospace(std::string name, int size, int advance, int wide) {
    auto font = std::make_shared<UIFont>();
    font->name_ = std::move(name);
    font->size_ = size;
    font->lineHeight_ = size;
    font->baseline_ = size * 4 / 5;
    font->defaultAdvance_ = advance;
    font->wideAdvance_ = wide;
    font->BuildAsciiTable();
    return font;
}

// Codes 0x80 to 0x9F are control characters and have no glyph. A code the font does not list gets
// a glyph made up in scratch_, a single slot, so the result must be used or copied before the next
// such lookup on this font.
const BMGlyph* UIFont::GetWideGlyph(uint32_t ch) const {
    if (ch < 0xA0) return nullptr;
    auto it = glyphs_.find(ch);
    if (it != glyphs_.end()) return &it->second;
    scratch_ = BMGlyph{};
    scratch_.index = static_cast<int32_t>(ch);
    scratch_.advance = ch >= 0x2E80 ? wideAdvance_ : defaultAdvance_;
    scratch_.width = scratch_.advance;
    scratch_.height = lineHeight_;
    return &scratch_;
}

std::shared_ptr<UIFont> UIFont::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& cache = Cache();
    auto it = cache.fonts.find(name);
    if (it != cache.fonts.end()) return it->second;
    std::shared_ptr<UIFont> font;
    std::string path = "UI/Font/" + std::string(name);
    if (auto text = LoadResourceText(path)) font = FromJson(*text, name);
    if (!font) LogOnce("UIFont: font not found: " + std::string(name));
    // Failures are stored too, so a missing font is not read again until ClearCache or Register
    // changes its entry.
    cache.fonts.emplace(std::string(name), font);
    return font;
}

void UIFont::Register(std::string_view name, std::shared_ptr<UIFont> font) {
    Cache().fonts[std::string(name)] = std::move(font);
}

// Fonts still held through a shared_ptr elsewhere stay alive; later loads of the same name build a
// new object.
void UIFont::ClearCache() { Cache().fonts.clear(); }

}  // namespace widgets
