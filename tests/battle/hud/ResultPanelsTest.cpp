// The result screens of a game-server fight as a player goes through them, on the test clock:
// the victory screen (stars, conditions, time, prizes), the battle report and the way back by
// fight type, the defeat screen, the level-up screen, and the pause menu; the requests they
// send are read at a game server on 127.0.0.1.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "battle/hud/BRBattleReportPanel.h"
#include "battle/hud/BRLevelUpPanel.h"
#include "battle/hud/BRSuccessPanel.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/AudioManager.h"
#include "core/NetDelayMgr.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/RoleRecords.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Application.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "protocol/arena/FightDeployRecords.h"
#include "protocol/hero/HeroRecords.h"
#include "protocol/pve/PVEMsgReceiver.h"
#include "protocol/pve/PveFightRecords.h"
#include "support/PeerLink.h"
#include "tables/HeroRows.h"
#include "tables/StageRows.h"

namespace {

using namespace battletest;
using namespace std::chrono_literals;
using game::BattlePrize;
using game::NewPveData;
using pvetest::ClientHead;
using pvetest::Wire;
using SM = game::ServerMessage;

constexpr int32_t kRoleId = 7;
constexpr int32_t kMainHeroId = 101;
constexpr const char* kRoot = "UI Root/Camera/";

class NetPump : public engine::Behaviour {
public:
    void Update() override { game::Client::NetMessageDispather().OnUpdate(); }
};
ENGINE_REGISTER_COMPONENT(NetPump);

std::shared_ptr<BattlePrize> Prize(std::string no, int32_t num, uint8_t type) {
    auto p = std::make_shared<BattlePrize>();
    p->setNo(std::move(no));
    p->setNum(num);
    p->setItemType(type);
    return p;
}

std::shared_ptr<game::HeroDetailRe> Hero(int32_t id, int32_t no, int16_t deploy, int16_t level, int32_t exp) {
    auto info = std::make_shared<game::HeroInfoRe>();
    info->setHeroId(id);
    info->setHeroNo(no);
    info->setDeployStatus(deploy);
    info->setHeroLevel(level);
    info->setHeroExp(exp);
    auto d = std::make_shared<game::HeroDetailRe>();
    d->setHeroId(id);
    d->setHeroInfo(info);
    return d;
}

class ResultPanels : public HudScene {
protected:
    void SetUp() override {
        HudScene::SetUp();
        engine::AudioClip::ClearCache();
        game::LoadDataFormXML& t = game::LoadDataFormXML::Instance();
        for (auto load : {&game::LoadDataFormXML::LoadTextConfig, &game::LoadDataFormXML::LoadSoundConfig,
                          &game::LoadDataFormXML::LoadInstanceStarConfig, &game::LoadDataFormXML::LoadHeroUpInfoConfig,
                          &game::LoadDataFormXML::LoadFunctionOpen, &game::LoadDataFormXML::LoadHeroInfo,
                          &game::LoadDataFormXML::LoadPropInfoConfig, &game::LoadDataFormXML::LoadEquipInfoConfig,
                          &game::LoadDataFormXML::LoadMagicConfig})
            ASSERT_TRUE((t.*load)());
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(audio);
        audio->AddComponent<game::AudioManager>();
        auto role = std::make_shared<game::QueryRoleInfoResp>();
        role->setRoleName("赵子龙");
        game::RoleData::Instance().set_RoleInfoResp(role);
        SetHeroes({Hero(kMainHeroId, 30000001, 1, 1, 200)});
        world_.Step();
        engine::AudioMixer::ClearLog();
    }
    void TearDown() override {
        game::testing::ResetGameConnection();
        NewPveData::Instance().SetFightEndData(nullptr);
        NewPveData::Instance().isFightEnd = false;
        game::HeroData::Instance().Clear();
        game::HeroData::Instance().set_FightHeros(std::nullopt);
        game::RoleData::Instance().set_RoleInfoResp(nullptr);
        game::AdvancedEquipTipData::ResetForRoleChange();
        game::FightData::Instance().panelFromBattleFail.clear();
        engine::Application::set_isPlaying(false);
        engine::Time::set_timeScale(1);
        HudScene::TearDown();
    }
    static void SetHeroes(const std::vector<std::shared_ptr<game::HeroDetailRe>>& heroes) {
        game::HeroData& data = game::HeroData::Instance();
        data.Clear();
        game::RecordList<game::FightDeployRe> deploy;
        for (const auto& h : heroes) {
            data.GetHeroDic().Add(h->getHeroId(), h);
            if (h->getHeroInfo()->getDeployStatus() > 0)
                deploy.push_back(std::make_shared<game::FightDeployRe>(h->getHeroId(), h->getHeroInfo()->getDeployStatus()));
        }
        data.set_FightHeros(deploy);
    }
    // The stored fight result.
    static std::shared_ptr<game::FightEndResp> End(int32_t type, std::string stars, std::string starNo,
                                                   game::RecordList<BattlePrize> prizes) {
        auto end = std::make_shared<game::FightEndResp>();
        end->setResult(1);
        end->setFightType(type);
        end->setStarStr(std::move(stars));
        end->setStarNo(std::move(starNo));
        end->setPrizeNum(static_cast<int32_t>(prizes.size()));
        end->setPrize(std::move(prizes));
        NewPveData::Instance().SetFightEndData(end);
        FightData::Instance().set_type(static_cast<FightData::FightType>(type));
        return end;
    }
    static std::string P(const std::string& panel, const std::string& path = {}) {
        return std::string(kRoot) + panel + (path.empty() ? "" : "/" + path);
    }
    bool Open(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    std::string Label(const std::string& panel, const std::string& path) const { return world_.LabelText(P(panel, path)); }
    // The UI sounds started since the log was cleared, by clip, in order.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioMixer::Starts())
            if (s.object.rfind("UIAudio:", 0) == 0) out.push_back(s.clip);
        return out;
    }
    static std::vector<float> SoundTimes(const std::string& clip) {
        std::vector<float> out;
        for (const auto& s : engine::AudioMixer::Starts())
            if (s.clip == clip) out.push_back(s.at);
        return out;
    }
    engine::Transform* Grid(const char* panel, const char* path) const {
        engine::Transform* p = world_.mgr().GetOpenUI(panel);
        return p ? p->Find(path) : nullptr;
    }
    bool Connect() {
        game::NetMessageConfig::getInstance().Reset();
        if (!game::NetMessageConfig::getInstance().loadConfig()) return false;
        game::Client::GameSocket().setCryptoType(0);
        game::Client::SetRoleIdSource(+[] { return kRoleId; });
        engine::GameObject* net = engine::GameObject::Create("MessageReceiver");
        engine::DontDestroyOnLoad(net);
        net->AddComponent<game::PVEMsgReceiver>();
        net->AddComponent<NetPump>();
        engine::Application::set_isPlaying(true);
        return game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }) &&
               peer.WaitForClient(5s);
    }
    std::vector<int32_t> Requests() const {
        std::vector<int32_t> ids;
        for (const auto& r : peer.received())
            if (r.id != 0xFFFF) ids.push_back(r.id);
        return ids;
    }
    std::vector<uint8_t> Payload(int32_t id) const {
        for (const auto& r : peer.received())
            if (r.id == id) return r.payload;
        return {};
    }
    bool WaitRequests(size_t n) {
        return world_.RunUntil([&] { return Requests().size() >= n; }, 5.0f) || Requests().size() >= n;
    }

    peers::GamePeer peer;
};

