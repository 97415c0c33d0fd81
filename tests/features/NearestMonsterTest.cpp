// The nearest living monster of a stage battle, by the monsters' spawn positions measured from
// the selected army's hero: the first of equal distances wins, dead heroes are passed over,
// nothing without a battle or a selection.
#include <gtest/gtest.h>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/units/Soldier.h"
#include "features/stages/PassEntryUtil.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"

namespace game::nearest_monster_test {
namespace {

using engine::Vector3;

class NearestMonster : public battletest::BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadFightTables();
    }
    // An army with a hero model (hero 30000001, art 3001).
    static Warrior* Put(const char* side, Vector3 spawn, bool main = false) {
        WarriorData d = WarriorData::Parse(std::string(side) + " 2 2 1 20001 3001");
        d.heroNo = "30000001";
        d.isMain = main;
        d.spawnPosition = spawn;
        return FightMain::s_instance()->getBattleWarriors().Load(d);
    }
    static Warrior* Red(Vector3 spawn) { return Put("red", spawn); }
};

TEST_F(NearestMonster, TheLivingMonsterSpawnedNearestTheSelectedHeroFirstOfEquals) {
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), nullptr) << "no battle";
    ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    Warrior* dead = Red(Vector3(5, 0, 5));
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), nullptr) << "no selected army";
    Warrior* self = Put("blue", Vector3(4, 0, 4), true);
    ASSERT_NE(self, nullptr);
    ASSERT_EQ(FightMain::s_instance()->getBattleWarriors().get_SelectedWarrior(), self);
    const Vector3 at = self->getHero()->GetPos();
    Warrior* far = Red(at + Vector3(0, 0, 9));
    Warrior* first = Red(at + Vector3(6, 0, 0));
    Warrior* second = Red(at + Vector3(0, 0, -6));  // as near as the one before it
    ASSERT_NE(dead->getHero(), nullptr);
    dead->getHero()->SetDeath();
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), first);
    first->getHero()->SetDeath();
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), second);
    second->getHero()->SetDeath();
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), far);
    far->getHero()->SetDeath();
    EXPECT_EQ(PassEntryUtil::GetNearestMonster(), nullptr);
    Leave();
}

}  // namespace
}  // namespace game::nearest_monster_test
