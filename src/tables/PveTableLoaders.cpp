// Loaders of the PVE mode tables: timed plays, experience and money activities, the campaign,
// star conditions, challenge resets, the world boss and its prizes, escort carts and mines;
// and the load order of the battle, hero, appearance and PVE mode tables.
#include "core/CommonUtils.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

// Fills the XmlFile store with the battle and PVE mode tables and lists which loader belongs to
// which table. BattleTables pairs a table name with its loader and the text for a failed load, in
// the order in which the tables are listed. Each loader hands ReadTable a table name, an element
// path and a lambda. The lambda builds one record from one row node, collects nested rows into the
// record's lists and moves the finished record into the XmlFile singleton. The loaders keep no
// state of their own, and the bool they return is ReadTable's result unchanged.
std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::BattleTables() {
    using L = LoadDataFormXML;
    // The array is static because the returned span only points at it; a plain local array would
    // be gone once the function returns. The span keeps the order written here, so moving an entry
    // moves that table in the sequence the caller sees.
    static const TableLoader kTables[] = {
        {"AddAttribute", &L::LoadAddProperty, "加载AddAttribute.xml 出错"},
        {"Play", &L::LoadPlayConfig, "加载Play.xml 出错"},
        {"Exp", &L::LoadExpActivityInfo, "加载Exp.xml 出错"},
        {"Money", &L::LoadMoneyActivityInfo, "加载Money.xml 出错"},
        {"Campaign", &L::LoadCampaignConfig, "加载Campaign.xml 出错"},
        {"SkillCrossUseSkill", &L::LoadSkillCrossWhenUseSkill, "加载SkillCrossUseSkill.xml 出错"},
        {"InstanceStar", &L::LoadInstanceStarConfig, "加载InstanceStar.xml 出错"},
        {"ChallengeReset", &L::LoadChallengeResetConfig, "加载ChallengeReset.xml 出错"},
        {"CameraVibrate", &L::LoadCameraVibrateConfig, "加载CameraVibrate.xml 出错"},
        {"AttackMutualScene", &L::LoadAttackMutualConfig, "加载AttackMutualScene.xml 出错"},
        {"ChipCompose", &L::LoadChipCompose, "加载ChipCompose.xml 出错"},
        {"RelationShip", &L::LoadRelationShipConfig, "加载RelationShip.xml 出错"},
        {"HeroClose", &L::LoadHeroCloseConfig, "加载HeroClose.xml 出错"},
        {"HeroUpCost", &L::LoadHeroUpCostInfo, "加载HeroUpCost.xml 出错"},
        {"HeroCloseCost", &L::LoadHeroCloseCostInfo, "加载HeroCloseCost.xml 出错"},
        {"HeroStar", &L::LoadHeroStarInfo, "加载HeroStar.xml 出错"},
        {"YaBiaoPrize", &L::LoadEscortConfig, "加载YaBiaoPrize.xml 出错"},
        {"WorldBoss", &L::LoadWorldBossConfig, "加载WorldBoss.xml 出错"},
        {"WorldBossPrize", &L::LoadWorldBossPrizeConfig, "加载WorldBossPrize.xml 出错"},
        {"BaseHeroModel", &L::LoadBaseHeroModelConfig, "加载BaseHeroModel.xml 出错"},
        {"Avatar", &L::LoadAvatarConfig, "加载Avatar.xml 出错"},
        {"AvatarPosition", &L::LoadAvatarPositionConfig, "加载AvatarPosition.xml 出错"},
        {"WarriorSound", &L::LoadWarriorSoundConfig, "加载WarriorSound.xml 出错"},
        {"AnimMove", &L::LoadAnimMoveConfig, "加载AnimMove.xml 出错"},
        {"Mine", &L::LoadMineConfig, "加载Mine.xml 出错"},
        {"AwakenMaterialDetail", &L::LoadAwakenMaterialDetailInfo, "加载AwakenMaterialDetail.xml 出错"},
    };
    return kTables;
}

