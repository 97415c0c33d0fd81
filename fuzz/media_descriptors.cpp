// Mesh, texture and animation clip descriptors on arbitrary bytes (they also arrive in
// downloaded resource packages): each must be refused or built with defaults, never crash, and
// an accepted mesh must be safe to index, combine and cast rays at.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto mesh = engine::Mesh::FromDescriptor(text, "fuzz.mesh.json")) {
        std::string why;
        if (!mesh->IsValid(&why)) __builtin_trap();  // accepted meshes index their vertices
        mesh->RecalculateNormals();
        engine::Mesh combined;
        combined.CombineMeshes({{mesh, 0, engine::Matrix4x4::Scale({2, 2, 2})}, {mesh, 0, engine::Matrix4x4::identity}});
        if (!combined.IsValid(&why)) __builtin_trap();
    }
    if (auto tex = engine::Texture2D::FromDescriptor(text, "fuzz.texture.json")) {
        (void)tex->GetPixel(-1, tex->height());
        (void)tex->GetPixelBilinear(1e30f, -3.5f);
    }
    std::string error;
    engine::Properties p = engine::Properties::FromJson(text, &error);
    if (auto clip = engine::AnimationClip::FromProperties(p, "fuzz")) (void)clip->events().size();
    return 0;
}
