/*
 * Runs the life of buffs on an army: whether one is admitted, how it merges with those already
 * listed, how its stat change and visual effects are applied, and how it expires or is removed. A
 * new buff goes through canAdd, the merge in addBuff and addBuffEffect before it enters the army's
 * currBuffList. Removals of listed buffs go through RemoveBySerial, which undoes the stats,
 * returns the effects, tells the listeners and then erases the entry. Because those steps can
 * raise events that change the list, loops that remove work on a copy of the serials and look each
 * entry up again.
 */
#include "battle/flow/BuffService.h"

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tables/BattleRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A buff without a row gives -1, which no uint8_t code passed to the functions below can equal, so
// it never matches a search by code.
int32_t Fun(const BuffInfo& b) {
    return b.buffXMLInfo ? b.buffXMLInfo->fun : -1;
}

// Every side other than blue maps to blue, including SIDE_None.
ESide Opposite(ESide side) {
    return side == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue;
}

BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

}  // namespace

// Level 1 gives the plain row value. With value 10 and eachLevelValue 2, level 3 gives 10 + 2 × 2
// = 14. Without a row the result is 0.
float BuffService::LevelValue(const BuffInfo& buff) {
    const BuffXMLInfo* row = buff.buffXMLInfo;
    return row ? row->value + (buff.level - 1.0f) * row->eachLevelValue : 0.0f;
}

float BuffService::LevelPercent(const BuffInfo& buff) {
    const BuffXMLInfo* row = buff.buffXMLInfo;
    return row ? row->percent + (buff.level - 1.0f) * row->eachLevelPercent : 0.0f;
}

// ---- admission and merge ----

bool BuffService::canAdd(const Warrior* target, const BuffInfo& addBuff) {
    if (!target || !addBuff.buffXMLInfo) return true;
    const Troops* troops = target->getTroops();
    // Full immunity decides alone: the one excepted buff number gets in, even with a code that the
    // control check below would refuse.
    if (troops && troops->isImmuneBuff) return addBuff.buffNo == kImmuneBuffException;
    int32_t fun = Fun(addBuff);
    if ((fun == 1 || fun == 3 || fun == 7 || fun == 25) && isImmuneControl(target)) return false;
    return true;
}

// The buff is taken by value, so the row and number filled in here and the final move leave the
// caller's object alone.
void BuffService::addBuff(Warrior* source, Warrior* target, BuffInfo addBuff) {
    if (!target) return;
    if (!addBuff.buffXMLInfo) addBuff.buffXMLInfo = XmlFile::Instance().GetBuffXMLInfo(addBuff.buffNo);
    if (!addBuff.buffXMLInfo) {
        // Without its row a buff has no duration or effect to apply: it stays off the army.
        Logger::LogError("army " + target->getWarriorData().armyId + ": no buff row " + addBuff.buffNo + ", skipped");
        return;
    }
    // Has to precede canAdd, which compares buffNo with the immunity exception.
    if (addBuff.buffNo.empty()) addBuff.buffNo = addBuff.buffXMLInfo->no;
    if (!canAdd(target, addBuff)) return;
    const int32_t fun = Fun(addBuff);
    const float vn = LevelValue(addBuff), pn = LevelPercent(addBuff);
    bool keep = true;
    // Buffs with the same function code compete, whatever their number. The new one replaces a
    // listed one only when both its value and its percent are higher; when the two are equal the
    // listed one may be prolonged, and in other cases it stays as it is.
    for (uint32_t serial : Serials(target)) {
        BuffInfo* listed = Find(target, serial);
        if (!listed || Fun(*listed) != fun) continue;
        const float ve = LevelValue(*listed), pe = LevelPercent(*listed);
        if (vn > ve && pn > pe) {
            RemoveBySerial(target, serial);
        } else if (vn == ve && pn == pe) {
            float remaining = listed->buffXMLInfo->duration - (engine::Time::time() - listed->createTime);
            float duration = addBuff.buffXMLInfo->duration;
            // Moves the start time so that the listed buff ends when the new one would have. A 10
            // s buff started at 100 has 4 s left at 106; a new 10 s one shifts the start by 6 to
            // 106, so it ends at 116. A shorter new duration changes nothing.
            if (duration > remaining) listed->createTime += duration - remaining;
            keep = false;
        } else {
            keep = false;
        }
    }
    if (!keep) return;
    // Applied before the push, so the stored stat amount and the effect references move into the
    // list with the buff. Listeners told of the new buff therefore run while it is not yet in
    // currBuffList.
    addBuffEffect(source, target, addBuff);
    target->currBuffList.push_back(std::move(addBuff));
}

