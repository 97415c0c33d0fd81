#pragma once
// UITexture: a widget showing a whole texture, with a material or shader name and the part of
// the texture shown (uvRect). The texture is given by name (prefabs, "UI/Texture/..." names)
// or as a texture object (a camera's render texture, a loaded Texture2D); the name form
// forgets the object, the object form shows the object's name in mainTexture() and the dump.
// Without a main texture the widget shows its material's "_MainTex" (a material prepared with
// its picture, set with no main texture); with neither it draws nothing.
//
// Prefab properties (besides UIWidget's): "texture", "material", "shader", "uvRect"
// [x, y, w, h], "textureWidth", "textureHeight" (natural size for MakePixelPerfect).
#include <memory>
#include <string>

#include "platform/widgets/UIWidget.h"

namespace engine {
class Material;
class Texture;
}

namespace widgets {

class UITexture : public UIWidget {
public:
    // The shown texture's name ("" when none).
    const std::string& mainTexture() const;
    void set_mainTexture(const std::string& name) { mTexture = name, mTextureObject.reset(), MarkAsChanged(); }
    void set_mainTexture(std::shared_ptr<engine::Texture> texture);
    // The texture object when one was given (null for the name form).
    const std::shared_ptr<engine::Texture>& mainTextureObject() const { return mTextureObject; }
    // The material's name; a material object (set_material) gives its own name.
    const std::string& material() const;
    void set_material(const std::string& name) { mMaterial = name, mMaterialObject.reset(), MarkAsChanged(); }
    void set_material(std::shared_ptr<engine::Material> material);
    const std::shared_ptr<engine::Material>& materialObject() const { return mMaterialObject; }
    // What the widget draws: the main texture, else its material's "_MainTex". The name is ""
    // and the object null when it draws nothing; the object is null for the name form.
    const std::string& shownTexture() const;
    std::shared_ptr<engine::Texture> shownTextureObject() const;
    const std::string& shader() const { return mShader; }
    void set_shader(const std::string& name) { mShader = name, MarkAsChanged(); }
    const engine::Rect& uvRect() const { return mRect; }
    void set_uvRect(const engine::Rect& r) { mRect = r, MarkAsChanged(); }
    // The texture's natural size (taken by MakePixelPerfect when set).
    int textureWidth = 0;
    int textureHeight = 0;

    void MakePixelPerfect() override;
    void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                std::vector<engine::Color>& cols) override;
    const char* kindName() const override { return "UITexture"; }
    std::string dumpText() const override { return mainTexture(); }
    void Deserialize(const engine::Properties& properties) override;

private:
    std::string mTexture;
    std::shared_ptr<engine::Texture> mTextureObject;
    std::shared_ptr<engine::Material> mMaterialObject;
    std::string mMaterial;
    std::string mShader = "Unlit/Transparent Colored";
    engine::Rect mRect{0, 0, 1, 1};
};

}  // namespace widgets
