/*
 * Plain value records for table rows and their child rows, nested by value in vectors, so copying
 * or moving a row takes its whole subtree along. A loader in StageTableLoaders.cpp starts from a
 * default row, fills it from one XML element and its children, and moves it into XmlFile; a member
 * it does not set keeps its default. Some small nested structs are filled by position from a
 * braced list, so their member order matters. The inline lookups search a row's own list from the
 * front and return a pointer into it, or null when nothing matches.
 */
#pragma once
// Rows of the stage, mode, map, story, defence and PVE activity tables.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "tables/TableMap.h"

namespace game {

struct KuafuLevelInfo {
    int32_t no = 0;
    std::string name;
    int32_t point = 0;
    int32_t moneyAward = 0;
    int32_t goldAward = 0;
    int32_t propAwardNo1 = 0;
    int32_t propAwardCount1 = 0;
    int32_t propAwardNo2 = 0;
    int32_t propAwardCount2 = 0;
    std::string icon;
};

// One side of a map, with five numbered spawn slots. Slot n is the pair angleN and spawPositionN,
// kept as separate members, so a sixth slot would need new members, new column reads in
// LoadKuafuMapConfig and a wider index range in both accessors.
struct KuafuMapInfoProperty {
    uint8_t no = 0;
    std::string name;
    float angle1 = 0;
    engine::Vector3 spawPosition1;
    float angle2 = 0;
    engine::Vector3 spawPosition2;
    float angle3 = 0;
    engine::Vector3 spawPosition3;
    float angle4 = 0;
    engine::Vector3 spawPosition4;
    float angle5 = 0;
    engine::Vector3 spawPosition5;

    // "x,y,z" as a vector (the first three parts).
    static engine::Vector3 GetPosition(const std::string& str);
    // spawPosition1..5 for 1..5; another index is logged and gives the zero vector.
    engine::Vector3 GetPostionByPoint(uint8_t pointIndex) const;
    // angle1..5 for 1..5; another index is logged and gives 0.
    float GetAngleByPoint(uint8_t pointIndex) const;
};

struct KuafuMapInfo {
    uint8_t fightType = 0;
    std::string scene;
    std::vector<KuafuMapInfoProperty> propertyList;

