#pragma once
// StageLoaders: the loaders of the stage and mode tables, which fill the store's stage part
// (StageTables.h): stages, stories, defence positions, arena and cross-server tables, city
// scenes and patrols, the world map and the PVE modes.
// A part of LoadDataFormXML, which inherits it: call these on LoadDataFormXML::Instance(), and
// list them in its load order as &LoadDataFormXML::Load.... The rules every loader keeps (its
// result, what it raises) are at the top of LoadDataFormXML.h. Defined in StageLoaders.cpp.

namespace game {

class StageLoaders {
public:
    // ---- stages, stories, arena, cross-server and map tables --------------------------------
    bool LoadPassChallenge();           // "Challenge": Build/Property, Chapter, Battle, Points/Point
    bool LoadStoryConfig();             // "Story": Story/StoryInfo, Points with Conversation
    bool LoadDefenceConfig();           // "Defence": Challenge/Defence, Property with Point
    bool LoadDefendConfig();            // "Defend": Npc with Point
    bool LoadDuigongConfig();           // "Duigong": rows at Exp/Property, with Point
    bool LoadPvpRankPrizeConfig();      // "SportsFieldPrize": Arena/Property, MaxPlace 0 = open
    bool LoadArenaPrize();              // "ArenaPrize"
    bool LoadKuafuLevelConfig();        // "KuafuLevel"
    bool LoadKuafuPrizeConfig();        // "KuafuPrize": rows at ArenaPrize/Property
    bool LoadKuafuMapConfig();          // "KuaFuMap": KuafuMap/Map with Property sides
    bool LoadSceneNpcConfig();          // "SceneCityNPC": NPC children keyed by No (error)
    bool LoadMapCityConfig();           // "MapCity"
    bool LoadMapCityNpcInfoConfig();    // "MapCityNPC"
    bool LoadFightSceneMapConfig();     // reads nothing; always true
    bool LoadWorldMapRoadInfoConfig();  // "Road"

    // ---- PVE modes --------------------------------------------------------------------------
    bool LoadPlayConfig();            // "Play": Battle gates with Points/Point
    bool LoadExpActivityInfo();       // "Exp": filed by Lv / 10000
    bool LoadMoneyActivityInfo();     // "Money": keyed by Lv
    bool LoadCampaignConfig();        // "Campaign": Battle gates, last point as enemyPos
    bool LoadInstanceStarConfig();    // "InstanceStar"
    bool LoadChallengeResetConfig();  // "ChallengeReset": rows at GoldBuy/Property
    bool LoadWorldBossConfig();       // "WorldBoss": keyed by MapCityNpcNo
    bool LoadWorldBossPrizeConfig();  // "WorldBossPrize"
    bool LoadEscortConfig();          // "YaBiaoPrize"
    bool LoadMineConfig();            // "Mine"

    // ---- mutual-attack buildings, city patrols and arena purchases --------------------------
    bool LoadAttackMutualConfig();  // "AttackMutualScene": rows at Notify/Property
    bool LoadScenePatrolConfig();   // "ScenePatrol": Scene, Property routes, NPC 0 the player's
    bool LoadPvpTimesBuyConfig();   // "SportsFieldBuy": SportsFieldBuy/Property

protected:
    StageLoaders() = default;
};

}  // namespace game
