// Asset bundles built by the bundle step (tests/platform/bundles/), text assets, and the checks
// that refuse damaged or hostile archives.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/TempFolder.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/AssetBundleArchive.h"
#include "platform/engine/AssetBundleTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace asset_bundle_test {

using engine::AssetBundle;
using engine::GameObject;
using engine::Ref;
using engine::TextAsset;

namespace {

// A string literal arrives as a view without its terminating zero, so Bytes("x") is exactly one
// byte long.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::filesystem::path Built(const std::string& name) { return std::filesystem::path(CLIENT_TEST_BUNDLES) / name; }

// Members are built in the order written and torn down in reverse, so the capture starts once the
// world is up and ends before the world goes down.
class AssetBundleTest : public ::testing::Test {
protected:
    engine::testing::World world;
    testsupport::LogCapture log;
};

TEST_F(AssetBundleTest, TextAssetsComeOutWithTheirBytes) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Built("Tables.unity3d"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Hero", "Skill"}));
    EXPECT_EQ(bundle->mainAsset(), nullptr) << "two assets and no main asset named";
    auto* hero = dynamic_cast<TextAsset*>(bundle->Load("Hero", "TextAsset"));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(hero->bytes(), Bytes("hero-table-bytes\n"));
    EXPECT_EQ(hero->text(), "hero-table-bytes\n");
    EXPECT_EQ(bundle->Load("Hero", "UnityEngine.TextAsset"), hero) << "the same object, by the engine's full name too";
    auto all = bundle->LoadAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], hero);
    EXPECT_EQ(dynamic_cast<TextAsset*>(all[1])->text(), "skill text\n");
}

// Failing requests are repeated or varied to show what the once-only logging is keyed on. Nobody
// is asked for twice, and Texture9D under two asset names, yet each gives one message. Hero exists
// as a TextAsset, so asking for it as a GameObject is a miss, not a conversion.
TEST_F(AssetBundleTest, UnknownAssetOrTypeGivesNullLoggedOncePerName) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Built("Tables.unity3d"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Load("Nobody", "TextAsset"), nullptr);
    EXPECT_EQ(bundle->Load("Nobody", "TextAsset"), nullptr);
    EXPECT_EQ(bundle->Load("Hero", "GameObject"), nullptr);
    EXPECT_EQ(bundle->Load("Hero", "Texture9D"), nullptr);
    EXPECT_EQ(bundle->Load("Skill", "Texture9D"), nullptr);
    EXPECT_EQ(log.Count("no TextAsset named \"Nobody\""), 1u);
    EXPECT_EQ(log.Count("no GameObject named \"Hero\""), 1u);
    EXPECT_EQ(log.Count("no asset type named \"Texture9D\""), 1u);
}

TEST_F(AssetBundleTest, MainAssetOfAOneAssetBundleIsItsPrefab) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Built("Panel.unity3d"));
    ASSERT_NE(bundle, nullptr);
    auto* prefab = dynamic_cast<GameObject*>(bundle->mainAsset());
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->IsDormant()) << "a template, as Resources::Load gives";
    GameObject* clone = engine::Instantiate(prefab);
    EXPECT_EQ(clone->name(), "Panel(Clone)");
    EXPECT_TRUE(clone->activeInHierarchy());
    EXPECT_NE(clone->transform()->Find("Info/Label"), nullptr);
    EXPECT_EQ(clone->transform()->childCount(), 2);
}

TEST_F(AssetBundleTest, ManifestBundleNamesItsMainAssetAndNamesWithSpaces) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(Built("Mixed/Mixed.unity3d"));
    ASSERT_NE(bundle, nullptr);
    auto* box = dynamic_cast<GameObject*>(bundle->mainAsset());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->name(), "Box");
    EXPECT_EQ(bundle->Load("Box", "GameObject"), box);
    auto* notice = dynamic_cast<TextAsset*>(bundle->Load("Notice Text", "TextAsset"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), "notice");
}

