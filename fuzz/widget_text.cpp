// Label text through the toolkit's printer on arbitrary bytes (markup, broken UTF-8, long
// lines), at a few widths and line limits: wrapping, measuring and printing must end, never
// crash, and never print more quads than the text has characters (bold: four each, plus one
// underline or strike quad).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::shared_ptr<widgets::UIFont> font = [] {
        engine::Debug::SetEcho(false);
        return widgets::UIFont::Monospace("Fuzz", 20, 10, 20);
    }();
    if (size < 2) return 0;
    using widgets::NGUIText;
    NGUIText::Reset();
    NGUIText::bitmapFont = font.get();
    NGUIText::encoding = true;
    NGUIText::fontSize = 8 + data[0] % 40;
    NGUIText::rectWidth = 1 + data[1] * 3;
    NGUIText::rectHeight = 1 + data[1] * 2;
    NGUIText::maxLines = data[0] % 4;
    NGUIText::Update();
    std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string wrapped;
    NGUIText::WrapText(text, wrapped);
    (void)NGUIText::CalculatePrintedSize(wrapped);
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> cols;
    NGUIText::Print(wrapped, verts, &uvs, &cols);
    if (verts.size() != uvs.size() || verts.size() != cols.size() || verts.size() > wrapped.size() * 20 + 20)
        __builtin_trap();
    (void)NGUIText::StripSymbols(text);
    (void)widgets::UIFont::FromJson(text, "fuzz");
    return 0;
}