game::RecordList<BattlePrize> Prizes(int cells, bool withExp) {
    game::RecordList<BattlePrize> out;
    if (withExp) out.push_back(Prize("exp", 60, 2));
    for (int i = 0; i < cells; ++i) out.push_back(Prize("38100001", 1 + i, 0));
    return out;
}

// ---- victory ---------------------------------------------------------------------------------

TEST_F(ResultPanels, AThreeStarVictoryPunchesEachStarListsTheConditionsAndShowsThePrizes) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    static game::PassInfo stage;
    stage.endTime = 180;
    game::PassManager::Instance().passInfo = &stage;
    FightData::Instance().set_Time(30);
    End(1, "1,2,3", "1,2,3", Prizes(3, true));
    world_.mgr().OpenUI("BRSuccessPanel");
    const float opened = engine::Time::time();
    world_.Advance(2.5f);
    // Victory and panel sounds, the three punches 0.1 s apart, then the count sound and a
    // line sound per reached condition.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"fb_win", "ui_settle_show", "ui_star_1", "ui_star_2", "ui_star_3",
                                                  "ui_star_3", "ui_settle_condition", "ui_settle_condition",
                                                  "ui_settle_condition"}));
    const std::vector<float> punches = SoundTimes("ui_star_1");
    ASSERT_EQ(punches.size(), 1u);
    EXPECT_NEAR(punches[0] - opened, 0.4f, 0.05f);
    EXPECT_NEAR(SoundTimes("ui_star_2")[0] - punches[0], 0.1f, 0.05f);
    engine::Transform* lines = Grid("BRSuccessPanel", "RealPanel/Conditions");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->childCount(), 3);
    EXPECT_EQ(world_.LabelText(P("BRSuccessPanel", "RealPanel/Conditions/ConProto(Clone)/Desc")), "通关即可");
    EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/Time"), "150");  // the stage's 180 s less 30
    engine::Transform* cells = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->childCount(), 3);  // experience has no cell
    for (int i = 0; i < cells->childCount(); ++i) EXPECT_TRUE(cells->GetChild(i)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(game::BRSuccessPanel::Instance()->showAnim);
}

