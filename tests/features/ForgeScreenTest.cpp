// The forge, opened through the panel manager from the bundled prefab on the bundled tables
// (36000001: quality 1, StrengthenExp 10, quality-1 strengthening Exp 10 then 30; 36000002:
// quality 2, StrengthenExp 30; 36000601: quality 6 with strengthen rows at 1, 61, 2 and a
// reserved one, refine rows at 1, 8, 2; Base "Condition164" 3): the left list on the test clock,
// the strengthen head, the feed preview, the effects and the special attribute panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/TimerManager.h"
#include "features/equip/ActivateThePropUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAniBehaviour.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/bag/BagMsgReceiver.h"
#include "protocol/equip/EquipMsgReceiver.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/NetDelayMgr.h"

namespace game::forge_screen_test {
namespace {

using engine::GameObject;
using engine::Transform;

constexpr const char* kForge = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/";
constexpr const char* kList = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipLeftUI/LeftUiGrid/";
constexpr const char* kHead = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipStrengUI/OnTop/EquipInfo/";
constexpr const char* kCenter = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipStrengUI/OnCenter/";
constexpr int32_t kSword1 = 36000001, kArmor2 = 36000002, kHelmet3 = 36000003, kArmor4 = 36000004,
                  kArmor5 = 36000005, kSword6 = 36000601;
constexpr int32_t kMainHero = 11;

struct P {
    int32_t id, no;
    uint8_t type = 1;
    int16_t level = 0;
    int32_t exp = 0, refine = 0, fightValue = 0;
};

std::shared_ptr<EquipDetailRe> Record(const P& p, int32_t heroId) {
    auto record = peers::hero::PieceRecord({p.id, p.no, p.type}, heroId);
    EquipInfoRe& info = *record->getEquipInfo();
    info.setLevel(p.level);
    info.setExp(p.exp);
    info.setRefineLv(p.refine);
    info.setFightValue(p.fightValue);
    return record;
}

std::string Fed(int position, int32_t id, int32_t no) {
    return std::to_string(position) + "," + std::to_string(id) + "," + std::to_string(no);
}

class ForgeScreen : public ::testing::Test {
protected:
    ForgeScreen() {
        testsupport::LoadBundledScreenTables();
        timers = GameObject::Create("Timers");
        timers->AddComponent<TimerManager>();
        audio = GameObject::Create("AudioManager");
        audio->AddComponent<AudioManager>();
    }
    ~ForgeScreen() override {
        world.mgr().CloseAllUI();
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        engine::DestroyImmediate(timers);
        engine::DestroyImmediate(audio);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        XmlFile::Reset();
    }
    // The main hero wearing `worn`, the bag holding `bag` and `items`.
    void Own(const std::vector<P>& worn, const std::vector<P>& bag, std::vector<std::shared_ptr<BagItemRe>> items = {}) {
        auto hero = peers::hero::Detail(peers::hero::Info(kMainHero, 30000001, 1, 30, 4200));
        RecordList<EquipDetailRe> pieces;
        for (const P& p : worn) pieces.push_back(Record(p, kMainHero));
        hero->setEquipList(pieces);
        HeroData::Instance().GetHeroDic().Add(kMainHero, hero);
        RecordList<EquipDetailRe> list;
        for (const P& p : bag) list.push_back(Record(p, 0));
        BagItemData::Instance().InitEquipDetailList(list);
        BagItemData::Instance().InitBagItemList(items);
    }
    // Opened as the HUD opens it (`piece` null) or as the detail pop-up does; one frame.
    NewEquipBuildUIPanel* Open(std::shared_ptr<EquipInfoRe> piece = nullptr) {
        Transform* t = world.mgr().OpenUI(NewEquipBuildUIPanel::kPanelName);
        auto* forge = t ? t->gameObject()->GetComponent<NewEquipBuildUIPanel>() : nullptr;
        if (forge && piece) forge->SetStrEquipInfo(piece);
        world.Step();
        return forge;
    }
    // Every entry built (the last one 0.05 s per entry after the list) and the redraw done.
    NewEquipBuildUIPanel* OpenSettled(std::shared_ptr<EquipInfoRe> piece = nullptr) {
        NewEquipBuildUIPanel* forge = Open(std::move(piece));
        world.Advance(1.5f);
        return forge;
    }
    Transform* ListObject() const {
        GameObject* go = world.FindAny("UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipLeftUI/LeftUiGrid");
        return go ? go->transform() : nullptr;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        if (Transform* list = ListObject())
            for (Transform* child : list->children()) names.push_back(child->gameObject()->name());
        return names;
    }
    // The entry that carries the marker, "" when none does.
    std::string Marked() const {
        if (Transform* list = ListObject())
            for (Transform* child : list->children())
                if (child->Find("SelectedSprite")) return child->gameObject()->name();
        return "";
    }
    std::string Label(const std::string& path) const { return world.LabelText(path); }
    std::string Text(const char* key) const { return XmlFile::Instance().GetText(key); }
    std::string Slot(int k) const { return world.SpriteName(std::string(kCenter) + "UIGrid/" + std::to_string(k) + "/Icon"); }
    float Bar(const char* name) const {
        GameObject* go = world.FindAny(std::string(kHead) + name);
        auto* slider = go ? go->GetComponent<widgets::UISlider>() : nullptr;
        return slider ? slider->value() : -1.0f;
    }
    bool Sounded(const char* type) const { return world.FindAny(std::string("AudioManager/UIAudio:") + type) != nullptr; }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
    GameObject* audio = nullptr;
};

// ---- the left list --------------------------------------------------------------------------

TEST_F(ForgeScreen, EntriesAppearOnePerStepAtTheirPlacesWornFirstThenTheBagByQualityThenType) {
    // Worn: a quality-1 sword and a quality-5 armour; bag: quality 2, a piece with number 0,
    // quality 3 and quality 6, out of order.
    Own({{101, kSword1, 1}, {102, kArmor5, 2}, {103, 0, 3}},
        {{201, kArmor2, 2}, {202, kHelmet3, 3}, {203, kSword6, 1}, {204, kArmor4, 2}});
    NewEquipBuildUIPanel* forge = Open();
    ASSERT_TRUE(forge);
    // Each entry's first frame, counted from the list's build.
    const float built = engine::Time::time();
    std::map<std::string, float> seen;
    for (int frame = 0; frame < 30; ++frame) {
        for (const std::string& name : Entries())
            if (!seen.count(name)) seen[name] = engine::Time::time() - built;
        world.Step();
    }
    const std::vector<std::string> order{"102", "101", "203", "204", "202", "201"};
    EXPECT_EQ(Entries(), order) << "worn 5, 1; bag 6, 4, 3, 2; number 0 left out";
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(seen.count(order[i]));
        // Built at 0.05 × i: seen in the first frame at or after it.
        EXPECT_GE(seen[order[i]] + 1e-4f, 0.05f * static_cast<float>(i) - world.frameTime());
        EXPECT_LE(seen[order[i]], 0.05f * static_cast<float>(i) + world.frameTime() + 1e-4f);
        const engine::Vector3 at = world.FindAny(kList + order[i])->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, -20.0f);
        EXPECT_FLOAT_EQ(at.y, 245.0f - 140.0f * static_cast<float>(i));
    }
    EXPECT_FLOAT_EQ(ListObject()->localPosition().y, -2.5f);
    // The first entry is the current piece, marked, its head on the page.
    EXPECT_EQ(Marked(), "102");
    ASSERT_TRUE(forge->mCurEquipInfoRe);
    EXPECT_EQ(forge->mCurEquipInfoRe->getEquipId(), 102);
    EXPECT_EQ(Label(std::string(kHead) + "EquipName"), CommonUtilsDisplay::GetEquipName(kArmor5, -1));
    // Worn mark, frame and level line of an entry.
    EXPECT_TRUE(world.IsVisible(std::string(kList) + "101/ReEquip"));
    EXPECT_FALSE(world.IsVisible(std::string(kList) + "203/ReEquip"));
    EXPECT_EQ(world.SpriteName(std::string(kList) + "203/EquipColor"), "gridBg_6");
    EXPECT_EQ(Label(std::string(kList) + "203/EquipProperty"), Text("StrengLevel") + "0");
}

