/*
 * Draws one quad showing a texture, which may be known by name or held as an object. The setters
 * for the main texture and the material clear the other form, and the getters prefer the object.
 * OnFill asks shownTexture and shownTextureObject what to draw; both fall back to the material
 * when neither form of main texture is set.
 */
#include "platform/widgets/UITexture.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"

namespace widgets {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UITexture);

const std::string& UITexture::mainTexture() const { return mTextureObject ? mTextureObject->name() : mTexture; }

// A null texture clears both forms, which lets the material's texture show; the natural size then
// stays as it was.
void UITexture::set_mainTexture(std::shared_ptr<engine::Texture> texture) {
    mTextureObject = std::move(texture);
    mTexture.clear();
    if (mTextureObject) {
        textureWidth = mTextureObject->width();
        textureHeight = mTextureObject->height();
    }
    MarkAsChanged();
}

// A main texture given by name returns null here rather than the material's texture. The condition
// must match the one in shownTexture, or the name and the object could describe different
// pictures.
std::shared_ptr<engine::Texture> UITexture::shownTextureObject() const {
    if (mTextureObject || !mTexture.empty()) return mTextureObject;
    return mMaterialObject ? mMaterialObject->mainTexture() : nullptr;
}

const std::string& UITexture::shownTexture() const {
    static const std::string none;
    if (mTextureObject || !mTexture.empty()) return mainTexture();
    const engine::Texture* fromMaterial = mMaterialObject ? mMaterialObject->mainTexture().get() : nullptr;
    return fromMaterial != nullptr ? fromMaterial->name() : none;
}

const std::string& UITexture::material() const { return mMaterialObject ? mMaterialObject->name : mMaterial; }

void UITexture::set_material(std::shared_ptr<engine::Material> material) {
    mMaterialObject = std::move(material);
    mMaterial.clear();
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    // Scales the natural size by the part shown: 256 x 128 with a uvRect 0.5 wide and 1 high gives
    // 128 x 128. Fractions are cut off.
    if (textureWidth > 0 && textureHeight > 0)
        SetDimensions(static_cast<int>(textureWidth * mRect.width), static_cast<int>(textureHeight * mRect.height));
}

void UITexture::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    // Both are checked because a texture object can have an empty name and a named texture has no
    // object here.
    if (shownTexture().empty() && !shownTextureObject()) return;
    engine::Vector4 d = drawingDimensions();
    verts.emplace_back(d.x, d.y, 0.0f);
    verts.emplace_back(d.x, d.w, 0.0f);
    verts.emplace_back(d.z, d.w, 0.0f);
    verts.emplace_back(d.z, d.y, 0.0f);
    // Same corner order as the vertices: left bottom, left top, right top, right bottom.
    uvs.emplace_back(mRect.xMin(), mRect.yMin());
    uvs.emplace_back(mRect.xMin(), mRect.yMax());
    uvs.emplace_back(mRect.xMax(), mRect.yMax());
    uvs.emplace_back(mRect.xMax(), mRect.yMin());
    Color c = mColor;
    c.a = finalAlpha();
    for (int i = 0; i < 4; ++i) cols.push_back(c);
}

void UITexture::Deserialize(const engine::Properties& p) {
    UIWidget::Deserialize(p);
    mTexture = p.GetString("texture", mTexture);
    mMaterial = p.GetString("material", mMaterial);
    mShader = p.GetString("shader", mShader);
    mRect = p.GetRect("uvRect", mRect);
    textureWidth = p.GetInt("textureWidth", textureWidth);
    textureHeight = p.GetInt("textureHeight", textureHeight);
}

}  // namespace widgets
