// Loaders of the stage and mode tables: stages and chapters, stories, defence positions, the
// arena, cross-server and city tables and the world map; the PVE modes (timed plays,
// experience and money activities, the campaign, star conditions, challenge resets, the world
// boss, escort carts and mines); the mutual-attack buildings, city patrols and arena
// purchases. Declared in StageLoaders.h.
#include "tables/StageLoaders.h"

#include <climits>
#include <map>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// "buff,value;buff,value" into the map, the buffs also in their listing order; a repeated buff
// keeps its first value and is reported naming the table and the row.
void ReadBuffEffects(std::string_view text, std::string_view table, int32_t rowNo,
                     std::unordered_map<int32_t, int32_t>& out, std::vector<int32_t>& order) {
    // Groups are handled from left to right, which decides which value a repeated buff keeps. With
    // "1,10;2,20;1,30" the map ends as 1 to 10 and 2 to 20, the order list as 1, 2, and the third
    // group is only reported.
    for (std::string_view group : SplitText(text, ';')) {
        std::vector<std::string_view> parts = SplitText(group, ',');
        // The size check has to come before parts[0] and parts[1] are read, since indexing a
        // vector past its end is undefined. Parts after the second are ignored, so "1,10,99"
        // counts as 1 to 10.
        if (parts.size() < 2) throw TableFormatError("BuffEffects needs buff,value: " + std::string(group));
        const int32_t buff = ParseTableInt(parts[0]);
        const int32_t value = ParseTableInt(parts[1]);
        // emplace does not overwrite an existing key, and its second member tells whether the pair
        // went in. Adding to the order list only then keeps map and list in step: the same buffs,
        // each once. The list is needed because an unordered_map has no listing order.
        if (out.emplace(buff, value).second) order.push_back(buff);
        else  // a note for the table's author, debug builds only
            Logger::LogError(std::string(table) + " @BuffEffects has repeat buffNo, buffNo:" +
                             std::to_string(buff) + " no: " + std::to_string(rowNo));
    }
}

// Turns one Point node into a wave record; ReadPass calls it for each point of a stage. The record
// is returned by value and holds no pointer to the node.
PassMonsterInfo ReadPassMonster(const TbXmlNode& p) {
    PassMonsterInfo m;
    m.No = p.GetIntValue("No");
    m.NPC = ReadText(p, "NPC");
    m.addWaveRound = p.GetIntValue("AddWaveRound");
    m.number = p.GetIntValue("Number");
    m.GW = ReadText(p, "GW");
    m.time = p.GetIntValue("time");
    m.openObs = ParseTextList(ReadText(p, "OpenObs"));
    m.closeObs = ParseTextList(ReadText(p, "CloseObs"));
    // Four object lists belong to a wave: the plain open and close lists, and a second pair read
    // from the Die attributes. They are parsed alike and kept apart, so the caller can tell which
    // moment each belongs to.
    m.dieOpenObs = ParseTextList(ReadText(p, "DieOpenObs"));
    m.dieCloseObs = ParseTextList(ReadText(p, "DieCloseObs"));
    m.nextGW = p.GetIntValue("NextGW");
    m.storyPoint = p.GetIntValue("GuidePoint");
    m.cutScene = ReadText(p, "CutScene");
    // Only the number 1 switches the warning on; 0, 2 or any other number leaves it off.
    m.showWarning = p.GetIntValue("Warning") == 1;
    // The radius is read as an integer and then widened to float, so it holds a whole number
    // although the field could carry a fraction.
    m.checkPointRadius = static_cast<float>(p.GetIntValue("CheckPointRadius"));
    m.checkPoint = ParseVector(ReadText(p, "CheckPoint"));
    return m;
}

