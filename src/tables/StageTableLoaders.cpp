// Loaders of the stage, story, PVE mode, prize, cross-server and map tables.
#include <climits>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// "buff,value;buff,value" into the map; a repeated buff keeps its first value and is reported
// naming the table and the row.
void ReadBuffEffects(std::string_view text, std::string_view table, int32_t rowNo,
                     std::unordered_map<int32_t, int32_t>& out) {
    // For example, "3,10;5,20;3,99" leaves 3 -> 10 and 5 -> 20 in the map and logs one error for
    // the second 3. The views in group and parts point into text, which must stay alive for the
    // whole loop.
    for (std::string_view group : SplitText(text, ';')) {
        std::vector<std::string_view> parts = SplitText(group, ',');
        // A group with one part has no value to store, so it aborts the row by exception instead
        // of getting a default. Parts after the second are ignored: "3,10,7" reads as 3 -> 10.
        if (parts.size() < 2) throw TableFormatError("BuffEffects needs buff,value: " + std::string(group));
        const int32_t buff = ParseTableInt(parts[0]);
        const int32_t value = ParseTableInt(parts[1]);
        // emplace doesn't overwrite an existing key, which is what makes the first value win. A
        // repeat is only logged, and reading goes on with the next group.
        if (!out.emplace(buff, value).second)
            engine::Debug::LogError(std::string(table) + " @BuffEffects has repeat buffNo, buffNo:" +
                                    std::to_string(buff) + " no: " + std::to_string(rowNo));
    }
}

// Turns one Point element into a monster record for ReadPass. Several column names differ from
// their members, so keep the strings as they are when renaming a member.
PassMonsterInfo ReadPassMonster(const TbXmlNode& p) {
    PassMonsterInfo m;
    m.No = p.GetIntValue("No");
    m.NPC = ReadText(p, "NPC");
    m.addWaveRound = p.GetIntValue("AddWaveRound");
    m.number = p.GetIntValue("Number");
    m.GW = ReadText(p, "GW");
    // This column is written in lower case, unlike most of its neighbours; the points in
    // LoadDuigongConfig use "Time" instead.
    m.time = p.GetIntValue("time");
    m.openObs = ParseTextList(ReadText(p, "OpenObs"));
    m.closeObs = ParseTextList(ReadText(p, "CloseObs"));
    m.dieOpenObs = ParseTextList(ReadText(p, "DieOpenObs"));
    m.dieCloseObs = ParseTextList(ReadText(p, "DieCloseObs"));
    m.nextGW = p.GetIntValue("NextGW");
    // storyPoint comes from the GuidePoint column, not from one of its own name.
    m.storyPoint = p.GetIntValue("GuidePoint");
    m.cutScene = ReadText(p, "CutScene");
    // Only the exact value 1 switches the warning on; 0, 2 or a negative number all give false.
    m.showWarning = p.GetIntValue("Warning") == 1;
    // Read as an integer and then widened, so the float member holds whole numbers only.
    m.checkPointRadius = static_cast<float>(p.GetIntValue("CheckPointRadius"));
    m.checkPoint = ParseVector(ReadText(p, "CheckPoint"));
    return m;
}

