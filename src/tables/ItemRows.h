#pragma once
// Rows of the text, item, prop, chest, task, activity, shop, purchase, name, sound and
// tunable-number tables. Plain records owned by the table store (XmlFile).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/ConditionInfo.h"

namespace game {

// The Base table: the game's tunable numbers, keyed by "Condition" + three digits.
struct BaseInfo {
    std::string id;
    std::string name;
    std::string Amount;  // each user converts it
};

struct ActiveInfo {
    int32_t No = 0;
    std::string Name;
    std::string Explain;
};

struct ChestKindInfo {
    int32_t id = 0;
    std::string name;
    std::optional<ConditionInfo> condition;  // absent for "0" or an empty text
    std::string discount;
};

struct ArenaPrizeInfo {
    int32_t No = 0;
    std::string Name;
    int32_t MinPlace = 0;
    int32_t MaxPlace = 0;
    std::string PlaceDropNo;
};

// A place where a prop or an item drops.
struct FbItemInfo {
    int32_t No = 0;
    std::string SpName;
    int32_t OutputType = 0;
    uint8_t ChallengeType = 0;
    int32_t Chapter = 0;
    int32_t Gate = 0;
    std::string DropDesc;
};

struct GemComposeInfo {
    int32_t no = 0;
    int32_t lv = 0;
    int32_t materialNo = 0;
    int32_t materialNum = 0;
    int32_t cost = 0;
    int32_t removeCost = 0;
};

struct GoldBuyInfo {
    // One purchase step.
    struct BuyTimesInfo {
        uint8_t no = 0;
        std::string name;
        int16_t gold = 0;
        std::string condition;
        int32_t gain = 0;
        uint8_t mulRandNo = 0;
    };

    uint8_t no = 0;
    uint8_t type = 0;
    std::string name;
    std::vector<BuyTimesInfo> propertyList;

    // True while no gold purchase of stamina or energy waits for its reply.
    static bool CanBuy();
    static void set_CanBuy(bool value);
};

struct PropAttributeInfo {
    enum class PropAttributeType : int32_t {
        Start = 0,
        Hp = 1,
        Attack = 2,
        MagicAttack = 3,
        Crit = 4,
        CritAvo = 5,
        SkillCrit = 6,
        SkillCritAvo = 7,
        IgnorAttackAvo = 8,
        IgnorMagicAvo = 9,
        Miss = 10,
        Hit = 11,
        AttackDef = 12,
        MagicDef = 13,
        End = 14,
    };

    int32_t no = 0;
    std::string name;
    std::string explain;
    PropAttributeType type = PropAttributeType::Start;
    int32_t num = 0;
};

struct PropBagInfo {
    struct Item {
        std::string ItemName;  // an item number or a currency keyword
        int32_t minNum = 0;
        int32_t maxNum = 0;

        // The item number: currency keywords give 38900001..38900010, a decimal number
        // gives itself, anything else (or empty) -1.
        int32_t GetPropNo() const;
    };

    int32_t No = 0;
    std::string TypeName;
    std::vector<Item> ItemList;
};

struct PropInfo {
    enum class PropType : int32_t {
        Equip = 1,
        Cmelia = 2,
        HeroStone = 3,
        Gem = 4,
        Expend = 5,
        Material = 6,
        Magic = 7,
        Chip = 8,
        Special = 9,
    };
    enum class PropSubType : int32_t {
        ExpBag = 1,
        SilverBag = 2,
        GoldBag = 3,
        CmeliaBag = 5,
        SpBag = 6,
        CloselyProp = 8,
        EnergyBag = 9,
        HpGem = 11,
        AttackGem = 12,
        MagicAttackGem = 13,
        AttackDefGem = 14,
        MagicDefGem = 15,
        CritGem = 16,
        CritAvoGem = 17,
        SkillCritGem = 18,
        SkillCritAvoGem = 19,
        IgnorAttackAvoGem = 20,
        IgnorMagicAvoGem = 21,
        MissGem = 22,
        HitGem = 23,
        Drawing = 30,
        OneToMuch = 31,
        MuchToOne = 32,
        RefreshToken = 33,
        VipCard = 34,
        YueJiNianCard = 35,
        AwakenMaterial = 40,
    };

