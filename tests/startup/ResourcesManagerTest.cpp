// The asset loader on a small resources tree of its own: the typed getters' names, folders and
// cache flags, keys taken as written, and the data tables from the built-in folder or the
// bundle store.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/engine/GC.h"
#include "platform/engine/Material.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "startup/COMMDEF.h"
#include "startup/ResourcesManager.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace game::resources_manager_test {
namespace {

// Builds a throwaway resources tree on disk for each test, points an engine World at it and checks
// what ResourcesManager loads, keeps and logs. The load and cache counters show whether an answer
// came from a file or from a kept prefab. IS_ASSETBUNDLE_LOAD chooses the source of the tables:
// when off they are read from the folder, when on they come from a store that CacheResources must
// fill first. The manager, that switch and the engine's texture and material caches are shared by
// all tests, so the fixture clears them.
std::filesystem::path FreshRoot() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at the same time, and the counter separates
    // the tests within one program.
    auto root = std::filesystem::temp_directory_path() /
                ("resources-manager-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root);
    return root;
}

// Creates the parent folders first, since ofstream won't. Writing to an existing file replaces its
// content, which the table test uses to change Hero.bytes between two reads.
void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test its own files, its own World and a manager with nothing kept, with asset bundles
// off. Tests that need the bundle store turn the switch on themselves.
class ResourcesManagerTest : public ::testing::Test {
protected:
    ResourcesManagerTest() : root_(FreshRoot()) {
        for (const char* prefab :
             {"Model/Heros/Hero1", "Model/Arms/Arm1", "Model/Wings/Wing1", "Model/Soldiers/Spear", "Model/Npcs/Npc1",
              "Model/Escort/Car3", "Model/Mine/Mine1", "Model/Units/Unit1", "Model/M1", "Effect/E1",
              "CutSceneSequence/Intro/Intro", "UI/Panel/P1", "Effect/UI/U1", "UI/Atlas/ItemIconAtlas/I1",
              "UI/Atlas/StoneActivityUIAtlas/S1", "UI/Atlas/PassSelectAtlas/A1"}) {
            // The prefab takes the last part of its path as its name, so "Model/Escort/Car3" is
            // named "Car3" and its instance "Car3(Clone)".
            std::string name = std::filesystem::path(prefab).filename().string();
            Write(root_ / (std::string(prefab) + ".prefab.json"), R"({ "name": ")" + name + R"(" })");
        }
        for (const char* texture :
             {"UI/Texture/T1", "Scene/Lightmap/City/lightmap_high", "Scene/Lightmap/City/lightmap_low",
              "UI/Texture/Hero/H1", "UI/Texture/Hero/H1_s", "UI/Texture/BattleResult/B1", "UI/Texture/Pass/P1",
              "UI/Texture/Chest/C1", "UI/Texture/SmallMap/Map1"})
            Write(root_ / (std::string(texture) + ".texture.json"), R"({ "width": 4, "height": 4 })");
        // "UI/Texture/T1" is a picture and a material of the same name.
        for (const char* material : {"UI/Texture/Hero/HM", "UI/Texture/BattleResult/BM", "Effect/Material/EM", "UI/Texture/UM",
                                     "UI/Texture/T1"})
            Write(root_ / (std::string(material) + ".mat.json"), "{}");
        Write(root_ / "ConfigureXMLBytes/Hero.bytes", "hero-v1");
        Write(root_ / "AwakeText.xml", "<AwakeText/>");
        Write(root_ / "Lists/LoadAsset.xml", "<LoadAsset/>");
        // Made once the files are in place, with the new tree as its resources root.
        world_ = std::make_unique<engine::testing::World>(engine::testing::World::Options{root_});
        engine::Debug::SetEcho(false);
        ResourcesManager::Reset();
        // A static switch that some tests turn on, so it is set here rather than assumed to be
        // off.
        COMMDEF::IS_ASSETBUNDLE_LOAD = false;
    }
    ~ResourcesManagerTest() override {
        ResourcesManager::Reset();
        COMMDEF::IS_ASSETBUNDLE_LOAD = false;
        // The world ends here, before the caches are cleared and the folder is deleted, instead of
        // waiting for the member to be destroyed after this body.
        world_.reset();
        // Textures and materials loaded from this tree must not answer a later test that uses the
        // same paths.
        engine::Texture2D::ClearCache();
        engine::Material::ClearCache();
        std::error_code ec;
        // With the error code a failed delete is ignored; the other form would throw out of a
        // destructor.
        std::filesystem::remove_all(root_, ec);
    }

    ResourcesManager& rm() { return ResourcesManager::get_Instance(); }

