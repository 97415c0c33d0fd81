// The hero head and card widgets on their bundled prefabs and the sample tables: stars and the
// star row's shift, the HP bar, the level, the quality frame and awakening mark, a missing hero
// row, NPC heads, colours; the card's name, camp badge and picture; and the picture material
// builder (a plain material without the hero's, a copy of it, the half-masked form).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/CommonCardShow.h"
#include "ui/CommonHeadShow.h"

namespace game::common_head_card_test {
namespace {

using ShowType = CommonHeadShow::ShowType;

// A hero of every camp with three stars, beside the bundled ones.
void AddWanderer() {
    HeroInfo hero;
    hero.No = 35000003;
    hero.Icon = "hero_icon_2";
    hero.Name = "游侠";
    // Race 0 marks a hero of every camp. A card then shows the player's own camp, which the card
    // test checks with this row.
    hero.Race = 0;
    hero.Star = 3;
    hero.Color = 5;
    XmlFile::Instance().AddHeroInfo(hero);
}

// Sets up the hero, up-cost, small portrait and NPC tables and a holder for the widgets. Heads and
// cards are created directly under the holder and read back through their public members, without
// going through the UI manager.
class CommonHeadCardTest : public ::testing::Test {
protected:
    // XmlFile and RoleData are shared by the whole process, so both are emptied here before use.
    // Reset has to come before the loads, or it would throw away the rows they add.
    CommonHeadCardTest() {
        XmlFile::Reset();
        LoadDataFormXML& load = LoadDataFormXML::Instance();
        EXPECT_TRUE(load.LoadHeroInfo());
        // Added after the hero table is loaded, so the extra row is there however the load fills
        // the table.
        AddWanderer();
        EXPECT_TRUE(load.LoadHeroUpCostInfo());
        EXPECT_TRUE(load.LoadUISmallPortrait());
        EXPECT_TRUE(load.LoadNewNpcInfo());
        RoleData::Instance().Clear();
        holder = engine::GameObject::Create("Holder")->transform();
        // In the engine's SetParent, false keeps the local position, rotation and scale, so the
        // holder sits at its own local values under the camera.
        holder->SetParent(world.camera(), false);
        holder->gameObject()->AddComponent<widgets::UIPanel>()->set_depth(5);
        world.Step();
    }
    // Clears the role answer that the card test stores, so that no later test sees that player's
    // camp.
    ~CommonHeadCardTest() override {
        RoleData::Instance().Clear();
        XmlFile::Reset();
    }
    // The stars are children of the grid named "1" to "5". The result of Find is used without a
    // null check, so n must be within that range.
    static bool StarActive(CommonHeadShow* head, int n) {
        return head->starGrid->transform()->Find(std::to_string(n))->gameObject()->activeSelf();
    }
    static float RowX(CommonHeadShow* head) { return head->starGrid->transform()->localPosition().x; }

    testing::PanelWorld world;
    engine::Transform* holder = nullptr;
};

// The shift is (5 - stars) / 2 cell widths, which keeps the visible stars centred: 5 stars give 0,
// 3 give 1 and none gives 2.5.
TEST_F(CommonHeadCardTest, StarsHideAboveTheCountAndTheRowMovesByHalfACellPerMissingStar) {
    struct Case {
        int star;
        float cells;  // shift in cell widths
    };
    for (Case c : {Case{5, 0.0f}, Case{3, 1.0f}, Case{0, 2.5f}}) {
        SCOPED_TRACE(c.star);
        CommonHeadShow* head =
            CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 1, c.star, 1, false, 0, 0);
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->gameObject()->name(), "CommonHeadShow");
        const float cell = head->starGrid->cellWidth;
        // starGridOriPos holds the row's place from before any shift, so the expected value
        // doesn't depend on the prefab's numbers.
        EXPECT_FLOAT_EQ(RowX(head), head->starGridOriPos.x + c.cells * cell);
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(StarActive(head, n), n <= c.star) << n;
    }

    // A second InitStars moves the row again; ResetStars starts from the bound position.
    CommonHeadShow* head = CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 1, 3, 1, false, 0, 0);
    const float cell = head->starGrid->cellWidth;
    // The head was made with 3 stars, so its row stands 1 cell to the right. ResetStars goes back
    // to the start first and then adds (5 - 4) / 2 = 0.5.
    head->ResetStars(4);
    EXPECT_FLOAT_EQ(RowX(head), head->starGridOriPos.x + 0.5f * cell);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(StarActive(head, n), n <= 4) << n;
    // InitStars adds its shift to wherever the row stands: 0.5 from the call before plus 0.5 makes
    // 1 cell. To change the stars of a head already in use, call ResetStars.
    head->InitStars(4);
    EXPECT_FLOAT_EQ(RowX(head), head->starGridOriPos.x + 1.0f * cell);
}