// A Ref tests false once its object has been destroyed, which is how the two forms of Unload are
// told apart. The world is stepped before the checks, so nothing here demands that objects vanish
// within the call.
TEST_F(AssetBundleTest, UnloadFalseKeepsTakenObjectsAndTrueDestroysThem) {
    Ref<TextAsset> hero;
    Ref<AssetBundle> tables = AssetBundle::LoadFromFile(Built("Tables.unity3d"));
    ASSERT_TRUE(tables);
    hero = dynamic_cast<TextAsset*>(tables->Load("Hero", "TextAsset"));
    tables->Unload(false);
    world.Step();
    EXPECT_FALSE(tables);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->text(), "hero-table-bytes\n");

    Ref<AssetBundle> panel = AssetBundle::LoadFromFile(Built("Panel.unity3d"));
    ASSERT_TRUE(panel);
    Ref<GameObject> prefab = dynamic_cast<GameObject*>(panel->mainAsset());
    ASSERT_TRUE(prefab);
    panel->Unload(true);
    world.Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(prefab);
    EXPECT_TRUE(hero) << "objects of other bundles stay";
}

// Resources paths leave out the extension: ConfigureXMLBytes/Hero finds Hero.bytes under the root,
// and the last part of the path becomes the asset's name. A second load gives the same pointer; an
// absent file or a climbing path gives null.
TEST_F(AssetBundleTest, TextAssetsLoadThroughResourcesAndCanBeDestroyed) {
    servicestest::TempFolder root;
    root.Write("ConfigureXMLBytes/Hero.bytes", "binary table");
    engine::Resources::SetRoot(root.path());
    Ref<TextAsset> hero = engine::Resources::Load<TextAsset>("ConfigureXMLBytes/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(hero->text(), "binary table");
    EXPECT_EQ(engine::Resources::Load<TextAsset>("ConfigureXMLBytes/Hero"), hero.get());
    EXPECT_EQ(engine::Resources::Load<TextAsset>("ConfigureXMLBytes/Absent"), nullptr);
    EXPECT_EQ(engine::Resources::Load<TextAsset>("../etc/passwd"), nullptr);
    // The Ref is checked after a frame has passed. The next load must then make a living asset and
    // not hand back the destroyed one it gave before.
    engine::Destroy(hero.get());
    world.Step();
    EXPECT_FALSE(hero);
    Ref<TextAsset> again = engine::Resources::Load<TextAsset>("ConfigureXMLBytes/Hero");
    ASSERT_TRUE(again) << "a destroyed asset is loaded again";
}

// ---- damaged and hostile archives ----------------------------------------------------------

using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// Overwrites the 32-bit little-endian field at `offset` of every header (signature `sig`) of
// entry `name`.
void PatchHeader(std::vector<uint8_t>& zip, uint32_t sig, size_t nameOffset, size_t offset, uint32_t value,
                 const std::string& name) {
    // The bound keeps the name comparison inside the buffer. It covers the signature and the
    // patched field too, as both lie before the name in a header. Callers must therefore keep
    // offset + 4 within nameOffset, as 24 + 4 is within 46.
    for (size_t i = 0; i + nameOffset + name.size() <= zip.size(); ++i) {
        // Bytes are promoted to int before shifting, so the top one is cast first; 128 or more
        // shifted by 24 would otherwise run into the sign bit.
        uint32_t s = zip[i] | zip[i + 1] << 8 | zip[i + 2] << 16 | static_cast<uint32_t>(zip[i + 3]) << 24;
        // The signature picks the kind of header and the name picks the entry. Only the given
        // length is compared, so the name must not begin another entry's name.
        if (s != sig || std::memcmp(zip.data() + i + nameOffset, name.data(), name.size()) != 0) continue;
        // Lowest byte first, as zip stores its numbers: 999 is 0x3E7 and is written as E7 03 00
        // 00.
        for (int b = 0; b < 4; ++b) zip[i + offset + b] = static_cast<uint8_t>(value >> (8 * b));
    }
}
// A zip entry states its inflated size in the central directory and again in the local header
// before its data. With local false the two disagree; with local true both tell the same wrong
// size.
void SetDeclaredSize(std::vector<uint8_t>& zip, const std::string& name, uint32_t size, bool local) {
    PatchHeader(zip, 0x02014b50, 46, 24, size, name);  // central directory
    if (local) PatchHeader(zip, 0x04034b50, 30, 22, size, name);
}

const std::string kGoodManifest =
    R"({"assets":[{"entry":"assets/Hero.bytes","name":"Hero","type":"TextAsset"}],"mainAsset":"Hero"})";

TEST_F(AssetBundleTest, DamagedBundlesAreRefusedWithAReason) {
    // The size cases turn on this length of 1000: 999 declares one byte too few and 1001 one too
    // many.
    std::vector<uint8_t> payload(1000, 'h');
    Entries good = {{"manifest.json", Bytes(kGoodManifest)}, {"assets/Hero.bytes", payload}};
    std::vector<uint8_t> valid = engine::bundle::WriteArchive(good);
    ASSERT_NE(AssetBundle::LoadFromMemory(valid, "valid"), nullptr) << "the base case opens";

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a zip archive"});
    cases.push_back({"not a zip", Bytes("manifest.json"), "not a zip archive"});
    cases.push_back({"no manifest", engine::bundle::WriteArchive({{"assets/Hero.bytes", payload}}), "no readable manifest"});
    cases.push_back({"bad JSON", engine::bundle::WriteArchive({{"manifest.json", Bytes("{\"assets\": [")}}),
                     "not JSON"});
    cases.push_back({"wrong shape", engine::bundle::WriteArchive({{"manifest.json", Bytes("{\"assets\": 3}")}}),
                     "no \"assets\" array"});
    cases.push_back({"asset without entry",
                     engine::bundle::WriteArchive({{"manifest.json", Bytes(R"({"assets":[{"name":"A","type":"TextAsset"}]})")}}),
                     "lacks a name, type or entry"});
    cases.push_back({"main asset absent",
                     engine::bundle::WriteArchive(
                         {{"manifest.json", Bytes(R"({"assets":[],"mainAsset":"Ghost"})")}}),
                     "main asset \"Ghost\""});
    cases.push_back({"missing entry", engine::bundle::WriteArchive({{"manifest.json", Bytes(kGoodManifest)}}),
                     "no entry \"assets/Hero.bytes\""});
    {
        auto zip = valid;
        // 0x20000000 is 512 MiB, twice the limit in the message. The local header still says 1000,
        // so the refusal has to come from the directory's figure.
        SetDeclaredSize(zip, "assets/Hero.bytes", 0x20000000u, false);
        cases.push_back({"declares over 256 MiB", zip, "more than 256 MiB"});
    }
    {
        auto zip = valid;
        SetDeclaredSize(zip, "assets/Hero.bytes", 999u, true);
        cases.push_back({"inflates beyond its size", zip, "inflates beyond its declared size"});
    }
    {
        auto zip = valid;
        SetDeclaredSize(zip, "assets/Hero.bytes", 1001u, true);
        cases.push_back({"inflates short of its size", zip, "not the 1001 it declares"});
    }
    // A zip keeps its directory at the end, so cutting off the second half removes what a reader
    // needs to find the entries.
    cases.push_back({"truncated archive", std::vector<uint8_t>(valid.begin(), valid.begin() + valid.size() / 2),
                     "not a zip archive"});
    {
        auto zip = valid;
        // Both headers get the same wrong value and the data is left alone, so the headers agree
        // with each other and only the inflated bytes contradict them.
        PatchHeader(zip, 0x02014b50, 46, 16, 0x12345678u, "assets/Hero.bytes");  // the CRC
        PatchHeader(zip, 0x04034b50, 30, 14, 0x12345678u, "assets/Hero.bytes");
        cases.push_back({"wrong checksum", zip, "fails its checksum"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this an earlier message could satisfy a later case: three of them expect "not a
        // zip archive".
        log.Clear();
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.name), nullptr);
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Errors().empty() ? "(nothing logged)" : log.Errors().back());
    }
    EXPECT_EQ(AssetBundle::LoadFromFile("/nonexistent/x.unity3d"), nullptr);
}