// Builds one stage from a Battle node, with its star conditions and its waves. LoadPassChallenge
// calls it for each battle of a chapter. A malformed Star list throws TableFormatError, and the
// half-built stage is then discarded with the local variable.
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
    // SplitText returns views into the text it is given, so the text needs a named variable that
    // outlives them. Splitting the result of ReadText directly would leave the views pointing at a
    // destroyed temporary.
    const std::string starText = ReadText(b, "Star");
    std::vector<std::string_view> star = SplitText(starText, ',');
    // The loop below reads the first three parts without checking, so a shorter list has to be
    // stopped here. "4,5" throws.
    if (star.size() < 3) throw TableFormatError("Star needs three parts");
    // Exactly three conditions are stored, in table order. A list such as "4,5,6,7" yields 4, 5
    // and 6, and the fourth part is ignored.
    for (size_t i = 0; i < 3; ++i) s.starConditionList.push_back(ParseTableInt(star[i]));
    s.x = b.GetFloatValue("X");
    s.y = b.GetFloatValue("Y");
    s.guildPower = b.GetIntValue("GuidePower");
    s.battleCondition = ReadText(b, "BattleCondition");
    s.otherCondition = ReadText(b, "OtherCondition");
    s.landForm = ReadText(b, "Landform");
    // The attribute GuildId fills guideId, and GuidePower above fills guildPower. The strings
    // follow the table and the members follow the record, so neither can be derived from the
    // other.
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
    // One angle about the vertical axis, read as a float, unlike spawnPoint, which is parsed from
    // text into a vector.
    s.spawnRotationY = b.GetFloatValue("SpawRotation");
    s.openObs = ParseTextList(ReadText(b, "OpenObs"));
    s.closeObs = ParseTextList(ReadText(b, "CloseObs"));
    s.startGuide = b.GetIntValue("StartGuide");
    s.endGuide = b.GetIntValue("EndGuide");
    s.failGuide = b.GetIntValue("FailGuide");
    s.ChallengeTimes = b.GetIntValue("ChallengeTimes");
    s.UnlockLv = b.GetIntValue("UnlockLv");
    s.cutScene = ReadText(b, "CutScene");
    // Waves are appended in document order. A stage without points is accepted and ends up with an
    // empty list.
    for (const TbXmlNode* p : ChildRows(b, "Points/Point", false))
        s.passMonsterInfo.push_back(ReadPassMonster(*p));
    return s;
}

}  // namespace

// ---- stages, stories, arena, cross-server and map tables ------------------------------------

bool StageLoaders::LoadPassChallenge() {
    // Builds a tree of three levels, challenge, chapter and stage, before handing it over as one
    // record. The table is named Challenge while its root element is Build. ReadPass fills the
    // stages and may throw, in which case the challenge has not reached the store.
    return ReadTable("Challenge", "Build/Property", [](const TbXmlNode& r) {
        ChallengeInfo row;
        row.No = r.GetByteValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* c : ChildRows(r, "Chapter", true)) {
            // The reference points into newChapterInfoList and stays valid only until the next
            // chapter is appended, so it must not be kept beyond this pass of the loop.
            NewChapterInfo& chapter = row.newChapterInfoList.emplace_back();
            chapter.No = c->GetIntValue("No");
            chapter.Name = ReadText(*c, "Name");
            chapter.Index = ReadText(*c, "Index");
            chapter.battleCondition = ReadText(*c, "BattleCondition");
            chapter.otherCondition = ReadText(*c, "OtherCondition");
            // The list gets three entries in a fixed order, so index 0 belongs to Chest1 and index
            // 2 to Chest3. An empty text still takes its place, which keeps position and chest
            // number aligned.
            chapter.boxList = {ReadText(*c, "Chest1"), ReadText(*c, "Chest2"), ReadText(*c, "Chest3")};
            // In a chapter the guide id is text read from GuideId, while in a stage it is a number
            // read from GuildId.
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
        XmlFile::Instance().AddChallengeInfo(std::move(row));
    });
}

// Builds a story from its points and the conversations inside each point. The story's id comes
// from GuideId, not from a No attribute. Two optional attributes, Type and Time, get a default
// when their text is empty.
bool StageLoaders::LoadStoryConfig() {
    return ReadTable("Story", "Story/StoryInfo", [](const TbXmlNode& r) {
        StoryInfo row;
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
            // Type is fetched as text first, so that an empty value can be told apart from a
            // written 0.
            const std::string type = ReadText(*p, "Type");
            // An empty Type counts as 1, while "0" stays 0 because it is not empty.
            point.Type = type.empty() ? 1 : ParseTableInt(type);
            for (const TbXmlNode* c : ChildRows(*p, "Conversation", true)) {
                // Both point and conv refer to elements inside vectors. Adding conversations grows
                // only the inner list, so point stays valid throughout this loop.
                StoryConversationInfo& conv = point.storyConvList.emplace_back();
                conv.id = c->GetIntValue("id");
                // The attribute names of a conversation, such as nTrigerType and strSpeakerArt,
                // are matched as spelled in the table.
                conv.triggerType = c->GetIntValue("nTrigerType");
                conv.speaker = c->GetIntValue("nSpeaker");
                // Only 1 turns the head picture; any other number leaves it as it is.
                conv.HeadTexRotate = c->GetIntValue("HeadTexRotate") == 1;
                conv.speakerArt = ReadText(*c, "strSpeakerArt");
                conv.speakerName = ReadText(*c, "strSpeakerName");
                conv.content = ReadText(*c, "strConversation");
                const std::string time = ReadText(*c, "Time");
                // An empty Time gives a duration of 1, while a written "0" gives 0, so a zero
                // duration can be asked for explicitly.
                conv.duration = time.empty() ? 1.0f : ParseTableFloat(time);
                conv.sound = ReadText(*c, "Sound");
            }
        }
        XmlFile::Instance().AddStoryInfo(std::move(row));
    });
}

