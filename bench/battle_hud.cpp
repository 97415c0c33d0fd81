// One battle frame of 60 moving armies with head bars over them and 30 hit numbers a second,
// against the same frame without the battle panel (the floor). Goal: at most 1.3 times the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/RoleData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Camera.h"
#include "platform/widgets/UICamera.h"

namespace {

constexpr int kArmies = 60;
constexpr float kFrame = 1.0f / 30.0f;  // one hit a frame is 30 a second

struct Field {
    explicit Field(bool withPanel) {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{kFrame});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::RoleData::Instance().set_CurrentBattleState(game::BattleState::PVE);
        engine::SceneManager::LoadScene("TestBattle");
        engine::Random::InitState(7);
        // Hit numbers need the world camera and a HUD camera.
        game::FightMain::s_instance()->getBattleCameraManager()->getBattleCameraGO()->set_tag("MainCamera");
        engine::GameObject* hud = engine::GameObject::Create("HudCamera");
        hud->AddComponent<engine::Camera>();
        hud->AddComponent<widgets::UICamera>();
        if (withPanel) engine::Prefab::Instantiate("UI/Panel/FightPanel");
        game::BattleWarriors& reg = game::FightMain::s_instance()->getBattleWarriors();
        for (int i = 0; i < kArmies; ++i) {
            game::WarriorData d = game::WarriorData::Parse(std::string(i % 2 ? "red " : "blue ") +
                                                           std::to_string(100 + i) + " 2 3 20001 -");
            d.isMain = i == 0;
            d.hp = d.curHp = 1000;
            d.soldierHp = d.curSoldierHp = 300;
            engine::Vector3 at(engine::Random::Range(0.0f, 40.0f), 0, engine::Random::Range(0.0f, 40.0f));
            armies.push_back(reg.loadWarriors(d, at, engine::Quaternion::identity, false));
        }
        engine::Runtime::Instance().Frame();
    }
    ~Field() {
        armies.clear();
        engine::Runtime::Instance().Shutdown();
        game::RoleData::Instance().set_CurrentBattleState(game::BattleState::None);
    }
    // The armies step, the battle announces the moves and one hit, the engine runs the frame.
    void Frame() {
        for (game::Warrior* w : armies) {
            engine::Transform* t = w->getTroops()->GetTransform();
            t->set_position(t->position() + engine::Vector3(0.01f, 0, 0.01f));
        }
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        hub.FireWarriorMove();
        hub.FireBattleCameraMove();
        game::Warrior* hit = armies[1 + (n++ % (kArmies - 1))];
        hub.FireHPTips(armies[0], hit, -1, 1, false, false, false, false, false);
        engine::Runtime::Instance().Frame();
    }
    std::vector<game::Warrior*> armies;
    int n = 0;
};

void FrameWithPanel(benchmark::State& state) {
    Field field(true);
    for (auto _ : state) field.Frame();
}
BENCHMARK(FrameWithPanel);

void FrameWithoutPanel(benchmark::State& state) {
    Field field(false);
    for (auto _ : state) field.Frame();
}
BENCHMARK(FrameWithoutPanel);

}  // namespace

BENCHMARK_MAIN();
