// The game's layer names: each name the code and the bundled files use finds its one number,
// the engine's own names stay, and the numbers the scene files hold as masks are the named ones.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "startup/GameLayers.h"
#include "support/GameLayerNames.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace game::game_layers_test {
namespace {

using engine::LayerMask;

TEST(GameLayers, EachNameFindsItsOneNumberAndTheEnginesNamesStay) {
    // The -1 has to be read before the names object below exists. Once it does, the same name must
    // give 20.
    EXPECT_EQ(LayerMask::NameToLayer("UserGuide"), -1) << "no name before the start-up";
    const testsupport::GameLayerNames layers;
    struct Case {
        const char* name;
        int layer;
    };
    // Layers 0 and 5 belong to the engine and must still answer beside the game's own 8 to 20.
    // "Nothing" is in neither set and gives -1 even now.
    for (const Case& c : {Case{"Default", 0}, Case{"UI", 5}, Case{"NGUI", 8}, Case{"Ground", 9}, Case{"Effect", 10},
                          Case{"CameraCull_LOD0", 11}, Case{"CameraCull_LOD1", 12}, Case{"CameraCull_LOD2", 13},
                          Case{"GasWall", 14}, Case{"Building", 15}, Case{"Floor", 16}, Case{"Shadow", 17},
                          Case{"Model", 18}, Case{"NpcModel", 19}, Case{"UserGuide", 20}, Case{"Nothing", -1}})
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    std::set<int> numbers;
    for (const GameLayers::Named& l : GameLayers::kNamed) {
        // insert reports false in its second member when the number is already in the set, so two
        // names on one layer fail here and the later name is shown.
        EXPECT_TRUE(numbers.insert(l.layer).second) << l.name << " shares its number";
        EXPECT_GE(l.layer, 8) << l.name << " takes an engine layer";
    }
    GameLayers::Define();  // again: the same names
    EXPECT_EQ(LayerMask::NameToLayer("UserGuide"), GameLayers::kUserGuide);
    EXPECT_EQ(LayerMask::LayerToName(GameLayers::kShadow), "Shadow");
}

TEST(GameLayers, TheBattleScenesCullMasksAreTheNamedGroups) {
    // A mask has one bit for a layer, at the place of the layer's number: layer 13 gives 1 << 13 =
    // 8192 and layer 10 gives 1024.
    const testsupport::GameLayerNames layers;
    // The masks "TestBattle" holds for its cull distances.
    EXPECT_EQ(LayerMask::GetMask({"CameraCull_LOD2"}), 8192);
    EXPECT_EQ(LayerMask::GetMask({"Effect"}), 1024);
    // Several names are joined bit by bit: layers 11, 12 and 13 give 2048 + 4096 + 8192 = 14336.
    EXPECT_EQ(LayerMask::GetMask({"CameraCull_LOD0", "CameraCull_LOD1", "CameraCull_LOD2"}), 14336);
    EXPECT_EQ(LayerMask::GetMask({"GasWall", "Building"}), 49152);
    EXPECT_EQ(LayerMask::GetMask({"Ground"}), 512) << "the ground the rays test";
    EXPECT_EQ(LayerMask::GetMask({"NGUI"}), 256) << "the interface's widgets";
}

TEST(GameLayers, ABundledModelOnTheShadowLayerLoadsOntoIt) {
    engine::testing::World world;
    // The names and the log capture are in place before the load, so an unknown-layer error raised
    // while the prefab is read is seen by the loop at the end.
    const testsupport::GameLayerNames layers;
    testsupport::LogCapture log;
    engine::GameObject* prefab = engine::Resources::Load("Model/Heros/3001/3001_LOD");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject* model = engine::Instantiate(prefab);
    engine::Transform* body = model->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->layer(), GameLayers::kShadow);
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.find("unknown layer"), std::string::npos) << e;
}

}  // namespace
}  // namespace game::game_layers_test