// Reads a defence map: buff points and effects, check points with their texts, and groups of
// positions by type. The rows are Defence elements under a root named Challenge, and their number
// is read from NO in capitals.
bool StageLoaders::LoadDefenceConfig() {
    return ReadTable("Defence", "Challenge/Defence", [](const TbXmlNode& r) {
        DefencePositionInfo row;
        row.no = r.GetIntValue("NO");
        row.name = ReadText(r, "Name");
        row.buffRefreshPointList = ParseVectorList(ReadText(r, "Buff"));
        // The table name and row number are passed only so that a repeated buff can be reported
        // with its place. The map and the order list are filled together by this call and belong
        // together.
        ReadBuffEffects(ReadText(r, "BuffEffects"), "Defence.xml", row.no, row.buffEffectDic, row.buffNoList);
        row.buffRefreshTime = r.GetIntValue("BuffTime");
        row.checkPointRadius = r.GetIntValue("CheckPointRadius");
        row.checkPointArr = ParseVectorList(ReadText(r, "CheckPoint"));
        // The texts are separated by semicolons here, so the separator is passed explicitly
        // instead of relying on the default of ParseTextList.
        row.contentArr = ParseTextList(ReadText(r, "Content"), ';');
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            DefencePositionInfo::DefenceInfo& info = row.defenceInfoList.emplace_back();
            info.type = p->GetByteValue("Type");
            info.name = ReadText(*p, "Name");
            // Each point is number, X, Y and Z, given to the element by position. Reordering the
            // members of that type would silently move coordinates into the wrong places.
            for (const TbXmlNode* q : ChildRows(*p, "Point", true))
                info.defencePointInfoList.push_back({q->GetIntValue("No"), q->GetFloatValue("X"),
                                                     q->GetFloatValue("Y"), q->GetFloatValue("Z")});
        }
        XmlFile::Instance().AddDefencePositionInfo(std::move(row));
    });
}

// Builds a defend activity with its NPC groups and the timed points of each group. The chain is
// complete before the row is moved into the store.
bool StageLoaders::LoadDefendConfig() {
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
            // Each point carries its own number, the NPC text, a time and the number from NextGW,
            // in this order. NextGW is stored as read and not matched against the other points.
            for (const TbXmlNode* p : ChildRows(*n, "Point", true))
                npc.defendPointInfoList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC"),
                                                   p->GetIntValue("time"), p->GetIntValue("NextGW")});
        }
        XmlFile::Instance().AddDefendActivityInfo(std::move(row));
    });
}

