/*
 * Keeps the logged-in role's reply records and applies reported resource changes to them in place.
 * UpdateSourceNum looks the type up in a table of getter and setter pairs, falls back to the
 * stamina and main-hero cases, writes the sum into the record and then announces it, running the
 * coin callback first. The role id is also copied into an atomic by set_UserData; message heads
 * read that copy through the function the constructor registers.
 */
#include "model/RoleData.h"

#include "model/ClientMessage.h"
#include "model/HeroData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/records/RoleRecords.h"
#include "net/records/HeroRecords.h"

namespace game {

namespace {

// A function-local static, so the callback can be installed at any time, whatever the order of
// static initialisation.
std::function<void()>& SevenDaysRedDotRefresh() {
    static std::function<void()> refresh;
    return refresh;
}

int32_t RoleIdForHeads() {
    return RoleData::Instance().GetRoleId();
}

// Sums as the server's counters do: 32-bit two's complement, then cut to the field's width.
int32_t AddInt32(int32_t value, int32_t change) {
    // Added as unsigned because signed overflow is undefined in C++: 2147483647 plus 1 becomes
    // -2147483648.
    return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(change));
}
// Keeps the low 8 bits: 250 plus 10 gives 4, and 3 plus -5 gives 254, so a counter does not stop
// at 0 or 255.
uint8_t AddByte(uint8_t value, int32_t change) {
    return static_cast<uint8_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(change));
}
int16_t AddInt16(int16_t value, int32_t change) {
    return static_cast<int16_t>(
        static_cast<uint16_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(change)));
}

// One currency or counter of the role information reply.
struct InfoField {
    // Exactly one accessor pair is set, int or byte; UpdateSourceNum tells them apart by getInt
    // alone.
    uint8_t sourceType;
    int32_t (QueryRoleInfoResp::*getInt)() const;
    void (QueryRoleInfoResp::*setInt)(int32_t);
    uint8_t (QueryRoleInfoResp::*getByte)() const;
    void (QueryRoleInfoResp::*setByte)(uint8_t);
};

constexpr InfoField Int(uint8_t type, int32_t (QueryRoleInfoResp::*get)() const,
                        void (QueryRoleInfoResp::*set)(int32_t)) {
    return {type, get, set, nullptr, nullptr};
}
constexpr InfoField Byte(uint8_t type, uint8_t (QueryRoleInfoResp::*get)() const,
                         void (QueryRoleInfoResp::*set)(uint8_t)) {
    return {type, nullptr, nullptr, get, set};
}

// Each type appears once, so the lookup loop may run to the end without a break. Stamina and the
// main hero's values are missing here because they live in other records.
const InfoField kInfoFields[] = {
    Int(1, &QueryRoleInfoResp::getMoney, &QueryRoleInfoResp::setMoney),
    Int(2, &QueryRoleInfoResp::getCoin, &QueryRoleInfoResp::setCoin),
    Int(8, &QueryRoleInfoResp::getCourage, &QueryRoleInfoResp::setCourage),
    Int(9, &QueryRoleInfoResp::getJustice, &QueryRoleInfoResp::setJustice),
    Int(28, &QueryRoleInfoResp::getKuafuMoney, &QueryRoleInfoResp::setKuafuMoney),
    Int(32, &QueryRoleInfoResp::getExploit, &QueryRoleInfoResp::setExploit),
    Byte(49, &QueryRoleInfoResp::getBuySpTime, &QueryRoleInfoResp::setBuySpTime),
    Byte(50, &QueryRoleInfoResp::getBuyMoneyTime, &QueryRoleInfoResp::setBuyMoneyTime),
    Byte(52, &QueryRoleInfoResp::getMoneyLeftTimes, &QueryRoleInfoResp::setMoneyLeftTimes),
    Byte(53, &QueryRoleInfoResp::getChangeRoleNameTimes, &QueryRoleInfoResp::setChangeRoleNameTimes),
    Int(54, &QueryRoleInfoResp::getMaxFightValue, &QueryRoleInfoResp::setMaxFightValue),
    Int(65, &QueryRoleInfoResp::getClubContribution, &QueryRoleInfoResp::setClubContribution),
    Byte(92, &QueryRoleInfoResp::getAttackFightTimes, &QueryRoleInfoResp::setAttackFightTimes),
    Byte(93, &QueryRoleInfoResp::getBiaoCheTimes, &QueryRoleInfoResp::setBiaoCheTimes),
};

constexpr uint8_t kCoin = 2;
constexpr uint8_t kStamina = 3;
constexpr uint8_t kMainHeroExp = 7;
constexpr uint8_t kMainHeroLevel = 15;

}  // namespace

RoleData::RoleData() {
    Client::SetRoleIdSource(&RoleIdForHeads);
}

RoleData& RoleData::Instance() {
    static RoleData instance;
    return instance;
}

void RoleData::set_UserData(std::shared_ptr<UserLoginResp> value) {
    userData_ = std::move(value);
    // The release store pairs with the acquire load in GetRoleId, so other threads get the id
    // without touching the shared_ptr while it is replaced.
    roleId_.store(userData_ ? userData_->getRoleId() : 0, std::memory_order_release);
}

void RoleData::SetSevenDaysRedDotRefresh(std::function<void()> refresh) {
    SevenDaysRedDotRefresh() = std::move(refresh);
}

void RoleData::UpdateSourceNum(uint8_t sourceType, int32_t change) {
    const InfoField* infoField = nullptr;
    for (const InfoField& f : kInfoFields)
        if (f.sourceType == sourceType) infoField = &f;

    // A reply that reports a change after the role caches were cleared has nothing to change;
    // it must not fail either, or the rest of that frame's messages would be lost.
    if (infoField) {
        QueryRoleInfoResp* info = roleInfoResp_.get();
        // Returning here skips the coin callback and the event as well, since nothing changed.
        if (!info) return;
        if (infoField->getInt) {
            (info->*infoField->setInt)(AddInt32((info->*infoField->getInt)(), change));
        } else {
            (info->*infoField->setByte)(AddByte((info->*infoField->getByte)(), change));
        }
    } else if (sourceType == kStamina) {
        if (!roleDetail_) return;
        roleDetail_->setSp(AddInt32(roleDetail_->getSp(), change));
    } else if (sourceType == kMainHeroExp || sourceType == kMainHeroLevel) {
        std::shared_ptr<HeroDetailRe> mainHero = HeroData::Instance().GetMainHeroInfo();
        HeroInfoRe* hero = mainHero ? mainHero->getHeroInfo().get() : nullptr;
        if (!hero) return;
        // Experience and level are added separately; no level-up is worked out from the
        // experience, so a level change has to arrive as its own type.
        if (sourceType == kMainHeroExp) {
            hero->setHeroExp(AddInt32(hero->getHeroExp(), change));
        } else {
            hero->setHeroLevel(AddInt16(hero->getHeroLevel(), change));
        }
    }
    // Types 10, 34 and unknown ones change nothing but still announce.

    if (sourceType == kCoin && SevenDaysRedDotRefresh()) SevenDaysRedDotRefresh()();
    ClientMessage::DispatchRefreshRoleData();
}

void RoleData::Clear() {
    rolePvpCreateBattleData_.reset();
    RoleInfoList.reset();
    // Goes through the setter so that the atomic id drops to 0 too; resetting userData_ directly
    // would leave the old role's id in outgoing heads.
    set_UserData(nullptr);
    roleDetail_.reset();
    roleInfoResp_.reset();
    // A fight reconnection that never completed must not stop the next log-in before the city.
    isFightReconnect = false;
    isConnectFight = false;
}

}  // namespace game
