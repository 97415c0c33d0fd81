// Buff admission, merging, the changes of each function code and their undoing, expiry.
#include <cmath>

#include "BuffFixture.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "platform/engine/Transform.h"

namespace bufftest::buff_service_test {
namespace {

using engine::Vector3;

// Takes buffs through their whole life in BuffService: addBuff admits, merges, replaces or refuses
// them, and they end by a removal call, a dispel or expiry. Results are read from currBuffList,
// from the army's WarriorData and troop flags, and from the events and control lists that the
// fixture fills from its listeners. Those lists keep growing, so a test calls Clear just before
// the step it checks. A listed buff keeps the amount it applied in its value, and the removal
// tests rely on that amount being taken back, not worked out again.
TEST_F(Buffs, EqualTermsOnlyExtendTheRemainingTimeAndNeverShortenIt) {
    Warrior* blue = Blue();
    BuffService::addBuff(blue, blue, Buff("3302001"));  // speed, 5 s
    const float added = Get(blue, "3302001")->createTime;
    const float speed = blue->getWarriorData().speed;
    world_.Advance(2.0f);
    Clear();

    BuffXMLInfo shorter = Row("3302001");
    // After 2 of 5 seconds 3 are left. One new second would end sooner, so the listed start time
    // must not move.
    shorter.duration = 1;
    BuffService::addBuff(blue, blue, Buff(shorter));
    EXPECT_EQ(Get(blue, "3302001")->createTime, added);

    // A full 5 seconds lasts longer than the 3 left, so the start time moves to now. The buff is
    // merged into the listed entry, which is why there is no second entry and no add or remove
    // event.
    BuffService::addBuff(blue, blue, Buff("3302001"));
    ASSERT_EQ(blue->currBuffList.size(), 1u);
    float remaining = 5 - (engine::Time::time() - Get(blue, "3302001")->createTime);
    EXPECT_NEAR(remaining, 5.0f, 1e-4f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(blue->getWarriorData().speed, speed);  // applied once
}

// A different buff with the same function takes the place of the listed one only if both its value
// and its percent are greater. One greater term with the other equal or lower is not enough, and
// the newcomer is then dropped whole.
TEST_F(Buffs, ANewBuffMeetsTheListedOnesOfItsFunctionByBothLevelTerms) {
    struct Case {
        const char* name;
        float value, percent;  // added to the listed row's terms
        bool replaces;
    } cases[] = {
        {"stronger value, weaker percent", 1, -0.01f, false},
        {"stronger value, equal percent", 1, 0, false},
        {"weaker in both", -1, -0.01f, false},
        {"stronger in both", 1, 0.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warrior* blue = Blue();
        BuffService::addBuff(blue, blue, Buff("3308001"));  // attack
        const float listedValue = blue->currBuffList[0].value, listedTime = blue->currBuffList[0].createTime;
        // Moves the clock on, so that a refused buff which wrongly renewed the start time would
        // show up in the createTime check.
        world_.Step();
        Clear();
        BuffXMLInfo other = Row("3308001");
        // Another number makes this a different buff, so it is compared by its terms and not
        // treated as a repeat of the listed one.
        other.no = "3308009";
        other.value += c.value;
        other.percent += c.percent;
        BuffService::addBuff(blue, blue, Buff(other));
        ASSERT_EQ(blue->currBuffList.size(), 1u);
        if (c.replaces) {
            // The old buff leaves before the new one is announced. The add event carries no
            // "listed" mark, so it fires before the buff is in currBuffList; a listener cannot
            // find it there yet.
            EXPECT_EQ(events, (std::vector<std::string>{"remove 3308001", "add 3308009"}));
            EXPECT_EQ(blue->currBuffList[0].buffNo, "3308009");
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(blue->currBuffList[0].buffNo, "3308001");
            EXPECT_EQ(blue->currBuffList[0].value, listedValue);
            EXPECT_EQ(blue->currBuffList[0].createTime, listedTime);
        }
    }
}

TEST_F(Buffs, ImmunitiesRefuseBuffs) {
    Warrior* immune = Blue();
    // The flag turns away ordinary buffs such as 3302001, but 7000004 still gets in.
    immune->getTroops()->isImmuneBuff = true;
    BuffService::addBuff(immune, immune, Buff("3302001"));
    BuffService::addBuff(immune, immune, Buff("7000004"));
    ASSERT_EQ(immune->currBuffList.size(), 1u);
    EXPECT_EQ(immune->currBuffList[0].buffNo, "7000004");

    Warrior* steadfast = Blue();
    // This buff refuses only control effects, among them stun, silence and disarm. The speed buff
    // 3302001 is still accepted, so the immunity is much narrower than isImmuneBuff.
    BuffService::addBuff(steadfast, steadfast, Buff("3312001"));
    EXPECT_TRUE(BuffService::isImmuneControl(steadfast));
    struct Case {
        const char* no;
        bool taken;
    } cases[] = {{"3301001", false}, {"3303001", false}, {"3307001", false},
                 {"3325001", false}, {"3302001", true},  {"3313001", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        BuffService::addBuff(steadfast, steadfast, Buff(c.no));
        EXPECT_EQ(Listed(steadfast, c.no), c.taken);
    }
    // Missing armies and rows do nothing.
    BuffService::addBuff(nullptr, nullptr, Buff("3302001"));
    // Buff does not check its table lookup, so it is addBuff that has to turn the unknown number
    // away.
    BuffService::addBuff(steadfast, steadfast, Buff("no such buff"));
    EXPECT_FALSE(Listed(steadfast, "no such buff"));
}

// The terms grow by one step for each level above the first, so level 3 adds two steps. The amount
// is the value plus the percent of the stat as it stood when the buff was added.
TEST_F(Buffs, StatBuffsAddTheirLevelAmountAndRemovalSubtractsExactlyIt) {
    using Stat = float WarriorData::*;
    struct Case {
        const char* no;
        Stat stat;
    } cases[] = {
        {"3302001", &WarriorData::speed},        {"3308001", &WarriorData::attack},
        {"3309001", &WarriorData::magicAttack},  {"3310001", &WarriorData::defend},
        {"3311001", &WarriorData::magicDef},     {"3316001", &WarriorData::immunityDamage},
        {"3317001", &WarriorData::crit},         {"3327001", &WarriorData::skillCritAvo},
        {"3328001", &WarriorData::critAvo},      {"3329001", &WarriorData::hit},
        {"3330001", &WarriorData::miss},         {"3332001", &WarriorData::ad},
    };
    for (const Case& c : cases)
        for (float level : {1.0f, 3.0f}) {
            SCOPED_TRACE(std::string(c.no) + " level " + std::to_string(level));
            Warrior* blue = Blue();
            WarriorData& d = blue->getWarriorData();
            d.*c.stat = 123.4f;
            const BuffXMLInfo& row = Row(c.no);
            // The sums are compared for exact equality, so this must follow the same order of
            // float operations as the service; a rearranged formula can differ in the last bit.
            float v = row.value + (level - 1) * row.eachLevelValue;
            float p = row.percent + (level - 1) * row.eachLevelPercent;
            float amount = v + 123.4f * p;
            BuffService::addBuff(blue, blue, Buff(c.no, level));
            EXPECT_EQ(blue->currBuffList.at(0).value, amount);
            EXPECT_EQ(d.*c.stat, 123.4f + amount);
            d.*c.stat += 50;  // a later change of the base is not the buff's to undo
            float before = d.*c.stat;
            BuffService::removeBuff(blue, blue->currBuffList.at(0));
            // The stored amount is subtracted as it is. Taking the percent again from the raised
            // stat would remove too much wherever the row has a percent.
            EXPECT_EQ(d.*c.stat, before - amount);
            EXPECT_TRUE(blue->currBuffList.empty());
        }
}

TEST_F(Buffs, DamageReductionAndDamageFromSpeed) {
    Warrior* blue = Blue();
    WarriorData& d = blue->getWarriorData();
    d.reduceDamage = 10;
    BuffService::addBuff(blue, blue, Buff("3338001"));  // 2.9
    // reduceDamage is an integer, so 10 + 2.9 becomes 12, while the entry keeps the full 2.9.
    EXPECT_EQ(d.reduceDamage, 12);
    EXPECT_FLOAT_EQ(blue->currBuffList.at(0).value, 2.9f);
    // The cast selects the removal by function code, where a string selects it by buff number. The
    // undo must take off the 2 that was really added: 12 - 2.9 cut to an integer would leave 9.
    BuffService::removeBuff(blue, static_cast<uint8_t>(38));
    EXPECT_EQ(d.reduceDamage, 10);

    // An amount beyond the integer range holds reduceDamage at its bound instead of overflowing.
    BuffXMLInfo huge = Row("3338001");
    // 3e9 is above the largest int32_t, 2147483647, and converting such a float straight to an
    // integer is undefined in C++.
    huge.value = 3e9f;
    BuffService::addBuff(blue, blue, Buff(huge));
    EXPECT_EQ(d.reduceDamage, INT32_MAX);
    BuffService::removeBuff(blue, static_cast<uint8_t>(38));
    // Adding the bound to 10 was cut at the bound, so subtracting the same amount gives 0 and the
    // earlier 10 is lost.
    EXPECT_EQ(d.reduceDamage, 0);  // the bound's amount taken back
    d.reduceDamage = 10;

    d.speed = 4;
    d.ad = 7;
    // Speed is only read here: 7 + 1 + 4 * 0.5 = 10. Removal puts back ad and leaves speed alone.
    BuffService::addBuff(blue, blue, Buff("3335001"));  // ad += 1 + speed * 0.5
    EXPECT_FLOAT_EQ(d.ad, 10);
    EXPECT_FLOAT_EQ(d.speed, 4);
    BuffService::removeBuff(blue, std::string("3335001"));
    EXPECT_FLOAT_EQ(d.ad, 7);
}

// The second row shrinks the model to nothing. Undoing that by dividing by the factor would divide
// by zero, so the way back has to work without it.
TEST_F(Buffs, AScaleBuffGrowsTheHeroModelAndShrinksItBackEvenFromNothing) {
    struct Case {
        const char* no;
        float factor;
    } cases[] = {{"3314001", 1.5f}, {"3314002", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        // The last arms field names a model here instead of the usual "-", because the test needs
        // a hero to scale.
        Warrior* blue = At(ESide::SIDE_Blue, Vector3(4, 0, 4), "2 1 20001 3001");
        ASSERT_NE(blue->getHero(), nullptr);
        engine::Transform* model = blue->getHero()->GetTransform();
        const Vector3 start = model->localScale();
        BuffService::addBuff(blue, blue, Buff(c.no));
        world_.Advance(0.7f);
        EXPECT_NEAR(model->localScale().x, start.x * c.factor, 1e-4f);
        BuffService::removeBuff(blue, std::string(c.no));
        world_.Advance(0.7f);
        // Catches a division by zero on the way back, which would leave an infinite or undefined
        // scale.
        EXPECT_TRUE(std::isfinite(model->localScale().x));
        EXPECT_NEAR(model->localScale().x, start.x, 1e-4f);
        EXPECT_NEAR(model->localScale().y, start.y, 1e-4f);
    }
}

// The first argument is the army that casts the buff and the second the one that carries it, so
// blue is forced onto red. Ending the taunt lifts only the block; the target is not reset.
TEST_F(Buffs, ATauntForcesTheTargetAndItsEndKeepsIt) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    BuffService::addBuff(red, blue, Buff("3321001"));
    EXPECT_TRUE(blue->getTroops()->blockTargetAttack);
    EXPECT_EQ(blue->getTargetAttackWarrior(), red);
    BuffService::removeBuff(blue, static_cast<uint8_t>(21));
    EXPECT_FALSE(blue->getTroops()->blockTargetAttack);
    EXPECT_EQ(blue->getTargetAttackWarrior(), red);
}

// The reserve text lists group numbers from 0 to 255. In "3,x,300,-1" only the 3 counts: x is no
// number, 300 is too large and -1 too small, so just 3302002 goes. "3,5" also takes 3325001, and
// an empty text removes nothing.
TEST_F(Buffs, ADispelRemovesTheListedGroupsAndSkipsPartsThatAreNoByte) {
    struct Case {
        const char* reserve;
        std::vector<const char*> left;
    } cases[] = {
        {"3,5", {"3308001"}},
        {"3,x,300,-1", {"3308001", "3325001"}},
        {"", {"3308001", "3302002", "3325001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reserve);
        Warrior* blue = Blue();
        for (const char* no : {"3308001", "3302002", "3325001"}) BuffService::addBuff(blue, blue, Buff(no));
        BuffXMLInfo purge = Row("3322001");
        // Must be set before Buff(purge) is added, since the dispel reads the list from this row
        // as it is applied.
        purge.reserve = c.reserve;
        BuffService::addBuff(blue, blue, Buff(purge));
        std::vector<const char*> left;
        for (const char* no : {"3308001", "3302002", "3325001"})
            if (Listed(blue, no)) left.push_back(no);
        // Converts to strings because comparing const char pointers would compare addresses and
        // not the text.
        EXPECT_EQ(std::vector<std::string>(left.begin(), left.end()),
                  std::vector<std::string>(c.left.begin(), c.left.end()));
    }
}

// A stun blocks both skills and normal attack, while silence holds only the skills and disarm only
// the attack. When the stun ends, each is given back only if nothing else still holds it; with
// both others present no enable event is sent.
TEST_F(Buffs, EndingAStunGivesBackWhatNoOtherControlHolds) {
    struct Case {
        std::vector<const char*> others;  // silence (7), disarm (25)
        std::vector<std::string> enabled;
    } cases[] = {
        {{}, {"on 101", "on 0"}},
        {{"3307001"}, {"on 0"}},
        {{"3325001"}, {"on 101"}},
        {{"3307001", "3325001"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.others.size());
        Warrior* blue = Blue();
        for (const char* no : c.others) BuffService::addBuff(blue, blue, Buff(no));
        BuffService::addBuff(blue, blue, Buff("3301001"));
        EXPECT_TRUE(blue->getTroops()->isSwim);
        // Adding the buffs has already recorded "off" entries; only what the removal sends is of
        // interest.
        Clear();
        BuffService::removeBuff(blue, static_cast<uint8_t>(1));
        EXPECT_FALSE(blue->getTroops()->isSwim);
        EXPECT_EQ(control, c.enabled);
    }
}

TEST_F(Buffs, ASilenceGreysTheSkillsUntilItExpires) {
    Warrior* blue = Blue();
    Clear();
    BuffService::addBuff(blue, blue, Buff("3307001"));  // 3 s
    EXPECT_TRUE(blue->getTroops()->isSilent);
    // There is no "off 0", so a silenced army keeps its normal attack.
    EXPECT_EQ(control, (std::vector<std::string>{"off 101"}));
    EXPECT_TRUE(blue->getWarriorData().warriorSkillList->at(0)->disable);
    // Half a second short of the 3 second duration, so the buff must still be there; the wait
    // below then covers the moment it runs out.
    world_.Advance(2.5f);
    EXPECT_TRUE(Listed(blue, "3307001"));
    ASSERT_TRUE(Until([&] { return !Listed(blue, "3307001"); }, 1.0f));
    EXPECT_EQ(control, (std::vector<std::string>{"off 101", "on 101"}));
    EXPECT_FALSE(blue->getTroops()->isSilent);
    EXPECT_FALSE(blue->getWarriorData().warriorSkillList->at(0)->disable);
}

// A duration of 0 means neither permanent nor refused: the buff is listed at once and then ends
// like any other that has run out.
TEST_F(Buffs, ABuffOfNoDurationIsGoneAtTheNextCheck) {
    Warrior* blue = Blue();
    world_.Step();
    const float added = engine::Time::time();
    BuffXMLInfo flash = Row("3308001");
    flash.duration = 0;
    BuffService::addBuff(blue, blue, Buff(flash));
    ASSERT_TRUE(Listed(blue, "3308001"));
    ASSERT_TRUE(Until([&] { return !Listed(blue, "3308001"); }, 1.0f));
    // Expiry is not immediate. The limit allows 0.3 s for the next check plus two frames, as
    // checks and waiting both move in whole frames.
    EXPECT_LE(engine::Time::time() - added, 0.3f + 2 * world_.frameTime());
}

TEST_F(Buffs, EffectsSitAtTheModelHeightAndGoBackOnRemoval) {
    Warrior* blue = Blue();
    // Set before the buff is added, so that the new effect can take its height from it.
    blue->getWarriorData().modelHeight = 2.5f;
    BuffService::addBuff(blue, blue, Buff("3301001"));  // stun with an effect above the hero
    ASSERT_EQ(blue->currBuffList.at(0).buffEffect.size(), 1u);
    engine::GameObject* effect = blue->currBuffList[0].buffEffect[0].get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), blue->getTroops()->GetTransform());
    EXPECT_FLOAT_EQ(effect->transform()->localPosition().y, 2.5f);

    // A rebound that passes blows on shows its effect on that army too, at its scale.
    WarriorData d = WarriorData::Parse("red 300 2 1 20001 -");
    // This is the hero number to which 3304002 passes its rebounds, so this army gets the second
    // effect.
    d.heroNo = "30000003";
    d.scale = 1.75f;
    d.spawnPosition = Vector3(16, 0, 16);
    Warrior* red = root_->getBattleWarriors().Load(d);
    BuffService::addBuff(blue, blue, Buff("3304002"));
    const BuffInfo* mirror = Get(blue, "3304002");
    ASSERT_NE(mirror, nullptr);
    // The carrier's entry holds both effects, its own first and then the one on the red army, so
    // removing that one buff has to clean up on two armies.
    ASSERT_EQ(mirror->buffEffect.size(), 2u);
    EXPECT_EQ(mirror->buffEffect[1]->transform()->parent(), red->getTroops()->GetTransform());
    EXPECT_FLOAT_EQ(mirror->buffEffect[1]->transform()->localPosition().y, 1.75f);

    engine::Ref<engine::GameObject> kept(effect);
    BuffService::removeAllBuff(blue);
    world_.Step();
    EXPECT_TRUE(blue->currBuffList.empty());
    // Passes if the object is gone as well as if it is merely switched off.
    EXPECT_TRUE(!kept || !kept->activeSelf()) << "back in its pool";
}

TEST_F(Buffs, RemovalWalksSurviveListenersThatChangeTheList) {
    Warrior* blue = Blue();
    for (const char* no : {"3308001", "3309001", "3310001"}) BuffService::addBuff(blue, blue, Buff(no));
    // Every removal event adds a buff of another group; each walk still sees every buff once.
    int token = 0;
    // Registered under its own token, not the fixture's this, so that taking it off again leaves
    // the fixture's removal listener in place.
    MessageDispatcher::removeBuff adder(&token, [&](Warrior* w, BuffInfo* b) {
        if (b->buffNo == "3308001") BuffService::addBuff(w, w, Buff("3311001"));
    });
    MessageDispatcher::Instance().m_kRemoveBuff += adder;
    BuffService::removeBuffByType(blue, 1);
    MessageDispatcher::Instance().m_kRemoveBuff -= adder;
    // The three original buffs are gone, but the one added during the walk stays although it is of
    // type 1 as well. A removal by type therefore covers only what was listed when it began.
    ASSERT_EQ(blue->currBuffList.size(), 1u);
    EXPECT_EQ(blue->currBuffList[0].buffNo, "3311001");
    EXPECT_TRUE(BuffService::existBuffByType(blue, 1));
    EXPECT_EQ(BuffService::getBuffInfoListByFun(blue, 11).size(), 1u);
}

}  // namespace
}  // namespace bufftest::buff_service_test
