// Loaders of the hero and skill tables: heroes, star, colour and level steps, positions,
// skill sets and skill level costs; the battle's skills, buffs, AI events, triggers and
// summons.
#include <string>

#include "platform/engine/Debug.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// "a,b;c" as groups of texts: [[a, b], [c]]; the empty text is one group of one empty text.
std::vector<std::vector<std::string>> ParseTextGroups(std::string_view text) {
    // The groups are cut at ';' before each one is cut at ','. The other order would break the
    // groups: "a,b;c" cut at ',' first gives "a" and "b;c", which no longer shows that a and b
    // belong together.
    std::vector<std::vector<std::string>> groups;
    // The pieces are views into the caller's text, while the result holds strings of its own.
    // Callers may therefore pass the text straight from ReadText and keep the groups after that
    // text is gone.
    for (std::string_view group : SplitText(text, ';')) groups.push_back(ParseTextList(group, ','));
    return groups;
}

// Exactly 1 means true; 0, 2 and -1 all give false. Byte attributes widen to int32_t on the call,
// so GetByteValue and GetIntValue results can both be passed.
bool Flag(int32_t value) {
    return value == 1;
}

}  // namespace

// Gives the list of tables of this stage, each entry pairing a table name with the member function
// that loads it and the text for a failed load. For the loaders defined below, the name equals the
// one they pass to ReadTable, so the two must be changed together.
std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::HeroStageTables() {
    using L = LoadDataFormXML;
    // Static because the returned span only points at the array; a plain local would be gone when
    // the function returns. It is built on the first call and lives until the program ends. The
    // texts are Chinese for "error loading" the named file, and FightSceneMap has an empty one.
    static const TableLoader kTables[] = {
        {"Equip", &L::LoadEquipInfoConfig, "加载Equip.xml 出错"},
        {"EquipSuit", &L::LoadEquipSuitInfoConfig, "加载EquipSuit.xml 出错"},
        {"EquipEffect", &L::LoadEquipEffectInfoConfig, "加载EquipEffect.xml 出错"},
        {"HeroUpStar", &L::LoadHeroUpStarInfoConfig, "加载HeroUpStar.xml 出错"},
        {"HeroPosition", &L::LoadHeroPosInfoConfig, "加载HeroPosition.xml 出错"},
        {"RoleSoldier", &L::LoadBattleDataConfig, "加载BattleData.xml出错"},
        {"BattleRestrain", &L::LoadBattleRestrainConfig, "加载BattleRestrain.xml 出错"},
        {"Buff", &L::LoadBuffConfig, "加载Buff.xml出错"},
        {"SceneCityNPC", &L::LoadSceneNpcConfig, "加载SceneCityNPC.xml出错"},
        {"FightSceneMap", &L::LoadFightSceneMapConfig, ""},
        {"Battalion", &L::LoadBattalionDataConfig, "加载Battalion.xml出错"},
        {"MapCity", &L::LoadMapCityConfig, "加载MapCity.xml出错"},
        {"Hero", &L::LoadHeroInfo, "加载Hero.xml出错"},
        {"CSVSkill", &L::LoadCSVSkillInfo, "加载CSVSkill.xml出错"},
        {"AI", &L::LoadAIInfo, "加载AI.xml出错"},
        {"SportsFieldPrize", &L::LoadPvpRankPrizeConfig, "加载SportsFieldPrize.xml 出错"},
        {"Formation", &L::LoadFormationConfig, "加载Formation.xml 出错"},
        {"Soldier", &L::LoadSoldierConfig, "加载Soldier.xml 出错"},
        {"Story", &L::LoadStoryConfig, "加载Story.xml 出错"},
        {"Defence", &L::LoadDefenceConfig, "加载Defence.xml 出错"},
        {"Defend", &L::LoadDefendConfig, "加载Defend.xml 出错"},
        {"HeroUpColour", &L::LoadHeroUpColorInfo, "加载HeroUpColor.xml 出错"},
        {"HeroUp", &L::LoadHeroUpInfoConfig, "HeroUp.xml 出错"},
        {"Road", &L::LoadWorldMapRoadInfoConfig, "加载Road.xml 出错"},
        {"MapCityNPC", &L::LoadMapCityNpcInfoConfig, "加载MapCityNPC.xml 出错"},
        {"SkillUp", &L::LoadSkillUpConfig, "加载SkillUp.xml 出错"},
        {"Morale", &L::LoadMoraleInfo, "加载Morale.xml 出错"},
        {"Magic", &L::LoadMagicConfig, "加载Magic.xml 出错"},
        {"MagicExp", &L::LoadMagicExpConfig, "加载MagicExp.xml 出错"},
        {"MagicSuit", &L::LoadMagicSuitConfig, "加载MagicSuit.xml 出错"},
        {"HeroSkill", &L::LoadHeroSkillInfo, "加载HeroSkill.xml 出错"},
        {"EquipStrengthen", &L::LoadEquipStrengthen, "加载EquipStrengthen.xml 出错"},
        {"Challenge", &L::LoadPassChallenge, "加载Challenge.xml 出错"},
        {"Duigong", &L::LoadDuigongConfig, "加载Duigong.xml 出错"},
        {"GW", &L::LoadMonsterInfo, "加载GW.xml 出错"},
        {"NPC", &L::LoadNewNpcInfo, "加载NPC.xml 出错"},
        {"BattleTrigger", &L::LoadBattleTriggerInfo, "加载BattleTrigger.xml 出错"},
        {"Summon", &L::LoadSummonInfo, "加载Summon.xml 出错"},
        {"Power", &L::LoadNpcPower, "加载Power.xml出错"},
        {"ArmsDifference", &L::LoadArmsDifference, "加载ArmsDifference.xml出错"},
        {"ArenaPrize", &L::LoadArenaPrize, "加载ArenaPrize.xml出错"},
        {"KuafuLevel", &L::LoadKuafuLevelConfig, "加载KuafuLevel.xml出错"},
        {"KuafuPrize", &L::LoadKuafuPrizeConfig, "加载KuafuPrize.xml出错"},
        {"KuaFuMap", &L::LoadKuafuMapConfig, "加载KuafuMap.xml出错"},
    };
    // The span takes its length from the array type, so an entry added above needs no count kept
    // elsewhere.
    return kTables;
}