// Reads one Battle element together with its monster points. It throws on a short Star text, and
// as LoadPassChallenge stores a row only once all its passes are read, one such battle keeps the
// whole challenge row out of the store.
PassInfo ReadPass(const TbXmlNode& b) {
    PassInfo s;
    s.No = b.GetIntValue("No");
    s.Name = ReadText(b, "Name");
    s.index = ReadText(b, "Index");
    s.sceneName = ReadText(b, "SceneName");
    s.bossName = ReadText(b, "BossName");
    s.battleType = b.GetIntValue("BattleType");
    s.icon = ReadText(b, "Icon");
    s.Atlas = ReadText(b, "Atlas");
    // The text needs a named variable because star holds string_views, which own nothing.
    // Splitting a temporary would leave them dangling by the time the loop below parses them.
    const std::string starText = ReadText(b, "Star");
    std::vector<std::string_view> star = SplitText(starText, ',');
    // The loop below indexes star[0] to star[2] without a check of its own, so this test must come
    // first.
    if (star.size() < 3) throw TableFormatError("Star needs three parts");
    // Takes the first three parts and ignores the rest: "1,4,9,2" gives 1, 4, 9.
    for (size_t i = 0; i < 3; ++i) s.starConditionList.push_back(ParseTableInt(star[i]));
    s.x = b.GetFloatValue("X");
    s.y = b.GetFloatValue("Y");
    // The names cross over here: guildPower is read from GuidePower, and guideId further down from
    // GuildId. Matching a column to its member by spelling alone would break both.
    s.guildPower = b.GetIntValue("GuidePower");
    s.battleCondition = ReadText(b, "BattleCondition");
    s.otherCondition = ReadText(b, "OtherCondition");
    s.landForm = ReadText(b, "Landform");
    s.guideId = b.GetIntValue("GuildId");
    s.bag = ReadText(b, "Bag");
    s.bagPreview = ReadText(b, "BagPreview");
    s.typeName = ReadText(b, "TypeName");
    s.endTime = b.GetIntValue("EndTime");
    s.endTimeType = b.GetIntValue("EndTimeType");
    s.kill = b.GetIntValue("kill");
    s.killGW = ReadText(b, "killGW");
    s.killNpc = b.GetIntValue("killNpc");
    s.deathSound = ReadText(b, "DeathSound");
    s.GT = ReadText(b, "GT");
    s.NPC = ReadText(b, "NPC");
    s.spawnPoint = ParseVector(ReadText(b, "SpawnPoint"));
    // The column is spelled SpawRotation, without the n, and holds a single angle, unlike the
    // numbered SpawRotation columns of the KuaFuMap table, which hold positions.
    s.spawnRotationY = b.GetFloatValue("SpawRotation");
    s.openObs = ParseTextList(ReadText(b, "OpenObs"));
    s.closeObs = ParseTextList(ReadText(b, "CloseObs"));
    s.startGuide = b.GetIntValue("StartGuide");
    s.endGuide = b.GetIntValue("EndGuide");
    s.failGuide = b.GetIntValue("FailGuide");
    s.ChallengeTimes = b.GetIntValue("ChallengeTimes");
    s.UnlockLv = b.GetIntValue("UnlockLv");
    s.cutScene = ReadText(b, "CutScene");
    // The path goes through the Points element to its Point children. Records are appended in the
    // order ChildRows lists them, so the index in passMonsterInfo follows that order and not No.
    for (const TbXmlNode* p : ChildRows(b, "Points/Point", false))
        s.passMonsterInfo.push_back(ReadPassMonster(*p));
    return s;
}

}  // namespace

// Builds each challenge from the inside out of three nested loops: chapters here, battles through
// ReadPass, and monster points within that. The finished tree is moved into the store in one step.
bool LoadDataFormXML::LoadPassChallenge() {
    return ReadTable("Challenge", "Build/Property", [](const TbXmlNode& r) {
        ChallengeInfo row;
        row.No = r.GetByteValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* c : ChildRows(r, "Chapter", true)) {
            // The reference stays valid because nothing else is added to newChapterInfoList until
            // the next turn of the loop; the battles go into the chapter's own list. Keeping it
            // beyond this turn would be unsafe, as the vector may reallocate.
            NewChapterInfo& chapter = row.newChapterInfoList.emplace_back();
            chapter.No = c->GetIntValue("No");
            chapter.Name = ReadText(*c, "Name");
            chapter.Index = ReadText(*c, "Index");
            chapter.battleCondition = ReadText(*c, "BattleCondition");
            chapter.otherCondition = ReadText(*c, "OtherCondition");
            // All three entries are always created, even if a chest text is empty, so positions
            // don't shift: Chest3 is at index 2 whatever the others hold.
            chapter.boxList = {ReadText(*c, "Chest1"), ReadText(*c, "Chest2"), ReadText(*c, "Chest3")};
            chapter.guideId = ReadText(*c, "GuideId");
            chapter.date = ReadText(*c, "Date");
            chapter.openTime = ReadText(*c, "openTime");
            chapter.num = c->GetIntValue("Num");
            chapter.cd = c->GetIntValue("CD");
            chapter.unlockLv = c->GetIntValue("UnlockLv");
            chapter.city = ReadText(*c, "City");
            for (const TbXmlNode* b : ChildRows(*c, "Battle", true))
                chapter.passInfoList.push_back(ReadPass(*b));
        }
        // Must stay the last use of row, since the move may leave its strings and lists empty.
        XmlFile::Instance().AddChallengeInfo(std::move(row));
    });
}

