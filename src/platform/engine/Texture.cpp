/*
 * Implements textures whose pixels live in ordinary memory, and render textures that track only
 * size and state. Texture2D::Load finds a descriptor file, builds the texture through
 * FromDescriptor and keeps it in a cache by full file path until ClearCache or UnloadAsset.
 * Temporary render textures come from a shared pool: GetTemporary marks one as in use and
 * ReleaseTemporary makes it available again. The pool also holds the active render texture as a
 * plain pointer, which is reset when that texture is released or destroyed. The cache and the pool
 * are not locked.
 */
#include "platform/engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

// Counts down from -1, so ids are unique within the process; the atomic keeps that true across
// threads.
int NextTextureId() {
    static std::atomic<int> next{0};
    return --next;  // negative, as asset ids are, so they never meet a game object's id
}

// active does not own its texture. It may also point at a render texture that is not in the pool.
struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
    RenderTexture* active = nullptr;
};
TemporaryPool& Pool() {
    static TemporaryPool pool;
    return pool;
}

std::map<std::string, std::shared_ptr<Texture2D>>& LoadedTextures() {
    static std::map<std::string, std::shared_ptr<Texture2D>> loaded;
    return loaded;
}

// Matches exactly, including case. When nothing matches, out is left as it was, so callers can set
// the fallback before the call.
template <class E>
bool ParseName(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> names, E& out) {
    for (const auto& [n, v] : names) {
        if (n == text) {
            out = v;
            return true;
        }
    }
    return false;
}

// Brings a coordinate into 0..size-1; size must be above 0. With Repeat and size 4, 5 becomes 1,
// and -1 becomes 3 because % keeps the sign and size is added back. With Clamp the same values
// give 3 and 0.
int Wrap(int v, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Clamp) return std::clamp(v, 0, size - 1);
    int r = v % size;
    return r < 0 ? r + size : r;
}

}  // namespace

// ---- Texture --------------------------------------------------------------------------------

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)), id_(NextTextureId()) {}

// An empty side gives 0 instead of a division by zero.
Vector2 Texture::texelSize() const {
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f, height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

// ---- Texture2D ------------------------------------------------------------------------------

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmap)
    : Texture("", width, height), format_(format), mipmap_(mipmap) {
    // Uses the members, not the parameters, because the base constructor has already raised
    // negative sizes to 0.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::white);
}

// Halves the longer side, rounding down, until it reaches 1: 5 x 3 goes 5, 2, 1 and has 3 levels.
// An empty texture still counts 1.
int Texture2D::MipCount() const {
    int n = 1;
    for (int s = std::max(width_, height_); s > 1; s /= 2) ++n;
    return n;
}

// Pixels are stored row by row. No range check is made here, so callers must pass coordinates
// inside the texture.
size_t Texture2D::Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
}

Color Texture2D::GetPixel(int x, int y) const {
    // Needed before Wrap, which cannot work with a size of 0.
    if (width_ == 0 || height_ == 0) return Color::clear;
    return pixels_[Index(Wrap(x, width_, wrapMode), Wrap(y, height_, wrapMode))];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::clear;
    // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives fx = 1.5, an
    // even mix of texels 1 and 2. With Repeat, u = 0 gives -0.5, which mixes texels 3 and 0 across
    // the seam.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    // Coordinates far outside the texture are brought near it first, so the int casts hold.
    const int x0 = static_cast<int>(std::fmod(x0f, static_cast<float>(width_)));
    const int y0 = static_cast<int>(std::fmod(y0f, static_cast<float>(height_)));
    // The blend factors use the floor from before the fmod, so they stay the plain fractional
    // parts.
    const float tx = fx - x0f, ty = fy - y0f;
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Writes outside the texture are ignored; unlike reads, they do not follow wrapMode.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = color;
}

std::vector<Color> Texture2D::GetPixels() const { return pixels_; }

// Replaces all pixels or none: a list of the wrong length is logged and the old pixels stay.
bool Texture2D::SetPixels(const std::vector<Color>& colors) {
    if (colors.size() != pixels_.size()) {
        Debug::LogError("Texture2D \"" + name_ + "\": SetPixels needs " + std::to_string(pixels_.size()) +
                        " colours, got " + std::to_string(colors.size()));
        return false;
    }
    pixels_ = colors;
    return true;
}