// Positions "1,3" over the rows A, B, C: the reached lines read A and C with their sounds, the
// missed one B in grey without; a position outside 1 to 3 shows no line.
TEST_F(ResultPanels, ReachedConditionsComeFirstAndTheMissedOnesFollowInGrey) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    End(1, "1,3,7", "1,2,3", {});
    log_.Clear();
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    engine::Transform* lines = Grid("BRSuccessPanel", "RealPanel/Conditions");
    ASSERT_EQ(lines->childCount(), 3);
    auto text = [&](int i, const char* child) {
        engine::Transform* t = lines->GetChild(i)->Find(child);
        return t && t->gameObject()->activeSelf() ? t->gameObject()->GetComponent<widgets::UILabel>()->text() : "";
    };
    EXPECT_EQ(text(0, "Desc"), "通关即可");
    EXPECT_EQ(text(1, "Desc"), "阵亡武将不超过1名");
    EXPECT_EQ(text(2, "Desc_gray"), "90秒内通关");
    EXPECT_EQ(text(2, "Desc"), "");
    EXPECT_FLOAT_EQ(lines->GetChild(2)->localPosition().y, -72);  // the third slot of 36
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_settle_condition"), 2);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_star_3"), 2);  // three stars, and three reached items
    EXPECT_EQ(log_.Count("star position 7 is outside 1 to 3"), 1u);
}

TEST_F(ResultPanels, OtherFightTypesShowOnlyPrizesAndTheMineFightsShiftTheArt) {
    struct Case {
        int type;
        float shift;
        const char* robFire;
    } cases[] = {{12, 0, "坚守到第4波"}, {18, 260, ""}, {19, 260, ""}, {14, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(Enter(BattleState::PVE, c.type), nullptr);
        game::DefendManager::Instance().currentMonsterNum = 4;
        End(c.type, "1,2", "1,2,3", Prizes(2, false));
        world_.mgr().OpenUI("BRSuccessPanel");
        world_.Advance(1.5f);
        EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/Bg/Starts")));
        EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/WinSp")));
        EXPECT_EQ(Grid("BRSuccessPanel", "RealPanel/Conditions")->childCount(), 0);
        EXPECT_EQ(Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid")->childCount(), 2);
        EXPECT_FLOAT_EQ(Grid("BRSuccessPanel", "RealPanel/Bg/BgTexture")->localPosition().x, c.shift);
        EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/RobFire"), c.robFire);
        EXPECT_FALSE(game::BRSuccessPanel::Instance()->showAnim);
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.Step();
        Leave();
    }
}

// 8 entries with one experience: 7 cells, a fixed strip; 9 cells scroll. With more than 7
// entries the slides end the animations; a first tap makes the rest of them instant.
TEST_F(ResultPanels, NineCellsScrollEightDoNotAndTheFirstTapMakesTheSlidesInstant) {
    for (int cells : {7, 9}) {
        SCOPED_TRACE(cells);
        ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
        End(1, "1", "1,2,3", Prizes(cells, true));
        world_.mgr().OpenUI("BRSuccessPanel");
        world_.Advance(0.7f);  // the prizes began to slide in
        game::BRSuccessPanel* panel = game::BRSuccessPanel::Instance();
        ASSERT_TRUE(panel->showAnim);
        ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
        EXPECT_FALSE(panel->showAnim);
        world_.Step(3);
        engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
        ASSERT_EQ(grid->childCount(), cells);
        for (int i = 0; i < cells; ++i) EXPECT_TRUE(grid->GetChild(i)->gameObject()->activeSelf()) << i;
        world_.Advance(0.2f);
        auto* scroll = grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
        EXPECT_EQ(scroll->enabled(), cells > 8);
        EXPECT_FALSE(Open("BRBattleReportPanel"));  // the tap only cut the animations short
        world_.mgr().CloseUI("BRSuccessPanel");
        world_.Step();
        Leave();
    }
}

// After the animations a tap leads on 0.3 s later, once: taps in that window change nothing.
TEST_F(ResultPanels, ATapLeadsToTheReportOnceAndTypeFourteenLeavesAtOnce) {
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    End(1, "1,2", "1,2,3", Prizes(1, true));
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    EXPECT_TRUE(Open("BRSuccessPanel"));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRSuccessPanel"));
    EXPECT_TRUE(Open("BRBattleReportPanel"));
    EXPECT_EQ(engine::FindObjectsOfType<game::BRBattleReportPanel>().size(), 1u);
    world_.mgr().CloseUI("BRBattleReportPanel");
    world_.Step();
    Leave();

    ASSERT_TRUE(Connect());
    ASSERT_NE(Enter(BattleState::PVE, 14), nullptr);
    End(14, "", "0,0,0", {});
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(1.5f);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRBattleReportPanel"));
    ASSERT_TRUE(WaitRequests(1));
    EXPECT_EQ(Requests(), std::vector<int32_t>{SM::SERVER_JOIN_SCENE_REQ});
}

// A single sweep: no stars and no conditions, the experience text; the taps lead to the
// better-equipment offer (the flag cleared), not to the report.
TEST_F(ResultPanels, ASweepShowsItsPrizesAndLeadsPastTheReport) {
    engine::Transform* t = world_.mgr().OpenUI("BRSuccessPanel");
    auto* panel = t->gameObject()->GetComponent<game::BRSuccessPanel>();
    panel->ShowSweepResult({Prize("exp", 80, 2), Prize("38100001", 2, 0), Prize("money", 500, 1)});
    world_.Advance(1.5f);
    EXPECT_EQ(Label("BRSuccessPanel", "RealPanel/Exp"), "经验 +80");
    EXPECT_FALSE(world_.IsVisible(P("BRSuccessPanel", "RealPanel/WinSp")));
    engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    ASSERT_EQ(grid->childCount(), 2);
    EXPECT_EQ(world_.SpriteName(P("BRSuccessPanel", "RealPanel/ScrollView/Grid/Item(Clone)/Bg/OnlyDisplayItem/Bg")),
              "gridBg_1");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"ui_settle_show"});
    game::AdvancedEquipTipData::set_BRSuccessEquipFlag(true);
    ASSERT_TRUE(world_.Tap(P("BRSuccessPanel", "Texture")));
    world_.Advance(0.4f);
    EXPECT_FALSE(Open("BRSuccessPanel"));
    EXPECT_FALSE(Open("BRBattleReportPanel"));
    EXPECT_FALSE(game::AdvancedEquipTipData::get_BRSuccessEquipFlag());
}