TEST_F(CommonHeadCardTest, TheHpBarShowsWhileHpOrMpIsAboveZeroAndTakesTheHpAsItsValue) {
    CommonHeadShow* head = CommonHeadShow::CreateEmpty(holder, 0, ShowType::Hero, 35000001, 1, 7);
    auto* bar = head->hpObj->GetComponent<widgets::UIProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(head->get_Race(), 1);
    EXPECT_EQ(head->get_HeroId(), 7);
    // MP alone keeps the bar object visible, but an HP of 0 is not written to it, so the value
    // stays at the 1.0 it had.
    head->SetHPMPData(0, 0.4f);
    EXPECT_TRUE(head->hpObj->activeSelf());
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);  // unchanged
    // With both at zero the bar object is hidden. The next call shows that one value above zero
    // brings it back.
    head->SetHPMPData(0, 0);
    EXPECT_FALSE(head->hpObj->activeSelf());
    head->SetHPMPData(0.25f, 0);
    EXPECT_TRUE(head->hpObj->activeSelf());
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(CommonHeadCardTest, LevelQualityFrameAndAwakeningMarkFollowTheArguments) {
    // Up-cost rows: quality 2 is colour 3 with frame colour 3; quality 3 colour 4, frame colour 0.
    CommonHeadShow* awake = CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 2, 2, 1, true, 1, 1);
    // The frame takes the quality row's colour and the awakening mark its frame colour. Both are 3
    // here, and the next head, with 4 and 0, tells them apart.
    EXPECT_EQ(awake->border->spriteName(), "gridBg_3");
    EXPECT_TRUE(awake->awakeSprite->gameObject()->activeSelf());
    EXPECT_EQ(awake->awakeSprite->spriteName(), "lv_3");
    EXPECT_TRUE(awake->labelLv->gameObject()->activeSelf());
    EXPECT_EQ(awake->labelLv->text(), "1");
    // The deploy mark follows the bool argument, which is true for this head and false for the
    // next.
    EXPECT_TRUE(awake->spriteDeploy->gameObject()->activeSelf());

    // Level 0 hides the level label, and a frame colour of 0 hides the awakening mark.
    CommonHeadShow* plain = CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 3, 2, 0, false, 1, 1);
    EXPECT_EQ(plain->border->spriteName(), "gridBg_4");
    EXPECT_FALSE(plain->awakeSprite->gameObject()->activeSelf());
    EXPECT_FALSE(plain->labelLv->gameObject()->activeSelf());
    EXPECT_FALSE(plain->spriteDeploy->gameObject()->activeSelf());

    // Quality 99 has no up-cost row. The frame falls back to gridBg_1 and the mark is hidden,
    // while the level is still written.
    CommonHeadShow* noRow =
        CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 99, 2, 12, false, 1, 1);
    EXPECT_EQ(noRow->border->spriteName(), "gridBg_1");
    EXPECT_FALSE(noRow->awakeSprite->gameObject()->activeSelf());
    EXPECT_EQ(noRow->labelLv->text(), "12");
}

