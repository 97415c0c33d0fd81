#pragma once
// RedDotData: the state of every red-dot kind (the marker telling the player something waits
// behind a button) and one event raised after every change batch. The server pushes kinds 0 to
// 25 as a bit word (bit n is kind n); the kinds from 27 on are computed on the client. States are
// 0 (no dot) or 1. Lives for the whole run and is not emptied on log-out. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Delegate.h"

namespace game {

class PopRedPointResp;

enum class RedDotType : uint8_t {
    ROLE_SKILL_LEVELUP = 0,
    ROLE_EQUIP_QIANGHUA = 1,
    HERO_ICON = 2,
    VS_JJC_RANK_DOWN = 3,
    VS_KFJJC_AWARD = 4,
    RIGHT_EXPERIENCE_MISSION_1 = 5,
    RIGHT_EXPERIENCE_MISSION_2 = 6,
    RIGHT_EXPERIENCE_MISSION_3 = 7,
    RIGHT_EXPERIENCE_MISSION_4 = 8,
    GIFTPACKAGE_SIGNIN = 9,
    GIFTPACKAGE_LOGIN = 10,
    GIFTPACKAGE_LEVEL = 11,
    BOX_FREE = 12,
    LEFT_TASK_1 = 13,
    LEFT_TASK_2 = 14,
    LEFT_TASK_3 = 15,
    BATTLE_AWARD = 16,
    FRIEND_REQ = 17,
    RIGHT_EXPERIENCE_MISSION_5 = 18,
    RIGHT_GLUB_JOIN_REQ = 19,
    SOLDIER_UPGRADE_ONCE = 20,
    GEM_NOTIFY_ONCE = 21,
    FRIEND_PRESENT_ENERGY = 22,
    ACTIVITY_MINE_REWARD = 23,
    ACTIVITY_MINE_LOG = 24,
    WECHAT_SHARE_REWARD = 25,
    MAX_COUNT_IN_PROTOCOL = 26,  // bound of the server's kinds, never stored
    BOTTOMLEFT_CHARACTER_SUIPIAN = 27,
    MAIL_UNREAD = 28,
    GIFTPACKAGE_ONLINE = 29,
    GIFPACKAGE_FIRSTCHARGE = 30,
    GIFTPACKAGE_CELLPHONE = 31,
    ACTIVITY_PERSISITENT_CHONGZHI = 32,
    ACTIVITY_PERSISITENT_XIAOFEI = 33,
    ACTIVITY_PERSISITENT_TOUZI = 34,
    ACTIVITY_TIMELIMIT = 35,
    ACTIVITY_SEVENDAYS = 36,
    SHOP_VIP_PACKAGE = 37,
    MAX_COUNT = 38,  // bound of all kinds, never stored
};

class RedDotData {
public:
    using OnRedDotsUpdated = engine::Delegate<void()>;

    static RedDotData& Instance();

    // Raised after every push, local change or batch; handlers re-read their kinds.
    engine::Event<void()> OnRedDotsUpdatedEvent;

    // Kind -> state; a kind never written is absent.
    const std::map<uint8_t, uint8_t>& GetRedDotDict() const { return mRedDotDict; }

    // The server's push: kinds 0 to 25 from the bits of redPoint (higher bits ignored), then the
    // event once. Client kinds are untouched. A null record does nothing.
    void UpdateRedDotData(const PopRedPointResp* resp);
    // Stores one state without the event.
    void UpdateRedDotData(uint8_t type, uint8_t status);
    // Stores one state, then the event.
    void UpdateByLocalDataAndFireNotiftyEvent(uint8_t type, uint8_t status);
    // Stores each row {kind, state} in order, then the event once. A row without two values is
    // skipped.
    void UpdateByLocalDataAndFireNotiftyEvent(const std::vector<std::vector<uint8_t>>& data);

    // The state of a kind; 0 when absent.
    uint8_t GetRedDotDataByType(RedDotType type) const;
    // The bitwise OR of the listed kinds' states.
    uint8_t GetRedDotDataByType(const std::vector<RedDotType>& types) const;

private:
    RedDotData() = default;
    void Fire() const;

    std::map<uint8_t, uint8_t> mRedDotDict;
};

}  // namespace game