// A special item's sprite is looked up by name in the special-item atlas; the bun of type 7
// has its own; a table item whose number is no integer leaves its cell empty.
TEST_F(ResultPanels, SpecialItemsTakeTheirAtlasSpriteAndABadItemNumberAnEmptyCell) {
    ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    End(3, "", "0,0,0", {Prize("money", 500, 1), Prize("anything", 2, 7), Prize("12ab", 1, 0)});
    log_.Clear();
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(1.5f);
    engine::Transform* grid = Grid("BRSuccessPanel", "RealPanel/ScrollView/Grid");
    ASSERT_EQ(grid->childCount(), 3);
    auto icon = [&](int i) {
        engine::Transform* t = grid->GetChild(i)->Find("Bg/OnlyDisplayItem/Icon");
        return t ? t->gameObject()->GetComponent<widgets::UISprite>()->spriteName() : "";
    };
    EXPECT_EQ(icon(0), "SpecialItem_money");
    EXPECT_EQ(icon(1), "SpecialItem_baozi");
    EXPECT_EQ(grid->GetChild(0)->Find("Name")->gameObject()->GetComponent<widgets::UILabel>()->text(), "银币");
    EXPECT_EQ(grid->GetChild(2)->Find("Bg")->childCount(), 0);
    EXPECT_EQ(log_.Count("prize item \"12ab\" is no item number"), 1u);
}

// Opening and closing a panel over the victory screen puts the static stars in place of the
// animated ones.
TEST_F(ResultPanels, APanelOpenedOverTheVictoryLeavesTheStaticStars) {
    End(1, "1,2", "1,2,3", {});
    world_.mgr().OpenUI("BRSuccessPanel");
    world_.Advance(2.0f);
    const std::string effect = P("BRSuccessPanel", "RealPanel/effect_ui_jiesuanshengli/");
    EXPECT_TRUE(world_.IsVisible(effect + "Stars/2"));
    EXPECT_FALSE(world_.IsVisible(effect + "nguiStars"));
    world_.mgr().OpenUI("GameControlPanel");
    world_.mgr().CloseUI("GameControlPanel");
    world_.Step();
    EXPECT_FALSE(world_.IsVisible(effect + "Stars"));
    EXPECT_TRUE(world_.IsVisible(effect + "nguiStars/1"));
    EXPECT_TRUE(world_.IsVisible(effect + "nguiStars/2"));
    EXPECT_FALSE(world_.IsVisible(effect + "nguiStars/3"));
}

}  // namespace