// ---- applying and removing ----

void BuffService::addBuffEffect(Warrior* source, Warrior* target, BuffInfo& buffInfo) {
    if (!target || !buffInfo.buffXMLInfo) return;
    const BuffXMLInfo& row = *buffInfo.buffXMLInfo;
    // The stats change first, so listeners called at the end already see the new values.
    addBuffValue(source, target, buffInfo);

    BattleEffectManager& effects = BattleEffectManager::Instance();
    Troops* troops = target->getTroops();
    // A row without a model shows nothing (the shield buff is drawn by the HUD).
    if (!row.model.empty() && troops) {
        // Position 1 lifts the effect by the model's height; other positions leave it at the
        // troops' origin.
        engine::Vector3 offset(0, row.position == 1 ? target->getWarriorData().modelHeight : 0.0f, 0);
        if (engine::GameObject* effect = effects.CreateEffect(BattleEffectManager::EffectType::Buff, row.model, 0,
                                                              troops->GetTransform(), offset,
                                                              engine::Vector3::forward, nullptr))
            buffInfo.buffEffect.emplace_back(effect);
    }
    if (row.breakSkill == 1) target->breakReleaseSkill();

    // A rebound that sends its blows on to a listed hero shows its effect on that army too.
    if (row.fun == 4 && !row.reserve.empty() && row.reserve != "0" && !row.model.empty()) {
        if (BattleWarriors* registry = Registry()) {
            // reserve holds hero numbers separated by commas. They are tried in order on the
            // opposite side, and the first one present with troops gets the effect; the break
            // below ends the search there.
            for (std::string_view heroNo : SplitText(row.reserve, ',')) {
                Warrior* linked = registry->getWarriorByHeroNo(Opposite(target->getWarriorData().side),
                                                               std::string(heroNo));
                if (!linked || !linked->getTroops()) continue;
                engine::Vector3 offset(0, row.position == 1 ? linked->getWarriorData().scale : 0.0f, 0);
                if (engine::GameObject* effect = effects.CreateEffect(
                        BattleEffectManager::EffectType::Buff, row.model, 0, linked->getTroops()->GetTransform(),
                        offset, engine::Vector3::forward, nullptr))
                    buffInfo.buffEffect.emplace_back(effect);
                break;
            }
        }
    }
    MessageDispatcher& hub = MessageDispatcher::Instance();
    // The pointer is to the caller's buff, which addBuff moves from afterwards, so a listener must
    // not keep it.
    hub.FireAddBuff(target, &buffInfo);
    hub.RefreshWarriorMapInfos(target);
}

void BuffService::ReturnEffects(BuffInfo& buffInfo) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Emptying the buff's own list first means that a second call for the same buff finds nothing
    // to return.
    objects.swap(buffInfo.buffEffect);
    for (auto& object : objects)
        BattleEffectManager::Instance().removeEffect(BattleEffectManager::EffectType::Buff, object.get(), 0);
}

// Undoes the stats and the visuals only: the buff stays in currBuffList and no removal event is
// fired.
void BuffService::removeBuffEffect(Warrior* target, BuffInfo& buffInfo) {
    if (!target) return;
    removeBuffValue(target, buffInfo);
    ReturnEffects(buffInfo);
}

void BuffService::RemoveBySerial(Warrior* target, uint32_t serial) {
    BuffInfo* listed = Find(target, serial);
    if (!listed) return;
    removeBuffValue(target, *listed);
    // The undo may raise control events; the entry is looked up again after it.
    listed = Find(target, serial);
    // If the entry vanished during the undo there is nothing left to return, announce or erase.
    if (!listed) return;
    ReturnEffects(*listed);
    // Listeners get a copy: the list may grow while they run and move its entries.
    BuffInfo removed = *listed;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.FireRemoveBuff(target, &removed);
    hub.RefreshWarriorMapInfos(target);
    // Searched again by serial, because listeners may have changed the list and made the earlier
    // pointer stale.
    auto& list = target->currBuffList;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->serial == serial) {
            list.erase(it);
            break;
        }
}