    // The pointer aims into propertyList, so growing or destroying that list leaves it dangling.
    // If two sides share a no, the one entered first is returned.
    const KuafuMapInfoProperty* GetKuafuMapInfoProperty(uint8_t no) const {
        for (const auto& p : propertyList)
            if (p.no == no) return &p;
        return nullptr;
    }
};

// The place range is stored exactly as the table gives it: a maxPlace of 0 stays 0 here, unlike in
// PvpRankPrizeInfo.
struct KuafuPrizeInfo {
    int32_t no = 0;
    std::string name;
    int32_t minPlace = 0;
    int32_t maxPlace = 0;
    std::string placeDropNo;
};

struct MapCityInfo {
    int32_t No = 0;
    std::string Name;
    std::string Sname;
    int32_t Race = 0;
    int32_t FundPerDay = 0;
    int32_t FoodPerDay = 0;
    int32_t OrderMax = 0;
    int32_t DurabilityMax = 0;
    // PosX and PoxZ are filled from PositionX and PositionZ; the row keeps no height, so code that
    // needs a 3D point must supply Y itself.
    float PosX = 0;
    float PoxZ = 0;
};

struct MapCityNpcInfo {
    int32_t no = 0;
    std::string name;
    int32_t race = 0;
    int32_t type = 0;
    int32_t battleType = 0;
    int32_t timeDown = 0;
    std::string gw;
    std::string model;
    std::string explain;
    int32_t costEg = 0;
};

struct PassMonsterInfo {
    int32_t No = 0;
    std::string NPC;
    int32_t addWaveRound = 0;
    int32_t number = 0;
    std::string GW;
    int32_t time = 0;
    std::vector<std::string> openObs;
    std::vector<std::string> closeObs;
    std::vector<std::string> dieOpenObs;
    std::vector<std::string> dieCloseObs;
    // A number, while GW above is text, so the two can't be compared without converting one of
    // them.
    int32_t nextGW = 0;
    int32_t storyPoint = 0;
    std::string cutScene;
    bool showWarning = false;
    float checkPointRadius = 0;
    engine::Vector3 checkPoint;
    // ReadPassMonster fills this from no column, so a row fresh from that loader starts at false.
    bool ObsHasOpened = false;
};

struct PassInfo {
    int32_t No = 0;
    std::string Name;
    std::string index;
    std::string sceneName;
    std::string bossName;
    int32_t battleType = 0;
    std::string icon;
    std::string Atlas;
    // ReadPass puts exactly three numbers here, in the order of the Star column, and rejects a row
    // with fewer. Rows built in another way start with an empty list, so check the size before
    // indexing.
    std::vector<int32_t> starConditionList;
    float x = 0;
    float y = 0;
    int32_t guildPower = 0;
    std::string battleCondition;
    std::string otherCondition;
    std::string landForm;
    int32_t guideId = 0;
    std::string bag;
    std::string bagPreview;
    std::string typeName;
    int32_t endTime = 0;
    int32_t endTimeType = 0;
    int32_t kill = 0;
    std::string killGW;
    int32_t killNpc = 0;
    std::string deathSound;
    std::string GT;
    std::string NPC;
    engine::Vector3 spawnPoint;
    float spawnRotationY = 0;
    std::vector<std::string> openObs;
    std::vector<std::string> closeObs;
    int32_t startGuide = 0;
    int32_t endGuide = 0;
    int32_t failGuide = 0;
    int32_t ChallengeTimes = 0;
    int32_t UnlockLv = 0;
    std::string cutScene;
    std::vector<PassMonsterInfo> passMonsterInfo;
};

// Adds to PassInfo a numeric Bag beside the inherited text bag; the two differ only in the case of
// one letter, so a slip picks the wrong member. Copying such a row into a plain PassInfo drops
// Level and Bag, and since PassInfo has no virtual destructor, it must not be deleted through a
// PassInfo pointer.
struct MoneyActivityXMLInfo : PassInfo {
    int32_t Level = 0;
    int32_t Bag = 0;
};

struct DefencePositionInfo {
    // Filled as {no, x, y, z} in LoadDefenceConfig. Reordering the three floats would still
    // compile there and silently swap the coordinates.
    struct DefencePointInfo {
        int32_t no = 0;
        float x = 0;
        float y = 0;
        float z = 0;
    };
    struct DefenceInfo {
        uint8_t type = 0;
        std::string name;
        std::vector<DefencePointInfo> defencePointInfoList;
    };
    int32_t no = 0;
    std::string name;
    std::vector<engine::Vector3> buffRefreshPointList;
    // Holds one value for each buff number, the first one listed. An unordered_map has no defined
    // iteration order, so the order of the table text can't be recovered from it.
    std::unordered_map<int32_t, int32_t> buffEffectDic;
    std::vector<int32_t> buffNoList;  // the keys of buffEffectDic in their listing order
    int32_t buffRefreshTime = 0;
    // A whole number here, whereas the radius of the same name in PassMonsterInfo is a float.
    int32_t checkPointRadius = 0;
    std::vector<engine::Vector3> checkPointArr;
    std::vector<std::string> contentArr;
    std::vector<DefenceInfo> defenceInfoList;
};

struct NewChapterInfo {
    int32_t No = 0;
    std::string Name;
    std::string Index;
    std::string battleCondition;
    std::string otherCondition;
    // LoadPassChallenge stores three entries, Chest1 to Chest3, so the index is the chest number
    // minus one.
    std::vector<std::string> boxList;
    // Text in a chapter, but an integer in PassInfo; code that handles both levels must not mix
    // them up.
    std::string guideId;
    std::string date;
    std::string openTime;
    int32_t num = 0;
    int32_t cd = 0;
    int32_t unlockLv = 0;
    std::string city;
    std::vector<PassInfo> passInfoList;
};

// The root of a four-level tree: challenge, chapters, their passes, and the monster points of each
// pass. Take it by reference where possible, because a copy duplicates all four levels with their
// strings.
struct ChallengeInfo {
    enum class ChallengeType : uint8_t { Common_Challenge = 1, Elite_Challenge = 2 };
    uint8_t No = 0;
    std::string Name;
    std::vector<NewChapterInfo> newChapterInfoList;
};

struct OppositeFightInfo {
    // Filled as {no, npc, type, time} in LoadDuigongConfig, so a new member belongs at the end
    // unless that list is changed too.
    struct FightPointInfo {
        int32_t no = 0;
        std::string npc;
        uint8_t type = 0;
        int32_t time = 0;
    };
    int32_t no = 0;
    std::string name;
    int32_t minLv = 0;
    int32_t maxLv = 0;
    int32_t time = 0;
    std::vector<engine::Vector3> buffRefreshPointList;
    std::unordered_map<int32_t, int32_t> buffEffectDic;
    std::vector<int32_t> buffNoList;  // the keys of buffEffectDic in their listing order
    int32_t buffRefreshTime = 0;
    // springPos and pathFindingList have counterparts with an o in front, filled from the OSpring
    // and OPathfinding columns. There is only one springRadius for the row, not one for each
    // position.
    engine::Vector3 springPos;
    engine::Vector3 oSpringPos;
    float springRadius = 0;
    std::vector<engine::Vector3> pathFindingList;
    std::vector<engine::Vector3> oPathFindingList;
    std::string EasyBag;
    std::string NormalBag;
    std::string HardBag;
    std::vector<FightPointInfo> pointInfoList;

