#pragma once
// Hand-laid bytes of the fight records: big-endian field writers and the into-fight and
// fight-result replies of stage 10101 that several tests decode, written field by field in
// the records' wire order.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace pvetest {

using Bytes = std::vector<uint8_t>;

struct Wire {
    Bytes b;
    Wire& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& i16(int16_t v) {
        auto u = static_cast<uint16_t>(v);
        return u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return u8(uint8_t(u >> 24)).u8(uint8_t(u >> 16)).u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i64(int64_t v) {
        auto u = static_cast<uint64_t>(v);
        return i32(int32_t(uint32_t(u >> 32))).i32(int32_t(uint32_t(u)));
    }
    Wire& f32(float v) { return i32(std::bit_cast<int32_t>(v)); }  // IEEE 754 single, big-endian
    Wire& str(std::string_view s) {
        i16(static_cast<int16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Wire& raw(std::initializer_list<uint8_t> bytes) {
        b.insert(b.end(), bytes.begin(), bytes.end());
        return *this;
    }
};

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The game server's 24-byte head as the client sends it: Version 512, role, gate 1, sequence 0,
// scene 1, message id.
inline Bytes ClientHead(int32_t roleId, int32_t id) {
    return Wire().i32(512).i32(roleId).i32(1).i32(0).i32(1).i32(id).b;
}

// A reply frame as the game server writes it without encryption: payload length, a head with
// only Version and the id set, the body.
inline Bytes ServerFrame(int32_t id, const Bytes& body) {
    Bytes payload = Cat({Wire().i32(512).i32(0).i32(0).i32(0).i32(0).i32(id).b, body});
    return Cat({Wire().i32(static_cast<int32_t>(payload.size())).b, payload});
}

// The player's army of the into-fight reply: every one of its 50 fields a distinct value, in
// wire order (soldierLevel, skillNum and heroSkills after immunityDamage), two skills.
inline void MainArmy(Wire& w) {
    w.i64(101)     // 1 id
        .u8(0)     // 2 side
        .u8(3)     // 3 race
        .i32(1001) // 4 heroNo
        .u8(1)     // 5 deployStatus: the main hero
        .u8(2)     // 6 group
        .i16(30)   // 7 heroLv
        .u8(4)     // 8 starNum
        .u8(5)     // 9 eMiliType
        .i32(0x0102)  // 10 nAdvLevel
        .i32(1011)    // 11 force
        .i32(1012)    // 12 wit
        .i32(1013)    // 13 troops
        .i32(5000)    // 14 hp
        .i32(4200)    // 15 currHp: enters wounded
        .i32(1016)    // 16 attack
        .f32(17.5f)   // 17 attackAvo
        .i32(1018)    // 18 magicAttack
        .f32(19.5f)   // 19 magicAvo
        .f32(20.5f)   // 20 crit
        .f32(21.5f)   // 21 critAvo
        .f32(22.5f)   // 22 skillCrit
        .f32(23.5f)   // 23 skillCritAvo
        .i32(1024)    // 24 ignorAttackAvo
        .i32(1025)    // 25 ignorMagicAvo
        .f32(26.5f)   // 26 miss
        .f32(27.5f)   // 27 hit
        .f32(28.5f)   // 28 moveSpeed
        .f32(29.5f)   // 29 cutCD
        .f32(30.5f)   // 30 hpBack
        .f32(31.5f)   // 31 cureUp
        .f32(32.5f)   // 32 attackSpeed
        .i32(1033)    // 33 attackDef
        .i32(1034)    // 34 magicDef
        .i32(1035)    // 35 attackRange
        .i32(1036)    // 36 minRadius
        .i32(1037)    // 37 maxRadius
        .f32(38.5f)   // 38 lookRange
        .i32(1039)    // 39 bulletSpeed
        .i32(1040)    // 40 ad
        .i32(1041)    // 41 critMore
        .i32(1042)    // 42 critLess
        .i32(1043)    // 43 soldierHp
        .f32(44.5f)   // 44 breakSoldierDef
        .i32(1045)    // 45 reduceDamage
        .f32(46.5f)   // 46 immunityDamage
        .i16(147)     // 47 soldierLevel
        .i32(2);      // 48 skillNum
    // 49 heroSkills: index, heroId, skillNo, skillLv, AI, AIOrder
    w.i32(1).i64(101).i32(50011).i16(3).i32(601).u8(2);
    w.i32(2).i64(101).i32(50012).i16(1).i32(602).u8(1);
    w.str("3600101,3600202");  // 50 equipNoStr
}

// IntoFightResp of stage 10101: the player's side with one army, the red side with none (its
// monsters come from the stage's waves), two drop bags.
inline Bytes IntoFightBody() {
    Wire w;
    w.i32(1).i64(9000000001LL).str("map1").i32(1).str("1,1,10101");
    w.i32(2);  // sizeNum
    // side 1: sideId, sideRoleId, sideName, four ratios, one army, no bonus lines
    w.i32(0).i64(880001).str("Hero").f32(1.25f).f32(0.5f).f32(2.0f).f32(0.75f).i32(1);
    MainArmy(w);
    w.i32(0);
    // side 2: no armies, no bonus lines
    w.i32(1).i64(0).str("").f32(0).f32(0).f32(0).f32(0).i32(0).i32(0);
    w.i32(2);  // dropCount
    w.i32(3).i32(2).str("money").i32(500).u8(1).str("3800101").i32(2).u8(1);  // bag 3: two items
    w.i32(4).i32(1).str("exp").i32(60).u8(1);                                // bag 4: one item
    return w.b;
}

// FightEndResp of a won stage: three stars, two prizes, one second prize, shop flag 1.
inline Bytes FightEndBody() {
    Wire w;
    w.i32(1).i32(1).str("").str("1,1,1").str("101,102,103");
    w.i32(2).str("money").i32(800).u8(1).u8(0).str("3800101").i32(2).u8(1).u8(0);
    w.i32(1).str("exp").i32(120).u8(1).u8(0);
    w.i32(1);
    return w.b;
}

}  // namespace pvetest
