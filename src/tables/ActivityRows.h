#pragma once
// Rows of the gift, activity, VIP, shop, guild, tutorial, notice and configuration tables,
// and the downloaded configuration records the store also keeps.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"
#include "tables/TableMap.h"

namespace game {

struct FunctionOpenInfo {
    int32_t no = 0;
    std::string name;
    std::string condition;
    std::string explain;
};

struct LevelGiftInfo {
    int32_t no = 0;
    int32_t level = 0;
    std::string propBagType;
};

struct OnlinePackageInfo {
    int32_t No = 0;
    std::string Name;
    int32_t NeedMinutes = 0;
    std::string PropBag;
};

struct SevenDaysActivityInfo {
    int32_t No = 0;
    int32_t Type = 0;
    int32_t NeedGold = 0;
    std::string PropBag;
};

struct SevenDaysInfo {
    int32_t No = 0;
    int32_t Day = 0;
    // Each slot is absent until a sub-row of its type is read.
    std::optional<SevenDaysActivityInfo> Activity_Login;
    std::optional<SevenDaysActivityInfo> Activity_Charge;
    std::optional<SevenDaysActivityInfo> Activity_BuyPackage;

    // 1 the log-in activity, 2 the charge, 3 the package purchase; nullptr for any other
    // number or an absent slot.
    const SevenDaysActivityInfo* GetActivityInfoByNo(int32_t no) const {
        const std::optional<SevenDaysActivityInfo>* slot = nullptr;
        switch (no) {
            case 1:
                slot = &Activity_Login;
                break;
            case 2:
                slot = &Activity_Charge;
                break;
            case 3:
                slot = &Activity_BuyPackage;
                break;
            default:
                return nullptr;
        }
        return *slot ? &**slot : nullptr;
    }
};

struct PersistentActivityConfigData {
    int32_t No = 0;
    std::string Name;
    int32_t Type = 0;
    int32_t Goal = 0;
    std::string PropBag;
};

struct UserGuideTipsInfo {
    int32_t Id = 0;
    engine::Vector3 WorldPos;
    engine::Vector3 LocalPos;
    int32_t LeftRight = 0;
    std::string Text;
};

struct PaymentConfigData {
    int32_t No = 0;
    int32_t Sequence = 0;
    uint8_t Type = 0;
    uint8_t Tag1 = 0;
    uint8_t Tag2 = 0;
    int32_t Num1 = 0;
    int32_t Num2 = 0;
    int32_t Day = 0;
    std::string Content1;
    std::string Content2;
    std::string pay_ProductId;
    int32_t pay_Amount = 0;
    float pay_Cash = 0;
    std::string pay_ProductName;
    std::string pay_ProductDesc;
};

struct ResourceInfo {
    std::string id;
    std::string name;
    std::string infoValue;
    std::string debugMode;
};

struct ServerIp {
    std::string id;
    std::string name;
    std::string ip;
    int32_t port = 0;
    int32_t state = 0;
    int32_t recommended = 0;
    int32_t isNew = 0;
    int32_t onlineOrder = 0;