// Reads three nested levels: a mode row, its Battle gates, and the numbered NPC points of each
// gate. The finished row goes to XmlFile only after the innermost loop, so the store receives
// complete modes.
bool LoadDataFormXML::LoadPlayConfig() {
    return ReadTable("Play", "Play/Property", [](const TbXmlNode& r) {
        PlayXMLInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.RestTimes = r.GetIntValue("ResetTimes");
        row.ChallengeTimes = r.GetIntValue("ChallengeTimes");
        row.Date = r.GetIntValue("Date");
        row.CD = r.GetIntValue("CD");
        row.OpenTime = r.GetIntValue("openTime");
        for (const TbXmlNode* b : ChildRows(r, "Battle", false)) {
            // The gate is created inside the list and filled through the reference. That reference
            // holds only until gateList grows again, which is why it stays local to one pass of
            // the loop.
            PlayXMLInfo::PlayGateXMLInfo& gate = row.gateList.emplace_back();
            gate.Gate = b->GetIntValue("No");
            gate.Name = ReadText(*b, "Name");
            gate.SceneName = ReadText(*b, "SceneName");
            gate.GuidePower = b->GetIntValue("GuidePower");
            gate.BattleCondition = b->GetIntValue("BattleCondition");
            gate.Bag = ReadText(*b, "Bag");
            gate.Case = ReadText(*b, "Case");
            gate.SpawnPoint = ParseVector(ReadText(*b, "SpawnPoint"));
            // The points sit under a Points element here, while the Exp table keeps its Point
            // elements directly under the row. The braces fill number and NPC text by position, so
            // the order of the fields in the list's element type matters.
            for (const TbXmlNode* p : ChildRows(*b, "Points/Point", false))
                gate.npcList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC")});
        }
        XmlFile::Instance().AddPlayXMLInfo(std::move(row));
    });
}

// Most fields are copied straight from attributes; the activity type and the required level are
// both computed from the single Lv number. Level keeps the combined number as read, so code that
// needs the plain level has to use RequireLevel.
bool LoadDataFormXML::LoadExpActivityInfo() {
    return ReadTable("Exp", "Exp/Property", [](const TbXmlNode& r) {
        ExpActivityXMLInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Level = r.GetIntValue("Lv");
        row.Time = r.GetIntValue("time");
        row.Quantity = r.GetIntValue("Quantity");
        row.SceneName = ReadText(r, "SceneName");
        row.CameraRotation = r.GetIntValue("CameraRotation");
        row.GuidePower = r.GetIntValue("GuidePower");
        row.NPCBag = r.GetIntValue("NpcBag");
        row.BossBag = r.GetIntValue("BossBag");
        // "Lv" 20035: activity type 2, required level 35.
        constexpr int32_t kTypeRate = 10000;
        // Integer division drops the remainder, so any Lv from 0 to 9999 gives type 0. For
        // example, 9999 gives type 0 and level 9999, while 10000 gives type 1 and level 0.
        row.ActivityType = row.Level / kTypeRate;
        // Subtracting the type's share leaves the part below 10000, so this line needs
        // ActivityType to be set first. An Lv of 30050 gives 30050 - 3 * 10000 = 50.
        row.RequireLevel = row.Level - row.ActivityType * kTypeRate;
        row.CanDropItemString = ReadText(r, "Show");
        row.SpawnPoint = ParseVector(ReadText(r, "SpawnPoint"));
        row.GW = ReadText(r, "GW");
        for (const TbXmlNode* p : ChildRows(r, "Point", false))
            row.npcList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC")});
        XmlFile::Instance().AddExpActivityInfo(std::move(row));
    });
}