    // Declared first, because the constructor fills this folder before anything else is set up.
    std::filesystem::path root_;
    // A pointer, so that the world can start after the files are written and end before they are
    // removed.
    std::unique_ptr<engine::testing::World> world_;
    testsupport::LogCapture log_;
};

TEST_F(ResourcesManagerTest, TypedGettersUseTheirNamesFoldersAndCacheFlags) {
    using RM = ResourcesManager;
    // One getter call and what it should give. The calls are stored as functions so that each runs
    // inside the loop, after the manager was reset for it.
    struct Case {
        const char* getter;
        std::function<std::string()> call;  // the loaded object's name; "" for nothing
        const char* name;
        // Whether the call leaves one entry in the manager's cache.
        bool cached;
    };
    // The name also tells an instance from the prefab itself: instances end in "(Clone)", while
    // getters that hand out the loaded object give the bare name.
    auto instance = [](engine::GameObject* go) { return go ? go->name() : std::string(); };
    auto object = [](engine::GameObject* go) { return go ? go->name() : std::string(); };
    auto texture = [](const std::shared_ptr<engine::Texture2D>& t) { return t ? t->name() : std::string(); };
    auto material = [](const std::shared_ptr<engine::Material>& m) { return m ? m->name : std::string(); };
    RM& r = rm();
    // Some getters build the file name from their argument: GetEscortCarPrefab(3) finds "Car3",
    // GetHeroHeadTexture("H1") finds "H1_s", and the bool of LoadLightmap picks lightmap_high or
    // lightmap_low. LoadCutSceneSequence("Intro") uses the name twice, as folder and as file.
    const Case cases[] = {
        {"GetHeroPrefab", [&] { return instance(r.GetHeroPrefab("Hero1")); }, "Hero1(Clone)", false},
        {"GetArmPrefab", [&] { return instance(r.GetArmPrefab("Arm1")); }, "Arm1(Clone)", false},
        {"GetWingPrefab", [&] { return instance(r.GetWingPrefab("Wing1")); }, "Wing1(Clone)", false},
        {"GetSoldierPrefab", [&] { return instance(r.GetSoldierPrefab("Spear")); }, "Spear(Clone)", true},
        {"GetNpcPrefab", [&] { return instance(r.GetNpcPrefab("Npc1")); }, "Npc1(Clone)", false},
        {"GetEscortCarPrefab", [&] { return instance(r.GetEscortCarPrefab(3)); }, "Car3(Clone)", false},
        {"GetMinePrefab", [&] { return instance(r.GetMinePrefab("Mine1")); }, "Mine1(Clone)", false},
        {"InstantiateUnitPrefab", [&] { return instance(r.InstantiateUnitPrefab("Unit1")); }, "Unit1(Clone)", false},
        {"LoadModelPrefab kept", [&] { return object(r.LoadModelPrefab("M1", true).gameObject()); }, "M1", true},
        {"LoadModelPrefab", [&] { return object(r.LoadModelPrefab("M1", false).gameObject()); }, "M1", false},
        {"LoadEffect", [&] { return object(r.LoadEffect("E1").gameObject()); }, "E1", false},
        {"LoadCutSceneSequence", [&] { return object(r.LoadCutSceneSequence("Intro")); }, "Intro", false},
        {"GetUIPrefab", [&] { return object(r.GetUIPrefab("P1")); }, "P1", false},
        {"GetUIEffect", [&] { return object(r.GetUIEffect("U1")); }, "U1", false},
        {"GetItemIcon", [&] { return object(r.GetItemIcon("I1")); }, "I1", false},
        {"GetStoneAltas", [&] { return object(r.GetStoneAltas("S1")); }, "S1", false},
        {"GetPassAtlas", [&] { return object(r.GetPassAtlas("A1")); }, "A1", false},
        {"LoadUITexture", [&] { return texture(r.LoadUITexture("T1")); }, "T1", false},
        {"LoadLightmap high", [&] { return texture(r.LoadLightmap("City", true)); }, "lightmap_high", false},
        {"LoadLightmap low", [&] { return texture(r.LoadLightmap("City", false)); }, "lightmap_low", false},
        {"GetHeroTexture kept", [&] { return texture(r.GetHeroTexture("H1", true)); }, "H1", true},
        {"GetHeroTexture", [&] { return texture(r.GetHeroTexture("H1", false)); }, "H1", false},
        {"GetHeroHeadTexture kept", [&] { return texture(r.GetHeroHeadTexture("H1")); }, "H1_s", true},
        {"GetHeroImageMaterial", [&] { return material(r.GetHeroImageMaterial("HM")); }, "HM", false},
        {"GetHeroTextureFromBR", [&] { return texture(r.GetHeroTextureFromBR("B1")); }, "B1", false},
        {"GetHeroTextureFromBRMtrl", [&] { return material(r.GetHeroTextureFromBRMtrl("BM")); }, "BM", false},
        {"GetPassTypeTexture", [&] { return texture(r.GetPassTypeTexture("P1")); }, "P1", false},
        {"GetChestBg", [&] { return texture(r.GetChestBg("C1")); }, "C1", false},
        {"GetSmallMap", [&] { return texture(r.GetSmallMap("Map1")); }, "Map1", false},
        {"LoadEffectMaterail", [&] { return material(r.LoadEffectMaterail("EM")); }, "EM", false},
        {"LoadUIMaterial", [&] { return material(r.LoadUIMaterial("UM")); }, "UM", false},
        {"material named as its picture", [&] { return material(r.LoadUIMaterial("T1")); }, "T1", false},
        // An object of another kind, or the right name in another folder, gives nothing.
        {"texture asked as prefab", [&] { return object(r.GetUIPrefab("T1")); }, "", false},
        {"prefab asked as texture", [&] { return texture(r.LoadUITexture("P1")); }, "", false},
        {"material asked as texture", [&] { return texture(r.GetHeroTexture("HM", false)); }, "", false},
        {"other folder", [&] { return instance(r.GetHeroPrefab("Arm1")); }, "", false},
        {"missing instance", [&] { return instance(r.GetNpcPrefab("Nobody")); }, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        // Sets the counters back to zero, so the numbers below belong to this case alone.
        ResourcesManager::Reset();
        log_.Clear();
        EXPECT_EQ(c.call(), c.name);
        EXPECT_EQ(rm().CachedCount(), c.cached ? 1u : 0u);
        // Cases that find nothing expect 1 too: the counter goes up for each attempt, not for each
        // success.
        EXPECT_EQ(rm().BuiltInLoads(), 1u);
        EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front();  // missing objects log nothing
    }
}

TEST_F(ResourcesManagerTest, KeptSoldierPrefabsAnswerOnlyTheirOwnLetterCase) {
    engine::GameObject* first = rm().GetSoldierPrefab("Spear");
    engine::GameObject* second = rm().GetSoldierPrefab("Spear");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);               // a new instance each time
    EXPECT_EQ(rm().BuiltInLoads(), 1u);     // of the one kept prefab
    EXPECT_EQ(rm().GetSoldierPrefab("spear"), nullptr);  // another key, and no such file
    // The failed "spear" request is counted as a load.
    EXPECT_EQ(rm().BuiltInLoads(), 2u);
    EXPECT_EQ(rm().CachedCount(), 1u);      // the miss is not remembered

    rm().ClearResourcePrefab();
    EXPECT_EQ(rm().CachedCount(), 0u);
    EXPECT_NE(rm().GetSoldierPrefab("Spear"), nullptr);
    EXPECT_EQ(rm().BuiltInLoads(), 3u);     // loaded again
    const uint64_t collections = engine::GC::CollectionCount();
    rm().ClearResourcePrefab();
    rm().ClearResourcePrefab();             // an empty cache is fine too
    EXPECT_EQ(engine::GC::CollectionCount(), collections + 2);  // a collection every time

    // A kept prefab the engine destroyed is loaded again rather than handed out dead.
    rm().GetSoldierPrefab("Spear");
    // Destroys the prefab inside the engine while the manager still has its entry for it.
    engine::Resources::ClearPrefabCache();
    EXPECT_NE(rm().GetSoldierPrefab("Spear"), nullptr);
    // The full count: the first load, the "spear" miss, the load after the first clear, the one
    // after the two further clears, and this one after the engine dropped the prefab.
    EXPECT_EQ(rm().BuiltInLoads(), 5u);
}

TEST_F(ResourcesManagerTest, TablesFromTheBuiltInFolderOnEveryCall) {
    auto bytes = rm().LoadConfigXML("Hero");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hero-v1");
    // Changes the file behind the manager's back, so a kept copy would show up as "hero-v1" in the
    // next read.
    Write(root_ / "ConfigureXMLBytes/Hero.bytes", "hero-v2");
    bytes = rm().LoadConfigXML("Hero");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "hero-v2");  // read again, nothing kept