TEST_F(AssetBundleTest, BrokenPrefabInABundleGivesNullAndALoggedReason) {
    // [1,2] is valid JSON but not an object, so it cannot describe a prefab. The bundle still
    // opens, because this content is not judged until Load asks for it.
    Entries entries = {{"manifest.json", Bytes(R"({"assets":[{"entry":"p","name":"P","type":"GameObject"}]})")},
                       {"p", Bytes("[1,2]")}};
    AssetBundle* bundle = AssetBundle::LoadFromMemory(engine::bundle::WriteArchive(entries), "broken");
    ASSERT_NE(bundle, nullptr) << "the archive itself is sound";
    EXPECT_EQ(bundle->Load("P", "GameObject"), nullptr);
    EXPECT_EQ(bundle->Load("P", "GameObject"), nullptr);
    EXPECT_EQ(log.Count("asset \"P\" (GameObject) could not be made"), 1u);
}

TEST_F(AssetBundleTest, LaterTypesRegisterByName) {
    // The maker copies the entry's bytes into the new asset. It names it "probe:Wave", yet "Wave"
    // is expected below, so loading has to apply the manifest's name after the maker returns.
    engine::AssetTypes::Register("ProbeAsset", [](const engine::AssetSource& s) -> engine::Object* {
        return TextAsset::Create("probe:" + std::string(s.assetName), {s.bytes.begin(), s.bytes.end()});
    });
    Entries entries = {{"manifest.json", Bytes(R"({"assets":[{"entry":"e","name":"Wave","type":"ProbeAsset"}]})")},
                       {"e", Bytes("abc")}};
    AssetBundle* bundle = AssetBundle::LoadFromMemory(engine::bundle::WriteArchive(entries), "probe");
    ASSERT_NE(bundle, nullptr);
    auto* wave = dynamic_cast<TextAsset*>(bundle->Load("Wave", "ProbeAsset"));
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->name(), "Wave") << "the manifest's name is the asset's name";
    EXPECT_EQ(wave->text(), "abc");
}

}  // namespace