// Builds one stage-like record for each row, with its monster waves in passMonsterInfo, and stores
// it under the Lv number. Unlike the Exp loader, it does not split Lv into a type and a level.
bool LoadDataFormXML::LoadMoneyActivityInfo() {
    return ReadTable("Money", "Money/Property", [](const TbXmlNode& r) {
        MoneyActivityXMLInfo row;
        row.Level = r.GetIntValue("Lv");
        // The Bag attribute is read twice: as a number into Bag here and as text into bag further
        // down. The two fields differ only in the case of their first letter, so take care which
        // one is used.
        row.Bag = r.GetIntValue("Bag");
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.sceneName = ReadText(r, "SceneName");
        row.bossName = ReadText(r, "BossName");
        row.battleType = r.GetIntValue("BattleType");
        row.icon = ReadText(r, "Icon");
        row.x = r.GetFloatValue("X");
        row.y = r.GetFloatValue("Y");
        row.guildPower = r.GetIntValue("GuidePower");
        row.battleCondition = ReadText(r, "BattleCondition");
        row.otherCondition = ReadText(r, "OtherCondition");
        row.landForm = ReadText(r, "Landform");
        row.guideId = r.GetIntValue("GuildId");
        row.bag = ReadText(r, "Bag");
        row.typeName = ReadText(r, "TypeName");
        row.endTime = r.GetIntValue("EndTime");
        row.endTimeType = r.GetIntValue("EndTimeType");
        row.kill = r.GetIntValue("kill");
        row.killGW = ReadText(r, "killGW");
        row.killNpc = r.GetIntValue("killNpc");
        row.deathSound = ReadText(r, "DeathSound");
        row.GT = ReadText(r, "GT");
        row.NPC = ReadText(r, "NPC");
        row.spawnPoint = ParseVector(ReadText(r, "SpawnPoint"));
        // The spawn rotation is a single float in this table. The Campaign and WorldBoss tables
        // read an attribute of the same name as a vector, so the parsing cannot be shared between
        // them.
        row.spawnRotationY = r.GetFloatValue("SpawRotation");
        row.openObs = ParseTextList(ReadText(r, "OpenObs"));
        row.startGuide = r.GetIntValue("StartGuide");
        row.endGuide = r.GetIntValue("EndGuide");
        row.failGuide = r.GetIntValue("FailGuide");
        row.ChallengeTimes = r.GetIntValue("ChallengeTimes");
        // Waves are kept in document order, and a row without points simply leaves the list empty.
        // No and NextGW are stored as plain numbers; nothing here checks that a wave refers to an
        // existing one.
        for (const TbXmlNode* p : ChildRows(r, "Points/Point", false)) {
            PassMonsterInfo& monster = row.passMonsterInfo.emplace_back();
            monster.No = p->GetIntValue("No");
            monster.NPC = ReadText(*p, "NPC");
            monster.addWaveRound = p->GetIntValue("AddWaveRound");
            monster.number = p->GetIntValue("Number");
            monster.GW = ReadText(*p, "GW");
            monster.time = p->GetIntValue("time");
            monster.openObs = ParseTextList(ReadText(*p, "OpenObs"));
            monster.dieOpenObs = ParseTextList(ReadText(*p, "DieOpenObs"));  // opened once the wave falls
            monster.nextGW = p->GetIntValue("NextGW");
            monster.storyPoint = p->GetIntValue("GuidePoint");
        }
        // The key is copied out before the call, because C++ does not fix the order in which the
        // arguments are evaluated and the other argument gives the row away.
        const int32_t lv = row.Level;
        XmlFile::Instance().AddMoneyActivityInfo(lv, std::move(row));
    });
}