void BuffService::removeBuff(Warrior* target, const BuffInfo& buffInfo) {
    if (!target) return;
    // Only the serial counts, so a copy obtained from getBuffInfoListByFun is enough to name the
    // buff.
    RemoveBySerial(target, buffInfo.serial);
}

void BuffService::removeBuff(Warrior* target, uint8_t fun) {
    if (!target) return;
    for (uint32_t serial : Serials(target)) {
        BuffInfo* listed = Find(target, serial);
        // The entry is tested when its turn comes, so a buff that an earlier removal took away is
        // simply passed over.
        if (listed && Fun(*listed) == fun) RemoveBySerial(target, serial);
    }
}

void BuffService::removeBuff(Warrior* target, const std::string& buffNo) {
    if (!target) return;
    for (uint32_t serial : Serials(target)) {
        BuffInfo* listed = Find(target, serial);
        if (listed && listed->buffNo == buffNo) RemoveBySerial(target, serial);
    }
}

void BuffService::removeBuffByType(Warrior* target, uint8_t type) {
    if (!target) return;
    for (uint32_t serial : Serials(target)) {
        BuffInfo* listed = Find(target, serial);
        if (listed && listed->buffXMLInfo && listed->buffXMLInfo->type == type) RemoveBySerial(target, serial);
    }
}

void BuffService::removeAllBuff(Warrior* target) {
    if (!target) return;
    // Each pass removes the first buff; a buff that its own events put back is removed on a
    // later pass, and a bound keeps a listener that always adds one from looping for ever.
    for (size_t guard = target->currBuffList.size() * 4 + 16; !target->currBuffList.empty() && guard > 0; --guard) {
        uint32_t serial = target->currBuffList.front().serial;
        RemoveBySerial(target, serial);
        // Makes sure a pass gets on: if an entry with this serial still heads the list, it is
        // erased directly.
        if (!target->currBuffList.empty() && target->currBuffList.front().serial == serial)
            target->currBuffList.erase(target->currBuffList.begin());
    }
}

void BuffService::checkBuff(Warrior* target) {
    if (!target) return;
    for (uint32_t serial : Serials(target)) {
        BuffInfo* listed = Find(target, serial);
        if (!listed) continue;
        float duration = listed->buffXMLInfo ? listed->buffXMLInfo->duration : 0.0f;
        // A buff without a row has duration 0 and goes at the first check. A start time that
        // addBuff moved into the future gives a negative elapsed time, which keeps the buff
        // listed.
        if (engine::Time::time() - listed->createTime >= duration) RemoveBySerial(target, serial);
    }
}

// ---- queries ----

bool BuffService::existBuff(const Warrior* warrior, uint8_t fun) {
    if (!warrior) return false;
    for (const BuffInfo& b : warrior->currBuffList)
        if (Fun(b) == fun) return true;
    return false;
}

bool BuffService::existBuffByType(const Warrior* warrior, uint8_t type) {
    if (!warrior) return false;
    for (const BuffInfo& b : warrior->currBuffList)
        if (b.buffXMLInfo && b.buffXMLInfo->type == type) return true;
    return false;
}

// Returns copies, so changing their fields does not alter the army's buffs.
std::vector<BuffInfo> BuffService::getBuffInfoListByFun(const Warrior* target, uint8_t fun) {
    std::vector<BuffInfo> found;
    if (!target) return found;
    for (const BuffInfo& b : target->currBuffList)
        if (Fun(b) == fun) found.push_back(b);
    return found;
}

// ---- list helpers ----

BuffInfo* BuffService::Find(Warrior* target, uint32_t serial) {
    // The pointer holds only until the list grows or loses an entry. Serials have to be unique
    // within an army, since the first match is returned.
    for (BuffInfo& b : target->currBuffList)
        if (b.serial == serial) return &b;
    return nullptr;
}

// target must not be null; callers check it first.
std::vector<uint32_t> BuffService::Serials(const Warrior* target) {
    std::vector<uint32_t> serials;
    serials.reserve(target->currBuffList.size());
    for (const BuffInfo& b : target->currBuffList) serials.push_back(b.serial);
    return serials;
}

void BuffService::Queue(Warrior* onto, DefendInfo hit) {
    if (!onto) return;
    // Overwrites any time the caller set, so a queued hit carries the moment it was queued.
    hit.time = engine::Time::time();
    onto->defendList.push_back(std::move(hit));
}

}  // namespace game