// Each row goes to the store as soon as it is read, and nothing here takes back rows registered
// before a later failure. The loaders that collect a local map, such as LoadCSVSkillInfo, hand
// over all rows or none.
bool LoadDataFormXML::LoadHeroInfo() {
    return ReadTable("Hero", "Hero/Property", [](const TbXmlNode& r) {
        HeroInfo row;
        row.No = r.GetIntValue("No");
        row.Force = r.GetIntValue("Force");
        row.Troops = r.GetIntValue("Troops");
        row.Intelligence = r.GetIntValue("Intelligence");
        row.Sound = ReadText(r, "Sound");
        row.Icon = ReadText(r, "Icon");
        row.Name = ReadText(r, "Name");
        row.Desc = ReadText(r, "Desc");
        row.Race = r.GetIntValue("Race");
        row.Type = r.GetIntValue("Type");
        row.HeroCloseType = r.GetByteValue("CloseType");
        // Picks the material list in HeroTables::GetHeroUpCostMaterialListByHeroNo, which passes
        // it on together with the upgrade level.
        row.HeroAwakenType = r.GetByteValue("AwakenType");
        row.BossScale = r.GetFloatValue("BossScale");
        row.ModelHeight = r.GetFloatValue("ModelHeight");
        row.Initial = r.GetIntValue("Initial");
        row.Sex = r.GetIntValue("Sex");
        row.ChipNo = r.GetIntValue("ChipNo");
        row.ChipCount = r.GetIntValue("ChipCount");
        // The attribute is spelt "Colour" while the field is Color. The quoted names are the
        // table's format, so renaming a field must leave them as they are.
        row.Color = r.GetIntValue("Colour");
        row.Star = r.GetIntValue("Star");
        row.Resolve = r.GetIntValue("Resolve");
        row.Art = ReadText(r, "Art");
        // Both helpers get the same row element as the reads around them and fill a nested part of
        // the row, so their values come from the hero's own element and not from a child.
        SetProperty(r, row.heroProperty);
        SetAddProperty(r, row.AddProperty);
        row.IsLj = Flag(r.GetIntValue("IsLj"));
        row.lj1 = r.GetFloatValue("Lj1");
        row.lj2 = r.GetFloatValue("Lj2");
        row.lj3 = r.GetFloatValue("Lj3");
        row.lj4 = r.GetFloatValue("Lj4");
        // Grouped text, unlike the flat list that LoadCSVSkillInfo makes of its own "Vibrate":
        // "1,2;3" becomes [[1, 2], [3]] here. An empty text gives one group holding one empty
        // text, so testing the outer list for emptiness does not show that nothing was set.
        row.vibrate = ParseTextGroups(ReadText(r, "Vibrate"));
        row.delayVibrate = ParseTextGroups(ReadText(r, "DelayVibrate"));
        row.attackDownProbability = r.GetFloatValue("AttackDownProbability");
        row.modelRadius = r.GetFloatValue("ModelRadius");
        row.attackEffect = ReadText(r, "AttackEffect");
        row.isLongrang = Flag(r.GetByteValue("IsLongrang"));
        row.effectHeight = r.GetFloatValue("EffectHeight");
        row.bulletAngle = r.GetFloatValue("BulletAngle");
        row.Xiyou = r.GetIntValue("Xiyou");
        // The row is moved because it owns texts and nested lists that would otherwise be copied.
        // It must not be read after this line. AddHeroInfo appends, so two rows with the same No
        // both stay in the list and GetHeroInfo finds the earlier one.
        XmlFile::Instance().AddHeroInfo(std::move(row));
    });
}

