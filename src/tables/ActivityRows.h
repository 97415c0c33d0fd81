#pragma once
// Rows of the gift, activity, VIP, shop, guild, tutorial, notice and configuration tables,
// and the downloaded configuration records the store also keeps.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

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
    SevenDaysActivityInfo Activity_Login;
    SevenDaysActivityInfo Activity_Charge;
    SevenDaysActivityInfo Activity_BuyPackage;

    // 1 the log-in activity, 2 the charge, 3 the package purchase, otherwise nullptr.
    const SevenDaysActivityInfo* GetActivityInfoByNo(int32_t no) const {
        switch (no) {
            case 1:
                return &Activity_Login;
            case 2:
                return &Activity_Charge;
            case 3:
                return &Activity_BuyPackage;
            default:
                return nullptr;
        }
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

// Rows whose further fields come with their table's loader. The notice, mutual-attack and
// VIP rows are nested in their managers' classes by name elsewhere (NotifyManager::NotifyInfo,
// AttackMutualManager::AttackMutualSceneInfo, VIP::VIPInfo): those alias these types.
struct NotifyInfo {};
// ---- battle, hero and appearance tables: the buildings of the mutual-attack scene -------
// Battle sides and building kinds; their meaning belongs to the battle and PVP code, the
// table stores the integer unchanged.
enum class ESide : int32_t {};
enum class AttackMutualType : int32_t {};
struct AttackMutualSceneInfo {
    int32_t buildingId = 0;
    AttackMutualType type{};
    ESide side{};
    engine::Vector3 position;
    engine::Vector3 rotation;
};
struct VIPInfo {};
struct VIPPower {};
struct VIPItemBuy {};
struct VIPItemBuyRule {};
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
struct WeChatShareInfo {};
struct Emoticon {};
struct GuildShopItemInfo {};
struct GuildUpgradeInfo {};
struct GuildConstructionInfo {};
struct DeviceResolutionXmlInfo {};
struct ActivityEntry {
    struct ItemInfo {};
    int32_t No = 0;
    std::vector<ItemInfo> itemList;
};
struct UGCheckPointsData {
    int32_t no = 0;
};
struct UGStateOperationData {
    int32_t no = 0;
};

}  // namespace game
