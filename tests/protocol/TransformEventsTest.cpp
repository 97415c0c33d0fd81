// What the fight server relays about an army, applied by the army's receiver in a real-time
// "TestBattle": records decoded from hand-written bytes (the fight server's framing of each
// push), hits, buffs and heals queued for the army's update, attacks, skills, sprints and
// monster moves setting the hero's targets, deaths, revivals and new maxima announced.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "audio/AudioManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "protocol/RealTimeFightFixture.h"
#include "net/records/FightActionRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/LoadDataFormXML.h"

namespace rtfight::transform_events_test {
namespace {

using game::Client;
using game::DefendInfo;
using game::NetworkTransformReceiver;

// The body of push `id` decoded from its bytes as the client decodes it.
template <class T>
std::shared_ptr<T> Decode(int32_t id, const Bytes& bytes) {
    // The record starts default-built and getMessageBody fills it in place. The numeric id goes
    // over as decimal text, so 0xFC49 is passed as "64585".
    auto r = std::make_shared<T>();
    game::MessageCode code("PVPServer");
    game::ByteReader in(bytes);
    code.getMessageBody(in, std::to_string(id), *r);
    return r;
}

// Hit bytes of AttackDamageVo in wire order: by default a normal attack of the rival on the
// player's army.
struct Hit {
    // The meaning of attach depends on source: with 1 it is a number that ends up in the attack
    // effect's name, with 2 it is a skill number.
    uint8_t source = 1;
    int32_t attach = 2;
    int32_t attackerId = 2001;
    int32_t targetObjId = 1001;
    // As the cases below show, damageWay 1 is a miss and 2 a critical; hitPos 2 is from behind and
    // 3 from the flank. The defaults 0 and 1 set no mark.
    uint8_t damageWay = 0, hitPos = 1;
    int32_t heroDamage = 120, soldierDamage = 80;
    // 1 knocks down, 2 repels and 3 throws up; 0 leaves the army where it stands. The direction
    // (rX, rZ) need not have length 1.
    uint8_t attachAct = 0;
    float distance = 0, rX = 0, rZ = 0;

