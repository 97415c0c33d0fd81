/*
 * Turns resource files into text assets that the Runtime owns. Load looks in a path cache first
 * and otherwise reads the bytes, creates the asset and records it. The cache holds only a Ref, so
 * it has to cope with assets that were destroyed meanwhile.
 */
#include "platform/engine/TextAsset.h"

#include <map>
#include <mutex>

#include "platform/engine/Runtime.h"

namespace engine {

TextAsset* TextAsset::Create(std::string name, std::vector<uint8_t> bytes) {
    return Runtime::Instance().AddAsset(std::make_unique<TextAsset>(std::move(name), std::move(bytes)));
}

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {
    // name_ belongs to the base class, so it cannot be set in the initializer list.
    name_ = std::move(name);
}

std::string TextAsset::text() const {
    size_t skip = 0;
    // The size is tested before the bytes are read, so short or empty content is fine. EF BB BF 41
    // gives "A", while bytes() still returns all four.
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
    return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

namespace {
// Loaded text assets by path; an entry whose asset is gone (destroyed, runtime shut down) is
// loaded again.
struct TextAssetCache {
    std::mutex lock;
    std::map<std::string, Ref<TextAsset>, std::less<>> assets;
};
TextAssetCache& Cache() {
    static TextAssetCache c;
    return c;
}
}  // namespace

template <>
TextAsset* Resources::Load<TextAsset>(std::string_view path) {
    {
        std::lock_guard<std::mutex> guard(Cache().lock);
        auto it = Cache().assets.find(path);
        if (it != Cache().assets.end()) {
            if (TextAsset* asset = it->second.get()) return asset;
            // The Ref no longer leads to a live asset, so the entry is dropped and the file is
            // read again below.
            Cache().assets.erase(it);
        }
    }
    auto bytes = LoadBytes(path);  // logs a missing or refused path
    if (!bytes) return nullptr;
    // "ConfigureXMLBytes/Hero" gives "Hero"; a path without a slash is used whole.
    std::string_view stem = path.substr(path.find_last_of('/') == std::string_view::npos ? 0 : path.find_last_of('/') + 1);
    TextAsset* asset = TextAsset::Create(std::string(stem), std::move(*bytes));
    std::lock_guard<std::mutex> guard(Cache().lock);
    Cache().assets[std::string(path)] = Ref<TextAsset>(asset);
    return asset;
}

}  // namespace engine