    // Several points may carry the same type; only the first entered is reachable through this
    // method. Callers must handle null for a type the row doesn't list.
    const FightPointInfo* GetFightPointInfoByType(uint8_t type) const {
        for (const auto& p : pointInfoList)
            if (p.type == type) return &p;
        return nullptr;
    }
};

struct StoryConversationInfo {
    int32_t id = 0;
    int32_t triggerType = 0;
    int32_t Npc = 0;
    int32_t speaker = 0;
    bool HeadTexRotate = false;
    std::string speakerArt;
    std::string speakerName;
    std::string content;
    float duration = 0;
    std::string sound;
};

struct StoryPointInfo {
    int32_t No = 0;
    int32_t Bg = 0;
    int32_t ShowIn = 0;
    int32_t ShowOut = 0;
    int32_t Type = 0;
    std::vector<StoryConversationInfo> storyConvList;
};

struct StoryInfo {
    int32_t id = 0;
    std::string name;
    std::string bg;
    int32_t bgEffect = 0;
    std::string passInfo;
    std::vector<StoryPointInfo> storyPointList;
};

// LoadPvpRankPrizeConfig turns a MaxPlace of 0 into INT32_MAX before storing, so maxPlace can be
// used as an ordinary upper limit without a special case for 0.
struct PvpRankPrizeInfo {
    int32_t no = 0;
    std::string name;
    int32_t minPlace = 0;
    int32_t maxPlace = 0;
    std::string prize;
};

struct SceneNpcInfo {
    // The numbers are those written in the table, so existing values must not be renumbered. There
    // is no 9, and the loader casts the raw number without checking it, so a switch over this type
    // needs a default branch.
    enum class Function : int32_t {
        None = 0,
        Recruit = 1,
        Guild = 2,
        Sports = 3,
        Rank = 4,
        Outside = 5,
        Pve = 6,
        Store = 7,
        Country = 8,
        Exploit = 10,
        BlackMarket = 11,
        MissionNpc = 12,
        KFSports = 13,
    };
    int32_t no = 0;
    std::string name;
    float nameHeight = 0;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
    float face = 0;
    std::string model;
    Function function = Function::None;
    std::string talk;
};

struct SceneInfo {
    int32_t no = 0;
    std::string name;
    std::string modelScene;
    engine::Vector3 outPoint;
    TableMap<int32_t, SceneNpcInfo> npcList;  // in the order the NPCs were entered
};

struct WorldMapRoadInfo {
    int32_t no = 0;
    int32_t type = 0;
};

struct ScenePatrolInfo {
    struct PointInfo {
        int32_t npcNo = 0;
        std::vector<int32_t> idleTimeList;
        std::vector<float> moveSpeedList;
        std::vector<engine::Vector3> pointList;
    };
    int32_t sceneNo = 0;
    PointInfo selfPointInfo;
    std::vector<PointInfo> npcPointInfoList;
};

struct ExpActivityXMLInfo {
    // Has the same two members as PlayXMLInfo::NPCXMLInfo but is a separate type, so a list of one
    // can't be assigned to a list of the other.
    struct NPCXMLInfo {
        int32_t No = 0;
        std::string NPCNo;
    };
    int32_t No = 0;
    std::string Name;
    int32_t ActivityType = 0;
    int32_t RequireLevel = 0;
    int32_t Level = 0;
    int32_t Time = 0;
    int32_t Quantity = 0;
    std::string SceneName;
    int32_t CameraRotation = 0;
    int32_t GuidePower = 0;
    int32_t NPCBag = 0;
    int32_t BossBag = 0;
    std::string CanDropItemString;
    std::string GW;
    engine::Vector3 SpawnPoint;
    std::vector<NPCXMLInfo> npcList;
};

struct PlayXMLInfo {
    struct NPCXMLInfo {
        int32_t No = 0;
        std::string NPCNo;
    };
    struct PlayGateXMLInfo {
        int32_t Gate = 0;
        std::string Name;
        std::string SceneName;
        int32_t GuidePower = 0;
        // An integer here, while the battleCondition of PassInfo and NewChapterInfo is text.
        int32_t BattleCondition = 0;
        std::string Bag;
        std::string Case;
        engine::Vector3 SpawnPoint;
        std::vector<NPCXMLInfo> npcList;
    };
    int32_t No = 0;
    std::string Name;
    int32_t RestTimes = 0;
    int32_t ChallengeTimes = 0;
    int32_t Date = 0;
    int32_t OpenTime = 0;
    int32_t CD = 0;
    std::vector<PlayGateXMLInfo> gateList;
};

struct InstanceStarInfo {
    int32_t No = 0;
    std::string Name;
    int32_t Type = 0;
    int32_t Param = 0;
    int32_t Number = 0;
    int32_t Value = 0;
    std::string Content;
};

struct BuyFightNumInfo {
    int32_t no = 0;
    int32_t gold = 0;
};

struct ChallengeResetInfo {
    int32_t no = 0;
    std::vector<BuyFightNumInfo> buyfightNumInfoList;
};

struct MineInfo {
    int32_t no = 0;
    std::string name;
    std::string model;
    std::string outType;
    int32_t outPeriod = 0;
    int32_t outTimeAdd = 0;
    int32_t maxMiners = 0;
    int32_t existTime = 0;
    int32_t guardNo = 0;
    int32_t guardTime = 0;
};

// ---- PVE mode tables: the campaign -------------------------------------------------------
struct CampaignXMLInfo {
    struct CampaignGateXMLInfo {
        int32_t Gate = 0;
        std::string Name;
        std::string SceneName;
        float CameraRotation = 0;
        uint8_t Icon = 0;
        std::string Bag;
        std::string Case;
        engine::Vector3 SpawnPoint;
        engine::Vector3 SpawnRotate;
        int32_t Min = 0;
        int32_t Max = 0;
        // A stored value of its own; nothing in this struct derives it from Min and Max or keeps
        // the three consistent.
        float Ave = 0;
        engine::Vector3 enemyPos;  // the gate's last point
    };
    int32_t No = 0;
    std::string Name;
    int32_t RestTimes = 0;
    int32_t Date = 0;
    int32_t CD = 0;
    int32_t OpenTime = 0;
    std::vector<CampaignGateXMLInfo> gateList;
};
// One difficulty of the defend activity ("Defend").
struct DefendActivityInfo {
    // Filled as {no, npc, time, nextGW} in LoadDefendConfig. The last two are both int32_t, so
    // swapping them would compile and exchange their meaning without a warning.
    struct DefendPointInfo {
        int32_t no = 0;
        std::string npc;
        int32_t time = 0;
        int32_t nextGW = 0;
    };
    struct DefendNpcInfo {
        int32_t no = 0;  // the level
        std::string name;
        std::string bag;
        std::vector<DefendPointInfo> defendPointInfoList;
    };
    int32_t no = 0;  // the difficulty
    std::string name;
    int32_t level = 0;
    int32_t endTime = 0;
    std::string sceneName;
    engine::Vector3 spawnPoint;
    float spawnRotationY = 0;
    std::vector<DefendNpcInfo> defendNpcInfoList;
};
// ---- PVE mode tables: escort carts ---------------------------------------------------------
// One kind of escort cart ("YaBiaoPrize"); path is its route as the table numbers it.
struct EscortInfo {
    int32_t type = 0;
    std::string explain;
    std::vector<int32_t> path;
    float speed = 0;
    int32_t baseMoney = 0;
    int32_t addMoney = 0;
};

}  // namespace game