    EXPECT_FALSE(rm().LoadConfigXML("hero"));  // letter case counts
    EXPECT_TRUE(log_.Contains("Load TextAsset: herois not find"));
    EXPECT_FALSE(rm().LoadConfigXML("../AwakeText"));  // never outside the resources root

    engine::TextAsset* asset = rm().LoadXMLAsset("Hero", "ConfigureXMLBytes");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->name(), "Hero");
    EXPECT_EQ(asset->text(), "hero-v2");
    EXPECT_NE(rm().LoadXMLAsset("Hero", "ConfigureXMLBytes"), asset);  // a new asset each call

    // Without a folder the name is looked up directly in the resources root, which is why
    // "LoadAsset" is found in "Lists" but not two lines further down.
    ASSERT_NE(rm().LoadLocalXMLAsset("AwakeText", std::nullopt), nullptr);
    ASSERT_NE(rm().LoadLocalXMLAsset("LoadAsset", "Lists"), nullptr);
    EXPECT_EQ(rm().LoadLocalXMLAsset("LoadAsset", std::nullopt), nullptr);
    EXPECT_EQ(rm().LoadAssetConfig("AwakeText"), "<AwakeText/>");
    // A missing file gives nullopt, which a caller can tell apart from a file with empty text.
    EXPECT_EQ(rm().LoadAssetConfig("Missing"), std::nullopt);
    EXPECT_TRUE(log_.Contains("Load TextAsset: Missingis not find"));
}

