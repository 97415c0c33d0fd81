#pragma once
// A sprite atlas described by a small resource descriptor: sprite names with their sizes and
// borders. No pixels: a sprite is what a widget needs to size itself and what a test reads.
//
// Descriptor ("UI/Atlas/<Name>", JSON):
//   { "name": "Common",
//     "sprites": [ { "name": "dialog_bg", "width": 560, "height": 320, "border": [20, 20, 20, 20] },
//                  { "name": "btn_yellow", "width": 180, "height": 64 } ] }
// `border` is left, bottom, right, top in pixels (sliced sprites), optional.
// `"frame": true` (optional) marks art that frames what lies under it (a quality frame around an
// icon, a head picture's rim): its middle is see-through.
// `"caption": "购买一次"` (optional) is the text that lettering art reads (a button's caption
// drawn as a picture): without pixels in the sheet, the renderer prints that text in its place.
// `"texture": "UI/Atlas/Common.png"` (optional) names the sheet image, a resources path, that
// the renderer draws sprites from; `x`, `y` place a sprite in it (from the top-left corner).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace widgets {

struct UISpriteData {
    std::string name;
    int x = 0, y = 0;           // position in the atlas sheet
    int width = 0, height = 0;  // size in pixels
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool frame = false;  // a frame: a band around a see-through middle
    std::string caption{};  // the text lettering art reads ("" for other art)
    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
};

class UIAtlas {
public:
    // Parses a descriptor; nullptr (and a logged reason) when it is malformed.
    static std::shared_ptr<UIAtlas> FromJson(std::string_view json, std::string_view nameForLog);
    // The atlas "UI/Atlas/<name>" from the resources, cached by name; nullptr when missing or
    // malformed (logged once per name).
    static std::shared_ptr<UIAtlas> Load(std::string_view name);
    // Registers an atlas under a name (tests, atlases built in code).
    static void Register(std::string_view name, std::shared_ptr<UIAtlas> atlas);
    static void ClearCache();

    const std::string& name() const { return name_; }
    // The sprite of that name, or nullptr.
    const UISpriteData* GetSprite(std::string_view spriteName) const;
    // Sprite names in the descriptor's order.
    std::vector<std::string> GetListOfSprites() const;
    // Adds or replaces a sprite (atlases built in code).
    void AddSprite(UISpriteData sprite);
    float pixelSize() const { return pixelSize_; }
    // The sheet image's resources path ("" when the descriptor names none).
    const std::string& texturePath() const { return texture_; }
    void set_texturePath(std::string path) { texture_ = std::move(path); }

private:
    std::string name_;
    float pixelSize_ = 1.0f;
    std::string texture_;
    std::vector<UISpriteData> sprites_;
    // By name, hashed: screens look sprites up by name whenever a cell is refilled.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace widgets