// Builds one star row from the attributes of the element and one Upgrade entry from each child.
// The row is registered after its last child, so the store does not hold a half-filled one.
bool LoadDataFormXML::LoadHeroUpStarInfoConfig() {
    return ReadTable("HeroUpStar", "HeroUpStar/Property", [](const TbXmlNode& r) {
        HeroUpStarInfo row;
        row.No = r.GetIntValue("No");
        // The number that HeroTables::GetHeroUpStarItem returns.
        row.ItemNo = r.GetIntValue("ItemNo");
        row.Force = r.GetFloatValue("Force");
        row.Intelligence = r.GetFloatValue("Intelligence");
        row.Troops = r.GetFloatValue("Troops");
        row.AttackDef = r.GetFloatValue("AttackDef");
        row.MagicDef = r.GetFloatValue("MagicDef");
        row.Crit = r.GetFloatValue("Crit");
        row.CritAvo = r.GetFloatValue("CritAvo");
        row.SkillCrit = r.GetFloatValue("SkillCrit");
        row.SkillCritAvo = r.GetFloatValue("SkillCritAvo");
        row.IgnorAttackAvo = r.GetFloatValue("IgnorAttackAvo");
        row.IgnorMagicAvo = r.GetFloatValue("IgnorMagicAvo");
        row.Miss = r.GetFloatValue("Miss");
        row.Hit = r.GetFloatValue("Hit");
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            // The entry is created inside the list and filled through the reference. The reference
            // holds only until the list grows again, so nothing in the loop body may add to
            // upgradesList while step is in use.
            HeroUpStarInfo::Upgrade& step = row.upgradesList.emplace_back();
            // GetHeroUpStarUpgradeInfo compares this with the star it is asked for and takes the
            // first match. A repeated level is accepted here, but its later entry is not found by
            // that lookup.
            step.Level = u->GetIntValue("Level");
            step.ResolveChips = u->GetIntValue("ResolveChips");
            step.NeedChips = u->GetIntValue("NeedChips");
            step.NeedSilver = u->GetIntValue("NeedSilver");
            step.Growth = u->GetFloatValue("Growth");
        }
        XmlFile::Instance().AddHeroUpStarInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadHeroPosInfoConfig() {
    return ReadTable("HeroPosition", "HeroPosition/Property", [](const TbXmlNode& r) {
        HeroPosInfo row;
        row.No = r.GetIntValue("No");
        row.PosX = r.GetFloatValue("X");
        row.PosY = r.GetFloatValue("Y");
        row.Scale = r.GetFloatValue("Scale");
        // Registered with Set, so a later row with the same No replaces the earlier one instead of
        // failing the load.
        XmlFile::Instance().AddHeroPosInfo(row);
    });
}

// Reads three levels of elements: the colour row, its Upgrade children, and the NeedMateral
// children of each upgrade. Each inner list is filled through a reference to its parent entry,
// which is why the parent is created before its children are read.
bool LoadDataFormXML::LoadHeroUpColorInfo() {
    return ReadTable("HeroUpColour", "HeroUpColour/Property", [](const TbXmlNode& r) {
        HeroUpColorInfor row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            HeroUpColorInfor::Upgrade& step = row.upgradesList.emplace_back();
            // The level comes from the attribute "No" of the child, not from a "Level" attribute
            // as in the star table. It is a byte, so it lies between 0 and 255, and
            // GetHeroUpColorEvo relies on that when it turns away other levels at once.
            step.Level = u->GetByteValue("No");
            step.Name = ReadText(*u, "Name");
            step.EffectType = u->GetByteValue("EffectType");
            step.EffectNum = u->GetFloatValue("EffectNum");
            // The search starts at the upgrade element *u, not at the row r, so each step gets
            // only its own materials. This loop adds to step's list and not to upgradesList, so
            // the reference step stays valid throughout.
            for (const TbXmlNode* m : ChildRows(*u, "NeedMateral", false)) {
                HeroUpColorInfor::ActivityProperty& p = step.ActivityPropertyList.emplace_back();
                p.Type = m->GetIntValue("Type");
                p.EffectType = m->GetByteValue("EffectType");
                p.EffectNum = m->GetFloatValue("EffectNum");
            }
        }
        // Appended without a check for a repeated No. The levels of one number may be spread over
        // several rows, and the two-argument GetHeroUpColorEvo searches them all.
        XmlFile::Instance().AddHeroUpColour(std::move(row));
    });
}

// Builds one level table per row. The rows and their level entries are both elements called
// "Property", one nested in the other, so r is the table and p is one level of it.
bool LoadDataFormXML::LoadHeroUpInfoConfig() {
    return ReadTable("HeroUp", "Hero/Property", [](const TbXmlNode& r) {
        HeroUpInfo row;
        row.No = r.GetIntValue("No");
        // This is the key of the stored table, not No: AddHeroUpInfo registers under Type, and two
        // rows of the same Type are an error even when their No differs.
        row.Type = r.GetIntValue("Type");
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            HeroUpInfo::UpgradeInfo& level = row.UpgradeList.emplace_back();
            level.Exp = p->GetIntValue("Exp");
            // Filled from the attribute "Tili", as NeedNum below is from "Num"; here the field
            // names give no hint of the attribute names.
            level.RecoverSp = p->GetIntValue("Tili");
            level.Level = p->GetIntValue("Level");
            level.Prop = p->GetIntValue("Prop");
            level.NeedNum = p->GetIntValue("Num");
            // Takes the level's element *p. Passing r instead would give every level the
            // attributes of the enclosing row.
            SetProperty(*p, level.property);
        }
        XmlFile::Instance().AddHeroUpInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadHeroSkillInfo() {
    // A table without rows is reported as not loaded (ReadTable's rule), which is this
    // table's own rule too.
    return ReadTable("HeroSkill", "Hero/Property", [](const TbXmlNode& r) {
        HeroSkillInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* s : ChildRows(r, "Skill", true)) {
            // Built as a local and then copied into the map, because its number must be known
            // before it can be inserted.
            HeroSkillInfo::SkillInfo skill;
            skill.SkillNo = s->GetIntValue("No");
            skill.Type = s->GetByteValue("Type");
            skill.Order = s->GetByteValue("Order");
            skill.AI = s->GetIntValue("AI");
            // emplace leaves the map unchanged and returns false in second when the number is
            // present. The exception leaves the callback before AddHeroSkillInfo, so a hero with a
            // skill listed twice is not registered at all, while heroes read before it already
            // are. The same skill under two heroes is fine, as each row has its own map.
            if (!row.skillMap.emplace(skill.SkillNo, skill).second)
                throw DuplicateKeyError("duplicate skill " + std::to_string(skill.SkillNo));
        }
        XmlFile::Instance().AddHeroSkillInfo(std::move(row));
    });
}

// Builds one skill-upgrade row with its levels in a map, so that GetSkillUpInfo can find a level
// by key instead of scanning.
bool LoadDataFormXML::LoadSkillUpConfig() {
    return ReadTable("SkillUp", "SkillUp/Property", [](const TbXmlNode& r) {
        SkillUpInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.type = r.GetByteValue("Type");
        // Read as a byte, like the two fields beside it, while the levels and costs of the Upgrade
        // children are full integers.
        row.mainOpenLv = r.GetByteValue("MainLvOpen");
        row.otherColorOpen = r.GetByteValue("OtherColorOpen");
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            SkillUpInfo::Upgrade level;
            level.lv = u->GetIntValue("Level");
            level.needHeroLv = u->GetIntValue("NeedLevel");
            level.needMainSilver = u->GetIntValue("NeedMainSilver");
            level.needOtherSilver = u->GetIntValue("NeedOtherSilver");
            // A level may occur once per row. Two Upgrade children with Level 3 end in "duplicate
            // level 3", and the row is not registered, because the exception comes before
            // AddSkillUpInfo. Levels may come in any order or with gaps.
            if (!row.upgradeDic.emplace(level.lv, level).second)
                throw DuplicateKeyError("duplicate level " + std::to_string(level.lv));
        }
        XmlFile::Instance().AddSkillUpInfo(std::move(row));
    });
}

// Collects all skills in a local map and gives it to the store in one step at the end. A failed
// read therefore leaves the store's skill map as it was, at the price of losing the rows already
// read.
bool LoadDataFormXML::LoadCSVSkillInfo() {
    TableMap<int32_t, CSVSkillInfo> map;
    bool ok = ReadTable("CSVSkill", "CSVSkill/Property", [&](const TbXmlNode& r) {
        CSVSkillInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.soundConfig = ReadText(r, "Sound");
        row.skillIcon = ReadText(r, "SkillIcon");
        row.userArt = ReadText(r, "UserArt");
        row.receptorArt = ReadText(r, "ReceptorArt");
        row.bullet = ReadText(r, "Bullet");
        row.effectFollow = r.GetByteValue("EffectFollow");
        row.type = r.GetByteValue("Type");
        row.needObject = r.GetByteValue("Object");
        row.rangeType = r.GetByteValue("RangeType");
        row.objectSide = r.GetByteValue("ObjectSide");
        row.objectState = r.GetByteValue("ObjectState");
        row.objectSex = r.GetIntValue("ObjectSex");
        row.objectType = r.GetByteValue("ObjectType");
        row.damageType = r.GetByteValue("DamageType");
        row.damageTarget = r.GetByteValue("DamageTarget");
        row.effectStyle = r.GetByteValue("EffectStyle");
        row.distance = r.GetIntValue("Distance");
        row.bulletSpeed = r.GetIntValue("BulletSpeed");
        row.radius = r.GetIntValue("Radius");
        row.angle = r.GetFloatValue("Angle");
        row.length = r.GetIntValue("Length");
        row.width = r.GetIntValue("Width");
        row.cd = r.GetIntValue("CD");
        row.act = ReadText(r, "Act");
        row.attackDelayTime = r.GetFloatValue("AttackDelayTime");
        row.defendDelayTime = r.GetFloatValue("DefendDelayTime");
        row.isMove = r.GetByteValue("IsMove");
        row.skillBreak = r.GetByteValue("SkillBreak");
        row.isCoexist = r.GetByteValue("IsCoexist");
        row.attackFly = r.GetByteValue("AttackFly");
        row.attackBack = r.GetByteValue("AttackBack");
        row.attackBackDis = r.GetFloatValue("AttackBackDis");
        row.prepareTime = r.GetFloatValue("PrepareTime");
        row.prepareEffect = ReadText(r, "PrepareEffect");
        row.powerTime = r.GetFloatValue("PowerTime");
        row.powerEffect = ReadText(r, "PowerEffect");
        row.powerAct = ReadText(r, "PowerAct");
        // Flag turns the byte into a bool here, while fields such as isMove and skillBreak keep
        // their raw byte, so a value of 2 survives in those and becomes false in this one.
        row.isImmuneBuff = Flag(r.GetByteValue("IsImmuneBuff"));
        row.targetOffset = r.GetFloatValue("TargetOffset");
        row.blockTarget = Flag(r.GetIntValue("BlockTarget"));
        row.loopCount = r.GetIntValue("LoopCount");
        // The attribute starts with a small letter, unlike its neighbours. XML names are
        // case-sensitive, so the spelling has to stay in step with the table.
        row.isHideSoldier = Flag(r.GetIntValue("isHideSoldier"));
        row.isAutoAiming = Flag(r.GetIntValue("AutoAiming"));
        row.isAttackDown = Flag(r.GetIntValue("AttackDown"));
        // A flat list cut by ParseTextList's default separator, where the hero table keeps groups
        // for the attribute of the same name. Code that reads one cannot be reused for the other
        // as it stands.
        row.vibrate = ParseTextList(ReadText(r, "Vibrate"));
        row.delayVibrate = ParseTextList(ReadText(r, "DelayVibrate"));
        row.ignoreControlRelease = Flag(r.GetIntValue("IgnoreControlRelease"));
        row.prepareBreak = r.GetByteValue("PrepareBreak");
        row.bulletType = r.GetByteValue("BulletType");
        row.bulletTrack = r.GetByteValue("BulletTrack");
        row.bulletAngle = r.GetFloatValue("BulletAngle");
        row.effectHeight = r.GetFloatValue("EffectHeight");
        row.explain = ReadText(r, "Explain");
        row.explainInitial = ParseTextList(ReadText(r, "ExplainInitial"));
        row.explainLevel = ParseTextList(ReadText(r, "ExplainLevel"));
        row.time = r.GetFloatValue("Time");
        row.intervalTime = r.GetFloatValue("IntervalTime");
        // Kept as text because the summon map is keyed by a text No; the buff numbers below are
        // text for the same reason.
        row.summonNo = ReadText(r, "SummonNo");
        row.skillParameter = r.GetFloatValue("SkillParameter");
        row.eachLevelParameter = r.GetFloatValue("EachLevelParameter");
        row.skillConstant = r.GetFloatValue("SkillConstant");
        row.eachLevelConstant = r.GetFloatValue("EachLevelConstant");
        row.ignoreObstacle = Flag(r.GetByteValue("IgnoreObstacle"));
        // Each Buff child becomes an entry with its own range and object fields. They are separate
        // from the skill's fields of the same names above and do not overwrite them.
        for (const TbXmlNode* b : ChildRows(r, "Buff", false)) {
            CSVSkillInfo::CSVBuff& buff = row.csvBuffList.emplace_back();
            buff.no = ReadText(*b, "No");
            buff.useSkillTarget = Flag(b->GetByteValue("UseSkillTarget"));
            buff.rangeType = b->GetByteValue("RangeType");
            buff.objectSide = b->GetByteValue("ObjectSide");
            buff.objectState = b->GetByteValue("ObjectState");
            buff.objectSex = b->GetIntValue("ObjectSex");
            buff.objectType = b->GetByteValue("ObjectType");
            // The conditions are searched under the buff element *b, so they belong to that buff
            // alone. A buff without Condition children keeps an empty list.
            for (const TbXmlNode* c : ChildRows(*b, "Condition", false)) {
                CSVSkillInfo::CSVBuff::CSVBuffCondition& cond = buff.csvBuffConditionList.emplace_back();
                cond.type = c->GetByteValue("ConditionType");
                cond.parameter1 = c->GetFloatValue("Parameter1");
                cond.parameter2 = c->GetFloatValue("Parameter2");
            }
        }
        // Copied out first because the row is moved into the map on the next step, and the number
        // is still needed for the message when the key is already taken.
        const int32_t key = row.no;
        // A repeated skill is reported in every build and the first row kept.
        if (!map.TryAdd(key, std::move(row)))
            engine::Debug::LogError("CSVSkill.xml has repeat No,No = " + std::to_string(key));
    });
    // The map is moved only after a successful read, so it must not be used below this line.
    // Repeated numbers do not make the load fail: they are logged and the result stays true.
    if (ok) XmlFile::Instance().set_CSVSkillDataMap(std::move(map));
    return ok;
}

// Unlike the other map loaders here, this one does not tie the hand-over to the returned bool. The
// map and its setter are given to handOver, which is armed by the first callback passed to
// ReadTableOnceFetched.
bool LoadDataFormXML::LoadBuffConfig() {
    using Map = TableMap<std::string, BuffXMLInfo>;
    Map map;
    // The setter needs a name because each lambda has a type of its own, and handOver's type is
    // spelt with decltype(set).
    auto set = [](Map m) { XmlFile::Instance().set_BuffXMLInfoMap(std::move(m)); };
    // Declared after map and set on purpose: locals are destroyed in reverse order, so both still
    // exist when handOver ends. Moving this line above either of them would not compile, and a map
    // declared in a narrower scope would be gone too early.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "Buff", "Buff/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            BuffXMLInfo row;
            row.no = GetTrimmedText(r, "No");
            row.name = GetTrimmedText(r, "Name");
            row.ico = GetTrimmedText(r, "Ico");
            row.model = GetTrimmedText(r, "Model");
            row.position = r.GetByteValue("Position");
            row.type = r.GetByteValue("Type");
            row.fun = r.GetByteValue("Fun");
            row.value = r.GetFloatValue("Value");
            row.eachLevelValue = r.GetFloatValue("EachLevelValue");
            row.percent = r.GetFloatValue("Percent");
            row.eachLevelPercent = r.GetFloatValue("EachLevelPercent");
            row.duration = r.GetFloatValue("Duration");
            row.breakSkill = r.GetByteValue("Break");
            row.intervalTime = r.GetFloatValue("IntervalTime");
            row.maxTriggerCount = r.GetByteValue("MaxTriggerCount");
            row.reserve = GetTrimmedText(r, "Reserve");
            row.tips = GetTrimmedText(r, "Tips");
            // The key needs its own copy. Moving the row and reading row.no in one call would
            // depend on the order in which the arguments are evaluated, and the text could already
            // have been moved away.
            std::string key = row.no;
            // The result is not used: for a repeated No the first row stays and no message is
            // written, whereas the skill and AI loaders log the repeat.
            map.TryAdd(std::move(key), std::move(row));
        });
}