// Reads a fight between two sides. The table is named Duigong but its root element is Exp, the
// same root that the Exp table uses, so the path alone does not identify the table.
bool StageLoaders::LoadDuigongConfig() {
    return ReadTable("Duigong", "Exp/Property", [](const TbXmlNode& r) {
        OppositeFightInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.minLv = r.GetIntValue("MinLv");
        row.maxLv = r.GetIntValue("MaxLv");
        row.time = r.GetIntValue("time");
        // The three difficulty bags stay separate text fields, so adding a difficulty means adding
        // a field and an attribute.
        row.EasyBag = ReadText(r, "EasyBag");
        row.NormalBag = ReadText(r, "NormalBag");
        row.HardBag = ReadText(r, "HardBag");
        row.buffRefreshPointList = ParseVectorList(ReadText(r, "Buff"));
        // Uses the same buff rules as the Defence table: the first value of a repeated buff wins
        // and the listing order is kept in buffNoList.
        ReadBuffEffects(ReadText(r, "BuffEffects"), "Duigong.xml", row.no, row.buffEffectDic, row.buffNoList);
        row.buffRefreshTime = r.GetIntValue("BuffTime");
        row.springPos = ParseVector(ReadText(r, "Spring"));
        // Members starting with o hold the same kind of data for the opposite side: a spring
        // position here and a path below. The spring radius is read once and shared by both.
        row.oSpringPos = ParseVector(ReadText(r, "OSpring"));
        row.springRadius = r.GetFloatValue("SpringRadius");
        row.pathFindingList = ParseVectorList(ReadText(r, "Pathfinding"));
        row.oPathFindingList = ParseVectorList(ReadText(r, "OPathfinding"));
        // Type is read as a byte and the other numbers as integers. The braces fill the element by
        // position: number, NPC text, type, time.
        for (const TbXmlNode* p : ChildRows(r, "Point", true))
            row.pointInfoList.push_back(
                {p->GetIntValue("No"), ReadText(*p, "NPC"), p->GetByteValue("Type"), p->GetIntValue("Time")});
        XmlFile::Instance().AddOppositeFightInfo(std::move(row));
    });
}

// Reads the prize for a range of places. The table is called SportsFieldPrize and its root element
// Arena.
bool StageLoaders::LoadPvpRankPrizeConfig() {
    return ReadTable("SportsFieldPrize", "Arena/Property", [](const TbXmlNode& r) {
        PvpRankPrizeInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.minPlace = r.GetIntValue("MinPlace");
        row.maxPlace = r.GetIntValue("MaxPlace");
        // A MaxPlace of 0 means no upper limit. Replacing it with the largest int lets a plain
        // comparison of minPlace and maxPlace work: a row with 501 and 0 becomes 501 to
        // 2147483647. Left at 0, no place could fall into the range.
        if (row.maxPlace == 0) row.maxPlace = INT32_MAX;  // open upwards
        row.prize = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddPvpRankPrizeInfo(std::move(row));
    });
}