TEST_F(CommonHeadCardTest, ThePortraitSitsAtItsSmallPortraitPlaceAndAMissingHeroShowsNone) {
    CommonHeadShow* hero = CommonHeadShow::Create(holder, 3, ShowType::Hero, 35000001, 1, 2, 1, false, 1, 1);
    EXPECT_TRUE(hero->icon->gameObject()->activeSelf());
    // A head uses the small picture, named with "_s" after the hero's icon. The card test expects
    // the same hero's icon without that ending.
    EXPECT_EQ(hero->icon->mainTexture(), "hero_icon_1_s");
    EXPECT_EQ(hero->icon->transform()->localPosition(), engine::Vector3(2, -2, 0));
    EXPECT_EQ(hero->icon->depth(), 4);  // the prefab's 1 and the offset

    // This hero has no small portrait place, so its picture stays at the local origin.
    CommonHeadShow* noPortrait =
        CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000002, 1, 1, 1, false, 2, 2);
    EXPECT_EQ(noPortrait->icon->transform()->localPosition(), engine::Vector3::zero);

    CommonHeadShow* missing =
        CommonHeadShow::Create(holder, 0, ShowType::Hero, 35999999, 2, 3, 5, false, 1, 1);
    // Shows the HP bar first, so that the check below proves Init hides it and not merely that it
    // was never shown.
    missing->SetHPMPData(0.5f, 0);
    // Init takes the bool last, while Create takes it before the final two numbers. The level is
    // still written when the hero row is missing, hence the "5" below.
    missing->Init(ShowType::Hero, 35999999, 2, 3, 5, 1, 1, false);
    EXPECT_FALSE(missing->icon->gameObject()->activeSelf());
    EXPECT_FALSE(missing->border->gameObject()->activeSelf());
    EXPECT_FALSE(missing->hpObj->activeSelf());
    EXPECT_EQ(missing->labelLv->text(), "5");

    // No table fills the NPC head rows: the head is logged and left without a portrait.
    testsupport::LogCapture log;
    // The capture has to exist before this call, because the message is logged while the head is
    // being created. Creation still returns a head, with its level set.
    CommonHeadShow* npc = CommonHeadShow::Create(holder, 0, ShowType::Npc, 40000001, 1, 0, 3, false, 0, 0);
    ASSERT_NE(npc, nullptr);
    // The message is matched letter for letter, so this text and the one in the logging code have
    // to change together.
    EXPECT_TRUE(log.Contains("Npc_40000001 is not exsit"));
    EXPECT_EQ(npc->icon->mainTexture(), "");
    EXPECT_EQ(npc->labelLv->text(), "3");
}