namespace {

TEST(RuntimeServices, ShutdownEndsEveryAsset) {
    // Declared outside the inner block so that it outlives the world. Leaving the block ends the
    // world, which must end the asset too, though nothing called Destroy on it.
    Ref<TextAsset> kept;
    {
        engine::testing::World world;
        kept = TextAsset::Create("Notice", Bytes("x"));
        EXPECT_EQ(engine::Runtime::Instance().AssetCount(), 1u);
    }
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine::Runtime::Instance().AssetCount(), 0u);
}

TEST(RuntimeServices, FrameHooksRunEachFrameAndSurviveAFailingOne) {
    engine::testing::World world;
    testsupport::LogCapture log;
    auto& runtime = engine::Runtime::Instance();
    int calls = 0;
    // A throwing hook must neither keep the other from running nor be dropped itself: three frames
    // give three calls and three messages, with no once-only logging here.
    int failing = runtime.AddFrameHook([] { throw std::runtime_error("boom"); });
    int counting = runtime.AddFrameHook([&calls] { ++calls; });
    world.Step(3);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Count("A frame hook failed: boom"), 3u);
    // The counting hook refers to the local variable calls, which dies before the world does, so
    // it has to be removed before the test ends.
    runtime.RemoveFrameHook(failing);
    runtime.RemoveFrameHook(counting);
    world.Step();
    EXPECT_EQ(calls, 3);
}

}  // namespace

}  // namespace asset_bundle_test