    // The setters return the same object, so a case can chain them on a temporary and name just
    // the fields in which it differs from the default hit.
    Hit& From(uint8_t s, int32_t a) { source = s; attach = a; return *this; }
    Hit& Between(int32_t attacker, int32_t target) { attackerId = attacker; targetObjId = target; return *this; }
    Hit& Marks(uint8_t way, uint8_t pos) { damageWay = way; hitPos = pos; return *this; }
    Hit& Knock(uint8_t act, float dis, float x, float z) { attachAct = act; distance = dis; rX = x; rZ = z; return *this; }
};

// Wraps the hit as a list of one, since the push carries a count ahead of its records. The order
// of the writes is the wire order, so a field moved here would shift the ones after it. An empty
// decoded list gives null.
std::shared_ptr<game::AttackDamageVo> DecodeHit(const Hit& h) {
    Wire w;
    w.i32(1);  // count
    w.u8(h.source).i32(h.attach).i32(h.attackerId).i32(h.targetObjId).u8(h.damageWay).u8(h.hitPos);
    w.i32(h.heroDamage).i32(h.soldierDamage).u8(h.attachAct).f32(h.distance).f32(h.rX).f32(h.rZ);
    auto resp = Decode<game::AttackDamageResp>(0xFC49, w.b);
    return resp->getDamageVoList().empty() ? nullptr : resp->getDamageVoList()[0];
}

// Body of a ShowActResp, shared by attacks and skills: actNo is the attack count for the former
// and the skill number for the latter. x and z are the lunge point, which counts when needAnimMove
// is 1.
Bytes ShowAct(uint8_t actType, int32_t objId, int32_t target, int32_t actNo, uint8_t powerMark, uint8_t needAnimMove,
              float x = 0, float z = 0) {
    return Wire().u8(actType).i32(objId).i32(target).i32(actNo).u8(powerMark).u8(needAnimMove).f32(x).f32(z).b;
}

class TransformEvents : public RealTimeFight {
protected:
    void SetUp() override {
        RealTimeFight::SetUp();
        game::LoadDataFormXML& tables = game::LoadDataFormXML::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // its buff, summon or sound rows.
        ASSERT_TRUE(tables.LoadBuffConfig());
        ASSERT_TRUE(tables.LoadSummonInfo());
        ASSERT_TRUE(tables.LoadSoundConfig());
        ASSERT_TRUE(tables.LoadWarriorSoundConfig());
        engine::GameObject* audio = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(audio);
        audio->AddComponent<game::AudioManager>();
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        // The subscriptions are made under `this`, which is also what TearDown uses to take them
        // off again.
        hub.m_kWarriorDeath += game::MessageDispatcher::WarriorDeath(this, [this](Warrior* w) { deaths.push_back(w); });
        hub.m_kHpTips += game::MessageDispatcher::HPTips(
            this, [this](Warrior* a, Warrior* d, float change, uint8_t flag, bool miss, bool crit, bool parry, bool back,
                         bool flank) {
                // Counts just the bare redraw tip: no attacker, no change, flag 1 and no marks.
                // Tips with a real loss or heal pass through the same event and must not raise the
                // count.
                if (a == nullptr && d == rival && change == 0 && flag == 1 && !miss && !crit && !parry && !back && !flank)
                    ++redraws;
            });
        hub.m_beginCountDownReviveTime += game::MessageDispatcher::BeginCountDownReviveTime(
            this, [this](Warrior* w, int32_t cd) { revives.push_back({w, cd}); });
        // The end of the count-down goes into the same list as its start, with -1 for the seconds,
        // so that a test can check the order of the two as well.
        hub.m_countDownReviveTimeEnd +=
            game::MessageDispatcher::CountDownReviveTimeEnd(this, [this](Warrior* w) { revives.push_back({w, -1}); });
    }
    void TearDown() override {
        // The dispatcher is a singleton that outlives the fixture, and the handlers capture
        // `this`; left in place they would write into a destroyed object. The delegates given here
        // have empty bodies, so it is the owner, not the callable, that identifies what to remove.
        game::MessageDispatcher& hub = game::MessageDispatcher::Instance();
        hub.m_kWarriorDeath -= game::MessageDispatcher::WarriorDeath(this, [](Warrior*) {});
        hub.m_kHpTips -= game::MessageDispatcher::HPTips(
            this, [](Warrior*, Warrior*, float, uint8_t, bool, bool, bool, bool, bool) {});
        hub.m_beginCountDownReviveTime -=
            game::MessageDispatcher::BeginCountDownReviveTime(this, [](Warrior*, int32_t) {});
        hub.m_countDownReviveTimeEnd -= game::MessageDispatcher::CountDownReviveTimeEnd(this, [](Warrior*) {});
        RealTimeFight::TearDown();
    }
    // The real-time battle with the player's army 1001 and the rival's 2001.
    void EnterBattle() {
        // The role data has to be in place before Enter, which builds the battle from it. Army ids
        // are integers on the wire but text keys in the registry, hence "1001" and "2001" below.
        game::RoleData::Instance().PvpRoleId = kLocal;
        game::RoleData::Instance().isFightReconnect = true;  // no count-down request
        game::RoleData::Instance().set_RolePvpCreateBattleData(SetUpRecord());
        ASSERT_NE(Enter(BattleState::PVP, 9), nullptr);
        game::BattleWarriors& registry = FightMain::s_instance()->getBattleWarriors();
        own = registry.GetWarriorById("1001");
        rival = registry.GetWarriorById("2001");
        ASSERT_NE(own, nullptr);
        ASSERT_NE(rival, nullptr);
        ownReceiver = Of(own);
        rivalReceiver = Of(rival);
        ASSERT_NE(ownReceiver, nullptr);
        ASSERT_NE(rivalReceiver, nullptr);
        world_.Step();
    }
    // The receiver is a component on the troops' game object, not on the Warrior itself.
    // EnterBattle checks both results for null before a test uses them.
    static NetworkTransformReceiver* Of(Warrior* w) {
        return w->getTroops()->GetGameObject()->GetComponent<NetworkTransformReceiver>();
    }
    static engine::Vector3 Pos(Warrior* w) { return w->getTroops()->GetPos(); }
    // Counts the sound objects hanging directly under the army's transform. The name carries the
    // skill number, so sounds of different skills on one army are counted apart.
    size_t SkillSounds(Warrior* w, int32_t skillNo) const {
        engine::Transform* t = w->getTroops()->GetTransform();
        const std::string name = "SkillAudio:" + t->gameObject()->name() + "-" + std::to_string(skillNo);
        size_t n = 0;
        for (engine::Transform* c : t->children()) n += c->gameObject()->name() == name;
        return n;
    }