TEST_F(ForgeScreen, TheListScrollsAboveFourPiecesAndIsEmptyWithoutEquipment) {
    for (size_t count : {0u, 4u, 5u}) {
        SCOPED_TRACE(count);
        std::vector<P> bag;
        for (size_t i = 0; i < count; ++i) bag.push_back({static_cast<int32_t>(300 + i), kSword1});
        Own({}, bag);
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        ASSERT_TRUE(ListObject());
        EXPECT_EQ(Entries().size(), count);
        EXPECT_EQ(ListObject()->gameObject()->GetComponent<widgets::UIScrollView>()->enabled(), count > 4);
        if (count == 0) {
            EXPECT_FALSE(forge->mCurEquipInfoRe);
            EXPECT_EQ(forge->GetFirstChildInLeftEquipGrid(), nullptr);
        }
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

TEST_F(ForgeScreen, APieceFromTheDetailPopUpIsMarkedAndCentredFromPositionSix) {
    std::vector<P> bag;
    for (int i = 0; i < 8; ++i) bag.push_back({400 + i, kSword1, 1, static_cast<int16_t>(i % 2)});
    for (int position : {3, 6}) {
        SCOPED_TRACE(position);
        Own({}, bag);
        auto piece = BagItemData::Instance().GetEquipDetailById(400 + position)->getEquipInfo();
        NewEquipBuildUIPanel* forge = OpenSettled(piece);
        ASSERT_TRUE(forge);
        EXPECT_EQ(forge->mCurEquipInfoRe, piece) << "the bag's own record";
        EXPECT_EQ(Marked(), std::to_string(400 + position)) << "not the first";
        auto* center = ListObject()->gameObject()->GetComponentInChildren<widgets::UICenterOnChild>(true);
        ASSERT_TRUE(center);
        EXPECT_FALSE(center->enabled());
        GameObject* centred = center->centeredObject();
        if (position < 6) {
            EXPECT_EQ(centred, nullptr);
        } else {
            ASSERT_TRUE(centred);
            EXPECT_EQ(centred->name(), std::to_string(400 + position));
        }
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

TEST_F(ForgeScreen, ABagChangeWhileEntriesArePendingLeavesOneListWithTheNewPiece) {
    std::vector<P> bag;
    for (int i = 0; i < 6; ++i) bag.push_back({500 + i, kSword1});
    Own({}, bag);
    NewEquipBuildUIPanel* forge = Open();
    ASSERT_TRUE(forge);
    world.Step(2);
    ASSERT_LT(Entries().size(), 6u) << "entries still pending";
    // 0xD107: a new bag piece.
    BagMsgReceiver::OnRespBagEquipChange(0xD107, nullptr, peers::hero::PiecesChanged({Record({599, kArmor2, 2}, 0)}));
    world.Advance(1.5f);
    int lists = 0;
    for (Transform* child : world.FindAny(std::string(kForge) + "EquipLeftUI")->transform()->children())
        if (child->gameObject()->name().starts_with(NewEquipBuildUIPanel::kListName)) ++lists;
    EXPECT_EQ(lists, 1);
    const auto names = Entries();
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(names.front(), "599") << "quality 2 before quality 1";
    EXPECT_EQ(std::count(names.begin(), names.end(), "500"), 1);
}

// ---- tabs, clicks and colours ----------------------------------------------------------------------

TEST_F(ForgeScreen, TabsSoundOnlyOnAChangeAndColourTheirLabels) {
    const engine::Color white{1, 1, 1, 1}, other{0.7f, 0.57f, 0.32f, 1};
    struct Step {
        const char* tab;
        bool sound;
        EquipChoose page;
    };
    // From the strengthen page: the same tab, the refine tab, the refine tab again, back.
    const std::vector<Step> steps = {{"Strengthen", false, EquipChoose::Strengthen},
                                     {"Refining", true, EquipChoose::Refining},
                                     {"Refining", false, EquipChoose::Refining},
                                     {"Strengthen", true, EquipChoose::Strengthen}};
    Own({{101, kSword1, 1, 1, 0, 0}}, {{201, kSword1}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    const std::string tabs = std::string(kForge) + "PublicUI/Switching/";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tab);
        if (GameObject* old = world.FindAny("AudioManager/UIAudio:AudioType_ChangePage")) engine::DestroyImmediate(old);
        ASSERT_TRUE(world.Tap(tabs + step.tab));
        EXPECT_EQ(Sounded("AudioType_ChangePage"), step.sound);
        EXPECT_EQ(forge->mEquipType, step.page);
        const bool strengthen = step.page == EquipChoose::Strengthen;
        EXPECT_EQ(world.IsVisible(std::string(kForge) + "EquipStrengUI/OnTop/EquipInfo/EquipName"), strengthen);
        auto colour = [&](const char* tab) {
            return world.FindAny(tabs + tab + "/Label")->GetComponent<widgets::UILabel>()->color();
        };
        EXPECT_EQ(colour("Strengthen"), strengthen ? white : other);
        EXPECT_EQ(colour("Refining"), strengthen ? other : white);
        // The list is redrawn for the page: the level line of the page's kind.
        EXPECT_EQ(Label(std::string(kList) + "201/EquipProperty"), Text(strengthen ? "StrengLevel" : "RefininfLevel") + "0");
    }
}

TEST_F(ForgeScreen, OnTheRefinePageASecondClickWithinThreeTenthsIsIgnored) {
    Own({}, {{201, kSword1}, {202, kSword1}, {203, kSword1}});
    for (bool refine : {false, true}) {
        SCOPED_TRACE(refine);
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        if (refine) {
            ASSERT_TRUE(world.Tap(std::string(kForge) + "PublicUI/Switching/Refining"));
        }
        const std::string first = Entries()[1], second = Entries()[2];
        ASSERT_TRUE(world.Tap(kList + first));
        EXPECT_EQ(Marked(), first);
        EXPECT_FALSE(forge->m_ProIsMove) << "another piece: the bar jumps";
        ASSERT_TRUE(world.Tap(kList + second));
        EXPECT_EQ(Marked(), refine ? first : second);
        world.Advance(0.35f);
        ASSERT_TRUE(world.Tap(kList + second));
        EXPECT_EQ(Marked(), second);
        ASSERT_TRUE(world.Tap(kList + second));
        world.Advance(0.35f);
        ASSERT_TRUE(world.Tap(kList + second));
        EXPECT_TRUE(forge->m_ProIsMove) << "the same piece again: the bar slides";
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(ForgeScreen, NamesTakeTheSixQualityColoursAndOthersKeepTheirs) {
    GameObject* go = GameObject::Create("Name");
    auto* label = go->AddComponent<widgets::UILabel>();
    const engine::Color kept{0.1f, 0.2f, 0.3f, 1};
    const std::vector<std::pair<int32_t, engine::Color>> cases = {
        {0, kept}, {1, {1, 1, 1, 1}}, {2, {0, 0.83f, 0.17f, 1}}, {3, {0, 0.57f, 0.9f, 1}},
        {4, {0.78f, 0, 1, 1}}, {5, {0.78f, 0.35f, 0, 1}}, {6, {0.92f, 0, 0, 1}}, {7, kept}};
    for (const auto& [quality, colour] : cases) {
        label->set_color(kept);
        NewEquipBuildUIPanel::SetEquipNameColor(quality, label);
        EXPECT_EQ(label->color(), colour) << quality;
    }
    engine::DestroyImmediate(go);
}

// ---- the strengthen head ----------------------------------------------------------------------

TEST_F(ForgeScreen, TheHeadShowsTheBadgeDigitsLinesAndTheLastReachedStrengthenRow) {
    struct Case {
        P piece;
        const char* badge;
        const char* query;
    };
    const std::vector<Case> cases = {
        {{701, kSword6, 1, 0, 0, 3, 352}, "", ":0"},
        {{702, kSword6, 1, 2, 0, 4, 1234}, "jinglian-4", ":2"},
        {{703, kSword6, 1, 70, 0, 0, 5}, "", ":3"},  // the last such row in table order
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece.id);
        Own({}, {c.piece});
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        EXPECT_EQ(world.SpriteName(std::string(kHead) + "EquipQuality"), c.badge);
        EXPECT_EQ(world.SpriteName(std::string(kHead) + "EquipColor"), "gridBg_6");
        const std::string digits = std::to_string(c.piece.fightValue);
        for (size_t k = 1; k <= 6; ++k) {
            const std::string path = std::string(kHead) + "FightValue/" + std::to_string(k);
            EXPECT_EQ(world.IsVisible(path), k <= digits.size()) << k;
            if (k <= digits.size()) {
                EXPECT_EQ(world.SpriteName(path), std::string("zhandouli_") + digits[k - 1]);
            }
        }
        EXPECT_EQ(Label(std::string(kHead) + "EquipProperty"),
                  "[692c00]" + Text("StrengLevel") + std::to_string(c.piece.level) + "[-]");
        const auto lines = forge->mEquipProperyCal.ShowFoundationPro(forge->mCurEquipInfoRe.get(),
                                                                     *XmlFile::Instance().GetEquipInfo(kSword6), false, 1);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(Label(std::string(kHead) + "AttributeLabel"), "[692c00]" + lines[0] + "[-]");
        EXPECT_EQ(Label(std::string(kForge) + "EquipStrengUI/OnTop/TheQuery/TheQueryLabel"), Text("StrengActivate") + c.query);
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// ---- the feed preview -------------------------------------------------------------------------

TEST_F(ForgeScreen, FedPiecesAndDebrisPreviewTheBarsTheLevelAndTheSilver) {
    auto debris = [](int32_t count) {
        return std::vector<std::shared_ptr<BagItemRe>>{peers::hero::Item(801, 1, NewEquipBuildUIPanel::kDebrisNo, count)};
    };
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(Fed(i, 900 + i, kSword1));
    struct Case {
        const char* name;
        std::vector<std::string> fed;
        int32_t debris;
        const char* silver;
        const char* barLabel;
        float barTwo;
        bool plusOne;
        int shownSlots;
        bool dialog;
    };
    // The current piece: quality 1 at level 2 with 5 experience (needs 30); 3 silver a point.
    const std::vector<Case> cases = {
        {"two pieces", {Fed(0, 901, kSword1), Fed(1, 902, kArmor2)}, 0, "120", "45/30", 1.0f, false, 2, false},
        {"twelve pieces", twelve, 0, "360", "125/30", 1.0f, false, 10, false},
        {"no debris", {}, 0, "0", "5/30", 0.0f, false, 0, true},
        {"fewer debris than needed", {}, 10, "75", "15/30", 0.5f, false, 1, false},
        {"enough debris", {}, 40, "75", "30/30", 1.0f, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({{101, kSword1, 1, 2, 5}}, {{901, kSword1}}, debris(c.debris));
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        forge->ShowAddItem(c.fed, true);
        world.Advance(0.6f);  // the second bar's slide
        EXPECT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), c.silver);
        EXPECT_EQ(Label(std::string(kHead) + "ProgressBarLabel"), c.barLabel);
        EXPECT_NEAR(Bar("ProgressBarTwo"), c.barTwo, 1e-4);
        EXPECT_EQ(forge->mAddItemList.size(), c.fed.size()) << "every fed piece counts";
        int shown = 0;
        for (int k = 0; k < NewEquipBuildUIPanel::kSlotCount; ++k)
            if (!Slot(k).empty()) ++shown;
        EXPECT_EQ(shown, c.shownSlots);
        EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoPanel") != nullptr, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), Text("EquipType_31"));
        }
        if (c.fed.empty() && !c.dialog) {
            EXPECT_EQ(Slot(0), NewEquipBuildUIPanel::kDebrisIcon);
            const std::string level = Label(std::string(kHead) + "EquipProperty");
            EXPECT_EQ(level.find("+1") != std::string::npos, c.plusOne) << level;
            EXPECT_EQ(Label(std::string(kCenter) + "UIGrid/0/Label"), std::to_string(forge->mHasEquipUpExp));
            EXPECT_EQ(forge->mHasEquipUpExp, c.plusOne ? 25 : c.debris);
        }
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

// A tap on a fed slot takes its piece out: the slot empties and the silver, the second bar and
// the preview follow the pieces left; the last one out leaves the cost 0, the bar at the piece's
// own experience and the strengthen button off. The current piece: quality 1 at level 2 with 5
// experience (needs 30); each fed 36000001 gives 10, 36000002 30, at 3 silver a point.
TEST_F(ForgeScreen, ATapOnAFedSlotTakesItsPieceOut) {
    Own({{101, kSword1, 1, 2, 5}}, {{901, kSword1}, {902, kArmor2}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    forge->ShowAddItem({Fed(0, 901, kSword1), Fed(1, 902, kArmor2)}, true);
    world.Advance(0.6f);
    ASSERT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), "120");
    auto* button = world.FindAny(std::string(kForge) + "EquipStrengUI/OnBelow/StrengButton")->GetComponent<widgets::UIButton>();
    ASSERT_TRUE(button->isEnabled());

    ASSERT_TRUE(world.Tap(std::string(kCenter) + "UIGrid/1"));
    world.Advance(0.6f);
    EXPECT_EQ(forge->mAddItemList, std::vector<std::string>{Fed(0, 901, kSword1)});
    EXPECT_EQ(Slot(1), "");
    EXPECT_EQ(Slot(0), CommonUtilsDisplay::GetEquipIconSpriteName(kSword1)) << "the other slot keeps its piece";
    EXPECT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), "30");
    EXPECT_EQ(Label(std::string(kHead) + "ProgressBarLabel"), "15/30");
    EXPECT_NEAR(Bar("ProgressBarTwo"), 0.5f, 1e-4);
    EXPECT_TRUE(button->isEnabled());

    ASSERT_TRUE(world.Tap(std::string(kCenter) + "UIGrid/0"));
    world.Advance(0.6f);
    EXPECT_TRUE(forge->mAddItemList.empty());
    EXPECT_EQ(Slot(0), "");
    EXPECT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), "0");
    EXPECT_EQ(Label(std::string(kHead) + "ProgressBarLabel"), "5/30");
    EXPECT_NEAR(Bar("ProgressBarTwo"), 5.0f / 30.0f, 1e-4);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(world.mgr().GetOpenUI("NewEquipBackpackUIPanel"), nullptr) << "a fed slot opens no picker";
}

// A fed slot's frame is its piece's grade: quality 5 of growth row 28 is drawn as grade 6.
TEST_F(ForgeScreen, AFedSlotsFrameShowsTheGradeAndQualityFiveOfRowTwentyEightAsSix) {
    XmlFile& t = XmlFile::Instance();
    ASSERT_TRUE(t.GetEquipInfo(kArmor5) && t.GetEquipInfo(kArmor5)->Quality == 5);
    EquipInfo row28 = *t.GetEquipInfo(kArmor5);
    row28.No = 36000028;
    row28.Character = 28;
    t.AddEquipInfo(row28);
    Own({{101, kSword1, 1, 2, 5}}, {{901, kSword1}, {902, kArmor5}, {903, 36000028}, {904, kSword6}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    forge->ShowAddItem({Fed(0, 901, kSword1), Fed(1, 902, kArmor5), Fed(2, 903, 36000028), Fed(3, 904, kSword6)}, true);
    auto frame = [this](int k) { return world.SpriteName(std::string(kCenter) + "UIGrid/" + std::to_string(k) + "/ItemColorSprite"); };
    EXPECT_EQ(frame(0), "gridBg_1");
    EXPECT_EQ(frame(1), "gridBg_5") << "quality 5 of another row";
    EXPECT_EQ(frame(2), "gridBg_6");
    EXPECT_EQ(frame(3), "gridBg_6");
    EXPECT_EQ(frame(4), "shenbing (1)") << "an empty slot";
}

TEST_F(ForgeScreen, TheAutoAddButtonFeedsTheBagsLowPiecesAndBadFedItemsCountNothing) {
    Own({{101, kSword1, 1, 1, 0}}, {{901, kSword1}, {902, kArmor4, 2}, {903, kHelmet3, 3}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    ASSERT_TRUE(world.Tap(std::string(kCenter) + "AudoAddButton"));
    // In bag order, with the positions in the bag's list.
    std::vector<std::string> expected;
    const auto& bag = BagItemData::Instance().GetEquipDetailList();
    for (size_t i = 0; i < bag.size(); ++i)
        if (bag[i]->getEquipId() != 902) expected.push_back(Fed(static_cast<int>(i), bag[i]->getEquipId(), bag[i]->getEquipInfo()->getEquipNo()));
    EXPECT_EQ(forge->mAddItemList, expected) << "quality 4 is never fed";
    EXPECT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), "60");
    EXPECT_EQ(forge->mStrOrRefNeedSilver, 60);
    // A short text and an unknown number count nothing, and are logged.
    forge->ShowAddItem({"1,901", Fed(1, 904, 99999999), Fed(2, 901, kSword1)}, true);
    EXPECT_EQ(Label(std::string(kCenter) + "Consumptio/ConsumptioNumLabel"), "30");
    EXPECT_TRUE(log.Contains("\"1,901\""));
    EXPECT_TRUE(log.Contains("99999999"));
}

// ---- effects ----------------------------------------------------------------------------------

TEST_F(ForgeScreen, EffectsReplayAndTheSuccessEffectsGoAfterFourSecondsOrWithTheForge) {
    // A prepared effect: one child with an inactive kit animation below it, one with particles.
    GameObject* effect = GameObject::Create("Effect");
    GameObject* animated = GameObject::Create("Animated");
    animated->transform()->SetParent(effect->transform());
    GameObject* deep = GameObject::Create("Deep");
    deep->transform()->SetParent(animated->transform());
    auto* animation = deep->AddComponent<kits::NcEffectAniBehaviour>();
    deep->SetActive(false);
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetParent(effect->transform());
    auto* particles = sparks->AddComponent<engine::ParticleSystem>();
    particles->Play();
    world.Advance(0.3f);
    effect->SetActive(false);
    NewEquipBuildUIPanel::ShowEffect(effect->transform());
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(animation->resetCount(), 1);
    EXPECT_FLOAT_EQ(particles->time(), 0.0f);
    EXPECT_TRUE(particles->isPlaying());
    engine::DestroyImmediate(effect);

    Own({{101, kSword1, 1, 1}}, {});
    for (bool closeEarly : {false, true}) {
        SCOPED_TRACE(closeEarly);
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        GameObject* card = world.FindAny(std::string(kHead).substr(0, std::string(kHead).size() - 1));
        forge->CreateEffect(card);
        EXPECT_TRUE(Sounded("AudioType_ChiCaiLiao"));
        for (const char* name : {"effect_ui_qianghua_1", "effect_ui_tuowei1", "effect_ui_tuowei2"})
            EXPECT_TRUE(world.FindAny(std::string("UI Root/Camera/NewEquipBuildUIPanel/") + name)) << name;
        EXPECT_FALSE(world.FindAny(std::string(kHead) + "effect_ui_kuangtexiao"));
        world.Advance(0.6f);
        GameObject* frame = world.FindAny(std::string(kHead) + "effect_ui_kuangtexiao");
        ASSERT_TRUE(frame);
        EXPECT_FLOAT_EQ(frame->transform()->localPosition().x, -170.0f);
        EXPECT_FLOAT_EQ(frame->transform()->localPosition().y, -248.0f);
        EXPECT_TRUE(world.IsVisible(std::string(kForge) + "EquipStrengUI/effect_UI_jiesuan_2") ||
                    world.FindAny(std::string(kForge) + "EquipStrengUI/effect_UI_jiesuan_2")->activeSelf());
        if (closeEarly) {
            world.mgr().CloseUI(NewEquipBuildUIPanel::kPanelName);
            world.Step();
            world.Advance(4.0f);
            EXPECT_FALSE(world.FindAny("UI Root/Camera/NewEquipBuildUIPanel"));
            EXPECT_FALSE(world.FindAny("effect_ui_kuangtexiao"));
            EXPECT_FALSE(world.FindAny("effect_ui_qianghua_1"));
        } else {
            world.Advance(3.6f);
            for (const char* name : {"effect_ui_qianghua_1", "effect_ui_tuowei1", "effect_ui_tuowei2"})
                EXPECT_FALSE(world.FindAny(std::string("UI Root/Camera/NewEquipBuildUIPanel/") + name)) << name;
            EXPECT_FALSE(world.FindAny(std::string(kHead) + "effect_ui_kuangtexiao"));
            world.mgr().CloseAllUI();
            world.Step();
        }
    }
}

// ---- the special attribute panel ----------------------------------------------------------------

TEST_F(ForgeScreen, TheQueryButtonListsTheRowsActiveUpToThePiecesLevelAndLockedAbove) {
    constexpr const char* kRows = "UI Root/Camera/ActivateThePropUIPanel/ActivateList/";
    Own({}, {{701, kSword6, 1, 1, 0, 1}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    ASSERT_TRUE(world.Tap(std::string(kForge) + "EquipStrengUI/OnTop/TheQuery/TheQueryButton"));
    world.Step(2);
    ASSERT_TRUE(world.mgr().GetOpenUI(ActivateThePropUIPanel::kPanelName));
    EXPECT_EQ(Label("UI Root/Camera/ActivateThePropUIPanel/TitleLabel"), Text("StrengActivate"));
    // Strengthen rows 1, 61, 2 and a reserved one: the level-61 and reserved rows are left out.
    std::vector<std::string> names;
    for (Transform* row : world.FindAny("UI Root/Camera/ActivateThePropUIPanel/ActivateList")->transform()->children())
        names.push_back(row->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(Label(std::string(kRows) + "0/BoolActivateLabel"), "[0065c4]" + Text("StrengLvGoo0") + "[-]");
    EXPECT_FALSE(world.IsVisible(std::string(kRows) + "0/LockSprite"));
    EXPECT_EQ(Label(std::string(kRows) + "2/BoolActivateLabel"),
              "[692c00]" + XmlFile::Instance().GetText("StrengLvGoo1", {"2"}) + "[-]");
    EXPECT_TRUE(world.IsVisible(std::string(kRows) + "2/LockSprite"));
    EXPECT_EQ(Label(std::string(kRows) + "2/Property").rfind("[808080]", 0), 0u);
    ASSERT_TRUE(world.Tap("UI Root/Camera/ActivateThePropUIPanel/ButtonClose"));
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(ActivateThePropUIPanel::kPanelName));

    // From the refine page: refine rows 1, 8, 2 of a piece at refine 1; the level-8 row absent.
    ASSERT_TRUE(world.Tap(std::string(kForge) + "PublicUI/Switching/Refining"));
    ASSERT_TRUE(world.Tap(std::string(kForge) + "EquipRefinedUI/OnTop/TheQuery/TheQueryButton"));
    world.Step(2);
    EXPECT_EQ(Label("UI Root/Camera/ActivateThePropUIPanel/TitleLabel"), Text("RefiningActivate"));
    names.clear();
    for (Transform* row : world.FindAny("UI Root/Camera/ActivateThePropUIPanel/ActivateList")->transform()->children())
        names.push_back(row->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(Label(std::string(kRows) + "2/BoolActivateLabel"),
              "[692c00]" + XmlFile::Instance().GetText("StrengLvGoo2", {"2"}) + "[-]");
}

// ---- the refine page -----------------------------------------------------------------------------

TEST_F(ForgeScreen, TheRefineButtonNeedsTheSamePiecesTheMaterialAndTheLevel) {
    constexpr const char* kBelow = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipRefinedUI/OnBelow/";
    constexpr int32_t kSword5 = 36000501, kStone = 38402008;
    auto stones = [](int32_t n) { return std::vector<std::shared_ptr<BagItemRe>>{peers::hero::Item(802, 6, kStone, n)}; };
    struct Case {
        const char* name;
        P current;                 // worn by the main hero
        std::vector<P> bag;
        int32_t stones;
        int16_t heroLevel;
        bool enabled;
        bool sameBoxShown;
        const char* same;          // the same-piece box's count, when shown
    };
    // 36000501's first step: one more 36000501, two stones, main hero level 20; 36000601's step
    // to refine 2 needs no same piece, three stones and level 30.
    const std::vector<Case> cases = {
        {"all there", {101, kSword5}, {{201, kSword5}}, 2, 30, true, true, "1/1"},
        {"no same piece", {101, kSword5}, {{201, kArmor2, 2}}, 2, 30, false, true, "0/1"},
        {"a stone short", {101, kSword5}, {{201, kSword5}}, 1, 30, false, true, "1/1"},
        {"level short", {101, kSword5}, {{201, kSword5}}, 2, 10, false, true, "1/1"},
        {"no same piece needed", {101, kSword6, 1, 0, 0, 1}, {}, 3, 30, true, false, ""},
        {"highest step", {101, kSword5, 1, 0, 0, 3}, {{201, kSword5}}, 9, 30, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({c.current}, c.bag, stones(c.stones));
        HeroData::Instance().GetMainHeroInfo()->getHeroInfo()->setHeroLevel(c.heroLevel);
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        ASSERT_TRUE(world.Tap(std::string(kForge) + "PublicUI/Switching/Refining"));
        EXPECT_EQ(forge->mEquipType, EquipChoose::Refining);
        auto* button = world.FindAny(std::string(kBelow) + "RefinedButton")->GetComponent<widgets::UIButton>();
        EXPECT_EQ(button->isEnabled(), c.enabled);
        EXPECT_EQ(world.IsVisible(std::string(kBelow) + "EquipInfo"), c.sameBoxShown);
        if (c.sameBoxShown) {
            EXPECT_EQ(Label(std::string(kBelow) + "EquipInfo/SparLabel"), c.same);
        }
        if (std::string(c.name) == "level short") {
            EXPECT_EQ(world.FindAny(std::string(kBelow) + "RefinedNeedevelLabel")->GetComponent<widgets::UILabel>()->color().g, 0.0f);
        }
        if (std::string(c.name) == "highest step") {
            EXPECT_FALSE(world.IsVisible(std::string(kBelow) + "GenInfo"));
            EXPECT_FALSE(world.IsVisible(std::string(kBelow) + "Condition"));
            EXPECT_EQ(Label(std::string(kForge) + "EquipRefinedUI/OnTop/EquipInfo/EquipProperty"), "[452916]" + Text("RefininfLevel") + "3");
            EXPECT_EQ(world.SpriteName(std::string(kForge) + "EquipRefinedUI/OnTop/EquipInfo/EquipQuality"), "");
        }
        if (std::string(c.name) == "no same piece needed") {
            EXPECT_EQ(Label(std::string(kForge) + "EquipRefinedUI/OnTop/EquipInfo/EquipProperty"),
                      "[692c00]" + Text("RefininfLevel") + "1[-][0065C4] +1[-]");
        }
        if (std::string(c.name) == "no same piece") {
            // A bag change: the same-piece box counts the new piece and the button follows.
            BagItemData::Instance().InitEquipDetailList({Record({202, kSword5}, 0)});
            forge->RefreshEquipInfo();
            EXPECT_EQ(Label(std::string(kBelow) + "EquipInfo/SparLabel"), "1/1");
            EXPECT_TRUE(button->isEnabled());
        }
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
}

TEST_F(ForgeScreen, TheRefineSilverLineWritesTenThousandsFromOneHundredThousandAndRedWhenShort) {
    constexpr const char* kCost = "UI Root/Camera/NewEquipBuildUIPanel/RealPanel/EquipRefinedUI/OnBelow/Condition/Cost";
    struct Case {
        int32_t silver;
        const char* text;
    };
    const std::vector<Case> cases = {
        {123456, "[ffffff]12万[-][f5d5a4] / 100"},
        {100000, "[ffffff]10万[-][f5d5a4] / 100"},
        {99999, "[ffffff]99999[-][f5d5a4] / 100"},
        {50, "[ef2200]50[-][f5d5a4] / 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.silver);
        auto role = std::make_shared<QueryRoleInfoResp>();
        role->setMoney(c.silver);
        RoleData::Instance().set_RoleInfoResp(role);
        Own({{101, 36000501}}, {{201, 36000501}}, {peers::hero::Item(802, 6, 38402008, 5)});
        NewEquipBuildUIPanel* forge = OpenSettled();
        ASSERT_TRUE(forge);
        ASSERT_TRUE(world.Tap(std::string(kForge) + "PublicUI/Switching/Refining"));
        EXPECT_EQ(Label(kCost), c.text);
        auto* button = world.FindAny(std::string(kForge) + "EquipRefinedUI/OnBelow/RefinedButton")->GetComponent<widgets::UIButton>();
        EXPECT_TRUE(button->isEnabled()) << "silver alone never disables it";
        EXPECT_EQ(forge->mStrOrRefNeedSilver, c.silver < 100 ? 100 : 0);
        world.mgr().CloseAllUI();
        world.Step();
        HeroData::Instance().Clear();
    }
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// ---- the strengthen requests --------------------------------------------------------------------

class ForgeRequests : public ForgeScreen {
protected:
    struct Seen {
        std::mutex lock;
        std::vector<std::tuple<int32_t, int32_t, std::string, int32_t>> ups;  // hero, piece, ids, debris
        std::vector<std::pair<int32_t, int32_t>> oneKeys;
    };
    void SetUp() override {
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        peer.OnRequest<EquipUpReq>(0xA455, 0xA456, [this](const EquipUpReq& req) {
            {
                std::lock_guard<std::mutex> hold(seen->lock);
                seen->ups.emplace_back(req.getHeroId(), req.getEquipId(), req.getResolveEquipIds(), req.getItemNum());
            }
            auto r = std::make_shared<EquipUpResp>();
            r->setResult(1);
            r->setHeroId(req.getHeroId());
            r->setEquipId(req.getEquipId());
            r->setEquipLevel(2);
            r->setEquipFightValue(480);
            r->setExp(4);
            return r;
        });
        peer.OnRequest<EquipOneKeyStrengthReq>(0xA463, 0xA464, [this](const EquipOneKeyStrengthReq& req) {
            {
                std::lock_guard<std::mutex> hold(seen->lock);
                seen->oneKeys.emplace_back(req.getHeroId(), req.getEquipId());
            }
            auto r = std::make_shared<EquipOneKeyStrengthResp>();
            r->setResult(1);
            r->setHeroId(req.getHeroId());
            r->setEquipId(req.getEquipId());
            r->setEquipLevel(3);
            r->setEquipFightValue(500);
            return r;
        });
        receivers = GameObject::Create("MessageReceiver");
        receivers->AddComponent<EquipMsgReceiver>();
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(std::chrono::seconds(5)));
    }
    void TearDown() override {
        testing::ResetGameConnection();
        if (receivers) engine::DestroyImmediate(receivers);
    }
    bool Until(const std::function<bool()>& done) {
        return testing::RunFramesUntil(done, [this] {
            Client::NetMessageDispather().OnUpdate();
            world.Step();
        });
    }
    size_t Ups() {
        std::lock_guard<std::mutex> hold(seen->lock);
        return seen->ups.size();
    }

    peers::GamePeer peer;
    GameObject* receivers = nullptr;
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
};

TEST_F(ForgeRequests, StrengthenSendsTheFedIdsOrTheDebrisAndTheReplyRedrawsThePiece) {
    // The worn sword (hero 11, piece 101 at level 1) is the current piece; bag pieces 12 and 15.
    Own({{101, kSword1, 1, 1, 5}}, {{12, kSword1}, {15, kArmor2, 2}},
        {peers::hero::Item(801, 1, NewEquipBuildUIPanel::kDebrisNo, 40)});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    ASSERT_TRUE(world.Tap(std::string(kCenter) + "AudoAddButton"));
    ASSERT_TRUE(world.Tap(std::string(kForge) + "EquipStrengUI/OnBelow/StrengButton"));
    ASSERT_TRUE(Until([this] { return Ups() == 1; }));
    std::string fedIds;  // in bag order, each followed by ":"
    for (const auto& entry : BagItemData::Instance().GetEquipDetailList()) fedIds += std::to_string(entry->getEquipId()) + ":";
    ASSERT_TRUE(fedIds == "12:15:" || fedIds == "15:12:");
    {
        std::lock_guard<std::mutex> hold(seen->lock);
        const auto& [hero, piece, ids, debris] = seen->ups[0];
        EXPECT_EQ(hero, kMainHero);
        EXPECT_EQ(piece, 101);
        EXPECT_EQ(ids, fedIds);
        EXPECT_EQ(debris, 0);
    }
    ASSERT_TRUE(Until([&] { return forge->mCurEquipInfoRe->getLevel() == 2; }));
    EXPECT_EQ(forge->mCurEquipInfoRe->getExp(), 4);
    EXPECT_EQ(HeroData::Instance().getEquipDetailReById(101, kMainHero)->getEquipInfo()->getLevel(), 2)
        << "the model's own record";
    EXPECT_EQ(Label(std::string(kHead) + "EquipProperty"), "[692c00]" + Text("StrengLevel") + "2[-]");
    EXPECT_TRUE(forge->mAddItemList.empty());
    EXPECT_EQ(Slot(0), "");
    EXPECT_TRUE(world.FindAny("UI Root/Camera/NewEquipBuildUIPanel/effect_ui_qianghua_1"));
    world.Advance(1.0f);
    EXPECT_EQ(Label(std::string(kList) + "101/EquipProperty"), Text("StrengLevel") + "2");

    // Nothing fed: the debris the preview chose (30 needed, 4 held: 26), no ids.
    BagItemData::Instance().InitEquipDetailList({});
    forge->ShowAddItem({}, true);
    ASSERT_TRUE(world.Tap(std::string(kForge) + "EquipStrengUI/OnBelow/StrengButton"));
    ASSERT_TRUE(Until([this] { return Ups() == 2; }));
    {
        std::lock_guard<std::mutex> hold(seen->lock);
        EXPECT_EQ(std::get<2>(seen->ups[1]), "");
        EXPECT_EQ(std::get<3>(seen->ups[1]), 26);
    }
    // Neither: nothing is sent.
    world.Advance(4.5f);
    forge->ClearAddEquipList();
    forge->mHasEquipUpExp = 0;
    forge->SendStrengReq();
    world.Advance(0.5f);
    EXPECT_EQ(Ups(), 2u);

    // One-key: only after the dialog's confirmation.
    ASSERT_TRUE(world.Tap(std::string(kForge) + "EquipStrengUI/OnBelow/OneKeyStrengButton"));
    world.Step();
    {
        std::lock_guard<std::mutex> hold(seen->lock);
        EXPECT_TRUE(seen->oneKeys.empty());
    }
    ASSERT_TRUE(world.Tap("UI Root/Camera/SystemInfoPanel/RealPanel/Info/ButtonEnter"));
    ASSERT_TRUE(Until([this] {
        std::lock_guard<std::mutex> hold(seen->lock);
        return !seen->oneKeys.empty();
    }));
    ASSERT_TRUE(Until([&] { return forge->mCurEquipInfoRe->getFightValue() == 500; }));
}

TEST_F(ForgeRequests, ASuccessForAnotherPieceChangesThatPieceAndLeavesTheChosenOne) {
    Own({{101, kSword1, 1, 2, 5}}, {{12, kSword1, 1, 1, 0}});
    NewEquipBuildUIPanel* forge = OpenSettled();
    ASSERT_TRUE(forge);
    forge->EquipStrengSucess(12, 210, 2, 7, false);
    EXPECT_EQ(forge->mCurEquipInfoRe->getEquipId(), 101);
    EXPECT_EQ(forge->mCurEquipInfoRe->getLevel(), 2);
    const auto other = BagItemData::Instance().GetEquipDetailById(12)->getEquipInfo();
    EXPECT_EQ(other->getLevel(), 2);
    EXPECT_EQ(other->getExp(), 7);
    EXPECT_EQ(other->getFightValue(), 210);
    EXPECT_EQ(Label(std::string(kList) + "12/EquipProperty"), Text("StrengLevel") + "2");
}

}  // namespace
}  // namespace game::forge_screen_test