TEST_F(ResourcesManagerTest, TablesFromTheBundleStoreOnce) {
    COMMDEF::IS_ASSETBUNDLE_LOAD = true;
    // The content differs from the "hero-v1" in the built-in file, so the bytes read later show
    // which source was used.
    engine::TextAsset* hero = engine::TextAsset::Create("Hero", {'b', 'u', 'n'});
    // The key is folder, slash, name. CacheResources has to be given exactly this form for
    // LoadConfigXML to find the table.
    std::string key = ResourcesManager::GetAssetName("Hero", "ConfigureXMLBytes");
    EXPECT_EQ(key, "ConfigureXMLBytes/Hero");
    EXPECT_FALSE(rm().IsExsitRes(key));
    rm().CacheResources(key, hero);
    EXPECT_TRUE(rm().IsExsitRes(key));
    EXPECT_FALSE(rm().IsExsitRes("ConfigureXMLBytes/hero"));

    auto bytes = rm().LoadConfigXML("Hero");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bun");  // not the built-in file
    // Reading a table takes it out of the store, so a caller that needs the bytes again must keep
    // them.
    EXPECT_FALSE(rm().IsExsitRes(key));
    // Hero.bytes still exists in the folder, but with bundles on there is no falling back to it.
    EXPECT_FALSE(rm().LoadConfigXML("Hero"));
    // Exactly one message: the first read found its entry and must not have logged it as missing.
    EXPECT_EQ(log_.Count("Prefab ConfigureXMLBytes/Hero is NOT found in assetBundle"), 1u);

    // A non-text object under a table's key gives no bytes and leaves the store too.
    engine::GameObject* prefab = engine::Resources::Load("UI/Panel/P1");
    rm().CacheResources("ConfigureXMLBytes/Item", prefab);
    EXPECT_FALSE(rm().LoadConfigXML("Item"));
    // The prefab was taken out even though it gave no bytes, so asking again would not find it
    // either.
    EXPECT_EQ(rm().BundleStoreCount(), 0u);
}

TEST_F(ResourcesManagerTest, BundleStoreKeepsFirstObjectAndRefusesWhileBundlesAreOff) {
    engine::TextAsset* first = engine::TextAsset::Create("A", {'1'});
    engine::TextAsset* second = engine::TextAsset::Create("A", {'2'});

    // The switch is still off here, so the object is refused and the store stays empty.
    rm().CacheResources("ConfigureXMLBytes/A", first);
    EXPECT_FALSE(rm().IsExsitRes("ConfigureXMLBytes/A"));
    EXPECT_EQ(rm().BundleStoreCount(), 0u);
    EXPECT_EQ(log_.Count("Not AssetBundleLoad: is not needed to cache resources!"), 2u);

    COMMDEF::IS_ASSETBUNDLE_LOAD = true;
    rm().CacheResources("ConfigureXMLBytes/A", first);
    // The key is taken, so the second object is turned down with a log line and the first one
    // stays.
    rm().CacheResources("ConfigureXMLBytes/A", second);
    EXPECT_EQ(log_.Count("ConfigureXMLBytes/A : has loaded..."), 1u);
    // From the store the very object that was put in comes back, unlike the built-in folder, where
    // each call makes a new asset.
    EXPECT_EQ(rm().LoadXMLAsset("A", "ConfigureXMLBytes"), first);

    rm().CacheResources("Model/B", first);
    // The name comes first and the folder second; together they form the key "Model/b", which
    // differs from "Model/B".
    rm().RemoveResource("b", "Model");  // other letter case: nothing
    EXPECT_TRUE(rm().IsExsitRes("Model/B"));
    rm().RemoveResource("B", "Model");
    EXPECT_FALSE(rm().IsExsitRes("Model/B"));
    rm().RemoveResource("B", "Model");  // absent: nothing
}

}  // namespace
}  // namespace game::resources_manager_test
