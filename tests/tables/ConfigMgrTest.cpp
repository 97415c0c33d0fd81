// The start-up table load: one step per frame behind the loading panel, its reports, its failure
// messages, its end (collections, function locks) and the bundled tables read through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "CityObjects.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "city/TaskInfoNavigation.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Enumerator.h"
#include "platform/engine/GC.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "startup/LoadingMgr.h"
#include "startup/ConfigMgr.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/LoadingPanel.h"

namespace config_mgr_test {

namespace {

namespace fs = std::filesystem;
using game::ConfigMgr;

// A private resources folder: the bundled panels and sounds, with or without the bundled tables.
class ResourceCopy {
public:
    explicit ResourceCopy(bool withTables) {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("configmgr_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root_);
        for (const fs::directory_entry& entry : fs::directory_iterator(CLIENT_RUN_RESOURCES)) {
            const std::string name = entry.path().filename().string();
            if (!withTables && name == "ConfigureXMLBytes") continue;
            fs::copy(entry.path(), root_ / name, fs::copy_options::recursive);
        }
        fs::create_directories(root_ / "ConfigureXMLBytes");
    }
    ~ResourceCopy() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }
    void WritePanel(const std::string& name) const {
        std::ofstream out(root_ / "UI/Panel" / (name + ".prefab.json"));
        out << R"({"name": ")" << name << R"(", "components": [{"type": "UIPanel", "depth": 0}]})";
    }
    void Damage(const std::string& table) const {
        std::ofstream out(root_ / "ConfigureXMLBytes" / (table + ".bytes"), std::ios::binary | std::ios::trunc);
        out << "not a table";
    }

private:
    fs::path root_;
};

engine::testing::World::Options At(const fs::path& root) {
    engine::testing::World::Options options;
    options.resourcesRoot = root;
    return options;
}

// The failure messages of a step, in the order its loaders run.
std::vector<std::string> Messages(const ConfigMgr::Step& step) {
    std::vector<std::string> out;
    for (const ConfigMgr::StepLoader& l : step.loaders)
        if (!l.failureMessage.empty()) out.emplace_back(l.failureMessage);
    return out;
}

bool IsFailureLine(const std::string& line) {
    const std::string mark = "出错";
    return line.size() >= mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0;
}

class ConfigMgrTest : public ::testing::Test {
protected:
    explicit ConfigMgrTest(bool withTables = true) : resources_(withTables), world_(At(resources_.root())) {
        engine::Debug::set_isDebugBuild(true);  // the Logger's messages are written
        engine::Debug::SetEcho(false);
        game::XmlFile::Reset();
    }
    ~ConfigMgrTest() override {
        game::XmlFile::Reset();
        engine::Debug::set_isDebugBuild(debugBuild_);
    }

    game::LoadingPanel* OpenLoading() {
        engine::Transform* t = world_.mgr().OpenUI("LoadingPanel");
        if (!t) return nullptr;
        auto* panel = t->gameObject()->GetComponent<game::LoadingPanel>();
        panel->OpenOnlyPanel();
        game::LoadingMgr::Instance()->loadingPanel = panel;
        return panel;
    }
    // Starts the load as the start-up does: an engine coroutine advancing it once per frame.
    engine::RunningCoroutine Start() {
        std::shared_ptr<engine::IEnumerator> routine = ConfigMgr::Instance().LoadAll();
        return world_.runtime().StartCoroutine(engine::AdvanceEachFrame(routine));
    }
    std::vector<std::string> FailureLines() const {
        std::vector<std::string> out;
        for (const std::string& line : log_.Lines())
            if (IsFailureLine(line)) out.push_back(line);
        return out;
    }

