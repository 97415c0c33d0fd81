#pragma once
// Textures: images that cameras render into and widgets, materials and renderers show.
// Headless, a texture is its size, format and (for Texture2D) a pixel buffer that code may read
// and write; nothing is uploaded or drawn.
//
//   Texture        name, width, height, filter and wrap modes, texelSize
//   Texture2D      pixels (GetPixel / SetPixel(s) / Apply), from "<path>.texture.json" or code
//   RenderTexture  a camera's target: Create / Release / DiscardContents, the temporary pool,
//                  the active render target
//
// Ownership: textures are assets shared by whoever shows them (std::shared_ptr); a texture lives
// while a camera, widget or material still holds it.
//
// Descriptor "<path>.texture.json": { "width": 64, "height": 32, "format": "RGBA32",
// "color": [r, g, b, a], "filterMode": "Bilinear", "wrapMode": "Repeat" }. Every key is
// optional; a bad value is logged with the file and key and its default is used (2 x 2, RGBA32,
// white, Bilinear, Repeat). Sides above 2048 are refused the same way (memory).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class TextureFormat { Alpha8, ARGB4444, RGB24, RGBA32, ARGB32, RGB565 };
enum class RenderTextureFormat { ARGB32, Depth, ARGBHalf, RGB565, ARGB4444, Default };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture() = default;
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }
    // (1 / width, 1 / height); 0 along an axis of size 0.
    Vector2 texelSize() const;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    int anisoLevel = 1;
    // Shifts the mip level sampled (negative: sharper); shared by every user of the texture.
    float mipMapBias = 0.0f;
    int GetInstanceID() const { return id_; }

protected:
    Texture(std::string name, int width, int height);
    std::string name_;
    int width_ = 0;
    int height_ = 0;

private:
    int id_;
};

class Texture2D : public Texture {
public:
    // A texture of that size (negative sizes become 0) filled with opaque white.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmap = true);

    // The texture of "<path>.texture.json", made once per file and shared; null (logged) when
    // the descriptor is missing or the path is unsafe.
    static std::shared_ptr<Texture2D> Load(std::string_view path);
    // Builds a texture from descriptor text; `where` names it in logged errors.
    static std::shared_ptr<Texture2D> FromDescriptor(std::string_view json, std::string_view where);
    // A shared 4 x 4 opaque white texture.
    static const std::shared_ptr<Texture2D>& whiteTexture();
    static const std::shared_ptr<Texture2D>& blackTexture();
    // Forgets the textures loaded from files (tests, resource reloads).
    static void ClearCache();

    TextureFormat format() const { return format_; }
    int mipmapCount() const { return mipmap_ ? MipCount() : 1; }

    // The pixel at (x, y), 0,0 being the bottom-left; outside coordinates repeat or clamp as
    // wrapMode says. A texture of size 0 reads clear black.
    Color GetPixel(int x, int y) const;
    // Bilinear sample at normalised coordinates.
    Color GetPixelBilinear(float u, float v) const;
    // Outside coordinates are ignored (not wrapped), as writes to memory that does not exist.
    void SetPixel(int x, int y, const Color& color);
    std::vector<Color> GetPixels() const;
    // Sets every pixel, row by row from the bottom; a list of the wrong length is refused (logged).
    bool SetPixels(const std::vector<Color>& colors);
    // A block of pixels; refused (logged) when it leaves the texture or the list does not match.
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    // Sends pixel changes to the renderer: headless it counts the uploads.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int applyCount() const { return applyCount_; }
    bool isReadable() const { return readable_; }
    // Resizes and clears to white; false when sizes are negative.
    bool Resize(int width, int height);

private:
    int MipCount() const;
    size_t Index(int x, int y) const;
    TextureFormat format_;
    bool mipmap_;
    bool readable_ = true;
    int applyCount_ = 0;
    std::vector<Color> pixels_;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default);
    ~RenderTexture() override;

    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    // Size changes are refused (logged) while the texture is created, as the renderer requires.
    void set_width(int width);
    void set_height(int height);

    // Allocates the texture on the renderer (headless: marks it created). True when created.
    bool Create();
    bool IsCreated() const { return created_; }
    // Frees the renderer's copy; the object stays usable and Create may run again.
    void Release();
    // Tells the renderer the contents need not be kept: counted.
    void DiscardContents();
    int discardCount() const { return discardCount_; }
    // Rendered into by a camera since created (counted by Camera::Render).
    int renderCount() const { return renderCount_; }
    void CountRender() { ++renderCount_; }
    bool isTemporary() const { return temporary_; }

    // The render target that drawing goes to (null: the screen).
    static RenderTexture* active();
    static void set_active(RenderTexture* texture);

    // A texture from the temporary pool: a free one of the same size, depth and format, else a
    // new one. It is created and stays out of the pool until ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Gives a temporary texture back to the pool (its contents discarded). A texture that did
    // not come from the pool, or is already back, is refused (logged).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Textures in the pool, handed out or free (tests, leak checks).
    static size_t TemporaryPoolSize();
    static size_t TemporaryInUse();
    // Empties the pool and clears the active target (boot, tests).
    static void ResetTemporaryPool();

private:
    int depth_;
    RenderTextureFormat format_;
    bool created_ = false;
    bool temporary_ = false;
    bool inUse_ = false;
    int discardCount_ = 0;
    int renderCount_ = 0;
};

}  // namespace engine