// Reads a campaign row and its Battle gates. A gate holds one enemy position instead of the NPC
// list that the Play gates have, so its Points are used only for their coordinates.
bool LoadDataFormXML::LoadCampaignConfig() {
    return ReadTable("Campaign", "Campaign/Property", [](const TbXmlNode& r) {
        CampaignXMLInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.RestTimes = r.GetIntValue("ResetTimes");
        row.Date = r.GetIntValue("Date");
        row.CD = r.GetIntValue("CD");
        row.OpenTime = r.GetIntValue("openTime");
        for (const TbXmlNode* b : ChildRows(r, "Battle", false)) {
            CampaignXMLInfo::CampaignGateXMLInfo& gate = row.gateList.emplace_back();
            gate.Gate = b->GetIntValue("No");
            gate.Name = ReadText(*b, "Name");
            gate.SceneName = ReadText(*b, "SceneName");
            gate.CameraRotation = b->GetFloatValue("CameraRotation");
            gate.Icon = b->GetByteValue("Icon");
            gate.Bag = ReadText(*b, "Bag");
            gate.Case = ReadText(*b, "Case");
            gate.SpawnPoint = ParseVector(ReadText(*b, "SpawnPoint"));
            // The attribute is spelled SpawRotation in the table. The string has to match the XML
            // and not the field name.
            gate.SpawnRotate = ParseVector(ReadText(*b, "SpawRotation"));
            gate.Min = b->GetIntValue("Min");
            gate.Max = b->GetIntValue("Max");
            gate.Ave = b->GetFloatValue("Ave");
            // Every point overwrites the enemy position: the last one stays.
            for (const TbXmlNode* p : ChildRows(*b, "Points/Point", false))
                gate.enemyPos = GetXYZVector(*p, "X", "Y", "Z");
        }
        XmlFile::Instance().AddCampaignXMLInfo(std::move(row));
    });
}

// Copies one star condition for each row and files it under its No. Type, Param, Number and Value
// are stored as read; their meaning is left to the code that evaluates them.
bool LoadDataFormXML::LoadInstanceStarConfig() {
    return ReadTable("InstanceStar", "InstanceStar/Property", [](const TbXmlNode& r) {
        InstanceStarInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Type = r.GetIntValue("Type");
        row.Param = r.GetIntValue("Param");
        row.Number = r.GetIntValue("Number");
        row.Value = r.GetIntValue("Value");
        row.Content = ReadText(r, "Content");
        // No serves both as a field of the record and as its key, so it is read before the record
        // is moved.
        const int32_t starNo = row.No;
        XmlFile::Instance().AddInstanceStarInfo(starNo, std::move(row));
    });
}

// The table is called ChallengeReset but its root element is GoldBuy, so the name and the path
// have to stay different.
bool LoadDataFormXML::LoadChallengeResetConfig() {
    return ReadTable("ChallengeReset", "GoldBuy/Property", [](const TbXmlNode& r) {
        ChallengeResetInfo row;
        row.no = r.GetIntValue("No");
        // The inner rows are also called Property, one level below the outer ones. Each gives a
        // number and its Gold price, kept in document order.
        for (const TbXmlNode* p : ChildRows(r, "Property", false))
            row.buyfightNumInfoList.push_back({p->GetIntValue("No"), p->GetIntValue("Gold")});
        XmlFile::Instance().AddChallengeResetInfo(std::move(row));
    });
}