    int32_t no = 0;
    std::string icon;
    std::string name;
    int32_t useLv = 0;
    std::string explain;
    PropType type{};
    PropSubType subType{};
    int32_t useParam = 0;
    int32_t useCondition = 0;
    int32_t sellPrice = 0;
    int32_t color = 0;
    std::vector<FbItemInfo> fbItemList;

    // The display name of the prop's kind, from the Text table ("equip", "gem", ...).
    std::string getPropTypeName() const;
};

struct PvpTimesBuyInfo {
    int32_t no = 0;
    std::string name;
    std::optional<ConditionInfo> condition;
    int32_t buyTimes = 0;
};

struct RandomNameInfo {
    std::string Type;
    std::string Text;
};

struct RecruitDepotInfo {
    struct Item {
        int32_t No = 0;
        int32_t Num = 0;
    };
    int32_t No = 0;
    std::string Name;
    std::vector<Item> ItemList;
};

struct ShopBuyInfo {
    // The cost of one manual refresh, in order.
    struct Refresh {
        int32_t No = 0;
        std::string Condition;  // kept unparsed
    };
    int32_t No = 0;
    std::string Name;
    std::string AutoRefreshTime;
    std::vector<Refresh> RefreshList;
};

struct SnatchInfo {
    struct Item {
        struct Patch {
            int32_t No = 0;
            std::string Prop;
            std::string Name;
            std::string Icon;
        };
        int32_t No = 0;
        std::string Prop;
        std::string Name;
        std::string Icon;
        int32_t Num = 0;
        std::vector<Patch> PatchList;
    };
    int32_t No = 0;
    std::string Name;
    std::vector<Item> ItemList;
};

struct SoundInfo {
    std::string no;
    std::string name;
    std::string resources;
    std::string sound;
    int32_t isLoop = 0;
    float frontTime = 0;
    int32_t priority = 0;
    float vol = 0;
    float pitch = 0;
};

struct NPCDialogueNode {
    int32_t iNPCNo = 0;
    std::string strNPCDialogue;
};

struct TaskCondition {
    int32_t No = 0;
    int32_t Chapter = 0;
    int32_t Battle = 0;
    int32_t Times = 0;
    bool bShowProgress = true;
};

// A task row. Its condition texts are a kind and numbers joined by "-" ("arena-3",
// "fbNum-1-5-2-3-10"); kinds compare exactly.
struct TaskInfo {
    // NPCNo[0], the task's character, and NPCNo[1], its city; 0 when the row has no such entry.
    int32_t GetNpcNo() const;
    int32_t GetNpcCityNo() const;
    // The goal of a condition text. An empty text or an unknown kind gives all zeros; a number
    // part that is missing leaves its field and the later ones 0, one that is not a number 0.
    static TaskCondition GetCondition(std::string_view condition);
    // Whether the kind is exactly "taskTime".
    static bool IsTimeTask(std::string_view condition);
    // The icon of a reward key: "sp", "money", "gold", "exp"; others give "".
    static std::string GetRewardIcon(std::string_view name);

    int32_t No = 0;
    std::string Name;
    int32_t Type = 0;
    std::string ShowCondition;
    std::string StoryId;
    std::string FinishCondition;
    std::string Spec;
    std::string PrizeNo;
    std::vector<int32_t> NPCNo = {0, 0};
    int32_t NPCStoryNo = 0;
    std::vector<NPCDialogueNode> NPCList;
    // Run-time task state, set by the task model, not read from the table.
    int32_t m_Status = 0;
    int32_t m_Progress = 0;
    uint8_t m_NPCTalkSequence = 0;
};

}  // namespace game