    Warrior* own = nullptr;
    Warrior* rival = nullptr;
    NetworkTransformReceiver* ownReceiver = nullptr;
    NetworkTransformReceiver* rivalReceiver = nullptr;
    std::vector<Warrior*> deaths;
    std::vector<std::pair<Warrior*, int32_t>> revives;  // cd -1: the count-down ended
    int redraws = 0;
};

TEST_F(TransformEvents, HitsQueueTheirMarksKnocksAndEffects) {
    EnterBattle();
    // Both positions are read once and hold for the whole table: OnHurtSync queues the hit, and no
    // Frame() runs between the cases to move an army or empty the queue.
    const engine::Vector3 at = Pos(own);
    const engine::Vector3 from = Pos(rival);
    struct Case {
        const char* name;
        Hit hit;
        std::function<void(const DefendInfo&)> check;
    } cases[] = {
        {"no marks",
         Hit(),
         [&](const DefendInfo& d) {
             EXPECT_EQ(d.attackWarrior, rival);
             EXPECT_FLOAT_EQ(d.lossHp, 120);
             EXPECT_FLOAT_EQ(d.lossSoldierHp, 80);
             EXPECT_FALSE(d.isCrit || d.isMiss || d.isBackAttack || d.isFlankAttack || d.isDown || d.isFly || d.isRepel);
             // Without a knock direction in the record, the direction is the plain difference from
             // attacker to defender, not scaled to length 1.
             EXPECT_NEAR((d.defendDir - (at - from)).magnitude(), 0, 1e-4f);
             EXPECT_NEAR((d.defendPos - at).magnitude(), 0, 1e-4f);
             EXPECT_FLOAT_EQ(d.time, engine::Time::time());
         }},
        {"critical from the flank",
         Hit().Marks(2, 3),
         [](const DefendInfo& d) {
             EXPECT_TRUE(d.isCrit);
             EXPECT_TRUE(d.isFlankAttack);
             EXPECT_FALSE(d.isMiss || d.isBackAttack);
         }},
        {"missed from behind",
         Hit().Marks(1, 2),
         [](const DefendInfo& d) {
             EXPECT_TRUE(d.isMiss);
             EXPECT_TRUE(d.isBackAttack);
             EXPECT_FALSE(d.isCrit || d.isFlankAttack);
         }},
        {"repelled 3 along +z",
         Hit().Knock(2, 3, 0, 2),
         [&](const DefendInfo& d) {
             EXPECT_TRUE(d.isRepel);
             EXPECT_FLOAT_EQ(d.repelDis, 3);
             // The direction is stored as it was sent, with length 2, but the target uses only its
             // heading: distance 3 along +z gives at.z + 3, not at.z + 6.
             EXPECT_EQ(d.defendDir, engine::Vector3(0, 0, 2));
             const engine::Vector3 back = own->getTroops()->attackBackTargetPos;
             EXPECT_NEAR(back.x, at.x, 1e-3f);
             EXPECT_NEAR(back.z, at.z + 3, 1e-3f);
         }},
        {"knocked down 4 along +x",
         Hit().Knock(1, 0, 0.5f, 0),
         [&](const DefendInfo& d) {
             EXPECT_TRUE(d.isDown);
             // The record's distance is 0 here, so the 4 units do not come from it, and the
             // direction's length of 0.5 does not shorten them either.
             const engine::Vector3 down = own->getTroops()->attackDownTargetPos;
             EXPECT_NEAR(down.x, at.x + 4, 1e-3f);
             EXPECT_NEAR(down.z, at.z, 1e-3f);
         }},
        {"thrown up", Hit().Knock(3, 0, 0, 0), [](const DefendInfo& d) { EXPECT_TRUE(d.isFly); }},
        {"normal attack effect",
         Hit().From(1, 2),
         [&](const DefendInfo& d) {
             // The name is put together from the attacker's own effect, the attach number and a
             // suffix: attach 2 gives "<attackEffect>_2_shouji".
             EXPECT_EQ(d.defendEffect, rival->getWarriorData().attackEffect + "_2_shouji");
             EXPECT_EQ(d.defendEffectType, game::BattleEffectType::Attack);
         }},
        {"skill without a bullet shows its caster art",
         Hit().From(2, 31000101),
         [](const DefendInfo& d) {
             // With source 2 the skill's row supplies the name. A bullet there takes precedence
             // over the caster art, while an empty bullet or the text "0" falls back to it, as the
             // next cases show.
             EXPECT_EQ(d.defendEffect, "effect_user_1_shouji");
             EXPECT_EQ(d.defendEffectType, game::BattleEffectType::Skill);
         }},
        {"skill bullet", Hit().From(2, 31000201),
         [](const DefendInfo& d) { EXPECT_EQ(d.defendEffect, "bullet_fire_shouji"); }},
        {"skill bullet \"0\"", Hit().From(2, 31000103),
         [](const DefendInfo& d) { EXPECT_EQ(d.defendEffect, "effect_user_3_shouji"); }},
        {"skill without its row: queued without effect",
         Hit().From(2, 31999999),
         [](const DefendInfo& d) {
             // A missing row costs only the effect; the damage must still reach the army.
             EXPECT_EQ(d.defendEffect, "");
             EXPECT_FLOAT_EQ(d.lossHp, 120);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries stay queued until an update, so the list is emptied to make the size check below
        // speak for this case alone.
        own->defendList.clear();
        auto vo = DecodeHit(c.hit);
        ASSERT_NE(vo, nullptr);
        // The queue entry and the troops' knock targets are both written during this call, which
        // is why the checks can read attackBackTargetPos and attackDownTargetPos without a frame.
        ownReceiver->OnHurtSync(*vo);
        ASSERT_EQ(own->defendList.size(), 1u);
        c.check(own->defendList[0]);
    }
    // Dropped: a hit for another army, from an unknown attacker, from a dead one.
    own->defendList.clear();
    ownReceiver->OnHurtSync(*DecodeHit(Hit().Between(2001, 2001)));
    ownReceiver->OnHurtSync(*DecodeHit(Hit().Between(9999, 1001)));
    // Killing the rival comes last, because from here on its hits are dropped for that reason
    // alone and would hide the other two causes.
    rival->getTroops()->SetDeath();
    ownReceiver->OnHurtSync(*DecodeHit(Hit()));
    EXPECT_TRUE(own->defendList.empty());
}

TEST_F(TransformEvents, ASkillHitPlaysItsSoundUnlessALastingOneAlreadyPlays) {
    EnterBattle();
    for (int32_t skill : {31000101, 31000103}) {
        // Each skill hits twice in a row without a frame between, so the second hit finds the
        // first sound still attached to the army.
        ownReceiver->OnHurtSync(*DecodeHit(Hit().From(2, skill)));
        ownReceiver->OnHurtSync(*DecodeHit(Hit().From(2, skill)));
    }
    EXPECT_EQ(SkillSounds(own, 31000101), 2u);  // effect style 1: every hit
    EXPECT_EQ(SkillSounds(own, 31000103), 1u);  // effect style 2: not doubled
    // The same number with source 1 is read as an attack effect, not as a skill, so the count
    // stays at 2.
    ownReceiver->OnHurtSync(*DecodeHit(Hit().From(1, 31000101)));
    EXPECT_EQ(SkillSounds(own, 31000101), 2u);  // a normal attack plays no skill sound
}

TEST_F(TransformEvents, BuffsHealsAndNewMaxima) {
    EnterBattle();
    // Each entry is caster, operation and buff number. The target is fixed to army 1001, and the
    // trailing 2 is the level that the queued buff must show.
    auto buffs = [](std::initializer_list<std::tuple<int32_t, uint8_t, int32_t>> list) {
        Wire w;
        w.i32(static_cast<int32_t>(list.size()));
        for (auto [caster, op, no] : list) w.i32(caster).i32(1001).u8(op).i32(no).i32(2);
        return Decode<game::BuffResp>(0xFC50, w.b);
    };
    // Added with its row (caster the rival), without its row (an unknown caster): both queued.
    const auto added = buffs({{2001, 1, 32000102}, {9999, 1, 32999999}});
    for (const auto& vo : added->getBuffList()) ownReceiver->OnBuffSync(*vo);
    ASSERT_EQ(own->defendList.size(), 2u);
    EXPECT_EQ(own->defendList[0].attackWarrior, rival);
    ASSERT_EQ(own->defendList[0].buffInfoList.size(), 1u);
    const game::BuffInfo& b = own->defendList[0].buffInfoList[0];
    EXPECT_EQ(b.buffNo, "32000102");
    EXPECT_FLOAT_EQ(b.level, 2);
    EXPECT_NE(b.buffXMLInfo, nullptr);
    EXPECT_EQ(own->defendList[1].attackWarrior, nullptr);
    EXPECT_EQ(own->defendList[1].buffInfoList[0].buffXMLInfo, nullptr);
    // The army's update lists the buff with its row and skips the other, logged.
    log_.Clear();
    Frame();
    EXPECT_TRUE(own->defendList.empty());
    ASSERT_EQ(own->currBuffList.size(), 1u);
    EXPECT_EQ(own->currBuffList[0].buffNo, "32000102");
    EXPECT_EQ(log_.Count("no buff row 32999999"), 1u);
    // Any other operation takes it off at once.
    const auto removed = buffs({{2001, 0, 32000102}});
    for (const auto& vo : removed->getBuffList()) ownReceiver->OnBuffSync(*vo);
    EXPECT_TRUE(own->currBuffList.empty());
    EXPECT_TRUE(own->defendList.empty());

    // Buff damage and heals, regained HP.
    struct Case {
        // The type sets the sign of the loss: for an amount of 50, type 2 queues +50, type 1
        // queues -50 as a heal, and 0 queues no change. Unlike a direct hit, buff damage from the
        // unknown attacker 9999 is still queued, with a null attacker.
        uint8_t hurtType;
        int32_t attacker;
        float loss;
        Warrior* attackWarrior;
    } hurts[] = {{1, 2001, -50, rival}, {2, 2001, 50, rival}, {0, 2001, 0, rival}, {2, 9999, 50, nullptr}};
    for (const Case& c : hurts) {
        SCOPED_TRACE(static_cast<int>(c.hurtType));
        own->defendList.clear();
        ownReceiver->OnBuffHurtSync(*Decode<game::BuffHurtResp>(0xFC35, Wire().i32(c.attacker).i32(1001).u8(c.hurtType).i32(50).b));
        ASSERT_EQ(own->defendList.size(), 1u);
        EXPECT_FLOAT_EQ(own->defendList[0].lossHp, c.loss);
        EXPECT_EQ(own->defendList[0].attackWarrior, c.attackWarrior);
    }
    // The last case left a loss of 50 in the queue. If it stayed, the frame below would apply it
    // too, and 30 + 50 missing against 70 healed would end 10 short of the maximum.
    own->defendList.clear();
    // With 30 missing and 70 regained, only 30 can take effect, which exercises the cap at the
    // maximum.
    own->getWarriorData().curHp = own->getWarriorData().hp - 30;
    ownReceiver->OnHpBackSync(*Decode<game::HPBackResp>(0xFC36, Wire().i32(1001).i32(70).b));
    ASSERT_EQ(own->defendList.size(), 1u);
    EXPECT_FLOAT_EQ(own->defendList[0].lossHp, -70);
    EXPECT_EQ(own->defendList[0].attackWarrior, nullptr);
    Frame();
    EXPECT_FLOAT_EQ(own->getWarriorData().curHp, own->getWarriorData().hp);  // healed up to the maximum
    ownReceiver->OnHpBackSync(*Decode<game::HPBackResp>(0xFC36, Wire().i32(2001).i32(70).b));
    EXPECT_TRUE(own->defendList.empty());  // another army's

    // New maxima redraw the bars with one tip.
    auto maxima = Decode<game::PlayerHPHighChangeResp>(
        0xFC61, Wire().u8(1).i32(60).i32(2).i32(2001).i32(9000).i32(7000).i32(1001).i32(1).i32(1).b);
    ASSERT_EQ(maxima->getVoList().size(), 2u);
    // Both records go to the rival's receiver. The one for 1001 carries maxima of 1, so applying
    // it by mistake would show in the 9000 and 7000 below and in a second redraw.
    rivalReceiver->OnHpHighChange(*maxima->getVoList()[0]);
    rivalReceiver->OnHpHighChange(*maxima->getVoList()[1]);  // not this army
    EXPECT_FLOAT_EQ(rival->getWarriorData().hp, 9000);
    EXPECT_FLOAT_EQ(rival->getWarriorData().soldierHp, 7000);
    EXPECT_EQ(redraws, 1);
}

TEST_F(TransformEvents, AttacksSkillsSprintsAndMonsterMoves) {
    // The fight server is played by a local peer, connected before the battle starts, so that the
    // summon request sent later can be read back. Frames are run while connecting to let the
    // client's socket make progress.
    peers::GamePeer fight(FightServer());
    ASSERT_TRUE(game::testing::ConnectToPeer(Client::PVPFightSocket(), fight.port(), [this] { Frame(); }));
    ASSERT_TRUE(fight.WaitForClient(5s));
    EnterBattle();
    game::Troops& hero = *own->getTroops();
    // Normal attack: the count, the target, the order, the lunge point; without the move the
    // lunge is cleared and no target is none.
    auto act = [](const Bytes& b) { return Decode<game::ShowActResp>(0xFC48, b); };
    ownReceiver->OnCommonAttackSync(*act(ShowAct(1, 1001, 2001, 3, 0, 1, 6, 5)));
    EXPECT_EQ(hero.get_AttackCount(), 3);
    EXPECT_EQ(own->getTargetAttackWarrior(), rival);
    EXPECT_TRUE(hero.isAttackCommand);
    EXPECT_TRUE(hero.commonAttackInfo.isAnimMove);
    EXPECT_NEAR(hero.commonAttackInfo.animTarget.x, 6, 1e-3f);
    EXPECT_NEAR(hero.commonAttackInfo.animTarget.z, 5, 1e-3f);
    // Target id 0 on the wire means no target, which must become a null pointer.
    rivalReceiver->OnCommonAttackSync(*act(ShowAct(1, 2001, 0, 2, 0, 0)));
    EXPECT_EQ(rival->getTroops()->get_AttackCount(), 2);
    EXPECT_EQ(rival->getTargetAttackWarrior(), nullptr);
    // isAnimMove is still true from the first attack, so this shows that an attack without the
    // move resets it.
    ownReceiver->OnCommonAttackSync(*act(ShowAct(1, 1001, 2001, 1, 0, 0)));
    EXPECT_FALSE(hero.commonAttackInfo.isAnimMove);

    // Skill release by power mark: 0 and 1 choose the skill, 2 only the target.
    ASSERT_NE(own->getWarriorData().warriorSkillList, nullptr);
    auto addSkill = [](Warrior* w, int32_t no) {
        auto s = std::make_shared<game::WarriorSkill>();
        s->skillNo = no;
        s->csvSkillInfo = game::XmlFile::Instance().GetCSVSkillInfo(no);
        w->getWarriorData().warriorSkillList->push_back(s);
    };
    addSkill(own, 31000101);
    addSkill(own, 31000103);  // summons row 9001
    addSkill(rival, 31000103);
    for (auto [mark, chosen, powerEnd] :
         std::initializer_list<std::tuple<uint8_t, bool, bool>>{{0, true, false}, {1, true, true}, {2, false, false}}) {
        SCOPED_TRACE(static_cast<int>(mark));
        own->currentSkill.reset();
        own->setTargetAttackWarrior(nullptr);
        hero.blockTargetAttack = false;
        // Set to the opposite of the expected value, so the check after the call passes only if
        // OnSkillSync really wrote the flag. The skill, target and block flag are reset for the
        // same reason.
        hero.isSkillPowerEnd = !powerEnd;
        ownReceiver->OnSkillSync(*act(ShowAct(2, 1001, 2001, 31000101, mark, 0)));
        EXPECT_EQ(own->getTargetAttackWarrior(), rival);
        EXPECT_TRUE(hero.blockTargetAttack);
        EXPECT_EQ(own->currentSkill != nullptr, chosen);
        if (chosen) {
            EXPECT_EQ(own->currentSkill->skillNo, 31000101);
            EXPECT_EQ(hero.isSkillPowerEnd, powerEnd);
        }
    }
    // An own summoning skill asks the server for its summons; the rival's does not, nor an own
    // skill without its row.
    addSkill(own, 31999999);
    // (Counted by id: the battle's reconnect notice may still be on its way.)
    ownReceiver->OnSkillSync(*act(ShowAct(2, 1001, 0, 31999999, 2, 0)));
    rivalReceiver->OnSkillSync(*act(ShowAct(2, 2001, 0, 31000103, 2, 0)));
    ownReceiver->OnSkillSync(*act(ShowAct(2, 1001, 0, 31000103, 2, 0)));
    ASSERT_TRUE(fight.WaitFor(1, 5s, 0xFC38));
    Frame();
    std::vector<peers::GamePeer::Received> summons;
    for (const auto& r : fight.received())
        if (r.id == 0xFC38) summons.push_back(r);
    ASSERT_EQ(summons.size(), 1u);
    const Bytes& p = summons.back().payload;
    // The body starts 8 bytes into the payload and holds three 32-bit integers: army, skill and
    // number of points, so bytes 8 to 19. The size is checked first because the iterators below
    // must not pass the end.
    ASSERT_GE(p.size(), 8u + 12);
    EXPECT_EQ(Bytes(p.begin() + 8, p.begin() + 20), Wire().i32(1001).i32(31000103).i32(2).b);  // two points

    // Sprint and monster move on the walkable ground; another army's are ignored.
    ownReceiver->OnHeroSprint(*Decode<game::HeroSprintResp>(0xFC67, Wire().i32(1001).f32(8).f32(9).b));
    EXPECT_TRUE(hero.isQuickMove);
    EXPECT_NEAR(hero.GetTargetPos().x, 8, 1e-3f);
    EXPECT_NEAR(hero.GetTargetPos().z, 9, 1e-3f);
    // The body names army 1001 but goes to the rival's receiver, which compares the id with its
    // own army and leaves the rival alone.
    rivalReceiver->OnHeroSprint(*Decode<game::HeroSprintResp>(0xFC67, Wire().i32(1001).f32(1).f32(1).b));
    EXPECT_FALSE(rival->getTroops()->isQuickMove);
    // After the id come x and z, which become the target position. The last two values are needed
    // to fill the record but are not checked here.
    rivalReceiver->OnMonsterMove(
        *Decode<game::MonsterMoveResp>(0xFC64, Wire().i32(2001).f32(12).f32(11).f32(3).i32(500).b));
    EXPECT_NEAR(rival->getTroops()->GetTargetPos().x, 12, 1e-3f);
    EXPECT_NEAR(rival->getTroops()->GetTargetPos().z, 11, 1e-3f);
}

TEST_F(TransformEvents, DeathsAndRevivals) {
    EnterBattle();
    const auto& soldiers = rival->getSoldierList();
    ASSERT_GE(soldiers.size(), 3u);
    // One soldier is dead before the push, so the army's death has to cope with a partly fallen
    // troop and still end with all of them dead.
    soldiers[1]->SetDeath();
    ownReceiver->OnWarriorDeathSync(*Decode<game::WarriorDeathResp>(0xFC28, Wire().i32(2001).b));  // not its army
    EXPECT_TRUE(deaths.empty());
    rivalReceiver->OnWarriorDeathSync(*Decode<game::WarriorDeathResp>(0xFC28, Wire().i32(2001).b));
    EXPECT_TRUE(rival->getTroops()->GetDeath());
    for (const auto& s : soldiers) EXPECT_TRUE(s->GetDeath());
    // Comparing the whole list also proves that the death was announced once, and that the push
    // given to the wrong receiver added nothing.
    EXPECT_EQ(deaths, std::vector<Warrior*>{rival});

    rivalReceiver->OnReviveTimeCountDown(*Decode<game::ResurrectionCountDownResp>(0xFC55, Wire().i32(2001).i32(8).b));
    rivalReceiver->OnRevivePlayer(*Decode<game::ResurrectPlayerResp>(0xFC59, Wire().i32(2001).f32(1).f32(2).f32(3).b));
    // The own army's receiver gets the rival's revival and must stay silent; otherwise a third
    // entry would follow the {rival, -1} below.
    ownReceiver->OnRevivePlayer(*Decode<game::ResurrectPlayerResp>(0xFC59, Wire().i32(2001).f32(1).f32(2).f32(3).b));
    EXPECT_EQ(revives, (std::vector<std::pair<Warrior*, int32_t>>{{rival, 8}, {rival, -1}}));
}

// A hit, a buff and a death relayed for the rival's army, through its receiver and its update.
TEST_F(TransformEvents, AHitABuffAndADeathLowerTheHpAddTheBuffAndKillOnce) {
    EnterBattle();
    game::WarriorData& data = rival->getWarriorData();
    const float hp = data.curHp, soldierHp = data.curSoldierHp;
    // More than 80 soldier HP must be there, so that the full loss can be subtracted without
    // reaching zero.
    ASSERT_GT(soldierHp, 80);
    rivalReceiver->OnHurtSync(*DecodeHit(Hit().Between(1001, 2001)));
    auto buff = Decode<game::BuffResp>(0xFC50, Wire().i32(1).i32(1001).i32(2001).u8(1).i32(32000201).i32(1).b);
    rivalReceiver->OnBuffSync(*buff->getBuffList()[0]);
    // One update works off both queued entries: the hit takes 120 from the hero and 80 from the
    // soldiers, and the buff moves to currBuffList.
    Frame();
    EXPECT_FLOAT_EQ(data.curHp, hp - 120);
    EXPECT_FLOAT_EQ(data.curSoldierHp, soldierHp - 80);
    ASSERT_EQ(rival->currBuffList.size(), 1u);
    EXPECT_EQ(rival->currBuffList[0].buffNo, "32000201");
    const auto death = Decode<game::WarriorDeathResp>(0xFC28, Wire().i32(2001).b);
    rivalReceiver->OnWarriorDeathSync(*death);
    // The frame after the push gives the army's update the chance to notice the death as well; the
    // list below must still hold a single announcement.
    Frame();
    EXPECT_TRUE(rival->getTroops()->GetDeath());
    for (const auto& s : rival->getSoldierList()) EXPECT_TRUE(s->GetDeath());
    EXPECT_EQ(deaths, std::vector<Warrior*>{rival});
}

}  // namespace
}  // namespace rtfight::transform_events_test
