#include "platform/widgets/UISprite.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/WidgetLog.h"

namespace widgets {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

ENGINE_REGISTER_COMPONENT(UISprite);

void UISprite::set_atlas(std::shared_ptr<UIAtlas> atlas) {
    mAtlas = std::move(atlas);
    mAtlasName = mAtlas ? mAtlas->name() : std::string();
    MarkAsChanged();
}

void UISprite::set_atlasName(const std::string& name) {
    mAtlasName = name;
    mAtlas = UIAtlas::Load(name);
    MarkAsChanged();
}

void UISprite::set_spriteName(const std::string& name) {
    if (mSpriteName == name) return;
    mSpriteName = name;
    MarkAsChanged();
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    if (mSpriteName.empty()) return nullptr;
    if (!mAtlas) {
        LogOnce("UISprite: no atlas for sprite " + mSpriteName + " (atlas '" + mAtlasName + "')");
        return nullptr;
    }
    const UISpriteData* s = mAtlas->GetSprite(mSpriteName);
    if (s == nullptr) LogOnce("UISprite: unknown sprite " + mSpriteName + " in atlas " + mAtlas->name());
    return s;
}

void UISprite::set_fillAmount(float f) {
    f = engine::Mathf::Clamp01(f);
    if (mFillAmount == f) return;
    mFillAmount = f;
    MarkAsChanged();
}

bool UISprite::hasBorder() const {
    const UISpriteData* s = GetAtlasSprite();
    return s != nullptr && s->hasBorder();
}

void UISprite::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    const UISpriteData* s = GetAtlasSprite();
    if (s == nullptr) return;
    if (mType == Type::Simple || mType == Type::Filled || !s->hasBorder()) {
        int w = s->width + s->paddingLeft + s->paddingRight;
        int h = s->height + s->paddingTop + s->paddingBottom;
        if (w > 0 && h > 0) SetDimensions(w, h);
    }
}

namespace {
void Quad(std::vector<Vector3>& v, std::vector<Vector2>& uv, std::vector<Color>& c, float x0, float y0, float x1,
          float y1, float u0, float v0, float u1, float v1, const Color& col) {
    v.emplace_back(x0, y0, 0.0f);
    v.emplace_back(x0, y1, 0.0f);
    v.emplace_back(x1, y1, 0.0f);
    v.emplace_back(x1, y0, 0.0f);
    uv.emplace_back(u0, v0);
    uv.emplace_back(u0, v1);
    uv.emplace_back(u1, v1);
    uv.emplace_back(u1, v0);
    for (int i = 0; i < 4; ++i) c.push_back(col);
}
}  // namespace

void UISprite::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    const UISpriteData* s = GetAtlasSprite();
    if (s == nullptr) return;
    Vector4 d = drawingDimensions();
    Color col = mColor;
    col.a = finalAlpha();
    if (mType == Type::Sliced && s->hasBorder()) {
        // Nine quads: the borders keep their pixel size, the middle stretches.
        float xs[4] = {d.x, d.x + s->borderLeft, d.z - s->borderRight, d.z};
        float ys[4] = {d.y, d.y + s->borderBottom, d.w - s->borderTop, d.w};
        float us[4] = {0, s->borderLeft / static_cast<float>(std::max(1, s->width)),
                       1 - s->borderRight / static_cast<float>(std::max(1, s->width)), 1};
        float vs[4] = {0, s->borderBottom / static_cast<float>(std::max(1, s->height)),
                       1 - s->borderTop / static_cast<float>(std::max(1, s->height)), 1};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    Quad(verts, uvs, cols, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], col);
        return;
    }
    if (mType == Type::Filled) {
        if (mFillAmount < 0.001f) return;
        float f = mFillAmount;
        if (fillDirection == FillDirection::Horizontal) {
            if (invert) Quad(verts, uvs, cols, d.z - (d.z - d.x) * f, d.y, d.z, d.w, 1 - f, 0, 1, 1, col);
            else Quad(verts, uvs, cols, d.x, d.y, d.x + (d.z - d.x) * f, d.w, 0, 0, f, 1, col);
            return;
        }
        if (fillDirection == FillDirection::Vertical) {
            if (invert) Quad(verts, uvs, cols, d.x, d.w - (d.w - d.y) * f, d.z, d.w, 0, 1 - f, 1, 1, col);
            else Quad(verts, uvs, cols, d.x, d.y, d.z, d.y + (d.w - d.y) * f, 0, 0, 1, f, col);
            return;
        }
        // Radial fills are drawn as the whole sprite with the amount kept for readers.
    }
    Quad(verts, uvs, cols, d.x, d.y, d.z, d.w, 0, 0, 1, 1, col);
}

void UISprite::Deserialize(const engine::Properties& p) {
    UIWidget::Deserialize(p);
    if (p.Has("atlas")) set_atlasName(p.GetString("atlas"));
    mSpriteName = p.GetString("spriteName", mSpriteName);
    // "type" names the component itself in a prefab, so the sprite type has its own key.
    if (p.Has("spriteType")) {
        static constexpr std::string_view names[] = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
        std::string t = p.GetString("spriteType");
        bool ok = false;
        for (int i = 0; i < 5; ++i)
            if (names[i] == t) mType = static_cast<Type>(i), ok = true;
        if (!ok) p.LogError("spriteType", "unknown sprite type " + t);
    }
    if (p.Has("fillDirection")) {
        static constexpr std::string_view names[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
        std::string t = p.GetString("fillDirection");
        for (int i = 0; i < 5; ++i)
            if (names[i] == t) fillDirection = static_cast<FillDirection>(i);
    }
    mFillAmount = engine::Mathf::Clamp01(p.GetFloat("fillAmount", mFillAmount));
    invert = p.GetBool("invert", invert);
    if (p.Has("flip")) {
        static constexpr std::string_view names[] = {"Nothing", "Horizontally", "Vertically", "Both"};
        std::string t = p.GetString("flip");
        for (int i = 0; i < 4; ++i)
            if (names[i] == t) flip = static_cast<Flip>(i);
    }
    MarkAsChanged();
}

}  // namespace widgets