// Works like LoadCSVSkillInfo: rows gather in a local map, a repeated No is logged and its first
// row kept, and the store receives the map only when the read succeeded.
bool LoadDataFormXML::LoadAIInfo() {
    TableMap<int32_t, AIXMLInfo> map;
    bool ok = ReadTable("AI", "AI/Property", [&](const TbXmlNode& r) {
        AIXMLInfo row;
        row.no = r.GetIntValue("No");
        row.explain = GetTrimmedText(r, "EventExplain");
        row.type = r.GetIntValue("Type");
        row.parameter1 = r.GetIntValue("Parameter1");
        row.parameter2 = r.GetIntValue("Parameter2");
        row.parameter3 = r.GetIntValue("Parameter3");
        row.useTarget = r.GetByteValue("UseTarget");
        row.firTriggerDelay = r.GetFloatValue("FirTriggerDelay");
        // Taken before the move so that the message below can still name the number.
        const int32_t key = row.no;
        if (!map.TryAdd(key, std::move(row)))
            engine::Debug::LogError("AI.xml has repeat No,No = " + std::to_string(key));
    });
    if (ok) XmlFile::Instance().set_AIXMLInfoDataMap(std::move(map));
    return ok;
}

// Gathers the triggers in a local map keyed by text and replaces the store's map only after a good
// read.
bool LoadDataFormXML::LoadBattleTriggerInfo() {
    TableMap<std::string, BattleTriggerXMLInfo> map;
    bool ok = ReadTable("BattleTrigger", "BattleTrigger/Property", [&](const TbXmlNode& r) {
        BattleTriggerXMLInfo row;
        row.no = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        row.art = ReadText(r, "Art");
        row.triggerType = r.GetByteValue("TriggerType");
        row.triggerSide = r.GetByteValue("TriggerSide");
        row.isTriggerRemove = Flag(r.GetByteValue("TriggerRemove"));
        row.triggerRange = r.GetFloatValue("TriggerRange");
        row.targetRangeType = r.GetByteValue("TargetRangeType");
        row.targetRange = r.GetFloatValue("TargetRange");
        row.targetType = r.GetByteValue("TargetType");
        // Text, in the same form as the No that keys the buff map. No check is made here that such
        // a buff exists.
        row.buffNo = ReadText(r, "BuffNo");
        std::string key = row.no;
        // Add treats a repeated No as an error, where TryAdd in the skill, buff and AI loaders
        // keeps the first row and goes on. Changing one for the other changes what a faulty table
        // does to the load.
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_BattleTriggerXMLInfoMap(std::move(map));
    return ok;
}

// Same pattern as the trigger loader: a local map, Add for unique text keys, and one hand-over at
// the end.
bool LoadDataFormXML::LoadSummonInfo() {
    TableMap<std::string, SummonXMLInfo> map;
    bool ok = ReadTable("Summon", "Summon/Property", [&](const TbXmlNode& r) {
        SummonXMLInfo row;
        row.no = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        row.art = ReadText(r, "Art");
        row.type = r.GetByteValue("Type");
        row.targetId = ReadText(r, "TargetId");
        row.value = r.GetFloatValue("Value");
        row.eachLevelValue = r.GetFloatValue("EachLevelValue");
        row.num = r.GetIntValue("Num");
        row.range = r.GetFloatValue("Range");
        row.time = r.GetFloatValue("Time");
        std::string key = row.no;
        map.Add(std::move(key), std::move(row));
    });
    // Until this has run with success, HeroTables::get_SummonXMLInfoMap gives nullptr, so readers
    // must test the pointer before they look up a summon.
    if (ok) XmlFile::Instance().set_SummonXMLInfoMap(std::move(map));
    return ok;
}

}  // namespace game