    // Server list order: recommended first, then new ones, each group by onlineOrder.
    struct ServerIpCompare {
        int32_t Compare(const ServerIp& x, const ServerIp& y) const;
    };
};

struct SystemNoticeInfo {
    std::string id;
    std::string name;
    int32_t type = 0;
    int32_t state = 0;
    std::string content;
};

// ---- gift, VIP, shop, guild, screen and tutorial rows ------------------------------------
// The notice and VIP rows are nested in their managers' classes by name elsewhere
// (NotifyManager::NotifyInfo, VIP::VIPInfo): those alias these types.
struct NotifyInfo {
    int32_t notifyType = 0;   // NotifyManager::NotifyType
    int32_t notifyEvent = 0;  // NotifyManager::NotifyEvent
    int32_t notifyId = 0;
    std::string notifyName;
    std::string title;
    std::string dateTime;
    std::string context;
    bool status = false;
};
// ---- battle, hero and appearance tables: the buildings of the mutual-attack scene -------
// Battle sides and building kinds; their meaning belongs to the battle and PVP code, the
// table stores the integer unchanged.
enum class AttackMutualType : int32_t {};
struct AttackMutualSceneInfo {
    int32_t buildingId = 0;
    AttackMutualType type{};
    ESide side{};
    engine::Vector3 position;
    engine::Vector3 rotation;
};
struct VIPInfo {
    int32_t m_VipLevel = 0;
    int32_t m_VipNeedGold = 0;
    std::string m_VipPrizeNo;
    // The level's allowance per numbered function ("Type" sub-rows, table order).
    TableMap<int32_t, int32_t> m_VipFuncNum;
};
struct VIPPower {
    int32_t m_VipLevel = 0;
    std::string m_VipInfo;
    std::string m_VipBagNo;
};
struct VIPItemBuy {
    std::string mName;
    int32_t mItemId = 0;
    int32_t mBuyRuleId = 0;
    int32_t mIsRecommend = 0;
    std::string mExplain;
};
struct VIPItemBuyRule {
    std::string mName;
    int32_t mItemId = 0;
    std::vector<int32_t> mPriceList;
    std::vector<int32_t> mVipList;
};
// ---- PVE mode tables: the world boss and its prizes ----------------------------------------
struct WorldBossInfo {
    int32_t m_BossId = 0;
    int32_t m_BossNo = 0;
    std::string m_BossName;
    int32_t m_BossCityNo = 0;
    std::string m_BeginTime1;
    std::string m_EndTime1;
    std::string m_BeginTime2;
    std::string m_EndTime2;
    std::vector<int32_t> m_ActiveDayList;
    int32_t m_BossInitHp = 0;
    float m_BossHpRatio = 0;
    engine::Vector3 m_PlayerSpawnPoint;
    engine::Vector3 m_PlayerSpawnRotation;
    std::vector<std::string> m_CloseObs;
    std::string m_SceneName;
    std::string m_Weather;
    int32_t m_FightTime = 0;
    engine::Vector3 m_BossPoint;
    engine::Vector3 m_BossRotation;
    std::string m_BossExplain;
    std::vector<int32_t> m_RecommondGeneralIds;
};
struct WorldBossPrize {
    std::string m_PrizeName;
    std::string m_PrizeNo;
};
struct WeChatShareInfo {
    std::string m_Title;
    std::string m_Content;
};
// One frame of an animated emoticon: the sprite shown and how long it stays, in seconds.
struct Frame {
    std::string sprite;
    float time = 0.0f;
};
// One emoticon of the chat's emoticon layout; read back through the accessors.
// `sprite` is the atlas sprite of a still emoticon, or the frame list of an animated one:
// "name:seconds;name:seconds" (anything after a second ':' in an entry is ignored).
class Emoticon {
public:
    Emoticon() = default;
    Emoticon(std::string symbol, std::string sprite, int32_t width, int32_t height, bool isAnimation)
        : symbol_(std::move(symbol)),
          sprite_(std::move(sprite)),
          width_(width),
          height_(height),
          isAnimation_(isAnimation) {}
    const std::string& symbol() const { return symbol_; }
    const std::string& sprite() const { return sprite_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool isAnimation() const { return isAnimation_; }

    // The parsed frame list, nullptr for a still row. Parsed on the first call and kept on the
    // row, so every label showing the row shares it (rows are handed out const, hence mutable).
    // A bad entry (no ':', an empty entry, seconds that are not a number) ends the list there:
    // the frames before it are kept and returned from then on, and framesBroken() turns true;
    // the fault is logged once with the row's symbol.
    const std::vector<Frame>* GetFrames() const;
    // Whether the frame list had a bad entry (known after the first GetFrames()).
    bool framesBroken() const { return framesBroken_; }

private:
    mutable std::optional<std::vector<Frame>> frames_;
    mutable bool framesBroken_ = false;
    std::string symbol_;
    std::string sprite_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool isAnimation_ = false;
};
struct GuildShopItemInfo {
    int32_t No = 0;
    std::string Name;
    int32_t GuildLv = 0;
};
struct GuildUpgradeInfo {
    int32_t No = 0;
    std::string Name;
    int32_t ConstructionPoint = 0;
    int32_t Members = 0;
    int32_t VicePresident = 0;
    int32_t Offical = 0;
};
struct GuildConstructionInfo {
    int32_t No = 0;
    std::string Name;
    int32_t ConstructionPoint = 0;
    int32_t CostType = 0;
    int32_t CostNo = 0;
    int32_t ClubContribution = 0;
    int32_t VipLv = 0;
};
struct DeviceResolutionXmlInfo {
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
};
struct ActivityEntry {
    struct ItemInfo {
        int32_t No = 0;
        std::string Name;
        std::string CNName;
        std::string SpriteName;
        std::string FuncOpenNo;
        int32_t Cost = 0;
    };
    int32_t No = 0;
    std::vector<ItemInfo> itemList;
};
struct UGCheckItemData {
    int32_t checkType = 0;
    int32_t checkValue = 0;
};
struct UGEnterStateData {
    int32_t state = 0;
    std::vector<UGCheckItemData> checkList;
};
struct UGCheckPointsData {
    int32_t no = 0;
    std::string desc;
    std::vector<UGEnterStateData> stateList;
};
struct UGOperationData {
    std::string note;
    int32_t type = 0;
    std::string parameters;
};
struct UGStateOperationData {
    int32_t no = 0;
    // Absent until the first operation of each kind is added.
    std::optional<std::vector<UGOperationData>> mStartOps;
    std::optional<std::vector<UGOperationData>> mEndOps;
    void AddStartOperation(UGOperationData op) {
        if (!mStartOps) mStartOps.emplace();
        mStartOps->push_back(std::move(op));
    }
    void AddEndOperation(UGOperationData op) {
        if (!mEndOps) mEndOps.emplace();
        mEndOps->push_back(std::move(op));
    }
};

}  // namespace game
