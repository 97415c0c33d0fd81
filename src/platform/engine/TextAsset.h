#pragma once
// TextAsset: a named block of bytes as the engine hands content out (tables, configuration,
// texts), loaded from the resources root or taken out of an asset bundle.
//
//   TextAsset* hero = Resources::Load<TextAsset>("ConfigureXMLBytes/Hero");
//   if (hero) Parse(hero->bytes());
//
// Text assets are engine-owned assets (Runtime::AddAsset): keep them in a Ref<TextAsset>;
// Destroy/DestroyImmediate ends one, as does unloading its bundle with Unload(true).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace engine {

class TextAsset : public Object {
public:
    // A new text asset owned by the Runtime.
    static TextAsset* Create(std::string name, std::vector<uint8_t> bytes);

    TextAsset(std::string name, std::vector<uint8_t> bytes);

    const std::vector<uint8_t>& bytes() const { return bytes_; }  // exactly as stored
    // The bytes as UTF-8 text, a leading byte-order mark dropped (as Resources::LoadText does).
    std::string text() const;

private:
    std::vector<uint8_t> bytes_;
};

// Resources::Load<TextAsset>(path): the byte or text asset at path (Resources::Find's lookup
// order) as a text asset named after the file's stem. Loaded once per path and kept while alive;
// missing or refused paths give null with a logged error.
template <>
TextAsset* Resources::Load<TextAsset>(std::string_view path);

}  // namespace engine