// Takes both ends of the place range as written; a MaxPlace of 0 stays 0 here, unlike in
// LoadPvpRankPrizeConfig.
bool StageLoaders::LoadArenaPrize() {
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

// Copies one level for each row. The awards are money, gold and two props, and each prop is a
// number with its count.
bool StageLoaders::LoadKuafuLevelConfig() {
    return ReadTable("KuafuLevel", "KuafuLevel/Property", [](const TbXmlNode& r) {
        KuafuLevelInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.point = r.GetIntValue("Point");
        row.moneyAward = r.GetIntValue("money");
        row.goldAward = r.GetIntValue("gold");
        // The pairs are tied together only by the digit in their names: Award1 goes with Count1
        // and Award2 with Count2. No check is made that a prop with a number also has a count
        // above 0.
        row.propAwardNo1 = r.GetIntValue("Award1");
        row.propAwardCount1 = r.GetIntValue("Count1");
        row.propAwardNo2 = r.GetIntValue("Award2");
        row.propAwardCount2 = r.GetIntValue("Count2");
        row.icon = ReadText(r, "Icon");
        XmlFile::Instance().AddKuafuLevelInfo(std::move(row));
    });
}

// Shares the root element ArenaPrize with the ArenaPrize table, but reads another table and fills
// another record type. The place range is stored as written.
bool StageLoaders::LoadKuafuPrizeConfig() {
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

// Reads one map for each fight type, with a list of sides that carry five spawn places each. The
// table name KuaFuMap and the root KuafuMap differ in the case of one letter, and XML element
// names are case-sensitive.
bool StageLoaders::LoadKuafuMapConfig() {
    return ReadTable("KuaFuMap", "KuafuMap/Map", [](const TbXmlNode& r) {
        KuafuMapInfo row;
        row.fightType = r.GetByteValue("FightType");
        // The scene name comes from an attribute spelled Scence, which has to stay as the table
        // writes it.
        row.scene = ReadText(r, "Scence");
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            // Each side is filled in place inside propertyList, so the reference must not outlive
            // the current pass.
            KuafuMapInfoProperty& side = row.propertyList.emplace_back();
            side.no = p->GetByteValue("No");
            side.name = ReadText(*p, "Name");
            side.angle1 = p->GetFloatValue("Angle1");
            // Despite its name, SpawRotation1 holds a position and is parsed as one; the facing is
            // the separate Angle1. The same split holds for numbers 2 to 5, so an angle and a
            // position belong together by their digit.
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

// Reads a scene and its NPCs. The NPCs go into a container addressed by their number, not into a
// plain list, so the number has to be known when each one is added.
bool StageLoaders::LoadSceneNpcConfig() {
    return ReadTable("SceneCityNPC", "SceneCityNPC/Property", [](const TbXmlNode& r) {
        SceneInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.modelScene = ReadText(r, "Model");
        // The exit point is put together from three attributes, whose names are matched as spelled
        // here.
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
            // The table number is the enumerator's value itself. Renumbering the Function enum
            // would therefore change what existing rows mean.
            npc.function = static_cast<SceneNpcInfo::Function>(n->GetIntValue("Function"));
            npc.talk = ReadText(*n, "Talk");
            // Read the key before the NPC is moved, as the order of evaluating the two arguments
            // below is not fixed.
            const int32_t key = npc.no;
            row.npcList.Add(key, std::move(npc));
        }
        XmlFile::Instance().AddSceneInfo(std::move(row));
    });
}

// Copies one city for each row. Fund and Food are stored as amounts per day, and only X and Z are
// read for the place, since a city has no height here.
bool StageLoaders::LoadMapCityConfig() {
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
        row.PoxZ = r.GetFloatValue("PositionZ");
        XmlFile::Instance().AddMapCityInfo(std::move(row));
    });
}

// Copies one city NPC for each row. Several members are named differently from their attributes:
// UsedEnger fills costEg, Art fills model and Describe fills explain.
bool StageLoaders::LoadMapCityNpcInfoConfig() {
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

// Returns true without touching XmlFile, so the caller sees the same result as for a table that
// was read successfully.
bool StageLoaders::LoadFightSceneMapConfig() {
    // The fight scene maps are not delivered as a table; the map stays empty.
    return true;
}

// The smallest of the loaders: a road is just its number and its type, so the record is built
// directly in the call.
bool StageLoaders::LoadWorldMapRoadInfoConfig() {
    return ReadTable("Road", "Road/Property", [](const TbXmlNode& r) {
        // The braces fill the record by position, number first and type second. Both are integers,
        // so swapping them would still compile.
        XmlFile::Instance().AddWorldMapRoadInfo({r.GetIntValue("No"), r.GetIntValue("RoadType")});
    });
}

// ---- PVE modes ------------------------------------------------------------------------------

bool StageLoaders::LoadPlayConfig() {
    // Uses the same table, path and record as LoadDataFormXML::LoadPlayConfig. A field added to
    // only one of the two loaders stays unset when the other one runs.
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
            // The gate lives in gateList from the start, so its NPC points are added to the stored
            // gate and no copy is made afterwards.
            PlayXMLInfo::PlayGateXMLInfo& gate = row.gateList.emplace_back();
            gate.Gate = b->GetIntValue("No");
            gate.Name = ReadText(*b, "Name");
            gate.SceneName = ReadText(*b, "SceneName");
            gate.GuidePower = b->GetIntValue("GuidePower");
            gate.BattleCondition = b->GetIntValue("BattleCondition");
            gate.Bag = ReadText(*b, "Bag");
            gate.Case = ReadText(*b, "Case");
            gate.SpawnPoint = ParseVector(ReadText(*b, "SpawnPoint"));
            // A gate without points keeps an empty npcList and still belongs to the mode.
            for (const TbXmlNode* p : ChildRows(*b, "Points/Point", false))
                gate.npcList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC")});
        }
        XmlFile::Instance().AddPlayXMLInfo(std::move(row));
    });
}