bool Texture2D::SetPixels(int x, int y, int w, int h, const std::vector<Color>& colors) {
    // Comparing x with width_ - w avoids the overflow that x + w could cause. For a width of 4 and
    // a block 2 wide, x may be 0 to 2. A block with a zero side and no colours passes and changes
    // nothing.
    const bool inside = x >= 0 && y >= 0 && w >= 0 && h >= 0 && x <= width_ - w && y <= height_ - h;
    if (!inside || colors.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) {
        Debug::LogError("Texture2D \"" + name_ + "\": SetPixels block " + std::to_string(w) + "x" + std::to_string(h) +
                        " at (" + std::to_string(x) + ", " + std::to_string(y) + ") does not fit the texture or its colours");
        return false;
    }
    // The colours are row by row in the block's own width: in a block 3 wide, colour 4 lands at
    // column 1 of row 1.
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) pixels_[Index(x + col, y + row)] = colors[static_cast<size_t>(row * w + col)];
    return true;
}

void Texture2D::Apply(bool updateMipmaps, bool makeNoLongerReadable) {
    (void)updateMipmaps;
    // Pixel writes take effect at once, so there is nothing to upload; the call is only counted.
    // Clearing readable_ does not free the pixels.
    ++applyCount_;
    if (makeNoLongerReadable) readable_ = false;
}

// The old picture is not kept: all pixels become white. A negative size returns false and changes
// nothing.
bool Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::white);
    return true;
}

// Does not return null: a faulty field is logged and replaced by its fallback, so callers get a
// usable texture.
std::shared_ptr<Texture2D> Texture2D::FromDescriptor(std::string_view json, std::string_view where) {
    std::string error;
    Properties p = Properties::FromJson(json, &error);
    if (!error.empty()) Debug::LogError("Texture \"" + std::string(where) + "\": " + error + "; using the defaults");
    p.SetContext("Texture \"" + std::string(where) + "\"");
    int w = p.GetInt("width", 2), h = p.GetInt("height", 2);
    // Pixels are kept as floats headless: a side above 2048 would cost more memory than a texture
    // file may ask for.
    constexpr int kMaxSide = 2048;
    // One bad side resets both: 4096 x 16 becomes 2 x 2. If both are bad, the log names the width.
    // A side of 0 is allowed.
    if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) {
        p.LogError(w < 0 || w > kMaxSide ? "width" : "height", "size out of range 0..2048; using 2 x 2");
        w = h = 2;
    }
    TextureFormat format = TextureFormat::RGBA32;
    std::string f = p.GetString("format", "RGBA32");
    if (!ParseName<TextureFormat>(f, {{"Alpha8", TextureFormat::Alpha8}, {"ARGB4444", TextureFormat::ARGB4444},
                                      {"RGB24", TextureFormat::RGB24}, {"RGBA32", TextureFormat::RGBA32},
                                      {"ARGB32", TextureFormat::ARGB32}, {"RGB565", TextureFormat::RGB565}},
                                  format))
        p.LogError("format", "unknown format \"" + f + "\"; using RGBA32");
    auto tex = std::make_shared<Texture2D>(w, h, format);
    std::string name(where);
    if (size_t slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
    constexpr std::string_view kSuffix = ".texture.json";
    // "UI/Icon.texture.json" becomes "Icon". The strict > keeps a file named just ".texture.json"
    // from ending up with an empty name. A "name" in the descriptor takes precedence.
    if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    tex->set_name(p.GetString("name", name));
    const Color fill = p.GetColor("color", Color::white);
    std::fill(tex->pixels_.begin(), tex->pixels_.end(), fill);
    std::string filter = p.GetString("filterMode", "Bilinear");
    if (!ParseName<FilterMode>(filter, {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear},
                                        {"Trilinear", FilterMode::Trilinear}},
                               tex->filterMode))
        p.LogError("filterMode", "unknown filter mode \"" + filter + "\"; using Bilinear");
    std::string wrap = p.GetString("wrapMode", "Repeat");
    if (!ParseName<TextureWrapMode>(wrap, {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}},
                                    tex->wrapMode))
        p.LogError("wrapMode", "unknown wrap mode \"" + wrap + "\"; using Repeat");
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::Load(std::string_view path) {
    // Checked before the path is used for a file lookup.
    if (!Resources::IsSafePath(path)) {
        Debug::LogError("Texture \"" + std::string(path) + "\": refused, not a resource path");
        return nullptr;
    }
    auto file = Resources::FindWithExtension(path, ".texture.json");
    if (!file) {
        Debug::LogError("Texture \"" + std::string(path) + "\": no file " + std::string(path) + ".texture.json");
        return nullptr;
    }
    auto& loaded = LoadedTextures();
    const std::string key = file->string();  // the full path, so another root never reuses it
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    auto text = Resources::LoadText(std::string(path) + ".texture.json");
    auto tex = FromDescriptor(text ? *text : std::string(), std::string(path) + ".texture.json");
    // Cached even when the descriptor had faults, so later loads return the same texture without
    // logging them again.
    loaded[key] = tex;
    return tex;
}

void Texture2D::ClearCache() { LoadedTextures().clear(); }

