#include "ui/EmoticonText.h"

#include <algorithm>
#include <array>

#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/WidgetLog.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

std::vector<EmoticonText::EmoticonMatch> EmoticonText::emoticonMatches;
std::vector<const Emoticon*> EmoticonText::emoticonConfigs;
std::string EmoticonText::processingText;
std::vector<Vector3> EmoticonText::tempRedrawVertex;
std::vector<int32_t> EmoticonText::processingCorners;

namespace {

// Code units of the UTF-8 byte b: 0 for a continuation byte, 2 for the lead of a 4-byte form.
int Units(unsigned char b) {
    if ((b & 0xC0) == 0x80) return 0;
    return b >= 0xF0 ? 2 : 1;
}

// A match in bytes of the text searched.
struct ByteMatch {
    size_t begin;
    size_t end;
};

// The matching in byte ranges (UTF-8 is self-synchronising, so an ordinal byte search of a
// whole code finds exactly the code-point matches). Rows are taken in table order: a code
// overlapping one matched by an earlier row is left out, and each row's own matches run left
// to right without overlapping each other. One pass over the text first notes where any code
// can begin (its first byte), so that each row is then tried only at those places.
void MatchBytes(std::string_view text, std::vector<ByteMatch>& out, std::vector<const Emoticon*>& rows) {
    out.clear();
    rows.clear();
    if (text.empty()) return;
    const XmlFile& table = XmlFile::Instance();
    const int32_t n = table.GetNumEmoticons();
    // The rows with a code, in table order, read from the table once per call.
    struct Row {
        const Emoticon* row;
        std::string_view code;
    };
    static std::vector<Row> codes;
    codes.clear();
    std::array<bool, 256> startsCode{};
    for (int32_t r = 0; r < n; ++r) {
        const Emoticon* row = table.GetEmoticon(r);
        if (row == nullptr) continue;
        const std::string& code = row->symbol();
        if (code.empty()) {
            widgets::LogOnce("Emoticon: row " + std::to_string(r) + " has an empty symbol and is skipped");
            continue;
        }
        codes.push_back({row, code});
        startsCode[static_cast<unsigned char>(code[0])] = true;
    }
    static std::vector<size_t> starts;
    starts.clear();
    for (size_t p = 0; p < text.size(); ++p)
        if (startsCode[static_cast<unsigned char>(text[p])]) starts.push_back(p);
    if (starts.empty()) return;
    for (const Row& r : codes) {
        const std::string_view code = r.code;
        size_t from = 0;  // where this row's next match may begin
        for (const size_t pos : starts) {
            if (pos < from || text.size() - pos < code.size()) continue;
            size_t k = 1;  // the first byte matched already
            while (k < code.size() && text[pos + k] == code[k]) ++k;
            if (k != code.size()) continue;
            const size_t end = pos + code.size();
            bool overlaps = false;
            for (const ByteMatch& m : out)
                if (pos < m.end && m.begin < end) {
                    overlaps = true;
                    break;
                }
            if (!overlaps) {
                out.push_back({pos, end});
                rows.push_back(r.row);
            }
            from = end;
        }
    }
}

void ToUnits(std::string_view text, const std::vector<ByteMatch>& bytes, std::vector<EmoticonText::EmoticonMatch>& out) {
    out.clear();
    if (bytes.empty()) return;
    // Code-unit offset of every byte (one pass over the text).
    std::vector<int32_t> unitAt(text.size() + 1, 0);
    int32_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unitAt[i] = units;
        units += Units(static_cast<unsigned char>(text[i]));
    }
    unitAt[text.size()] = units;
    for (const ByteMatch& m : bytes) out.push_back({unitAt[m.begin], unitAt[m.end] - unitAt[m.begin]});
}

std::vector<ByteMatch>& ScratchBytes() {
    static std::vector<ByteMatch> bytes;
    return bytes;
}

// Sets the printer's hooks for one print and clears them after, even on an early return.
struct HooksScope {
    explicit HooksScope(widgets::PrintHooks* hooks) { widgets::NGUIText::printHooks = hooks; }
    ~HooksScope() { widgets::NGUIText::printHooks = nullptr; }
    HooksScope(const HooksScope&) = delete;
    HooksScope& operator=(const HooksScope&) = delete;
};

}  // namespace

bool EmoticonText::GetMatchedEmoticons(std::string_view text, std::vector<EmoticonMatch>* matches,
                                       std::vector<const Emoticon*>* configs) {
    if (matches == nullptr || configs == nullptr) return false;
    auto& bytes = ScratchBytes();
    MatchBytes(text, bytes, *configs);
    ToUnits(text, bytes, *matches);
    return true;
}

void EmoticonText::PrintAndEmoticon(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                                    std::vector<engine::Color>* cols) {
    processingText.clear();
    processingCorners.clear();
    tempRedrawVertex.clear();
    if (text.empty()) {
        emoticonMatches.clear();
        emoticonConfigs.clear();
        return;
    }
    widgets::NGUIText::Prepare(text);
    auto& bytes = ScratchBytes();
    MatchBytes(text, bytes, emoticonConfigs);
    ToUnits(text, bytes, emoticonMatches);

    // Which bytes lie inside a code (reused buffer: one lookup per printed character).
    static std::vector<uint8_t> inCode;
    inCode.assign(text.size(), 0);
    for (const ByteMatch& m : bytes) std::fill(inCode.begin() + static_cast<std::ptrdiff_t>(m.begin),
                                               inCode.begin() + static_cast<std::ptrdiff_t>(m.end), uint8_t{1});
    static widgets::PrintHooks hooks;
    hooks.spacesAsQuads = true;
    hooks.alphaOverride = [](size_t index, float& alpha) {
        if (index >= inCode.size() || inCode[index] == 0) return false;
        alpha = static_cast<float>(EMOTICON_ALPHA) / 255.0f;
        return true;
    };
    hooks.onCharacter = [](uint32_t cp, size_t) {
        const auto first = static_cast<int32_t>(tempRedrawVertex.size());
        processingCorners.push_back(first);
        if (cp >= 0x10000) processingCorners.push_back(first);
        engine::AppendUtf8(processingText, static_cast<char32_t>(cp));
    };
    hooks.onQuad = [](const Vector3* corners) { tempRedrawVertex.insert(tempRedrawVertex.end(), corners, corners + 4); };
    HooksScope scope(&hooks);
    widgets::NGUIText::Print(text, verts, uvs, cols);
}

bool EmoticonText::GetStringArea(int index, int length, Vector2& lt, Vector2& rb, Vector2& lb, Vector2& rt) {
    if (index < 0 || length < 1) return false;
    const size_t first = static_cast<size_t>(index);
    const size_t last = first + static_cast<size_t>(length) - 1;
    if (last >= processingCorners.size()) return false;
    const size_t c0 = static_cast<size_t>(processingCorners[first]);
    const size_t c1 = static_cast<size_t>(processingCorners[last]);
    if (c0 + 1 >= tempRedrawVertex.size() || c1 + 3 >= tempRedrawVertex.size()) return false;
    lb = Vector2(tempRedrawVertex[c0].x, tempRedrawVertex[c0].y);
    lt = Vector2(tempRedrawVertex[c0 + 1].x, tempRedrawVertex[c0 + 1].y);
    rt = Vector2(tempRedrawVertex[c1 + 2].x, tempRedrawVertex[c1 + 2].y);
    rb = Vector2(tempRedrawVertex[c1 + 3].x, tempRedrawVertex[c1 + 3].y);
    return true;
}

}  // namespace game