// Reads stories as three levels: story, points, conversations. Two columns get a default of 1 when
// their text is empty, and these are read as text first so that an empty entry can be told from a
// written 0.
bool LoadDataFormXML::LoadStoryConfig() {
    return ReadTable("Story", "Story/StoryInfo", [](const TbXmlNode& r) {
        StoryInfo row;
        // The story's id comes from the GuideId column; a StoryInfo row has no No column as the
        // other tables do.
        row.id = r.GetIntValue("GuideId");
        row.name = ReadText(r, "Name");
        row.bg = ReadText(r, "Bg");
        row.bgEffect = r.GetIntValue("BgEffect");
        row.passInfo = ReadText(r, "PassInfo");
        for (const TbXmlNode* p : ChildRows(r, "Points", false)) {
            StoryPointInfo& point = row.storyPointList.emplace_back();
            point.No = p->GetIntValue("No");
            point.Bg = p->GetIntValue("Bg");
            point.ShowIn = p->GetIntValue("ShowIn");
            point.ShowOut = p->GetIntValue("ShowOut");
            const std::string type = ReadText(*p, "Type");
            // An empty Type becomes 1, while a written "0" stays 0. Plain GetIntValue would not
            // show which of the two the table had.
            point.Type = type.empty() ? 1 : ParseTableInt(type);
            for (const TbXmlNode* c : ChildRows(*p, "Conversation", true)) {
                StoryConversationInfo& conv = point.storyConvList.emplace_back();
                conv.id = c->GetIntValue("id");
                conv.triggerType = c->GetIntValue("nTrigerType");
                conv.speaker = c->GetIntValue("nSpeaker");
                conv.HeadTexRotate = c->GetIntValue("HeadTexRotate") == 1;
                conv.speakerArt = ReadText(*c, "strSpeakerArt");
                conv.speakerName = ReadText(*c, "strSpeakerName");
                conv.content = ReadText(*c, "strConversation");
                const std::string time = ReadText(*c, "Time");
                // An empty Time gives a duration of 1, whereas "0" is kept as 0 and "2.5" as 2.5.
                conv.duration = time.empty() ? 1.0f : ParseTableFloat(time);
                conv.sound = ReadText(*c, "Sound");
            }
        }
        XmlFile::Instance().AddStoryInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadDefenceConfig() {
    return ReadTable("Defence", "Challenge/Defence", [](const TbXmlNode& r) {
        DefencePositionInfo row;
        // The key column is in capitals here, NO, while the Point children below use No.
        row.no = r.GetIntValue("NO");
        row.name = ReadText(r, "Name");
        row.buffRefreshPointList = ParseVectorList(ReadText(r, "Buff"));
        // The temporary string from ReadText lives until the end of this full statement, which is
        // long enough for the string_view parameter. row.no has to be read before, because it goes
        // into the message about a repeated buff.
        ReadBuffEffects(ReadText(r, "BuffEffects"), "Defence.xml", row.no, row.buffEffectDic);
        row.buffRefreshTime = r.GetIntValue("BuffTime");
        row.checkPointRadius = r.GetIntValue("CheckPointRadius");
        row.checkPointArr = ParseVectorList(ReadText(r, "CheckPoint"));
        // The separator is given as ';', so a comma inside one content text does not split it.
        row.contentArr = ParseTextList(ReadText(r, "Content"), ';');
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            DefencePositionInfo::DefenceInfo& info = row.defenceInfoList.emplace_back();
            info.type = p->GetByteValue("Type");
            info.name = ReadText(*p, "Name");
            // The braces fill DefencePointInfo by position: no, x, y, z.
            for (const TbXmlNode* q : ChildRows(*p, "Point", true))
                info.defencePointInfoList.push_back({q->GetIntValue("No"), q->GetFloatValue("X"),
                                                     q->GetFloatValue("Y"), q->GetFloatValue("Z")});
        }
        XmlFile::Instance().AddDefencePositionInfo(std::move(row));
    });
}

// Reads one difficulty per Property, with its levels as Npc children and the points of each level
// below them. The No column appears at all three levels, with a different meaning for each.
bool LoadDataFormXML::LoadDefendConfig() {
    return ReadTable("Defend", "Defend/Property", [](const TbXmlNode& r) {
        DefendActivityInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.level = r.GetIntValue("Lv");
        row.endTime = r.GetIntValue("EndTime");
        row.sceneName = ReadText(r, "SceneName");
        row.spawnPoint = ParseVector(ReadText(r, "SpawnPoint"));
        row.spawnRotationY = r.GetFloatValue("SpawRotation");
        for (const TbXmlNode* n : ChildRows(r, "Npc", true)) {
            DefendActivityInfo::DefendNpcInfo& npc = row.defendNpcInfoList.emplace_back();
            npc.no = n->GetIntValue("No");
            npc.name = ReadText(*n, "Name");
            npc.bag = ReadText(*n, "Bag");
            // Filled by position as no, npc, time, nextGW; the time column is in lower case here.
            for (const TbXmlNode* p : ChildRows(*n, "Point", true))
                npc.defendPointInfoList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC"),
                                                   p->GetIntValue("time"), p->GetIntValue("NextGW")});
        }
        XmlFile::Instance().AddDefendActivityInfo(std::move(row));
    });
}

