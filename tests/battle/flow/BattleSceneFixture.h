#pragma once
// The battle scene "TestBattle" (root "BattleRoot" with FightMain, spawn points
// "Map/BirthPoint/Blue" 0..2 and "Red" 0..1) loaded on the test clock under a UI root with the
// panel manager that outlives the scene load, with the Base, skill and AI tables. Road tests
// take ShippedBattleScene: the world booted in the shipped first scene. Armies come
// from WarriorData::Parse lines. Every process-wide battle state is reset before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/BattleStateManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/TriggerService.h"
#include "battle/units/Troops.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pve/DefendManager.h"
#include "features/stages/MoneyActivityData.h"
#include "features/stages/PassManager.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace battletest {

using game::BattleState;
using game::FightData;
using game::FightMain;
using game::StateID;
using game::Warrior;
using game::WarriorData;

inline void ResetBattleState() {
    FightData::Reset();
    game::PassManager::Reset();
    game::MoneyActivityData::Reset();
    game::DefendManager::Reset();
    game::AttackMutualManager::Reset();
    game::BattleCameraManager::Instance().Clear();
    game::BattleModelManager::Instance().Clear();
    game::BattleEffectManager::Instance().Clear();
    game::TriggerService::Instance().triggerList.clear();
    game::RoleData::Instance().set_CurrentBattleState(BattleState::None);
    game::RoleData::Instance().isFightReconnect = false;
    game::GlobalData::get_Instance().set_ApplicationIsQuit(false);
    // An end request kept for resending belongs to the fight that sent it, not to the next test's.
    game::Client::CancelReSendMessage();
}

// The world type: PanelWorld for a unit of the battle, ShippedWorld (the shipped first scene's
// kept objects) for a road test.
template <class WorldType>
class BattleSceneOn : public ::testing::Test {
protected:
    using BattleScene = BattleSceneOn;  // what derived fixtures call up to (BattleScene::SetUp)
    static constexpr int kShadowLayer = 9;

    void SetUp() override {
        engine::Debug::set_isDebugBuild(true);
        engine::LayerMask::SetLayerName(kShadowLayer, "Shadow");
        ResetBattleState();
        engine::DontDestroyOnLoad(world_.root());
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        ASSERT_TRUE(tables.LoadBaseInfoConfig());
        ASSERT_TRUE(tables.LoadCSVSkillInfo());
        ASSERT_TRUE(tables.LoadAIInfo());
    }
    void TearDown() override {
        ResetBattleState();
        game::XmlFile::Reset();
        engine::LayerMask::SetLayerName(kShadowLayer, "");
        engine::Shader::Reset();
    }

    // Runs the first, battle and hero-stage table groups, which the stage fights read.
    static void LoadFightTables() {
        for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::BattleTables(),
                          game::LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
    }
    // Loads the scene for a fight of that kind and type; its FightMain has woken.
    FightMain* Enter(BattleState kind, int type, const char* scene = "TestBattle") {
        game::RoleData::Instance().set_CurrentBattleState(kind);
        FightData::Instance().set_type(static_cast<FightData::FightType>(type));
        if (!engine::SceneManager::LoadScene(scene)) return nullptr;
        return FightMain::s_instance();
    }
    // Destroys the running battle root (its OnDestroy runs at the end of the frame).
    void Leave() {
        if (FightMain* root = FightMain::s_instance()) {
            engine::Destroy(root->gameObject());
            world_.Step();
        }
    }
    // Registers an army of the line (see WarriorData::Parse) at the first spawn point of its side.
    Warrior* Army(const std::string& line, bool main = false, bool boss = false) {
        WarriorData d = WarriorData::Parse(line);
        d.isMain = main;
        d.isBoss = boss;
        d.spawnPosition = d.side == game::ESide::SIDE_Blue ? engine::Vector3(4, 0, 4) : engine::Vector3(16, 0, 16);
        return FightMain::s_instance()->getBattleWarriors().Load(d);
    }
    static StateID State() { return FightMain::s_instance()->getCurrentBattleState(); }
    bool PanelOpen(const char* name) const { return world_.mgr().GetOpenUI(name) != nullptr; }
    // Frames until the predicate holds, at most `seconds` of game time.
    bool Until(const std::function<bool()>& done, float seconds) { return world_.RunUntil(done, seconds); }

    WorldType world_;
    testsupport::LogCapture log_;
};

using BattleScene = BattleSceneOn<game::testing::PanelWorld>;
using ShippedBattleScene = BattleSceneOn<game::testing::ShippedWorld>;

// Collects the values of a battle event while in scope.
class ClockEvents {
public:
    ClockEvents() {
        game::MessageDispatcher::Instance().m_kUpdateFightTotalTime +=
            game::MessageDispatcher::UpdateFightTotalTime(this, [this](float t) { values.push_back(t); });
    }
    ~ClockEvents() {
        game::MessageDispatcher::Instance().m_kUpdateFightTotalTime -=
            game::MessageDispatcher::UpdateFightTotalTime(this, [](float) {});
    }
    std::vector<float> values;
};

}  // namespace battletest