// Reads the experience activities and derives two fields from Lv. Level itself stays the combined
// number, so it must not be compared directly with a player's level.
bool StageLoaders::LoadExpActivityInfo() {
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
        // Whole multiples of 10000 give the type: 30040 / 10000 is 3, as the division of integers
        // drops the rest.
        row.ActivityType = row.Level / kTypeRate;
        // Takes the type's share away again, so 30040 - 30000 leaves level 40. The order matters,
        // since ActivityType has to be set before it is used. The scheme leaves room for levels up
        // to 9999.
        row.RequireLevel = row.Level - row.ActivityType * kTypeRate;
        row.CanDropItemString = ReadText(r, "Show");
        row.SpawnPoint = ParseVector(ReadText(r, "SpawnPoint"));
        row.GW = ReadText(r, "GW");
        // The Point elements are direct children of the row here, without the Points wrapper used
        // by Play, Money and Campaign.
        for (const TbXmlNode* p : ChildRows(r, "Point", false))
            row.npcList.push_back({p->GetIntValue("No"), ReadText(*p, "NPC")});
        XmlFile::Instance().AddExpActivityInfo(std::move(row));
    });
}

// Reads a money activity as a single stage with its own waves and stores it by Lv. It fills its
// waves itself and does not go through ReadPassMonster, so an attribute added there is not picked
// up here.
bool StageLoaders::LoadMoneyActivityInfo() {
    return ReadTable("Money", "Money/Property", [](const TbXmlNode& r) {
        MoneyActivityXMLInfo row;
        row.Level = r.GetIntValue("Lv");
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
        // The text form of the Bag attribute; the numeric form of the same attribute was stored in
        // Bag above.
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
        row.spawnRotationY = r.GetFloatValue("SpawRotation");
        row.openObs = ParseTextList(ReadText(r, "OpenObs"));
        row.startGuide = r.GetIntValue("StartGuide");
        row.endGuide = r.GetIntValue("EndGuide");
        row.failGuide = r.GetIntValue("FailGuide");
        row.ChallengeTimes = r.GetIntValue("ChallengeTimes");
        // Each point becomes one wave in document order, and the wave is filled inside the list
        // through the reference.
        for (const TbXmlNode* p : ChildRows(r, "Points/Point", false)) {
            PassMonsterInfo& monster = row.passMonsterInfo.emplace_back();
            monster.No = p->GetIntValue("No");
            monster.NPC = ReadText(*p, "NPC");
            monster.addWaveRound = p->GetIntValue("AddWaveRound");
            monster.number = p->GetIntValue("Number");
            monster.GW = ReadText(*p, "GW");
            monster.time = p->GetIntValue("time");
            monster.openObs = ParseTextList(ReadText(*p, "OpenObs"));
            monster.nextGW = p->GetIntValue("NextGW");
            monster.storyPoint = p->GetIntValue("GuidePoint");
        }
        // Lv is copied first because the record is given away in the same call. The complete
        // number is the key, without separating a type from it.
        const int32_t lv = row.Level;
        XmlFile::Instance().AddMoneyActivityInfo(lv, std::move(row));
    });
}

