#pragma once
// UISprite: a widget showing one sprite of an atlas. An unknown atlas or sprite name draws
// nothing (logged once per name), as the toolkit would.
//
// Prefab properties (besides UIWidget's): "atlas" (atlas name), "spriteName", "spriteType"
// ("Simple", "Sliced", "Tiled", "Filled", "Advanced"), "fillDirection" ("Horizontal",
// "Vertical", "Radial90", "Radial180", "Radial360"), "fillAmount", "invert", "flip"
// ("Nothing", "Horizontally", "Vertically", "Both").
#include <memory>
#include <string>

#include "platform/widgets/UIWidget.h"

namespace widgets {

class UIAtlas;
struct UISpriteData;

class UISprite : public UIWidget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    // ---- atlas and sprite ----
    const std::shared_ptr<UIAtlas>& atlas() const { return mAtlas; }
    void set_atlas(std::shared_ptr<UIAtlas> atlas);
    // Loads the atlas "UI/Atlas/<name>" (nothing drawn when it is missing).
    void set_atlasName(const std::string& name);
    const std::string& atlasName() const { return mAtlasName; }
    const std::string& spriteName() const { return mSpriteName; }
    void set_spriteName(const std::string& name);
    // The sprite's data in the atlas, or nullptr (unknown names are logged once).
    const UISpriteData* GetAtlasSprite() const;
    // Whether the sprite can be drawn (atlas and sprite known).
    bool isValid() const { return GetAtlasSprite() != nullptr; }

    // ---- drawing ----
    Type type() const { return mType; }
    void set_type(Type t) { mType = t, MarkAsChanged(); }
    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount() const { return mFillAmount; }
    void set_fillAmount(float f);
    bool invert = false;
    Flip flip = Flip::Nothing;
    bool hasBorder() const;

    // Simple and filled sprites take the sprite's own size; others keep theirs.
    void MakePixelPerfect() override;
    void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                std::vector<engine::Color>& cols) override;
    const char* kindName() const override { return "UISprite"; }
    std::string dumpText() const override { return mSpriteName; }
    void Deserialize(const engine::Properties& properties) override;

private:
    std::shared_ptr<UIAtlas> mAtlas;
    std::string mAtlasName;
    std::string mSpriteName;
    Type mType = Type::Simple;
    float mFillAmount = 1.0f;
};

}  // namespace widgets
