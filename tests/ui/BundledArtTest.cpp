// The bundled art against the bundled screens: every sprite that a bundled prefab or scene
// names (a sprite's "spriteName", a button's state sprites) is in the atlas it names, and its
// art can be drawn: a rectangle inside the atlas sheet, or placeholder art (no place in the
// sheet, drawn as the sprite's named box). A missing one would show as a blank widget. Every
// filled sprite names its fill, a bar's horizontal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/PixelImage.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UIAtlas.h"

namespace bundled_art_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Checker {
    std::set<std::string> faults;
    size_t sprites = 0;

    void Check(const std::string& where, const std::string& atlasName, const std::string& sprite) {
        ++sprites;
        auto atlas = widgets::UIAtlas::Load(atlasName);
        if (!atlas) {
            faults.insert(where + ": no atlas \"" + atlasName + "\" for sprite \"" + sprite + "\"");
            return;
        }
        const widgets::UISpriteData* d = atlas->GetSprite(sprite);
        if (d == nullptr) {
            faults.insert(where + ": atlas \"" + atlasName + "\" has no sprite \"" + sprite + "\"");
            return;
        }
        if (d->x < 0 && d->y < 0) return;  // placeholder art
        if (atlas->texturePath().empty()) return;
        const engine::PixelImage* sheet = Sheet(atlas->texturePath());
        if (sheet == nullptr) {
            faults.insert(where + ": atlas \"" + atlasName + "\" has no readable sheet " + atlas->texturePath());
            return;
        }
        if (d->width <= 0 || d->height <= 0 || d->x + d->width > sheet->width() || d->y + d->height > sheet->height())
            faults.insert(where + ": sprite \"" + sprite + "\" of atlas \"" + atlasName + "\" lies outside its sheet");
    }

    const engine::PixelImage* Sheet(const std::string& path) {
        auto [it, fresh] = sheets.try_emplace(path);
        if (fresh) {
            auto file = engine::Resources::FindWithExtension(path, "");
            if (file) it->second = engine::PixelImage::LoadPng(*file);
        }
        return it->second ? &*it->second : nullptr;
    }
    std::map<std::string, std::optional<engine::PixelImage>> sheets;

    // A texture names a file of the resources (a picture or a texture descriptor) by its path from
    // the root; "black" and "white" are covers drawn in their colour. A bare name draws as a stand-in box.
    std::set<std::string> textureFaults;
    size_t textures = 0;
    void CheckTexture(const std::string& where, const std::string& path) {
        ++textures;
        const std::string name = path.substr(path.find_last_of('/') + 1);
        if (name == "black" || name == "white") return;
        if (engine::Resources::IsSafePath(path))
            for (const char* ext : {"", ".png", ".texture.json"})
                if (engine::Resources::FindWithExtension(path, ext)) return;
        textureFaults.insert(where + ": texture \"" + path + "\" is no file of the resources");
    }

    // A filled sprite names how it fills (the default, a radial sweep, turns a bar into a pie
    // slice), and a bar (at least twice as wide as high) fills horizontally.
    std::set<std::string> fillFaults;
    size_t filled = 0;
    void CheckFill(const std::string& where, const json& sprite) {
        if (sprite.value("spriteType", "") != "Filled") return;
        ++filled;
        const std::string direction = sprite.value("fillDirection", "");
        if (direction.empty()) {
            fillFaults.insert(where + ": a filled sprite naming no fill direction");
            return;
        }
        const int w = sprite.value("width", 100), h = sprite.value("height", 100);
        if (w >= 2 * h && direction != "Horizontal")
            fillFaults.insert(where + ": a bar " + std::to_string(w) + "x" + std::to_string(h) + " filled " + direction);
    }

    void Walk(const std::string& where, const json& node) {
        if (node.is_array()) {
            for (const json& n : node) Walk(where, n);
            return;
        }
        if (!node.is_object()) return;
        const std::string here = where + "/" + node.value("name", std::string("?"));
        std::string atlas;
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            for (const json& c : *comps)
                if (c.is_object() && c.value("type", "") == "UISprite") atlas = c.value("atlas", "");
            for (const json& c : *comps) {
                if (!c.is_object()) continue;
                const std::string type = c.value("type", "");
                if (type == "UISprite" && !atlas.empty() && c.value("spriteName", "") != "")
                    Check(here, atlas, c.value("spriteName", ""));
                if (type == "UISprite") CheckFill(here, c);
                if (type == "UITexture" && c.value("texture", "") != "") CheckTexture(here, c.value("texture", ""));
                if (type == "UIButton" && !atlas.empty())
                    for (const char* key : {"normalSprite", "hoverSprite", "pressedSprite", "disabledSprite"})
                        if (c.value(key, "") != "") Check(here + " (" + key + ")", atlas, c.value(key, ""));
            }
        }
        for (const char* key : {"children", "roots"})
            if (auto kids = node.find(key); kids != node.end()) Walk(here, *kids);
    }
};

// Walks every bundled prefab and scene of the run folder's resources; the number of files walked.
size_t WalkBundled(Checker& check) {
    const fs::path root = CLIENT_RUN_RESOURCES;
    engine::Resources::SetRoot(root);
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        const bool prefab = name.ends_with(".prefab.json"), scene = name.ends_with(".scene.json");
        if (!entry.is_regular_file() || (!prefab && !scene)) continue;
        if (entry.path().parent_path().filename() == "Atlas" ||
            entry.path().string().find("/UI/Atlas/") != std::string::npos)
            continue;  // the atlases' own prefab forms
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const json doc = json::parse(text.str(), nullptr, false);
        const std::string where = fs::relative(entry.path(), root).string();
        EXPECT_FALSE(doc.is_discarded()) << where;
        ++files;
        check.Walk(where, doc);
    }
    return files;
}

std::string Listed(const std::set<std::string>& faults) {
    std::string all = std::to_string(faults.size()) + " faults:\n";
    for (const std::string& f : faults) all += f + "\n";
    return all;
}

TEST(BundledArt, EverySpriteABundledPrefabOrSceneNamesIsInItsAtlasWithDrawableArt) {
    widgets::UIAtlas::ClearCache();
    Checker check;
    const size_t files = WalkBundled(check);
    EXPECT_GT(files, 50u);
    EXPECT_GT(check.sprites, 300u);
    EXPECT_TRUE(check.faults.empty()) << Listed(check.faults);
    widgets::UIAtlas::ClearCache();
}

TEST(BundledArt, EveryTextureABundledPrefabOrSceneNamesIsAFileOfTheResources) {
    widgets::UIAtlas::ClearCache();
    Checker check;
    EXPECT_GT(WalkBundled(check), 50u);
    EXPECT_GT(check.textures, 20u);
    EXPECT_TRUE(check.textureFaults.empty()) << Listed(check.textureFaults);
    widgets::UIAtlas::ClearCache();
}

TEST(BundledArt, EveryFilledSpriteNamesItsFillAndBarsFillHorizontally) {
    Checker check;
    EXPECT_GT(WalkBundled(check), 50u);
    EXPECT_GT(check.filled, 0u);
    EXPECT_TRUE(check.fillFaults.empty()) << Listed(check.fillFaults);
}

}  // namespace

}  // namespace bundled_art_test