// Builds one boss record with its times, spawn data and recommended heroes. The record carries
// three numbers: Npc as the boss id, No as the boss number, and MapCityNpcNo, which serves as the
// key.
bool LoadDataFormXML::LoadWorldBossConfig() {
    return ReadTable("WorldBoss", "WorldBoss/Property", [](const TbXmlNode& r) {
        WorldBossInfo row;
        row.m_BossId = r.GetIntValue("Npc");
        row.m_BossNo = r.GetIntValue("No");
        row.m_BossName = ReadText(r, "Name");
        row.m_BossCityNo = r.GetIntValue("MapCityNpcNo");
        // Begin and end times stay as text here, in two separate pairs. The first pair has no
        // digit in its attribute names, while the second ends in 2.
        row.m_BeginTime1 = ReadText(r, "BeginTime");
        row.m_EndTime1 = ReadText(r, "EndTime");
        row.m_BeginTime2 = ReadText(r, "BeginTime2");
        row.m_EndTime2 = ReadText(r, "EndTime2");
        row.m_ActiveDayList = ParseIntList(ReadText(r, "ActivityTime"));
        row.m_BossInitHp = r.GetIntValue("Hp");
        row.m_BossHpRatio = r.GetFloatValue("Ratio");
        // The vectors of this table go through CommonUtils::FormatVec3, while the other loaders
        // here use ParseVector for their spawn points.
        row.m_PlayerSpawnPoint = CommonUtils::FormatVec3(ReadText(r, "SpawnPoint"));
        row.m_PlayerSpawnRotation = CommonUtils::FormatVec3(ReadText(r, "SpawRotation"));
        row.m_CloseObs = ParseTextList(ReadText(r, "CloseObs"));
        row.m_SceneName = ReadText(r, "SceneName");
        row.m_Weather = ReadText(r, "Weather");
        row.m_FightTime = r.GetIntValue("FightTime");
        row.m_BossPoint = CommonUtils::FormatVec3(ReadText(r, "NpcPoint"));
        row.m_BossRotation = CommonUtils::FormatVec3(ReadText(r, "NpcRotation"));
        row.m_BossExplain = ReadText(r, "Explain");
        // Each General element contributes one hero number. Their order is kept and repeated
        // heroes are not filtered out.
        for (const TbXmlNode* g : ChildRows(r, "General", false))
            row.m_RecommondGeneralIds.push_back(g->GetIntValue("RecommendHero"));
        // The store key is the city NPC number, not the boss id or the boss number, so lookups
        // have to use MapCityNpcNo.
        const int32_t id = row.m_BossCityNo;
        XmlFile::Instance().AddWorldBossInfo(id, std::move(row));
    });
}

// The prize number is kept as text, taken from PlaceDropNo. The record has no rank range, unlike
// the arena prizes.
bool LoadDataFormXML::LoadWorldBossPrizeConfig() {
    return ReadTable("WorldBossPrize", "WorldBossPrize/Property", [](const TbXmlNode& r) {
        WorldBossPrize row;
        row.m_PrizeName = ReadText(r, "Name");
        row.m_PrizeNo = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddWorldBossPrizeInfo(std::move(row));
    });
}

// Reads one cart type for each row, with its route, speed and two money amounts. The No attribute
// becomes the type.
bool LoadDataFormXML::LoadEscortConfig() {
    return ReadTable("YaBiaoPrize", "YaBiaoPrize/Property", [](const TbXmlNode& r) {
        EscortInfo row;
        row.type = r.GetIntValue("No");
        row.explain = ReadText(r, "Explain");
        // The route is a list of city numbers whose order is the order of travel along the path,
        // so it is appended one by one and neither sorted nor freed of repeats.
        for (int32_t city : ParseIntList(ReadText(r, "Route"))) row.path.push_back(city);
        row.speed = r.GetFloatValue("Speed");
        row.baseMoney = r.GetIntValue("BaseMoney");
        row.addMoney = r.GetIntValue("AddMoney");
        XmlFile::Instance().AddEscortInfo(std::move(row));
    });
}

// Copies one mine for each row. Periods and times are stored as the table gives them, without any
// conversion of units; MineTime goes into existTime.
bool LoadDataFormXML::LoadMineConfig() {
    return ReadTable("Mine", "Mine/Property", [](const TbXmlNode& r) {
        MineInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.model = ReadText(r, "Model");
        row.outType = ReadText(r, "OutType");
        row.outPeriod = r.GetIntValue("OutPeriod");
        row.outTimeAdd = r.GetIntValue("OutTimeAdd");
        row.maxMiners = r.GetIntValue("MaxMiners");
        row.existTime = r.GetIntValue("MineTime");
        row.guardNo = r.GetIntValue("GuardNo");
        row.guardTime = r.GetIntValue("GuardTime");
        XmlFile::Instance().AddMineInfo(std::move(row));
    });
}

}  // namespace game