// Drops only the cache's share; other holders keep the texture alive. If the cache was the last
// owner, the texture is destroyed here and the caller's pointer must not be used again. A texture
// that is not in the cache gives false.
bool Resources::UnloadAsset(const Texture* asset) {
    if (!asset) return false;
    auto& loaded = LoadedTextures();
    for (auto it = loaded.begin(); it != loaded.end(); ++it) {
        if (it->second.get() == asset) {
            loaded.erase(it);
            return true;
        }
    }
    return false;
}

// Built once and shared by all callers, so painting on it would change it for everyone. The
// constructor already fills it with white.
const std::shared_ptr<Texture2D>& Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->set_name("WhiteTexture");
        return t;
    }();
    return white;
}

const std::shared_ptr<Texture2D>& Texture2D::blackTexture() {
    static const std::shared_ptr<Texture2D> black = [] {
        auto t = std::make_shared<Texture2D>(4, 4);
        t->set_name("BlackTexture");
        // 16 must equal 4 x 4, or SetPixels refuses the list and the texture stays white.
        t->SetPixels(std::vector<Color>(16, Color::black));
        return t;
    }();
    return black;
}

// ---- RenderTexture --------------------------------------------------------------------------

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Texture("", width, height), depth_(depth), format_(format) {}

RenderTexture::~RenderTexture() {
    // Keeps active from pointing at a destroyed texture.
    if (Pool().active == this) Pool().active = nullptr;
}

void RenderTexture::set_width(int width) {
    if (created_) {
        Debug::LogError("RenderTexture \"" + name_ + "\": cannot resize a created texture; Release it first");
        return;
    }
    // A negative width is stored as 0, which Create then refuses.
    width_ = std::max(0, width);
}

void RenderTexture::set_height(int height) {
    if (created_) {
        Debug::LogError("RenderTexture \"" + name_ + "\": cannot resize a created texture; Release it first");
        return;
    }
    height_ = std::max(0, height);
}

// From here until Release the size is fixed. Calling it again on a created texture does no harm.
bool RenderTexture::Create() {
    if (width_ <= 0 || height_ <= 0) {
        Debug::LogError("RenderTexture \"" + name_ + "\": cannot create a texture of size " + std::to_string(width_) +
                        "x" + std::to_string(height_));
        return false;
    }
    created_ = true;
    return true;
}

// The size is kept, so the texture can be resized and created again.
void RenderTexture::Release() {
    created_ = false;
    if (Pool().active == this) Pool().active = nullptr;
}

void RenderTexture::DiscardContents() { ++discardCount_; }

RenderTexture* RenderTexture::active() { return Pool().active; }
// Stores the pointer without taking ownership or checking that the texture was created.
void RenderTexture::set_active(RenderTexture* texture) { Pool().active = texture; }

// Reuses the first free texture whose size, depth and format all match, and otherwise adds a new
// one to the pool.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format) {
    auto& pool = Pool().textures;
    for (auto& t : pool) {
        if (!t->inUse_ && t->width_ == width && t->height_ == height && t->depth_ == depth && t->format_ == format) {
            t->inUse_ = true;
            // The previous borrower may have called Release on it, so it is created again when
            // needed.
            if (!t->created_) t->Create();
            return t;
        }
    }
    auto t = std::make_shared<RenderTexture>(width, height, depth, format);
    // The number is the place in the pool: the third texture, at 256 x 128, is called "TempBuffer
    // 3 256x128".
    t->set_name("TempBuffer " + std::to_string(pool.size() + 1) + " " + std::to_string(t->width_) + "x" +
                std::to_string(t->height_));
    t->temporary_ = true;
    t->inUse_ = true;
    t->Create();
    pool.push_back(t);
    return t;
}

// The texture stays in the pool for reuse, so the borrower should stop using it even though its
// shared_ptr remains valid. Null is ignored; a foreign texture or a second release is logged and
// changes nothing.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    auto& pool = Pool().textures;
    const bool pooled = std::find(pool.begin(), pool.end(), texture) != pool.end();
    if (!pooled || !texture->inUse_) {
        Debug::LogError("RenderTexture.ReleaseTemporary: \"" + texture->name_ +
                        (pooled ? "\" is already back in the pool" : "\" was not taken from the temporary pool"));
        return;
    }
    texture->inUse_ = false;
    texture->DiscardContents();
    if (Pool().active == texture.get()) Pool().active = nullptr;
}

size_t RenderTexture::TemporaryPoolSize() { return Pool().textures.size(); }
size_t RenderTexture::TemporaryInUse() {
    size_t n = 0;
    for (auto& t : Pool().textures) n += t->inUse_ ? 1 : 0;
    return n;
}
// Textures still borrowed live on through their holders, but giving one back afterwards is logged
// as not taken from the pool.
void RenderTexture::ResetTemporaryPool() {
    Pool().textures.clear();
    Pool().active = nullptr;
}

}  // namespace engine
