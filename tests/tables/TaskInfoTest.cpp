// Task condition texts and the task shortcut: the goal read from a condition, and where the
// "go" button takes the player (a screen with its opening style, or a walk in the city).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "CityObjects.h"
#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/TaskInfoNavigation.h"
#include "uibase/NetDelayMgr.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/stages/TrainingPanel.h"
#include "model/CampaignData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "peers/GamePeer.h"
#include "net/records/CampaignRecords.h"
#include "support/PeerLink.h"
#include "model/BagItemData.h"
#include "platform/engine/Debug.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/ItemRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace task_info_test {

namespace {

namespace fs = std::filesystem;
using game::TaskInfo;
using game::TaskInfoNavigation;

TEST(TaskCondition, KindsNumbersIconsAndTimeTasks) {
    struct Case {
        const char* text;
        int no, chapter, battle, times;
        bool timeTask;
    };
    const Case cases[] = {
        {"fbNum-1-5-2-3-10", 5, 2, 3, 10, false},
        {"fbNum-1-5-2", 5, 2, 0, 0, false},  // too few numbers: the rest stay 0
        {"jianzhu-7-2", 7, 0, 0, 2, false},
        {"taskTime", 0, 0, 0, 1, true},
        {"taskTime-3", 0, 0, 0, 1, true},
        {"TaskTime-3", 0, 0, 0, 0, false},  // kinds are exact
        {"arena-3", 0, 0, 0, 3, false},
        {"roleStar-4", 0, 0, 0, 4, false},
        {"EquipStrengthen-12", 0, 0, 0, 12, false},
        {"arena", 0, 0, 0, 0, false},
        {"finishChallenge-2-1-4-3", 2, 1, 4, 3, false},
        {"visit-10003-1", 10003, 1, 0, 0, false},
        {"nosuchkind-1-2", 0, 0, 0, 0, false},
        {"", 0, 0, 0, 0, false},
        {"arena-x", 0, 0, 0, 0, false},  // not a number: 0
    };
    for (const Case& c : cases) {
        const game::TaskCondition got = TaskInfo::GetCondition(c.text);
        EXPECT_EQ(got.No, c.no) << c.text;
        EXPECT_EQ(got.Chapter, c.chapter) << c.text;
        EXPECT_EQ(got.Battle, c.battle) << c.text;
        EXPECT_EQ(got.Times, c.times) << c.text;
        EXPECT_TRUE(got.bShowProgress) << c.text;
        EXPECT_EQ(TaskInfo::IsTimeTask(c.text), c.timeTask) << c.text;
    }
    const std::pair<const char*, const char*> icons[] = {
        {"sp", "lingpai"}, {"money", "money01"}, {"gold", "gold"}, {"exp", "exp01"}, {"silver", ""}, {"", ""},
        {"Gold", ""}};
    for (const auto& [key, icon] : icons) EXPECT_EQ(TaskInfo::GetRewardIcon(key), icon) << key;
}

TEST(TaskCondition, ACopyOwnsItsCharactersAndDialogues) {
    TaskInfo fresh;
    EXPECT_EQ(fresh.NPCNo.size(), 2u);
    EXPECT_EQ(fresh.GetNpcNo(), 0);
    EXPECT_EQ(fresh.GetNpcCityNo(), 0);

    TaskInfo row;
    row.No = 9;
    row.FinishCondition = "arena-3";
    row.NPCNo = {10003, 1001, 4};
    row.NPCList = {{10003, "hello"}, {10001, "bye"}};
    TaskInfo copy(row);
    row.NPCNo[0] = 1;
    row.NPCList[0].strNPCDialogue = "changed";
    EXPECT_EQ(copy.NPCNo, (std::vector<int32_t>{10003, 1001, 4}));
    EXPECT_EQ(copy.GetNpcNo(), 10003);
    EXPECT_EQ(copy.GetNpcCityNo(), 1001);
    ASSERT_EQ(copy.NPCList.size(), 2u);
    EXPECT_EQ(copy.NPCList[0].strNPCDialogue, "hello");
    EXPECT_EQ(copy.FinishCondition, "arena-3");

    TaskInfo shortRow;
    shortRow.NPCNo = {};
    EXPECT_EQ(shortRow.GetNpcNo(), 0);  // no entry: none, rather than a read past the end
    EXPECT_EQ(shortRow.GetNpcCityNo(), 0);
}

// The bundled resources with a bare panel for each screen a task leads to, in a private folder.
class TaskShortcut : public ::testing::Test {
protected:
    static fs::path MakeRoot() {
        std::random_device rd;
        fs::path root = fs::temp_directory_path() / ("taskgo_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES))
            fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
        for (const char* name : {"TaskPanel", "SnatchTreasureUI", "HeroDetailPanel", "NewHerosUIPanel",
                                 "AttackMutualChoosePanel", "TrainingPanel", "NewChestUIPanel",
                                 "SignInUI", "ShopUIPanel", "AttackMutualPvpPanel", "NewEquipBuildUIPanel",
                                 "AddSilverUIPanel", "MagicPanel"}) {
            // The screens whose openers go on to set them up carry their screen component (the
            // campaign map keeps its shipped prefab: it fills its widgets).
            const std::string_view screen = name;
            const bool withScreen = screen == "NewHerosUIPanel" || screen == "TrainingPanel";
            std::ofstream out(root / "UI/Panel" / (std::string(name) + ".prefab.json"));
            out << R"({"name": ")" << name << R"(", "components": [{"type": "UIPanel", "depth": 0})"
                << (withScreen ? R"(, {"type": ")" + std::string(name) + R"("})" : std::string()) << "]}";
        }
        return root;
    }
    static engine::testing::World::Options At(const fs::path& root) {
        engine::testing::World::Options options;
        options.resourcesRoot = root;
        return options;
    }

    TaskShortcut() : root_(MakeRoot()), world_(At(root_)) {
        engine::Debug::SetEcho(false);
        engine::Debug::set_isDebugBuild(true);  // the Logger's lines are written
        game::XmlFile::Reset();
        EXPECT_TRUE(game::LoadDataFormXML::Instance().LoadSceneNpcConfig());
        game::SceneData::Instance().Clear();
        game::SceneData::Instance().SaveCurSceneNo(1001);
        game::SceneData::Instance().worldMapTaskNpcCityNo = 3;
        game::SceneData::Instance().scTargetCityNo = 3;
        role_ = engine::GameObject::Create("Role")->AddComponent<game::RoleController>();
        game::testing::PlaceRoleAndNpcs(role_, 1001);
        // The world map is on: a walk that reaches the gate only asks to enter it.
        game::XmlFile::Instance().AddBaseInfo({"Condition222", "世界地图开关", "1"});
        engine::GameObject::Create("MainUIPanel")->AddComponent<game::MainUIPanel>();
    }
    ~TaskShortcut() override {
        game::XmlFile::Reset();
        game::SceneData::Instance().Clear();
        engine::Debug::set_isDebugBuild(debugBuild_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    const bool debugBuild_ = engine::Debug::isDebugBuild();
    fs::path root_;
    game::testing::PanelWorld world_;
    game::RoleController* role_ = nullptr;
    testsupport::LogCapture log_;
};

TEST_F(TaskShortcut, EachKindOpensItsScreenOrWalksToItsCharacter) {
    struct Case {
        const char* condition;
        const char* panel;  // nullptr: none opens
        int slide;          // -1 slid in from the left ("LeftToCenter"), 1 from the right, 0 none
        int walkTo;         // the city character walked to, 0: none
        int worldMapCity;   // SceneData.worldMapTaskNpcCityNo afterwards
    };
    const Case cases[] = {
        {"nzwd-1", "SnatchTreasureUI", -1, 0, 3},
        {"arena-3", nullptr, 0, 10003, 3},
        {"sport-1", nullptr, 0, 10004, 3},
        {"jnup-1", "HeroDetailPanel", 0, 0, 3},
        {"jnup-2", "NewHerosUIPanel", -1, 0, 3},
        {"jnup-3", nullptr, 0, 0, 3},
        {"yxup-2", "NewHerosUIPanel", 0, 0, 3},
        {"zbup-1", "NewEquipBuildUIPanel", -1, 0, 3},  // a bag piece to work on
        {"xlxf-1", "AttackMutualChoosePanel", -1, 0, 3},
        {"bljd-1", "ReconnectingPanel", 0, 0, 3},  // the wait indicator of the defence query
        {"jtcl-1", "TrainingPanel", -1, 0, 3},
        {"shjw-1", "CampaignUIPanel", 0, 0, 3},
        {"chouka-1", "NewChestUIPanel", 0, 0, 3},
        {"fbNum-1-5-2-3-10", nullptr, 0, 10005, 3},
        {"qiandao-1", "SignInUI", 0, 0, 3},
        {"timeCard-1", "ShopUIPanel", 0, 0, 3},
        {"fuliCard-1", "ShopUIPanel", 0, 0, 3},
        {"changbanpo-1", "AttackMutualPvpPanel", -1, 0, 3},
        {"worldboss-1", nullptr, 0, 10006, 0},
        {"yabiao-1", nullptr, 0, 10006, 7},
        {"wearHeroEquip-1", "NewHerosUIPanel", -1, 0, 3},
        {"buyMoney-1", "AddSilverUIPanel", 0, 0, 3},
        {"upWeapon-1", "MagicPanel", 1, 0, 3},
        {"guandu-2", nullptr, 0, 0, 3},
        {"taskTime-1", nullptr, 0, 0, 3},
        {"nosuchkind-1", nullptr, 0, 0, 3},
    };
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadEquipInfoConfig());
    auto info = std::make_shared<game::EquipInfoRe>();
    info->setEquipNo(36000001);
    auto piece = std::make_shared<game::EquipDetailRe>();
    piece->setEquipInfo(info);
    game::BagItemData::Instance().InitEquipDetailList({piece});
    // A cached campaign reply: the map fills from it and sends no query (tested below).
    game::CampaignData::Instance().set_camQueryResp(std::make_shared<game::QueryCampaignResp>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        game::SceneData::Instance().worldMapTaskNpcCityNo = 3;
        game::SceneData::Instance().scTargetCityNo = 3;
        role_->targetNpcNo = 0;
        role_->isAutoPath = false;
        ASSERT_NE(world_.mgr().OpenUI("TaskPanel"), nullptr);

        TaskInfoNavigation::GoToComplete(c.condition);
        EXPECT_EQ(world_.mgr().GetOpenUI("TaskPanel"), nullptr);
        EXPECT_EQ(world_.mgr().GetAllOpenedUICount(), c.panel ? 1 : 0);
        if (c.panel) {
            engine::Transform* opened = world_.mgr().GetOpenUI(c.panel);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->localPosition().x, 1500.0f * static_cast<float>(c.slide));
        }
        EXPECT_EQ(role_->targetNpcNo, c.walkTo);
        EXPECT_EQ(role_->isAutoPath, c.walkTo != 0);
        EXPECT_EQ(game::SceneData::Instance().worldMapTaskNpcCityNo, c.worldMapCity);
        EXPECT_EQ(game::SceneData::Instance().scTargetCityNo, c.worldMapCity == 3 ? 3 : 0);
        world_.mgr().CloseAllUI();
        world_.Step();
        world_.mgr().CloseAllUI();  // a walk that reached the stage NPC opened the stage selection
    }
    game::CampaignData::Instance().set_camQueryResp(nullptr);
    game::BagItemData::Instance().Clear();
}

TEST_F(TaskShortcut, AnEmptyTextDoesNothingAndACityWithoutTheCharacterOnlyCloses) {
    ASSERT_NE(world_.mgr().OpenUI("TaskPanel"), nullptr);
    TaskInfoNavigation::GoToComplete("");
    EXPECT_NE(world_.mgr().GetOpenUI("TaskPanel"), nullptr);

    // A scene the tables do not know: nothing to walk to, the task panel still closes.
    game::SceneData::Instance().SaveCurSceneNo(4242);
    TaskInfoNavigation::GoToComplete("arena-3");
    EXPECT_EQ(world_.mgr().GetOpenUI("TaskPanel"), nullptr);
    EXPECT_EQ(role_->targetNpcNo, 0);
    EXPECT_FALSE(role_->isAutoPath);

    // The role asked for a character its scene lacks: logged, not walked.
    game::SceneData::Instance().SaveCurSceneNo(1001);
    role_->AutoPathToNpc(99999, {});
    EXPECT_FALSE(role_->isAutoPath);
    EXPECT_TRUE(log_.Contains("该场景无法找到NPC：99999"));
}

TEST_F(TaskShortcut, TheArenaTaskWalksToTheCitysArenaCharacter) {
    ASSERT_NE(world_.mgr().OpenUI("TaskPanel"), nullptr);
    TaskInfoNavigation::GoToComplete("arena-3");
    EXPECT_EQ(role_->targetNpcNo, 10003);
    // Two units in front of the character at (6, 0, -2), which faces 270 degrees.
    EXPECT_EQ(game::testing::WalkTarget(role_), engine::Vector3(4.0f, 0.0f, -2.0f));
    world_.Step();
    EXPECT_EQ(world_.Find("UI Root/Camera/TaskPanel"), nullptr);
}

// The hero, training and campaign shortcuts set up the screen they open: the hero list and the
// training screen are initialised, the campaign map looks up its widgets and fills from the
// cached campaign reply, or asks the game server for it when nothing is cached.
TEST_F(TaskShortcut, TheHeroTrainingAndCampaignShortcutsSetUpTheScreenTheyOpen) {
    using namespace std::chrono_literals;
    game::NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(game::NetMessageConfig::getInstance().loadConfig());
    game::Client::GameSocket().setCryptoType(0);
    peers::GamePeer peer;
    ASSERT_TRUE(game::testing::ConnectToPeer(game::Client::GameSocket(), peer.port(), [this] { world_.Step(); }));
    ASSERT_TRUE(peer.WaitForClient(5s));
    game::CampaignData::Instance().set_camQueryResp(nullptr);

    TaskInfoNavigation::GoToComplete("yxup-2");
    ASSERT_NE(game::NewHerosUIPanel::Instance(), nullptr);
    EXPECT_EQ(game::NewHerosUIPanel::Instance()->initCount(), 1);
    world_.mgr().CloseAllUI();

    TaskInfoNavigation::GoToComplete("jtcl-1");
    ASSERT_NE(game::TrainingPanel::Instance(), nullptr);
    EXPECT_EQ(game::TrainingPanel::Instance()->initCount(), 1);
    world_.mgr().CloseAllUI();
    world_.Step();

    // Nothing cached: the map is set up, stays empty and the query goes out.
    TaskInfoNavigation::GoToComplete("shjw-1");
    game::CampaignUIPanel* map = game::CampaignUIPanel::instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isInitComponent);
    EXPECT_EQ(world_.LabelText("UI Root/Camera/CampaignUIPanel/RealPanel/Info/AnchorTL/Info/LabelNum"), "");
    ASSERT_TRUE(peer.WaitFor(1, 5s, game::ServerMessage::SERVER_CAMPAIGN_QUERY_REQ));
    game::NetDelayMgr::Instance().CloseLoadingUI();
    world_.mgr().CloseAllUI();
    world_.Step();

    // A cached reply fills the map at once and asks nothing.
    auto cached = std::make_shared<game::QueryCampaignResp>();
    cached->setLastFightBattleNo(4);
    game::CampaignData::Instance().set_camQueryResp(cached);
    TaskInfoNavigation::GoToComplete("shjw-1");
    map = game::CampaignUIPanel::instance();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->isInitComponent);
    EXPECT_NE(world_.LabelText("UI Root/Camera/CampaignUIPanel/RealPanel/Info/AnchorTL/Info/LabelNum"), "");
    world_.Step();
    EXPECT_FALSE(peer.WaitFor(2, 200ms, game::ServerMessage::SERVER_CAMPAIGN_QUERY_REQ));

    game::CampaignData::Instance().set_camQueryResp(nullptr);
    game::testing::ResetGameConnection();
}

}  // namespace

}  // namespace task_info_test