// The element path starts at Exp although the table is called Duigong, so the path can't be
// derived from the table name.
bool LoadDataFormXML::LoadDuigongConfig() {
    return ReadTable("Duigong", "Exp/Property", [](const TbXmlNode& r) {
        OppositeFightInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.minLv = r.GetIntValue("MinLv");
        row.maxLv = r.GetIntValue("MaxLv");
        row.time = r.GetIntValue("time");
        row.EasyBag = ReadText(r, "EasyBag");
        row.NormalBag = ReadText(r, "NormalBag");
        row.HardBag = ReadText(r, "HardBag");
        row.buffRefreshPointList = ParseVectorList(ReadText(r, "Buff"));
        ReadBuffEffects(ReadText(r, "BuffEffects"), "Duigong.xml", row.no, row.buffEffectDic);
        row.buffRefreshTime = r.GetIntValue("BuffTime");
        row.springPos = ParseVector(ReadText(r, "Spring"));
        row.oSpringPos = ParseVector(ReadText(r, "OSpring"));
        row.springRadius = r.GetFloatValue("SpringRadius");
        row.pathFindingList = ParseVectorList(ReadText(r, "Pathfinding"));
        row.oPathFindingList = ParseVectorList(ReadText(r, "OPathfinding"));
        // Type is read as a byte to match the uint8_t member; a plain int there would be a
        // narrowing conversion, which a braced list does not allow. The points use "Time", the row
        // itself "time".
        for (const TbXmlNode* p : ChildRows(r, "Point", true))
            row.pointInfoList.push_back(
                {p->GetIntValue("No"), ReadText(*p, "NPC"), p->GetByteValue("Type"), p->GetIntValue("Time")});
        XmlFile::Instance().AddOppositeFightInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadPvpRankPrizeConfig() {
    return ReadTable("SportsFieldPrize", "Arena/Property", [](const TbXmlNode& r) {
        PvpRankPrizeInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.minPlace = r.GetIntValue("MinPlace");
        row.maxPlace = r.GetIntValue("MaxPlace");
        // With MinPlace 101 and MaxPlace 0 the row becomes 101 to 2147483647. Without this step
        // the upper limit would lie below the lower one and no place could fall between them.
        if (row.maxPlace == 0) row.maxPlace = INT32_MAX;  // open upwards
        row.prize = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddPvpRankPrizeInfo(std::move(row));
    });
}

// Keeps MaxPlace as the table gives it, with no replacement of 0 as in LoadPvpRankPrizeConfig.
bool LoadDataFormXML::LoadArenaPrize() {
    return ReadTable("ArenaPrize", "ArenaPrize/Property", [](const TbXmlNode& r) {
        ArenaPrizeInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.MinPlace = r.GetIntValue("MinPlace");
        row.MaxPlace = r.GetIntValue("MaxPlace");
        row.PlaceDropNo = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddAreanPrizeInfo(std::move(row));
    });
}

// The two prop awards are number and count pairs: Award1 goes with Count1, Award2 with Count2.
// Money and gold are read from lower-case columns.
bool LoadDataFormXML::LoadKuafuLevelConfig() {
    return ReadTable("KuafuLevel", "KuafuLevel/Property", [](const TbXmlNode& r) {
        KuafuLevelInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.point = r.GetIntValue("Point");
        row.moneyAward = r.GetIntValue("money");
        row.goldAward = r.GetIntValue("gold");
        row.propAwardNo1 = r.GetIntValue("Award1");
        row.propAwardCount1 = r.GetIntValue("Count1");
        row.propAwardNo2 = r.GetIntValue("Award2");
        row.propAwardCount2 = r.GetIntValue("Count2");
        row.icon = ReadText(r, "Icon");
        XmlFile::Instance().AddKuafuLevelInfo(std::move(row));
    });
}

// Shares the element path ArenaPrize/Property with LoadArenaPrize; the table name passed to
// ReadTable is what tells the two apart.
bool LoadDataFormXML::LoadKuafuPrizeConfig() {
    return ReadTable("KuafuPrize", "ArenaPrize/Property", [](const TbXmlNode& r) {
        KuafuPrizeInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.minPlace = r.GetIntValue("MinPlace");
        row.maxPlace = r.GetIntValue("MaxPlace");
        row.placeDropNo = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddKuafuPrizeInfo(std::move(row));
    });
}

// Stores one map per Map element, with its sides as Property children. The scene is read from a
// column spelled Scence.
bool LoadDataFormXML::LoadKuafuMapConfig() {
    return ReadTable("KuaFuMap", "KuafuMap/Map", [](const TbXmlNode& r) {
        KuafuMapInfo row;
        row.fightType = r.GetByteValue("FightType");
        row.scene = ReadText(r, "Scence");
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            KuafuMapInfoProperty& side = row.propertyList.emplace_back();
            side.no = p->GetByteValue("No");
            side.name = ReadText(*p, "Name");
            side.angle1 = p->GetFloatValue("Angle1");
            // Despite their name, the SpawRotation columns hold "x,y,z" positions, so "10,0,25"
            // becomes the point (10, 0, 25). The facing comes from the Angle column of the same
            // number.
            side.spawPosition1 = KuafuMapInfoProperty::GetPosition(ReadText(*p, "SpawRotation1"));
            side.angle2 = p->GetFloatValue("Angle2");
            side.spawPosition2 = KuafuMapInfoProperty::GetPosition(ReadText(*p, "SpawRotation2"));
            side.angle3 = p->GetFloatValue("Angle3");
            side.spawPosition3 = KuafuMapInfoProperty::GetPosition(ReadText(*p, "SpawRotation3"));
            side.angle4 = p->GetFloatValue("Angle4");
            side.spawPosition4 = KuafuMapInfoProperty::GetPosition(ReadText(*p, "SpawRotation4"));
            side.angle5 = p->GetFloatValue("Angle5");
            side.spawPosition5 = KuafuMapInfoProperty::GetPosition(ReadText(*p, "SpawRotation5"));
        }
        XmlFile::Instance().AddKuafuMapInfo(std::move(row));
    });
}

// Reads each scene with its NPCs. The NPCs go into a TableMap keyed by their No instead of a
// vector, so No has to be unique within one scene.
bool LoadDataFormXML::LoadSceneNpcConfig() {
    return ReadTable("SceneCityNPC", "SceneCityNPC/Property", [](const TbXmlNode& r) {
        SceneInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.modelScene = ReadText(r, "Model");
        // The column names are spelled Disapper and must match the table.
        row.outPoint = GetXYZVector(r, "DisapperX", "DisapperY", "DisapperZ");
        for (const TbXmlNode* n : ChildRows(r, "NPC", true)) {
            SceneNpcInfo npc;
            npc.no = n->GetIntValue("No");
            npc.name = ReadText(*n, "Name");
            npc.nameHeight = n->GetFloatValue("Nameheight");
            npc.posX = n->GetFloatValue("PositionX");
            npc.posY = n->GetFloatValue("PositionY");
            npc.posZ = n->GetFloatValue("PositionZ");
            npc.face = n->GetFloatValue("NPCFace");
            npc.model = ReadText(*n, "Model");
            // The cast accepts any number: a 9 in the table is stored as 9 although no enumerator
            // has that value. This is well defined because the enum has a fixed underlying type,
            // but users of function must expect it.
            npc.function = static_cast<SceneNpcInfo::Function>(n->GetIntValue("Function"));
            npc.talk = ReadText(*n, "Talk");
            // Copied out first so that the key argument does not depend on npc, which the same
            // call moves from.
            const int32_t key = npc.no;
            row.npcList.Add(key, std::move(npc));
        }
        XmlFile::Instance().AddSceneInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadMapCityConfig() {
    return ReadTable("MapCity", "MapCity/Property", [](const TbXmlNode& r) {
        MapCityInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Sname = ReadText(r, "Sname");
        row.Race = r.GetIntValue("Race");
        row.FundPerDay = r.GetIntValue("Fund");
        row.FoodPerDay = r.GetIntValue("Food");
        row.OrderMax = r.GetIntValue("OrderMax");
        row.DurabilityMax = r.GetIntValue("DurabilityMax");
        row.PosX = r.GetFloatValue("PositionX");
        // The member is spelled PoxZ, its column PositionZ.
        row.PoxZ = r.GetFloatValue("PositionZ");
        XmlFile::Instance().AddMapCityInfo(std::move(row));
    });
}

// Some members take columns of quite different names: costEg is read from UsedEnger, model from
// Art and explain from Describe.
bool LoadDataFormXML::LoadMapCityNpcInfoConfig() {
    return ReadTable("MapCityNPC", "MapCityNPC/Property", [](const TbXmlNode& r) {
        MapCityNpcInfo row;
        row.no = r.GetIntValue("No");
        row.race = r.GetIntValue("Race");
        row.type = r.GetIntValue("Type");
        row.battleType = r.GetIntValue("BattleType");
        row.timeDown = r.GetIntValue("TimeDown");
        row.costEg = r.GetIntValue("UsedEnger");
        row.name = ReadText(r, "Name");
        row.gw = ReadText(r, "GW");
        row.model = ReadText(r, "Art");
        row.explain = ReadText(r, "Describe");
        XmlFile::Instance().AddMapCityNpcInfo(std::move(row));
    });
}

// Touches neither a table nor XmlFile, so its place in the load order makes no difference.
bool LoadDataFormXML::LoadFightSceneMapConfig() {
    // The fight scene maps are not delivered as a table; the map stays empty.
    return true;
}

bool LoadDataFormXML::LoadWorldMapRoadInfoConfig() {
    return ReadTable("Road", "Road/Property", [](const TbXmlNode& r) {
        // Filled by position as no, type. Both are int32_t, so changing the member order of
        // WorldMapRoadInfo would swap them without a compile error.
        XmlFile::Instance().AddWorldMapRoadInfo({r.GetIntValue("No"), r.GetIntValue("RoadType")});
    });
}

}  // namespace game