TEST_F(CommonHeadCardTest, MarksAndColoursFollowTheirCalls) {
    CommonHeadShow* head = CommonHeadShow::Create(holder, 0, ShowType::Hero, 35000001, 1, 5, 1, false, 1, 1);
    head->SetHeroDead();
    EXPECT_TRUE(head->die->gameObject()->activeSelf());
    // Filling the same head again clears the dead mark, so a reused head doesn't carry it over to
    // its next hero.
    head->Init(ShowType::Hero, 35000001, 1, 5, 1, 1, 1, false);
    EXPECT_FALSE(head->die->gameObject()->activeSelf());
    // Value 1 shows the cue object and 2 hides it.
    head->SetHeadCue(1);
    EXPECT_TRUE(head->heroCue->activeSelf());
    head->SetHeadCue(2);
    EXPECT_FALSE(head->heroCue->activeSelf());
    head->SetSelected(true);
    EXPECT_TRUE(head->transform()->Find("SpriteSelect")->gameObject()->activeSelf());

    // The gray goes to the frame, the portrait and each star of the row, including stars that are
    // hidden.
    head->DisableColor();
    const engine::Color gray(0.5f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(head->border->color(), gray);
    EXPECT_EQ(head->icon->color(), gray);
    for (engine::Transform* star : head->starGrid->transform()->children())
        EXPECT_EQ(star->gameObject()->GetComponent<widgets::UISprite>()->color(), gray);
    head->EnableColor();
    EXPECT_EQ(head->border->color(), engine::Color::white);
}

TEST_F(CommonHeadCardTest, ACardShowsTheNameCampPictureAndFrame) {
    auto role = std::make_shared<QueryRoleInfoResp>();
    role->setRoleRace(3);
    // The player's camp has to be in RoleData before the cards are created. The first card ignores
    // it, because its hero has camp 1 of his own; the second takes it and shows race_3.
    RoleData::Instance().set_RoleInfoResp(role);

    CommonCardShow* card = CommonCardShow::Create(holder, 40, 1.5f, 35000001, 2, 4, "");
    ASSERT_NE(card, nullptr);
    // A card object is named after its hero number, while a head keeps the name "CommonHeadShow".
    // Code that looks a card up by name relies on this.
    EXPECT_EQ(card->gameObject()->name(), "35000001");
    EXPECT_EQ(card->m_labelName->text(), "红脸将军");
    EXPECT_EQ(card->m_spriteKingdom->spriteName(), "race_1");
    EXPECT_EQ(card->m_spriteColor->spriteName(), "color_4");
    EXPECT_EQ(card->transform()->localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    // The inner panel ends up one above the depth of 40 that was passed in, so cards meant to
    // overlap need depths that leave room for it.
    EXPECT_EQ(card->transform()->Find("PanelInfo")->gameObject()->GetComponent<widgets::UIPanel>()->depth(),
              41);
    EXPECT_EQ(card->m_spritePic->mainTexture(), "hero_icon_1");
    ASSERT_NE(card->m_spritePic->materialObject(), nullptr);
    // Place and size are local to the card, so the 1.5 scale given to Create doesn't change these
    // numbers.
    EXPECT_EQ(card->m_spritePic->transform()->localPosition(), engine::Vector3(-19.88f, 6.55f, 0));
    EXPECT_EQ(card->m_spritePic->transform()->localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));

    // A hero of every camp shows the player's own; a given name replaces the table's.
    CommonCardShow* named = CommonCardShow::Create(holder, 0, 1.0f, 35000003, 3, 5, "Wanderer");
    EXPECT_EQ(named->m_labelName->text(), "Wanderer");
    EXPECT_EQ(named->m_spriteKingdom->spriteName(), "race_3");
}

// Each call has to return a material of its own, since callers may recolour it. The steps below go
// through the three ways it is built, then the half-masked form for a hero without an alpha
// texture.
TEST_F(CommonHeadCardTest, ThePictureMaterialIsAlwaysNewPlainCopiedOrHalfMasked) {
    using engine::Material;
    ResourcesManager& res = ResourcesManager::get_Instance();

    // No "_mtrl" material for this hero: a plain one.
    std::shared_ptr<Material> plain =
        CommonCardShow::CreateHeroImageMaterialWithAlphaChannel("hero_icon_9", false);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->shader(), nullptr);
    EXPECT_EQ(plain->shader()->name(), "Unlit/Transparent Colored");
    // The first material is still held by plain, so the second can't reuse its address and the
    // comparison really shows two objects.
    EXPECT_NE(CommonCardShow::CreateHeroImageMaterialWithAlphaChannel("hero_icon_9", false), plain);

    // A copy of the hero's material, never the shared one: changing it leaves the original.
    std::shared_ptr<Material> shared = res.GetHeroImageMaterial("hero_icon_1_mtrl");
    // The hero's material is looked up under the picture's name with "_mtrl" added. This is the
    // shared object that the builder copies from.
    ASSERT_NE(shared, nullptr);
    std::shared_ptr<Material> copy =
        CommonCardShow::CreateHeroImageMaterialWithAlphaChannel("hero_icon_1", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shared);
    // The copy is a new material object, but it points to the same shader and the same picture, so
    // neither is duplicated.
    EXPECT_EQ(copy->shader(), shared->shader());
    EXPECT_EQ(copy->mainTexture(), shared->mainTexture());
    // Recolours only the copy. If the builder handed out the shared material, every other user of
    // it would turn red.
    copy->set_color(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(shared->color(), engine::Color::white);

    // Half-masked: the picture, its alpha texture and the mask.
    std::shared_ptr<Material> half =
        CommonCardShow::CreateHeroImageMaterialWithAlphaChannel("hero_icon_1", true);
    ASSERT_NE(half, nullptr);
    ASSERT_NE(half->shader(), nullptr);
    EXPECT_EQ(half->shader()->name(), "Unlit/Transparent Colored Alpha Channel Plus");
    EXPECT_EQ(half->GetTexture("_MainTex"), shared->GetTexture("_MainTex"));
    // Checked before the comparison, since two null textures would also compare equal.
    ASSERT_NE(half->GetTexture("_AlphaChannel"), nullptr);
    // The alpha texture changes its slot name on the way: it is read from "_MainTexAlphaChannel"
    // of the hero's material and set as "_AlphaChannel" of the half-masked one.
    EXPECT_EQ(half->GetTexture("_AlphaChannel"), shared->GetTexture("_MainTexAlphaChannel"));
    ASSERT_NE(half->GetTexture("_AlphaChannelPlus"), nullptr);
    EXPECT_EQ(half->GetTexture("_AlphaChannelPlus")->name(), "zhezhao");

    // A hero material without a separate alpha texture: the plain white one in its place.
    std::shared_ptr<Material> noAlpha =
        CommonCardShow::CreateHeroImageMaterialWithAlphaChannel("hero_icon_2", true);
    EXPECT_EQ(noAlpha->GetTexture("_AlphaChannel"),
              std::shared_ptr<engine::Texture>(engine::Texture2D::whiteTexture()));
}

}  // namespace
}  // namespace game::common_head_card_test
