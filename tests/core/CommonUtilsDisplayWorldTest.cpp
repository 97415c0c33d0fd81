// The display helpers over the bundled tables and resources, as the hero detail screen and the
// 3-D chest use them: the hero model placed before the model camera, its texture shown in a
// widget, a panel's UI effect replaced, and an item's name, colour and a duration formatted.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "core/CommonUtils.h"
#include "model/HeroData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "support/GameLayerNames.h"
#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"

namespace game::common_utils_display_world_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Rebuilds the process-wide state the display helpers read before each test: the resource root,
// the loaded tables, the layer names and one deployed hero. The tests then call CommonUtilsDisplay
// and check the scene objects and widgets it changed. The tables, resources and hero data are
// reached through shared instances or static calls, so TearDown resets them, and the base class's
// set-up and tear-down enclose these steps.
class BundledDisplayWorld : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Debug::SetEcho(false);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        ResourcesManager::Reset();
        LoadDataFormXML& loader = LoadDataFormXML::Instance();
        // A fatal assertion here leaves SetUp at once. GoogleTest then skips the test body but
        // still runs TearDown, so the clean-up has to cope with layers and a hero that were never
        // set up.
        for (const auto& table : LoadDataFormXML::FirstTables()) ASSERT_TRUE(loader.Run(table)) << table.table;
        // Only these tables are taken from the two later groups. A name that matches no table is
        // passed over without a failure, so a misspelling here shows up only when a test misses
        // its rows.
        const std::set<std::string_view> wanted = {"Equip", "Hero", "NPC", "UiHeroScale", "UiNpcScale"};
        for (auto tables : {LoadDataFormXML::HeroStageTables(), LoadDataFormXML::GiftTables()})
            for (const auto& table : tables) {
                if (wanted.contains(table.table)) {
                    ASSERT_TRUE(loader.Run(table)) << table.table;
                }
            }
        game::GameLayers::Define();  // the layer names the client gives itself at start-up

        // The player's main hero is hero 35000001 (type 2).
        auto info = std::make_shared<HeroInfoRe>();
        // The id 1 is repeated in the info, the detail record and the dictionary key, and the
        // three must agree. 35000001 is a different number, the one the tests pass to
        // CreateHeroModel.
        info->setHeroId(1);
        info->setHeroNo(35000001);
        info->setDeployStatus(1);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(1);
        hero->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(1, hero);
    }
    void TearDown() override {
        testsupport::ClearGameLayerNames();
        HeroData::Instance().Clear();
        XmlFile::Reset();
        ResourcesManager::Reset();
        EngineTest::TearDown();
    }
    // The name is both the last part of the resource path and the name given to the copy:
    // "ModelCamera" loads "Model/Camera/ModelCamera". The result is used unchecked, so the name
    // must be that of an existing resource.
    static GameObject* SceneCamera(const char* name) {
        GameObject* go = engine::Instantiate(engine::Resources::Load(std::string("Model/Camera/") + name));
        go->set_name(name);
        return go;
    }
    // Constructed with the fixture, so it exists before SetUp runs and outlives TearDown.
    testsupport::LogCapture log;
};

TEST_F(BundledDisplayWorld, HeroDetailScreenShowsTheModelThroughTheModelCamera) {
    GameObject* camera = SceneCamera("ModelCamera");
    engine::Transform* card = camera->transform()->Find("Card");
    GameObject* model =
        CommonUtilsDisplay::CreateHeroModel(35000001, card, false, CommonUtilsDisplay::UIPanelType::HERODETAIL, nullptr, false);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), "35000001");
    EXPECT_NEAR(model->transform()->localPosition().y, -1.2f, 1e-4f);
    EXPECT_NEAR(model->transform()->localPosition().z, 3.0f, 1e-4f);
    EXPECT_NEAR(model->transform()->localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_EQ(model->layer(), 8);
    // The result of Find is dereferenced, so the horse must remain a child of the model and be
    // switched off, not removed.
    EXPECT_FALSE(model->transform()->Find("Horse")->gameObject()->activeSelf());
    auto* animation = model->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    Step(2);
    EXPECT_TRUE(animation->IsPlaying("idle"));  // a looping idle

    auto* shown = GameObject::Create("HeroTexture")->AddComponent<widgets::UITexture>();
    // SetTexture receives only the widget, neither model nor camera, so it relies on what the
    // earlier calls set up.
    CommonUtilsDisplay::SetTexture(shown);
    ASSERT_NE(shown->mainTextureObject(), nullptr);
    EXPECT_EQ(shown->mainTexture(), "HeroModelTexture");

    // Closing the screen lets the model go and switches the camera off.
    CommonUtilsDisplay::ReleaseRenderTexture(true);
    // The step comes before the count so that a destruction put off to the end of the frame has
    // taken effect.
    Step();
    EXPECT_EQ(card->childCount(), 0);
    EXPECT_FALSE(camera->activeSelf());
}