    const bool debugBuild_ = engine::Debug::isDebugBuild();
    ResourceCopy resources_;
    game::testing::PanelWorld world_;
    testsupport::LogCapture log_;
};

class ConfigMgrWithoutTables : public ConfigMgrTest {
protected:
    ConfigMgrWithoutTables() : ConfigMgrTest(false) {}
};

TEST(ConfigMgrSteps, ReportsAndLoadersFollowTheLoadOrder) {
    const auto steps = ConfigMgr::TableSteps();
    ASSERT_EQ(steps.size(), 111u);
    std::vector<int> reports;
    size_t loaders = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].no, static_cast<int>(i) + 1);
        reports.insert(reports.end(), steps[i].reports.begin(), steps[i].reports.end());
        loaders += steps[i].loaders.size();
        const size_t expected = steps[i].no == 84 ? 4 : (steps[i].no == 81 || steps[i].no == 87) ? 2 : 1;
        EXPECT_EQ(steps[i].loaders.size(), expected) << steps[i].no;
        EXPECT_EQ(steps[i].engineLog, steps[i].no >= 56 && steps[i].no <= 62) << steps[i].no;
        EXPECT_EQ(steps[i].collectFirst, steps[i].no == 49) << steps[i].no;
    }
    reports.push_back(ConfigMgr::kFinalReport);
    EXPECT_EQ(reports.size(), 116u);
    EXPECT_EQ(loaders, 116u);  // 111 steps, one more at 81 and 87, three more at 84
    EXPECT_EQ(std::count(reports.begin(), reports.end(), 36), 0);
    for (int twice : {70, 92, 96}) EXPECT_EQ(std::count(reports.begin(), reports.end(), twice), 2) << twice;
    EXPECT_TRUE(steps[102].reports.empty());  // step 103
    EXPECT_EQ(steps[20].reports, (std::vector<int>{21, 22}));
    EXPECT_EQ(steps[86].reports, (std::vector<int>{92}));
    // The messages as written, also where the loaders' own lists word them differently.
    EXPECT_EQ(Messages(steps[62]), std::vector<std::string>{"加载AddProperty.xml 出错"});
    EXPECT_EQ(Messages(steps[65]), std::vector<std::string>{"加载MOney.xml 出错"});
    EXPECT_EQ(Messages(steps[86]), (std::vector<std::string>{"加载YaBiaoPrize.xml出错", "加载ShareInfo.xml出错"}));
    EXPECT_EQ(Messages(steps[11]), std::vector<std::string>{"加载EquipEffect.xml 出错"});
    EXPECT_EQ(Messages(steps[50]), std::vector<std::string>{"加载Duigong.xml 出错"});
    EXPECT_EQ(Messages(steps[91]), std::vector<std::string>{"加载VIPPower.xml 出错"});
    EXPECT_TRUE(Messages(steps[18]).empty());  // step 19: always succeeds
    EXPECT_TRUE(Messages(steps[85]).empty());  // step 86
}

// Every table missing: each frame logs exactly its step's messages, the bar follows the last
// report of the frame, the collections run at steps 49 and 112 and the locks are built from no
// rows. The load still ends.
TEST_F(ConfigMgrWithoutTables, EachFrameRunsOneStepAndLogsItsFailures) {
    game::LoadingPanel* panel = OpenLoading();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->fgSprite->width(), 600);
    world_.mgr().funcLimitDic["Stale"] = false;
    engine::GC::ResetCount();

    engine::RunningCoroutine run = Start();
    EXPECT_EQ(FailureLines(), std::vector<std::string>{"加载Function.xml 出错"});  // step 0, now
    EXPECT_FLOAT_EQ(panel->clipPanel->clipOffset().x, 600.0f);                   // no report yet
    float bar = 0;
    for (const ConfigMgr::Step& step : ConfigMgr::TableSteps()) {
        log_.Clear();
        const uint64_t collections = engine::GC::CollectionCount();
        world_.Step();
        EXPECT_EQ(FailureLines(), Messages(step)) << "step " << step.no;
        if (!step.reports.empty()) bar = std::min(step.reports.back() / 109.0f, 1.0f) * 600.0f;
        EXPECT_NEAR(panel->clipPanel->clipOffset().x, bar, 0.01f) << "step " << step.no;
        EXPECT_EQ(engine::GC::CollectionCount() - collections, step.no == 49 ? 1u : 0u) << step.no;
        ASSERT_TRUE(run.IsRunning()) << step.no;
    }
    log_.Clear();
    world_.Step();  // step 112
    EXPECT_TRUE(FailureLines().empty());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FLOAT_EQ(panel->clipPanel->clipOffset().x, 600.0f);
    EXPECT_EQ(engine::GC::CollectionCount(), 2u);
    EXPECT_EQ(world_.mgr().funcLimitDic.size(), 1u);  // nothing added from an empty Base table
}

// A release build writes nothing through the game logger, yet every table that failed still
// reaches the log, as an error line: the message configuration's and every step's messages.
TEST_F(ConfigMgrWithoutTables, AReleaseBuildStillLogsEveryTableThatFailedAsAnError) {
    engine::Debug::set_isDebugBuild(false);
    OpenLoading();
    engine::RunningCoroutine run = Start();
    world_.Step(112);
    EXPECT_FALSE(run.IsRunning());
    std::vector<std::string> expected{"加载Function.xml 出错"};
    for (const ConfigMgr::Step& step : ConfigMgr::TableSteps())
        for (const std::string& m : Messages(step)) expected.push_back(m);
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(FailureLines(), expected);
    std::vector<std::string> errors;
    for (const std::string& line : log_.Errors())
        if (IsFailureLine(line)) errors.push_back(line);
    EXPECT_EQ(errors, expected);
}

