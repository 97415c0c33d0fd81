/*
 * Turns JSON atlas descriptors into sprite tables and keeps loaded atlases in one shared cache
 * keyed by name. Load tries the cache, then reads the resource text and gives it to FromJson,
 * which fills the atlas through AddSprite; Register and ClearCache change the same cache. Parsing
 * is lenient: text that is not a JSON object fails as a whole, while a field of the wrong type
 * falls back to a default and a sprite without a name is skipped.
 */
#include "platform/widgets/UIAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/widgets/WidgetLog.h"

namespace widgets {

namespace {
std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<UIAtlas>, std::less<>> cache;
    return cache;
}
// A size or offset in pixels: 0 unless a number in [0, 65536].
int Pixels(const nlohmann::json& v) {
    if (!v.is_number()) return 0;
    double d = v.get<double>();
    // The range test comes before the cast, because casting a double that does not fit an int is
    // undefined. 12.9 becomes 12; -3 and 70000 become 0.
    return (d >= 0 && d <= 65536) ? static_cast<int>(d) : 0;
}
int Int(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it == j.end() ? 0 : Pixels(*it);
}
}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::FromJson(std::string_view json, std::string_view nameForLog) {
    nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        LogOnce("UIAtlas: malformed atlas descriptor " + std::string(nameForLog));
        return nullptr;
    }
    auto atlas = std::make_shared<UIAtlas>();
    auto name = j.find("name");
    atlas->name_ = name != j.end() && name->is_string() ? name->get<std::string>() : std::string(nameForLog);
    if (auto ps = j.find("pixelSize"); ps != j.end() && ps->is_number() && ps->get<double>() > 0)
        atlas->pixelSize_ = ps->get<float>();
    if (auto t = j.find("texture"); t != j.end() && t->is_string()) atlas->texture_ = t->get<std::string>();
    auto sprites = j.find("sprites");
    if (sprites != j.end() && sprites->is_array()) {
        for (const auto& s : *sprites) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            UISpriteData d;
            d.name = s["name"].get<std::string>();
            // A sprite without a place in the sheet has no art there: x and y are -1 (the
            // renderer draws it as a box named by the sprite).
            const bool placed = s.contains("x") || s.contains("y");
            // A sprite that gives only x, say 40, is placed at (40, 0). A negative number in the
            // descriptor reads as 0, so -1 here means that both keys are absent.
            d.x = placed ? Int(s, "x") : -1;
            d.y = placed ? Int(s, "y") : -1;
            d.width = Int(s, "width");
            d.height = Int(s, "height");
            if (auto b = s.find("border"); b != s.end() && b->is_array() && b->size() == 4) {
                auto at = [&](size_t k) { return Pixels((*b)[k]); };
                d.borderLeft = at(0);
                d.borderBottom = at(1);
                d.borderRight = at(2);
                d.borderTop = at(3);
            }
            if (auto f = s.find("frame"); f != s.end() && f->is_boolean()) d.frame = f->get<bool>();
            if (auto c = s.find("caption"); c != s.end() && c->is_string()) d.caption = c->get<std::string>();
            atlas->AddSprite(std::move(d));
        }
    }
    return atlas;
}

void UIAtlas::AddSprite(UISpriteData sprite) {
    auto it = index_.find(sprite.name);
    if (it != index_.end()) {
        // The replacement keeps the old position, so adding A, B and A again leaves the order A,
        // B, and the index needs no change.
        sprites_[it->second] = std::move(sprite);
        return;
    }
    // The index entry is made first: size() is still the new sprite's position, and the name is
    // moved away on the next line.
    index_.emplace(sprite.name, sprites_.size());
    sprites_.push_back(std::move(sprite));
}

// The pointer leads into the sprite vector, so adding a sprite with a new name can invalidate it.
const UISpriteData* UIAtlas::GetSprite(std::string_view spriteName) const {
    auto it = index_.find(spriteName);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& s : sprites_) names.push_back(s.name);
    return names;
}

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<UIAtlas> atlas;
    if (auto text = LoadResourceText("UI/Atlas/" + std::string(name))) atlas = FromJson(*text, name);
    if (!atlas) LogOnce("UIAtlas: atlas not found: " + std::string(name));
    // A failed load is stored as null too, so later calls for that name return null without
    // reading the resource again, until Register or ClearCache changes the entry.
    cache.emplace(std::string(name), atlas);
    return atlas;
}

void UIAtlas::Register(std::string_view name, std::shared_ptr<UIAtlas> atlas) {
    Cache()[std::string(name)] = std::move(atlas);
}

void UIAtlas::ClearCache() { Cache().clear(); }

}  // namespace widgets
