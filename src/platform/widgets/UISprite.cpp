#include "platform/widgets/UISprite.h"

#include <cmath>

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
        LogMissingArt("sprites without an atlas", "UISprite: no atlas for sprite " + mSpriteName + " (atlas '" + mAtlasName + "')");
        return nullptr;
    }
    const UISpriteData* s = mAtlas->GetSprite(mSpriteName);
    if (s == nullptr) LogMissingArt("unknown sprites", "UISprite: unknown sprite " + mSpriteName + " in atlas " + mAtlas->name());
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
// One piece of a radial fill: the rectangle with corners P, P + A, P + A + B and P + B (A and B
// along its sides), filled from its side A round its corner P towards its side B by `amount` of
// the quarter turn. Angles are those of the rectangle's own unit square, so half a piece is its
// diagonal whatever its shape. Drawn as one quad: a triangle (its last corner twice) up to the
// diagonal, a quad beyond. `uvP`, `uvA`, `uvB`: the same corner and sides in texture space.
struct RadialPiece {
    Vector2 P, A, B;
    Vector2 uvP, uvA, uvB;
};

void RadialCut(std::vector<Vector3>& v, std::vector<Vector2>& uv, std::vector<Color>& c, const RadialPiece& k,
               float amount, const Color& col) {
    if (amount < 0.001f) return;
    Vector2 corners[4], texels[4];
    auto at = [&](int i, float s, float t) {
        corners[i] = Vector2(k.P.x + k.A.x * s + k.B.x * t, k.P.y + k.A.y * s + k.B.y * t);
        texels[i] = Vector2(k.uvP.x + k.uvA.x * s + k.uvB.x * t, k.uvP.y + k.uvA.y * s + k.uvB.y * t);
    };
    at(0, 0, 0);
    at(1, 1, 0);
    if (amount > 0.999f) {
        at(2, 1, 1);
        at(3, 0, 1);
    } else {
        const float angle = amount * 0.5f * engine::Mathf::PI;
        const float sin = std::sin(angle), cos = std::cos(angle);
        if (sin <= cos) {  // up to the diagonal: the ray leaves through the far side of A
            at(2, 1, sin / cos);
            corners[3] = corners[2], texels[3] = texels[2];
        } else {  // beyond it: through the side opposite A
            at(2, 1, 1);
            at(3, cos / sin, 1);
        }
    }
    for (int i = 0; i < 4; ++i) {
        v.emplace_back(corners[i].x, corners[i].y, 0.0f);
        uv.push_back(texels[i]);
        c.push_back(col);
    }
}

// The radial fill of rectangle d (x0, y0, x1, y1; uv 0..1 across it) by `fill` of the turn.
// Clockwise from the start (counter-clockwise when `invert`):
//   Radial90   round the bottom-left corner, from the left side (clockwise) or the bottom side;
//   Radial180  round the middle of the bottom side, from the left (clockwise: over the top to
//              the right) or from the right, each half a quarter turn of its own;
//   Radial360  round the centre, from straight up (twelve o'clock), each quarter of the
//              sprite a quarter turn of its own.
void RadialFill(std::vector<Vector3>& v, std::vector<Vector2>& uv, std::vector<Color>& c, const Vector4& d,
                UISprite::FillDirection method, bool invert, float fill, const Color& col) {
    const float w = d.z - d.x, h = d.w - d.y;
    // A piece by its corner and sides as shares of the sprite (the same in texture space).
    auto piece = [&](float px, float py, float ax, float ay, float bx, float by, float amount) {
        RadialPiece k{Vector2(d.x + px * w, d.y + py * h), Vector2(ax * w, ay * h), Vector2(bx * w, by * h),
                      Vector2(px, py),                     Vector2(ax, ay),         Vector2(bx, by)};
        RadialCut(v, uv, c, k, engine::Mathf::Clamp01(amount), col);
    };
    switch (method) {
        case UISprite::FillDirection::Radial90:
            if (invert) piece(0, 0, 1, 0, 0, 1, fill);  // from the bottom side up
            else piece(0, 0, 0, 1, 1, 0, fill);         // from the left side across
            return;
        case UISprite::FillDirection::Radial180:
            if (invert) {
                piece(0.5f, 0, 0.5f, 0, 0, 1, fill * 2);       // right half: from the right up
                piece(0.5f, 0, 0, 1, -0.5f, 0, fill * 2 - 1);  // left half: from the top down
            } else {
                piece(0.5f, 0, -0.5f, 0, 0, 1, fill * 2);     // left half: from the left up
                piece(0.5f, 0, 0, 1, 0.5f, 0, fill * 2 - 1);  // right half: from the top down
            }
            return;
        default: {
            // The quarters in the order of the sweep: each a quarter turn from where the last ended.
            struct Quarter {
                float ax, ay, bx, by;
            };
            static constexpr Quarter clockwise[4] = {
                {0, 0.5f, 0.5f, 0}, {0.5f, 0, 0, -0.5f}, {0, -0.5f, -0.5f, 0}, {-0.5f, 0, 0, 0.5f}};
            static constexpr Quarter counter[4] = {
                {0, 0.5f, -0.5f, 0}, {-0.5f, 0, 0, -0.5f}, {0, -0.5f, 0.5f, 0}, {0.5f, 0, 0, 0.5f}};
            const Quarter* quarters = invert ? counter : clockwise;
            for (int i = 0; i < 4; ++i) {
                const Quarter& q = quarters[i];
                piece(0.5f, 0.5f, q.ax, q.ay, q.bx, q.by, fill * 4 - static_cast<float>(i));
            }
            return;
        }
    }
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
        RadialFill(verts, uvs, cols, d, fillDirection, invert, f, col);
        return;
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