TEST_F(ConfigMgrWithoutTables, DisposedItRunsNothingMoreAndCannotStartOver) {
    std::unique_ptr<ConfigMgr::LoadAllRoutine> routine = ConfigMgr::Instance().LoadAll();
    EXPECT_TRUE(log_.Lines().empty());  // nothing runs before the first advance
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(routine->MoveNext());
    EXPECT_EQ(routine->Current(), nullptr);
    EXPECT_EQ(routine->state(), 5);
    EXPECT_THROW(routine->Reset(), std::logic_error);
    routine->Dispose();
    log_.Clear();
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_EQ(routine->state(), -1);
    EXPECT_TRUE(log_.Lines().empty());

    // Two loads are independent.
    std::unique_ptr<ConfigMgr::LoadAllRoutine> other = ConfigMgr::Instance().LoadAll();
    EXPECT_EQ(other->state(), 0);
}

// Without a panel, or with the panel destroyed half-way, the reports do nothing and the load
// reaches its end; without a panel manager the locks are skipped.
TEST_F(ConfigMgrWithoutTables, NoLoadingPanelStillRunsToTheEnd) {
    engine::RunningCoroutine run = Start();
    world_.Step(112);
    EXPECT_FALSE(run.IsRunning());

    game::LoadingPanel* panel = OpenLoading();
    ASSERT_NE(panel, nullptr);
    run = Start();
    world_.Step(10);
    world_.mgr().CloseUI("LoadingPanel");
    world_.Step(102);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(game::LoadingMgr::Instance()->loadingPanel.get(), nullptr);

    engine::Destroy(world_.root());
    world_.Step();
    run = Start();
    world_.Step(112);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(ConfigMgrTest, AMalformedTableLogsItsStepAndTheLaterTablesStillLoad) {
    resources_.Damage("Equip");
    OpenLoading();
    engine::RunningCoroutine run = Start();
    world_.Step(112);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(FailureLines(), std::vector<std::string>{"加载Equip.xml 出错"});
    EXPECT_TRUE(log_.Contains("Equip: "));  // the reason, named by its table
    EXPECT_EQ(game::XmlFile::Instance().GetEquipInfo(36000001), nullptr);
    EXPECT_NE(game::XmlFile::Instance().GetHeroInfo(35000001), nullptr);
}

// The bundled tables through the real resources, one step per frame behind the open panel.
TEST_F(ConfigMgrTest, TheBundledTablesLoadBehindTheLoadingBar) {
    game::LoadingPanel* panel = OpenLoading();
    ASSERT_NE(panel, nullptr);
    world_.mgr().funcLimitDic.clear();
    engine::RunningCoroutine run = Start();
    world_.Step(111);
    EXPECT_TRUE(run.IsRunning());
    EXPECT_TRUE(world_.mgr().funcLimitDic.empty());  // built at the very end
    world_.Step();
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(FailureLines().empty()) << FailureLines().front();
    EXPECT_FLOAT_EQ(panel->clipPanel->clipOffset().x, 600.0f);  // 114/109: full
    EXPECT_FALSE(world_.mgr().funcLimitDic.empty());
    // Base "Condition203" ("MagicPanel_1"): read, and the magic item screen open.
    EXPECT_EQ(world_.mgr().funcLimitDic.count("MagicPanel"), 1u);
    EXPECT_TRUE(world_.mgr().JudgeFuncNotLimit("MagicPanel"));

    const game::XmlFile& store = game::XmlFile::Instance();
    EXPECT_NE(store.GetHeroInfo(35000001), nullptr);
    EXPECT_NE(store.GetCSVSkillInfo(31000101), nullptr);
    EXPECT_FALSE(store.get_ChallengeList().empty());
    EXPECT_NE(store.GetSceneNpcInfo(1001, game::SceneNpcInfo::Function::Recruit), nullptr);
    EXPECT_NE(store.GetEquipInfo(36000001), nullptr);

    // A task's shortcut then walks the role to the city's arena character.
    resources_.WritePanel("TaskPanel");
    game::SceneData::Instance().SaveCurSceneNo(1001);
    auto* role = engine::GameObject::Create("Role")->AddComponent<game::RoleController>();
    game::testing::PlaceRoleAndNpcs(role, 1001);
    ASSERT_NE(world_.mgr().OpenUI("TaskPanel"), nullptr);
    game::TaskInfoNavigation::GoToComplete("arena-3");
    EXPECT_EQ(role->targetNpcNo, store.GetSceneNpcInfo(1001, game::SceneNpcInfo::Function::Sports)->no);
    EXPECT_TRUE(role->isAutoPath);
    EXPECT_EQ(world_.mgr().GetOpenUI("TaskPanel"), nullptr);
    game::SceneData::Instance().Clear();
}

}  // namespace

}  // namespace config_mgr_test