// Reads a campaign with its gates. Min, Max and Ave are taken from the table independently; Ave is
// not computed from the other two.
bool StageLoaders::LoadCampaignConfig() {
    return ReadTable("Campaign", "Campaign/Property", [](const TbXmlNode& r) {
        CampaignXMLInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.RestTimes = r.GetIntValue("ResetTimes");
        row.Date = r.GetIntValue("Date");
        row.CD = r.GetIntValue("CD");
        row.OpenTime = r.GetIntValue("openTime");
        for (const TbXmlNode* b : ChildRows(r, "Battle", false)) {
            // A new gate starts with default values, so a Battle without points keeps the default
            // enemyPos.
            CampaignXMLInfo::CampaignGateXMLInfo& gate = row.gateList.emplace_back();
            gate.Gate = b->GetIntValue("No");
            gate.Name = ReadText(*b, "Name");
            gate.SceneName = ReadText(*b, "SceneName");
            gate.CameraRotation = b->GetFloatValue("CameraRotation");
            gate.Icon = b->GetByteValue("Icon");
            gate.Bag = ReadText(*b, "Bag");
            gate.Case = ReadText(*b, "Case");
            gate.SpawnPoint = ParseVector(ReadText(*b, "SpawnPoint"));
            // The campaign gives a whole rotation vector, where the stages and the money
            // activities give one angle.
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

// Stores each star condition under its No. That is also the kind of number a stage's Star list
// holds, since both are plain integers at loading time.
bool StageLoaders::LoadInstanceStarConfig() {
    return ReadTable("InstanceStar", "InstanceStar/Property", [](const TbXmlNode& r) {
        InstanceStarInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Type = r.GetIntValue("Type");
        row.Param = r.GetIntValue("Param");
        row.Number = r.GetIntValue("Number");
        row.Value = r.GetIntValue("Value");
        row.Content = ReadText(r, "Content");
        // The number is needed as key and inside the record, so a copy is taken before the move.
        const int32_t starNo = row.No;
        XmlFile::Instance().AddInstanceStarInfo(starNo, std::move(row));
    });
}

// Reads reset prices grouped under a row number. The root element is GoldBuy, although the table
// is ChallengeReset.
bool StageLoaders::LoadChallengeResetConfig() {
    return ReadTable("ChallengeReset", "GoldBuy/Property", [](const TbXmlNode& r) {
        ChallengeResetInfo row;
        row.no = r.GetIntValue("No");
        // Property names both the group and its entries. ChildRows is given the group node r, so
        // the entries come from inside that group. Each entry is a number and its Gold price.
        for (const TbXmlNode* p : ChildRows(r, "Property", false))
            row.buyfightNumInfoList.push_back({p->GetIntValue("No"), p->GetIntValue("Gold")});
        XmlFile::Instance().AddChallengeResetInfo(std::move(row));
    });
}

// Builds the world boss record and stores it by the city NPC number. Times remain text and are not
// checked for order or overlap here.
bool StageLoaders::LoadWorldBossConfig() {
    return ReadTable("WorldBoss", "WorldBoss/Property", [](const TbXmlNode& r) {
        WorldBossInfo row;
        row.m_BossId = r.GetIntValue("Npc");
        row.m_BossNo = r.GetIntValue("No");
        row.m_BossName = ReadText(r, "Name");
        row.m_BossCityNo = r.GetIntValue("MapCityNpcNo");
        row.m_BeginTime1 = ReadText(r, "BeginTime");
        row.m_EndTime1 = ReadText(r, "EndTime");
        // The second time pair is separate from the first and is read in the same way, so a boss
        // can have two periods listed.
        row.m_BeginTime2 = ReadText(r, "BeginTime2");
        row.m_EndTime2 = ReadText(r, "EndTime2");
        // The days come as a list of integers from ActivityTime, although the attribute's name
        // suggests a time.
        row.m_ActiveDayList = ParseIntList(ReadText(r, "ActivityTime"));
        row.m_BossInitHp = r.GetIntValue("Hp");
        row.m_BossHpRatio = r.GetFloatValue("Ratio");
        // Position and rotation of both player and boss use CommonUtils::FormatVec3; keep the four
        // alike, as ParseVector is a different function.
        row.m_PlayerSpawnPoint = CommonUtils::FormatVec3(ReadText(r, "SpawnPoint"));
        row.m_PlayerSpawnRotation = CommonUtils::FormatVec3(ReadText(r, "SpawRotation"));
        row.m_CloseObs = ParseTextList(ReadText(r, "CloseObs"));
        row.m_SceneName = ReadText(r, "SceneName");
        row.m_Weather = ReadText(r, "Weather");
        row.m_FightTime = r.GetIntValue("FightTime");
        row.m_BossPoint = CommonUtils::FormatVec3(ReadText(r, "NpcPoint"));
        row.m_BossRotation = CommonUtils::FormatVec3(ReadText(r, "NpcRotation"));
        row.m_BossExplain = ReadText(r, "Explain");
        // One hero number is taken from each General element, in document order.
        for (const TbXmlNode* g : ChildRows(r, "General", false))
            row.m_RecommondGeneralIds.push_back(g->GetIntValue("RecommendHero"));
        // Despite the local name id, this is MapCityNpcNo and not the boss id read from Npc.
        const int32_t id = row.m_BossCityNo;
        XmlFile::Instance().AddWorldBossInfo(id, std::move(row));
    });
}

// Keeps the prize as a name and a text number, in the order of the rows; no key is passed to the
// store.
bool StageLoaders::LoadWorldBossPrizeConfig() {
    return ReadTable("WorldBossPrize", "WorldBossPrize/Property", [](const TbXmlNode& r) {
        WorldBossPrize row;
        row.m_PrizeName = ReadText(r, "Name");
        row.m_PrizeNo = ReadText(r, "PlaceDropNo");
        XmlFile::Instance().AddWorldBossPrizeInfo(std::move(row));
    });
}

// Reads a cart type with its route and money. baseMoney and addMoney are stored apart and not
// summed here.
bool StageLoaders::LoadEscortConfig() {
    return ReadTable("YaBiaoPrize", "YaBiaoPrize/Property", [](const TbXmlNode& r) {
        EscortInfo row;
        row.type = r.GetIntValue("No");
        row.explain = ReadText(r, "Explain");
        // The cities are appended in the order of Route, so "3,8,5" read as a list of integers
        // gives a path of 3, 8, 5. A city may appear more than once.
        for (int32_t city : ParseIntList(ReadText(r, "Route"))) row.path.push_back(city);
        row.speed = r.GetFloatValue("Speed");
        row.baseMoney = r.GetIntValue("BaseMoney");
        row.addMoney = r.GetIntValue("AddMoney");
        XmlFile::Instance().AddEscortInfo(std::move(row));
    });
}

// Copies the mine values one to one. outType stays text while the periods, times and limits are
// integers, and nothing is range-checked here.
bool StageLoaders::LoadMineConfig() {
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

// ---- mutual-attack buildings, city patrols and arena purchases ------------------------------

bool StageLoaders::LoadAttackMutualConfig() {
    // Places one building for each row, found by its BuildingID. The table name is
    // AttackMutualScene and the root element is Notify.
    return ReadTable("AttackMutualScene", "Notify/Property", [](const TbXmlNode& r) {
        AttackMutualSceneInfo row;
        row.buildingId = r.GetIntValue("BuildingID");
        // Side and Type hold enumerator values as numbers, so the enums and the table have to be
        // changed together.
        row.side = static_cast<ESide>(r.GetIntValue("Side"));
        row.type = static_cast<AttackMutualType>(r.GetIntValue("Type"));
        // Position and rotation are each put together from three attributes, with the prefix P for
        // the first and R for the second.
        row.position = GetXYZVector(r, "PX", "PY", "PZ");
        row.rotation = GetXYZVector(r, "RX", "RY", "RZ");
        XmlFile::Instance().AddAttackMutualSceneInfo(row);
    });
}

// Reads the patrol routes of a scene and sorts them into two places: the list of NPC routes, and
// the single route of the player.
bool StageLoaders::LoadScenePatrolConfig() {
    return ReadTable("ScenePatrol", "ScenePatrol/Scene", [](const TbXmlNode& r) {
        ScenePatrolInfo row;
        row.sceneNo = r.GetIntValue("No");
        for (const TbXmlNode* property : ChildRows(r, "Property", false)) {
            // The route is built as a local value because where it belongs is decided only after
            // its points are read. A scene with routes for 0, 7 and 0 ends with one NPC route, for
            // 7, and the last of the two player routes.
            ScenePatrolInfo::PointInfo route;
            route.npcNo = property->GetIntValue("No");
            for (const TbXmlNode* point : ChildRows(*property, "Point", false)) {
                // Position, idle time and speed go into three parallel lists. Each point adds one
                // entry to all three, so the same index describes the same point; skipping one
                // push would shift everything after it.
                route.pointList.push_back(GetXYZVector(*point, "PositionX", "PositionY", "PositionZ"));
                route.idleTimeList.push_back(point->GetIntValue("IdleTime"));
                // The speed is read as an integer and stored as float, so it holds whole numbers
                // only.
                route.moveSpeedList.push_back(static_cast<float>(point->GetIntValue("MoveSpeed")));
            }
            // NPC 0 is the player's own route; a later one replaces an earlier one.
            if (route.npcNo != 0)
                row.npcPointInfoList.push_back(std::move(route));
            else
                row.selfPointInfo = std::move(route);
        }
        XmlFile::Instance().AddScenePatrolInfo(std::move(row));
    });
}

// Reads how many extra fights can be bought and under which condition. The arena appears as
// SportsFieldBuy in the table name and the root element.
bool StageLoaders::LoadPvpTimesBuyConfig() {
    return ReadTable("SportsFieldBuy", "SportsFieldBuy/Property", [](const TbXmlNode& r) {
        PvpTimesBuyInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The condition text is turned into a structured value by ConditionResolve of
        // LoadDataFormXML, so a change to that function's format also affects this table.
        row.condition = LoadDataFormXML::ConditionResolve(ReadText(r, "Condition"));
        row.buyTimes = r.GetIntValue("FightNum");
        XmlFile::Instance().AddPvpTimesBuyInfo(std::move(row));
    });
}

}  // namespace game
