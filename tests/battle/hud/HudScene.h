#pragma once
// The battle scene as the battle panel's tests use it: the fixed texts loaded (the panel's
// labels read them) and armies placed at a given point with a record of 100 HP; soldiers get
// the soldier HP the test chose (none by default).
#include <functional>
#include <string>

#include "../flow/BattleSceneFixture.h"
#include "tables/LoadDataFormXML.h"

namespace battletest {

// Base: BattleScene for a unit of the HUD, ShippedBattleScene for a road test.
template <class Base>
class HudSceneOn : public Base {
protected:
    using HudScene = HudSceneOn;  // what derived fixtures construct and call up to

    explicit HudSceneOn(float soldierHp = 0) : soldierHp_(soldierHp) {}

    void SetUp() override {
        Base::SetUp();
        ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadFixedTextConfig());
    }
    // An army of the line with the record changed by `edit`, at `pos`.
    Warrior* ArmyAt(const std::string& line, engine::Vector3 pos, const std::function<void(WarriorData&)>& edit = {}) {
        WarriorData d = WarriorData::Parse(line);
        d.hp = d.curHp = 100;
        if (soldierHp_ > 0) d.soldierHp = d.curSoldierHp = soldierHp_;
        if (edit) edit(d);
        return FightMain::s_instance()->getBattleWarriors().loadWarriors(d, pos, engine::Quaternion::identity, false);
    }

private:
    float soldierHp_;
};

using HudScene = HudSceneOn<BattleScene>;
using ShippedHudScene = HudSceneOn<ShippedBattleScene>;

}  // namespace battletest
