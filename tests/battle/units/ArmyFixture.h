/*
 * Sets up a battlefield for each army test and lets the test drive it frame by frame. A test
 * parses a record, changes the fields it cares about and hands it over to become an army the
 * fixture owns. World and armies then advance together, the world first so that the armies get the
 * new frame's delta. The model manager and the fight type are process-wide, so they are reset
 * before the scene loads and again after the armies are gone.
 */
#pragma once
// The battle field "TestBattle" for army tests: the scene loaded on the test clock, shaders and
// the "Shadow" layer declared, the battle and hero tables loaded, records built from one line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/FightData.h"
#include "battle/flow/BattleModelManager.h"
#include "battle/flow/FightMain.h"
#include "battle/render/FrameMeshAnimationCulling.h"
#include "battle/render/GhostShadow.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/HeroTransparentBuilding.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "battle/flow/MessageDispatcher.h"
#include "core/SceneBehaviours.h"
#include "model/HeroData.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "support/World.h"

namespace armytest {

using engine::Vector3;
using game::ESide;
using game::EMiliType;
using game::StateID;
using game::Warrior;
using game::WarriorData;

constexpr int kShadowLayer = 9;

inline int Id(StateID s) {
    return static_cast<int>(s);
}

class Battle : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LayerMask::SetLayerName(kShadowLayer, "Shadow");
        game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        game::XmlFile::Reset();
        for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::BattleTables(),
                          game::LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
        game::HeroData::Instance().Clear();
        game::FightData::Instance().set_type(game::FightData::FightType::FIGHT_TYPE_NONE);
        game::BattleModelManager::Instance().Clear();
        game::BattleCameraManager::Instance().Clear();
        // A failed ASSERT here ends SetUp, and the framework then skips the test body but still
        // runs TearDown, which therefore must not rely on fight_ being set.
        ASSERT_TRUE(engine::SceneManager::LoadScene("TestBattle"));
        world_.Step();
        engine::GameObject* root = world_.Find("BattleRoot");
        ASSERT_NE(root, nullptr);
        fight_ = root->GetComponent<game::FightMain>();
        ASSERT_NE(fight_, nullptr);
        ASSERT_NE(fight_->get_m_kSoldrieRoot(), nullptr);
    }
    void TearDown() override {
        armies_.clear();
        engine::LayerMask::SetLayerName(kShadowLayer, "");
        game::BattleModelManager::Instance().Clear();
        game::FightData::Instance().set_type(game::FightData::FightType::FIGHT_TYPE_NONE);
        game::XmlFile::Reset();
        engine::Shader::Reset();
    }

    static WarriorData Record(const std::string& line) {
        WarriorData d = WarriorData::Parse(line);
        d.soldierStep = 1;
        d.spawnPosition = Vector3(4, 0, 4);
        return d;
    }
    // The pointer stays valid until TearDown clears the list: growing the vector moves the
    // unique_ptrs, not the armies they hold.
    Warrior* Make(const WarriorData& d) {
        armies_.push_back(std::make_unique<Warrior>(d));
        return armies_.back().get();
    }
    // One frame of the world, then every army's update with that frame's delta.
    void Frame() {
        world_.Step();
        // An army's update must not call Make, because push_back could invalidate this loop's
        // iterators.
        for (auto& a : armies_) a->Update(engine::Time::deltaTime());
    }
    void Frames(float seconds) {
        // The small margin below keeps rounding from adding a frame: with the end at 1.0 and the
        // clock at 0.99995, another 0.0001 passes the end and the loop stops. Zero seconds run no
        // frame.
        float end = engine::Time::time() + seconds;
        while (engine::Time::time() + 1e-4f < end) Frame();
    }

    engine::testing::World world_;
    game::FightMain* fight_ = nullptr;
    std::vector<std::unique_ptr<Warrior>> armies_;
};

}  // namespace armytest