TEST_F(BundledDisplayWorld, ChestScreensAndNpcModel) {
    GameObject* parent = GameObject::Create("ChestStage");
    // Same hero as in the detail screen test, but CHEST3D gives it another offset and layer 0
    // instead of 8.
    GameObject* model =
        CommonUtilsDisplay::CreateHeroModel(35000001, parent->transform(), false, CommonUtilsDisplay::UIPanelType::CHEST3D, nullptr, false);
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->transform()->localPosition().x, -1.29f, 1e-4f);
    EXPECT_NEAR(model->transform()->localPosition().y, 15.0f, 1e-4f);
    EXPECT_NEAR(model->transform()->localPosition().z, -172.23f, 1e-3f);
    EXPECT_EQ(model->layer(), 0);

    GameObject* npcCamera = SceneCamera("NpcModelCamera");
    CommonUtilsDisplay::CreateNpcModel(40000001, npcCamera->transform()->Find("Card"));
    // The model is looked up by path, which works because it is named after its number and placed
    // directly under Card.
    GameObject* npc = npcCamera->transform()->Find("Card/40000001")->gameObject();
    EXPECT_EQ(npc->layer(), game::GameLayers::kNpcModel);
    EXPECT_EQ(npc->layer(), engine::LayerMask::NameToLayer("NpcModel"));
    EXPECT_NEAR(npc->transform()->localScale().x, 1.2f, 1e-4f);
    auto* shown = GameObject::Create("NpcTexture")->AddComponent<widgets::UITexture>();
    CommonUtilsDisplay::SetNpcTexture(shown);
    EXPECT_EQ(shown->mainTexture(), "NpcModelTexture");
    // The streamed front() is evaluated only when the expectation fails, that is, when there is at
    // least one error to read.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(BundledDisplayWorld, PanelEffectAndItemTexts) {
    GameObject* panel = GameObject::Create("EquipPanel");
    GameObject* slot = GameObject::Create("EffectSlot");
    slot->transform()->SetParent(panel->transform(), false);
    CommonUtilsDisplay::SetEffect(slot->transform(), "effect_UI_dianji2");
    // The second effect must replace the first: after the step the slot holds one child, not two.
    CommonUtilsDisplay::SetEffect(slot->transform(), "effect_UI_glow");
    Step();
    ASSERT_EQ(slot->transform()->childCount(), 1);
    EXPECT_EQ(slot->transform()->GetChild(0)->gameObject()->name(), "effect_UI_glow");

    // The equipment's name as the main hero (type 2) sees it, in its grade's colour, with the
    // time left on the offer.
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(36000001);
    ASSERT_NE(row, nullptr);
    auto* label = GameObject::Create("ItemName")->AddComponent<widgets::UILabel>();
    // "[-]" ends the colour opened by the grade's "[ffffff]", so the time after it is untinted.
    // 3725 seconds is 1 × 3600 + 2 × 60 + 5, hence one hour and 02:05.
    label->set_text(CommonUtilsDisplay::GetItemColorStr(row->Quality) + CommonUtilsDisplay::GetItemNameByNo(36000001) + "[-] " +
                    CommonUtilsDisplay::GetDateFormatBySec(3725));
    // Styling comes after the text is set and must leave it unchanged; the grade shows in
    // effectStyle.
    CommonUtilsDisplay::ApplyFontStyleByItemColor(row->Quality, label, false);
    EXPECT_EQ(label->text(), "[ffffff]青铜剑[-] 1小时 02:05");
    EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Shadow);
    EXPECT_EQ(CommonUtilsDisplay::GetEquipIconSpriteName(36000001), "equip_sword_2");
    // The atlas lookup takes the item number as a string, while the sprite lookup above takes it
    // as an integer.
    auto atlas = CommonUtilsDisplay::GetItemIconAtlasByNo("36000001");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "EquipAtlas");
}

}  // namespace
}  // namespace game::common_utils_display_world_test
