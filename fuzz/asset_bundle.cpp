// Asset bundles and their manifests on arbitrary bytes: a downloaded bundle is untrusted, so
// opening must accept or refuse, never crash, hang, overflow or allocate beyond the bundle limit.
// The first byte picks the input kind: even, a whole bundle (zip); odd, a manifest text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "platform/engine/AssetBundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    std::string error;
    if ((data[0] & 1) == 0) {
        auto contents = engine::bundle::ReadBundle(rest, &error);
        if (contents) {
            for (const auto& asset : contents->manifest.assets)
                if (!contents->entries.count(asset.entry)) std::abort();  // every named entry is there
        }
        return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    auto manifest = engine::bundle::ParseManifest(text, &error);
    if (manifest) {
        // What we write we read back the same.
        auto again = engine::bundle::ParseManifest(engine::bundle::WriteManifest(*manifest), &error);
        if (!again || again->assets.size() != manifest->assets.size() || again->mainAsset != manifest->mainAsset)
            std::abort();
    }
    return 0;
}
