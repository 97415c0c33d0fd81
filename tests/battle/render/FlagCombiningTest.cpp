// Army flags packed into one atlas and merged: shared textures share a cell and a mesh, sixteen
// fill the atlas, a seventeenth stops the packing with the cells filled so far applied, and a
// flag of the wrong size keeps its own look.
#include "battle/units/ArmyFixture.h"

#include "BakedSoldierModel.h"
#include "battle/render/FlagDynamicBatching.h"
#include "platform/engine/Texture.h"
#include "support/LogCapture.h"

namespace flag_combining_test {

namespace {

using namespace armytest;

class FlagCombining : public Battle {
protected:
    // Armies whose flags use the textures of the given indices (size 256, or `size`).
    std::vector<Warrior*> Armies(const std::vector<int>& textureOf, int size = 256) {
        std::vector<Warrior*> out;
        for (size_t i = 0; i < textureOf.size(); ++i) {
            Warrior* army = Make(Record("blue " + std::to_string(100 + i) + " 2 0 20001 -"));
            const int t = textureOf[i];
            if (!materials.count(t)) {
                auto texture = std::make_shared<engine::Texture2D>(size, size);
                std::vector<engine::Color> pixels(static_cast<size_t>(size * size),
                                                  engine::Color(static_cast<float>(t) / 20.0f, 0, 0, 1));
                texture->SetPixels(pixels);
                auto material = std::make_shared<engine::Material>(engine::Shader::Find("Velmoran/Other/VirDiffuse"));
                material->set_mainTexture(texture);
                materials[t] = material;
            }
            army->warriorQizi = rendertest::BakedSoldierModel("Flag" + std::to_string(i), 4, materials[t]);
            out.push_back(army);
        }
        return out;
    }
    static engine::SkinnedMeshRenderer* Skin(Warrior* w) {
        return w->warriorQizi->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    }
    std::map<int, std::shared_ptr<engine::Material>> materials;
};

TEST_F(FlagCombining, TwelveFlagsOfThreeTexturesShareThreeCellsAndThreeMeshes) {
    std::vector<int> textures;
    for (int i = 0; i < 12; ++i) textures.push_back(i % 3);
    auto armies = Armies(textures);
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    for (int i = 0; i < 3; ++i) meshes.push_back(nullptr);
    game::FlagDynamicBatching flags(armies, {});
    // The atlas holds each texture in its cell; the flags' coordinates moved into the cells.
    EXPECT_EQ(flags.flagsAllInOnTexture->width(), 1024);
    EXPECT_GE(flags.flagsAllInOnTexture->applyCount(), 1);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(flags.flagsAllInOnTexture->GetPixel(c * 256 + 10, 10).r, static_cast<float>(c) / 20.0f, 1e-2f);
    EXPECT_NEAR(flags.flagsAllInOnTexture->GetPixel(3 * 256 + 10, 10).r, 1.0f, 1e-2f);  // cell 3 untouched
    world_.Step();
    engine::GameObject* merged = engine::GameObject::Find("FlagsDynamicBatching");
    ASSERT_NE(merged, nullptr);
    const auto& mesh = *merged->GetComponent<engine::SkinnedMeshRenderer>()->sharedMesh();
    ASSERT_EQ(mesh.uv.size(), 48u);
    for (size_t f = 0; f < 12; ++f)
        for (size_t v = 0; v < 4; ++v) {
            const float u = mesh.uv[f * 4 + v].x;
            const float cellStart = static_cast<float>(f % 3) * 0.25f;
            EXPECT_GE(u, cellStart - 1e-5f);
            EXPECT_LE(u, cellStart + 0.25f + 1e-5f);
        }
    EXPECT_EQ(merged->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterial(), flags.flagsNewMaterial);
}

TEST_F(FlagCombining, SixteenFillTheAtlasAndASeventeenthStopsItWithTheCellsApplied) {
    std::vector<int> textures;
    for (int i = 0; i < 17; ++i) textures.push_back(i);
    auto armies = Armies(textures);
    testsupport::LogCapture log;
    game::FlagDynamicBatching flags(armies, {});
    EXPECT_EQ(log.Count("Dynamic batching: The number of texture is out of bounds."), 1u);
    EXPECT_EQ(flags.flagsAllInOnTexture->applyCount(), 1);  // the sixteen cells are applied
    EXPECT_NEAR(flags.flagsAllInOnTexture->GetPixel(3 * 256 + 5, 3 * 256 + 5).r, 15.0f / 20.0f, 1e-2f);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Skin(armies[i])->sharedMaterial(), flags.flagsNewMaterial);
    EXPECT_EQ(Skin(armies[16])->sharedMaterial(), materials[16]);  // keeps its own look
    // The merge is refused (another material) and every flag keeps its renderer.
    EXPECT_EQ(log.Count("All materials are not the same instance."), 1u);
    world_.Step();
    for (Warrior* w : armies) EXPECT_NE(Skin(w), nullptr);
}

TEST_F(FlagCombining, AFlagOfAnotherSizeIsLoggedAndKeepsItsMaterial) {
    auto small = Armies({0}, 128);
    auto red = Armies({1});
    testsupport::LogCapture log;
    game::FlagDynamicBatching flags(red, small);  // blue first, then red
    EXPECT_EQ(log.Count("Dynamic batching:The size of flag's texture is not 256x256"), 1u);
    EXPECT_EQ(Skin(small[0])->sharedMaterial(), materials[0]);
    EXPECT_EQ(Skin(red[0])->sharedMaterial(), flags.flagsNewMaterial);
    // Two materials: the merge is refused and both flags keep their renderers.
    EXPECT_EQ(log.Count("All materials are not the same instance."), 1u);
    world_.Step();
    EXPECT_NE(Skin(small[0]), nullptr);
    EXPECT_NE(Skin(red[0]), nullptr);
}

}  // namespace

}  // namespace flag_combining_test
