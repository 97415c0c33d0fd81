// Loaders of the battle rule tables: soldiers, armies, restraints, battalions, arms
// differences, morale, formations, NPCs, strength rows and monster groups; skills, buffs, AI
// events and triggers; skill combinations, camera shakes and animation moves.
// Declared in BattleLoaders.h.
#include "tables/BattleLoaders.h"

#include <map>
#include <string>

#include "platform/engine/Debug.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Reads the battle tables row by row into structs and delivers them to the XmlFile singleton, by
// one of three routes: an Add call per finished row, a local map set after the read reports
// success, or a local map left to a MapHandOver guard that is armed during the read. The route
// decides what remains of a table whose reading stops half way. The loaders from soldiers to
// monster groups follow the same steps as the LoadDataFormXML members of the same names and fill
// the same singleton, so a change to a column or key has to be made in both to keep them alike.
bool Flag(int32_t value) {
    // Strict comparison, not a test for non-zero: 1 gives true, while 0, 2 and -1 all give false.
    // Byte columns widen to int32_t on the way in without changing value.
    return value == 1;
}

}  // namespace

// ---- soldiers, armies, formations, NPCs and monster groups ----------------------------------

bool BattleLoaders::LoadSoldierConfig() {
    // No local map is used here: a soldier goes to XmlFile at the end of its own lambda call. If a
    // later soldier fails, this function does nothing to remove the earlier ones.
    return ReadTable("Soldier", "Soldier/Property", [](const TbXmlNode& r) {
        SoldierInfo row;
        row.Type = r.GetByteValue("Type");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            SoldierUpgradeInfo level;
            level.Art = ReadText(*u, "Art");
            level.Lv = u->GetIntValue("Lv");
            level.Hp = u->GetIntValue("Hp");
            level.Ad = u->GetIntValue("Ad");
            level.Attack = u->GetIntValue("Attack");
            level.MagicAttack = u->GetIntValue("MagicAttack");
            level.AttackDef = u->GetIntValue("AttackDef");
            level.MagicDef = u->GetIntValue("MagicDef");
            level.Skill = u->GetIntValue("Skill");
            level.SkillLv = u->GetIntValue("SkillLv");
            level.AI = u->GetIntValue("AI");
            level.Prop = u->GetIntValue("Prop");
            level.Num = u->GetIntValue("Num");
            level.Money = u->GetIntValue("Money");
            level.Chance = u->GetFloatValue("Chance");
            // Needed twice after this point, as the key and in the error text, while level itself
            // is moved away in the emplace call. A false second means the soldier already has that
            // level; the throw then leaves the lambda before AddSoldierInfo, so the half-read
            // soldier is not delivered.
            const int32_t lv = level.Lv;
            if (!row.upgradeDic.emplace(lv, std::move(level)).second)
                throw DuplicateKeyError("duplicate soldier level " + std::to_string(lv));
        }
        for (const TbXmlNode* h : ChildRows(r, "Hide", true))
            row.hideList.push_back(
                {h->GetIntValue("Lv"), h->GetIntValue("HideType"), h->GetIntValue("Effect")});
        XmlFile::Instance().AddSoldierInfo(std::move(row));
    });
}

bool BattleLoaders::LoadBattleDataConfig() {
    // Lives outside the lambda because the rows of the whole table must survive from one call to
    // the next; the lambda captures it by reference.
    TableMap<std::string, RoleSoldierData> map;
    bool ok = ReadTable("RoleSoldier", "RoleSoldier/Property", [&](const TbXmlNode& r) {
        RoleSoldierData row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.iconName = ReadText(r, "Ico");
        row.modelName = ReadText(r, "Model");
        row.level = r.GetIntValue("Level");
        row.hp = r.GetIntValue("Hp");
        row.moveSpeed = r.GetIntValue("MoveSpeed");
        row.attackValue = r.GetIntValue("AttackValue");
        row.defendValud = r.GetIntValue("DefendValue");
        row.attackFreq = r.GetIntValue("AttackFreq");
        row.bulletSpeed = r.GetIntValue("BulletSpeed");
        row.minAttackGrid = r.GetIntValue("MinAttackGrid");
        row.maxAttackGrid = r.GetIntValue("MaxAttackGrid");
        row.attackRadius = r.GetIntValue("AttackRadius");
        row.crit = r.GetIntValue("Crit");
        row.miss = r.GetIntValue("Miss");
        row.tips = ReadText(r, "Tips");
        // Built from the number before row is moved into the map. Number 12 becomes the key "12",
        // so readers of this map search by text and not by integer.
        std::string key = std::to_string(row.no);
        map.Add(std::move(key), std::move(row));
    });
    // Moving the map avoids copying every row, and the test on ok keeps a failed read from
    // reaching the setter. The map must not be used after this line.
    if (ok) XmlFile::Instance().set_RoleSoldierDataMap(std::move(map));
    return ok;
}

bool BattleLoaders::LoadBattleRestrainConfig() {
    using Map = TableMap<std::string, float>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_BattleRestrain(std::move(m)); };
    // The guard is tied to map and set and must be declared after them, since destruction runs in
    // reverse order and it has to go first. There is no call to set in the function body; the
    // hand-over is the guard's task.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "BattleRestrain", "BattleRestrain/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            // Order matters in this key: Attack 2 against Defense 5 is "2-5", and the reverse
            // pairing needs a row of its own under "5-2". Trimming both parts keeps " 2" and "2"
            // from becoming different keys.
            std::string key = GetTrimmedText(r, "Attack") + "-" + GetTrimmedText(r, "Defense");
            map.Add(std::move(key), r.GetFloatValue("Restrain"));
        });
}

bool BattleLoaders::LoadBattalionDataConfig() {
    TableMap<int32_t, BattalionData> map;
    // The element passed in is a CavalryBattalion group and not a row; its Property children are
    // the rows. The map is declared outside, so battalions from several groups share one set of
    // keys.
    bool ok = ReadTable("Battalion", "Battalion/CavalryBattalion", [&](const TbXmlNode& group) {
        for (const TbXmlNode* r : ChildRows(group, "Property", true)) {
            BattalionData row;
            row.no = r->GetIntValue("No");
            row.type = r->GetIntValue("Type");
            row.level = r->GetIntValue("Level");
            row.time = r->GetIntValue("Time");
            row.gold = r->GetIntValue("Gold");
            row.food = r->GetIntValue("Food");
            row.iron = r->GetIntValue("Iron");
            row.buildid = r->GetIntValue("BuildID");
            row.des = ReadText(*r, "Des");
            // Copied into a constant first so that the key does not depend on the order in which
            // the arguments of Add are evaluated, one of which moves row.
            const int32_t key = row.no;
            map.Add(key, std::move(row));
        }
    });
    if (ok) XmlFile::Instance().set_BattalionDataMap(std::move(map));
    return ok;
}

bool BattleLoaders::LoadArmsDifference() {
    return ReadTable("ArmsDifference", "ArmDifference/Property", [](const TbXmlNode& r) {
        ArmsDifferenceInfo row;
        row.No = r.GetIntValue("No");
        row.Sound = ReadText(r, "Sound");
        // The column called "Type" fills monsterType, and the path above starts with
        // "ArmDifference" although the table is requested as "ArmsDifference".
        row.monsterType = r.GetIntValue("Type");
        row.Speed = r.GetFloatValue("Speed");
        row.AttackSpeed = r.GetFloatValue("AttackSpeed");
        row.MinAttackRange = r.GetFloatValue("MinAttackRange");
        row.AttackRange = r.GetFloatValue("AttackRange");
        row.Radius = r.GetFloatValue("Radius");
        row.LookRange = r.GetFloatValue("LookRange");
        row.BulletSpeed = r.GetFloatValue("BulletSpeed");
        row.AttackEffect = ReadText(r, "AttackEffect");
        row.BulletAngle = r.GetFloatValue("BulletAngle");
        XmlFile::Instance().AddArmsDifferenceInfo(std::move(row));
    });
}

bool BattleLoaders::LoadMoraleInfo() {
    return ReadTable("Morale", "Morale/Property", [](const TbXmlNode& r) {
        MoraleInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.type = r.GetIntValue("Type");
        // An unlisted number passes through the cast as it is, since no range check is made, so a
        // switch on fight needs to cope with values outside the named ones.
        row.fight = static_cast<MoraleInfo::FightType>(r.GetIntValue("Fight"));
        row.morale = r.GetFloatValue("Morale");
        XmlFile::Instance().AddMoraleInfo(std::move(row));
    });
}

bool BattleLoaders::LoadFormationConfig() {
    return ReadTable("Formation", "GreatCity/Property", [](const TbXmlNode& r) {
        FormationInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // ConditionResolve belongs to LoadDataFormXML and is shared with the formation loader
        // there. The column is requested as "Condtion", and the literal has to match the attribute
        // in the table.
        row.condition = LoadDataFormXML::ConditionResolve(ReadText(r, "Condtion"));
        for (const TbXmlNode* p : ChildRows(r, "Pos", false))
            row.posInfoList.push_back({p->GetIntValue("Position")});
        // A formation has room for one skill: every Array child writes the same two fields and the
        // last in the loop stays. With levels 1 and then 3, skillLv ends as 3; with no Array child
        // the struct's defaults remain.
        for (const TbXmlNode* a : ChildRows(r, "Array", false)) {
            row.skillNo = a->GetIntValue("SkillNo");
            row.skillLv = a->GetIntValue("Level");
        }
        XmlFile::Instance().AddFormationInfo(std::move(row));
    });
}

bool BattleLoaders::LoadNewNpcInfo() {
    return ReadTable("NPC", "NPC/Property", [](const TbXmlNode& r) {
        NewNpcInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Art = ReadText(r, "Art");
        row.Icon = ReadText(r, "Icon");
        row.ArtLv = r.GetByteValue("ArtLv");
        row.Type = r.GetIntValue("Type");
        row.IsBoss = r.GetIntValue("Boss");
        // The field and the column have different names: HeroScale is filled from "BossScale".
        // IsBoss above is taken from "Boss" and kept as an integer, not reduced to a flag.
        row.HeroScale = r.GetFloatValue("BossScale");
        row.PowerNo = r.GetIntValue("PowerNo");
        row.Hp = r.GetFloatValue("Hp");
        row.SoldierHp = r.GetFloatValue("SoldierHp");
        row.Ad = r.GetFloatValue("Ad");
        row.Attack = r.GetFloatValue("Attack");
        row.MagicAttack = r.GetFloatValue("MagicAttack");
        row.Crit = r.GetFloatValue("Crit");
        row.CritAvo = r.GetFloatValue("CritAvo");
        row.SkillCrit = r.GetFloatValue("SkillCrit");
        row.SkillCritAvo = r.GetFloatValue("SkillCritAvo");
        // "IngoreAttackAvo" is the column name used here and in LoadNpcPower, while its neighbour
        // is spelled "IgnoreMagicAvo". A search for the field name alone does not find the column.
        row.IgnoreAttackAvo = r.GetFloatValue("IngoreAttackAvo");
        row.IgnoreMagicAvo = r.GetFloatValue("IgnoreMagicAvo");
        row.Miss = r.GetFloatValue("Miss");
        row.Hit = r.GetFloatValue("Hit");
        row.CutCD = r.GetFloatValue("CutCD");
        row.HpBack = r.GetFloatValue("HpBack");
        row.CureUp = r.GetFloatValue("CureUp");
        row.AttackDef = r.GetFloatValue("AttackDef");
        row.MagicDef = r.GetFloatValue("MagicDef");
        row.IsLj = r.GetByteValue("IsLj") == 1;
        row.Lj1 = r.GetFloatValue("Lj1");
        row.Lj2 = r.GetFloatValue("Lj2");
        row.Lj3 = r.GetFloatValue("Lj3");
        row.Lj4 = r.GetFloatValue("Lj4");
        row.ModelRadius = r.GetFloatValue("ModelRadius");
        row.ModelHeight = r.GetFloatValue("ModelHeight");
        row.ArmNo = r.GetIntValue("ArmNo");
        row.BreakSoldierDef = r.GetFloatValue("BreakSoldierDef");
        row.IsLongrang = r.GetByteValue("IsLongrang") == 1;
        row.EffectHeight = r.GetFloatValue("EffectHeight");
        row.IsDefaultControl = r.GetIntValue("DefaultControl") == 1;
        row.ReduceDamage = r.GetIntValue("ReduceDamage");
        row.ImmunityDamage = r.GetFloatValue("ImmunityDamage");
        row.BossShield = r.GetFloatValue("bossShield");
        row.ShieldBackTime = r.GetFloatValue("ShieldBackTime");
        // Each Skill child adds one entry, in the order skill, level, order, AI. The braces bind
        // by position, so this sequence must stay in step with the member order of the entry's
        // struct.
        for (const TbXmlNode* s : ChildRows(r, "Skill", false))
            row.bossSkillInfoList.push_back({s->GetIntValue("Skill"), s->GetIntValue("SkillLevel"),
                                             s->GetIntValue("Order"), s->GetIntValue("AI")});
        XmlFile::Instance().AddNpcInfo(std::move(row));
    });
}

bool BattleLoaders::LoadNpcPower() {
    return ReadTable("Power", "Power/Property", [](const TbXmlNode& r) {
        PowerInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Hp = r.GetIntValue("Hp");
        // This column and BreakSoldierDef are read as floats in a table otherwise made of
        // integers, so they should not be brought into line with their neighbours without checking
        // the data.
        row.SoldierHp = r.GetFloatValue("SoldierHp");
        row.Ad = r.GetIntValue("Ad");
        row.Attack = r.GetIntValue("Attack");
        row.MagicAttack = r.GetIntValue("MagicAttack");
        row.Crit = r.GetIntValue("Crit");
        row.CritAvo = r.GetIntValue("CritAvo");
        row.SkillCrit = r.GetIntValue("SkillCrit");
        row.SkillCritAvo = r.GetIntValue("SkillCritAvo");
        row.IgnoreAttackAvo = r.GetIntValue("IngoreAttackAvo");
        row.IgnoreMagicAvo = r.GetIntValue("IgnoreMagicAvo");
        row.Miss = r.GetIntValue("Miss");
        row.Hit = r.GetIntValue("Hit");
        row.CutCD = r.GetIntValue("CutCD");
        row.HpBack = r.GetIntValue("HpBack");
        row.CureUp = r.GetIntValue("CureUp");
        row.AttackDef = r.GetIntValue("AttackDef");
        row.MagicDef = r.GetIntValue("MagicDef");
        row.BreakSoldierDef = r.GetFloatValue("BreakSoldierDef");
        XmlFile::Instance().AddPowerInfo(std::move(row));
    });
}

bool BattleLoaders::LoadMonsterInfo() {
    return ReadTable("GW", "GW/Property", [](const TbXmlNode& r) {
        MonsterInfo row;
        row.No = ReadText(r, "No");
        row.Name = ReadText(r, "Name");
        row.art = ReadText(r, "Icon");
        for (const TbXmlNode* n : ChildRows(r, "NPC", true)) {
            // Entries are built in place, which saves a copy. The reference belongs to the newest
            // entry only, because the next emplace_back may relocate the list.
            MonsterDetailInfo& army = row.detailInfoList.emplace_back();
            army.index = n->GetIntValue("No");
            // The unit's number comes from the "NPC" attribute; the attribute "No" has already
            // gone to index. Swapping the two would still compile.
            army.No = n->GetIntValue("NPC");
            army.side = n->GetIntValue("Side");
            army.type = n->GetByteValue("Type");
            army.autoFight = n->GetByteValue("Auto") == 1;
            army.angle = n->GetFloatValue("Angle");
            army.x = n->GetFloatValue("X");
            army.y = n->GetFloatValue("Y");
            army.z = n->GetFloatValue("Z");
            army.bag = ReadText(*n, "Bag");
        }
        XmlFile::Instance().AddMonsterInfo(std::move(row));
    });
}

// ---- skills, buffs, AI events and triggers --------------------------------------------------

bool BattleLoaders::LoadCSVSkillInfo() {
    // Keyed by the integer No, unlike the soldier, buff and trigger maps of this file, which use
    // text keys.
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
        // isMove, like skillBreak, isCoexist and the attack columns below, takes the byte directly
        // and does not pass through Flag, so a 2 here is not turned into false as it would be for
        // isImmuneBuff.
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
        row.isImmuneBuff = Flag(r.GetByteValue("IsImmuneBuff"));
        row.targetOffset = r.GetFloatValue("TargetOffset");
        row.blockTarget = Flag(r.GetIntValue("BlockTarget"));
        row.loopCount = r.GetIntValue("LoopCount");
        row.isHideSoldier = Flag(r.GetIntValue("isHideSoldier"));
        row.isAutoAiming = Flag(r.GetIntValue("AutoAiming"));
        row.isAttackDown = Flag(r.GetIntValue("AttackDown"));
        // Vibrate and DelayVibrate are split into two separate lists. Their lengths are not
        // compared here, so code that pairs the entries by index has to check both.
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
        row.summonNo = ReadText(r, "SummonNo");
        row.skillParameter = r.GetFloatValue("SkillParameter");
        row.eachLevelParameter = r.GetFloatValue("EachLevelParameter");
        row.skillConstant = r.GetFloatValue("SkillConstant");
        row.eachLevelConstant = r.GetFloatValue("EachLevelConstant");
        row.ignoreObstacle = Flag(r.GetByteValue("IgnoreObstacle"));
        // A skill without Buff children simply keeps an empty list. Each buff carries its own
        // range, side, state, sex and type values, read separately from the skill's columns of the
        // same names.
        for (const TbXmlNode* b : ChildRows(r, "Buff", false)) {
            CSVSkillInfo::CSVBuff& buff = row.csvBuffList.emplace_back();
            buff.no = ReadText(*b, "No");
            buff.useSkillTarget = Flag(b->GetByteValue("UseSkillTarget"));
            buff.rangeType = b->GetByteValue("RangeType");
            buff.objectSide = b->GetByteValue("ObjectSide");
            buff.objectState = b->GetByteValue("ObjectState");
            buff.objectSex = b->GetIntValue("ObjectSex");
            buff.objectType = b->GetByteValue("ObjectType");
            // The conditions grow a list inside buff and not csvBuffList, so the reference buff
            // stays valid throughout this inner loop.
            for (const TbXmlNode* c : ChildRows(*b, "Condition", false)) {
                CSVSkillInfo::CSVBuff::CSVBuffCondition& cond = buff.csvBuffConditionList.emplace_back();
                cond.type = c->GetByteValue("ConditionType");
                cond.parameter1 = c->GetFloatValue("Parameter1");
                cond.parameter2 = c->GetFloatValue("Parameter2");
            }
        }
        // Saved before the move because the log message below still needs it when TryAdd refuses
        // the row. With No 100 on two rows, the second is logged and discarded, reading goes on,
        // and the map can still be published.
        const int32_t key = row.no;
        // A repeated skill is reported in every build and the first row kept.
        if (!map.TryAdd(key, std::move(row)))
            engine::Debug::LogError("CSVSkill.xml has repeat No,No = " + std::to_string(key));
    });
    if (ok) XmlFile::Instance().set_CSVSkillDataMap(std::move(map));
    return ok;
}

bool BattleLoaders::LoadBuffConfig() {
    using Map = TableMap<std::string, BuffXMLInfo>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_BuffXMLInfoMap(std::move(m)); };
    // The guard is armed in the callback and not at its declaration. If the reader never makes
    // that call, armed keeps the value it was constructed with.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "Buff", "Buff/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            BuffXMLInfo row;
            // The number is stored and used as a key in trimmed form, so blanks around it in the
            // table do not matter to a lookup.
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
            // A copy, not a move, so that the stored row keeps its own no alongside the map key.
            std::string key = row.no;
            // The result of TryAdd is not looked at: a repeated buff number leaves the first row
            // in place and nothing is logged, unlike in the skill and AI loaders. The second row's
            // values are lost silently.
            map.TryAdd(std::move(key), std::move(row));
        });
}

bool BattleLoaders::LoadAIInfo() {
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
        // Taken before the move for the log text. A repeated number is only reported, not thrown,
        // so ok still depends on the table reader and the map with the first row can be delivered.
        const int32_t key = row.no;
        if (!map.TryAdd(key, std::move(row)))
            engine::Debug::LogError("AI.xml has repeat No,No = " + std::to_string(key));
    });
    if (ok) XmlFile::Instance().set_AIXMLInfoDataMap(std::move(map));
    return ok;
}

bool BattleLoaders::LoadBattleTriggerInfo() {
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
        row.buffNo = ReadText(r, "BuffNo");
        // The row is moved in the same Add call. Taking the key as a reference to row.no could
        // leave it pointing at a string that has already been emptied, hence the separate copy.
        std::string key = row.no;
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_BattleTriggerXMLInfoMap(std::move(map));
    return ok;
}

// ---- skill combinations, camera shakes and animation moves ----------------------------------

bool BattleLoaders::LoadSkillCrossWhenUseSkill() {
    using Map = TableMap<std::string, std::vector<SkillCrossWhenUseSkill>>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_SkillCrossUseSkillInfoMap(std::move(m)); };
    // The return expression is evaluated completely before this guard is destroyed, so whatever it
    // does with map on leaving scope happens after the read has ended.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "SkillCrossUseSkill", "SkillCrossUseSkill/Hero", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            std::string heroId = GetTrimmedText(r, "HeroId");
            // The list is local to one Hero element. Items from two Hero elements with the same
            // HeroId are not joined here, so a hero's items belong under a single element.
            std::vector<SkillCrossWhenUseSkill> list;
            for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
                SkillCrossWhenUseSkill& cross = list.emplace_back();
                cross.m_strSkillId = GetTrimmedText(*i, "SkillId");
                // The column name has three l's in a row, "SkilllookID", and must be kept exactly
                // so to be found.
                cross.m_strSpecialLevelSkillId = GetTrimmedText(*i, "SkilllookID");
                // One item can name several buff types: the text is parsed into integers, which
                // are appended in the order ParseIntList yields them.
                for (int32_t buff : ParseIntList(GetTrimmedText(*i, "BuffType")))
                    cross.m_iBuffType.push_back(buff);
                cross.m_strBuffId = GetTrimmedText(*i, "BuffId");
                // The integer becomes the enum unchecked, so a number without a named
                // SkillCrossType is stored like the others.
                cross.m_enumSkillCrossType = static_cast<SkillCrossType>(i->GetIntValue("SkillCrossType"));
                cross.propertyNo = GetTrimmedText(*i, "ChangeProperty");
                cross.changeValue = i->GetFloatValue("SkillCrossValue");
                cross.eachLevelValue = i->GetFloatValue("EachLevelValue");
                cross.skillContantsDamage = i->GetFloatValue("AddSkillDamage");
                cross.eachLevelDamage = i->GetFloatValue("EachLevelDamage");
            }
            // A hero without Item children is still added, with an empty list, so finding the key
            // does not mean there is an entry to read.
            map.Add(std::move(heroId), std::move(list));
        });
}

bool BattleLoaders::LoadCameraVibrateConfig() {
    using Map = TableMap<std::string, CameraVibrateXMLInfo>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_CameraVibrateXmlInfoMap(std::move(m)); };
    // Same arrangement as in LoadBuffConfig: the lambdas refer to map and handOver in this stack
    // frame, so they may run only while this function is active.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "CameraVibrate", "CameraVibrate/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            CameraVibrateXMLInfo row;
            row.no = ReadText(r, "No");
            row.type = r.GetByteValue("Type");
            row.space = r.GetByteValue("Space");
            row.x = r.GetFloatValue("X");
            row.y = r.GetFloatValue("Y");
            row.z = r.GetFloatValue("Z");
            row.time = r.GetFloatValue("Time");
            // Compared with 1 directly, which is the rule Flag applies: any other number means
            // false.
            row.isHit = r.GetIntValue("IsHit") == 1;
            std::string key = row.no;
            map.Add(std::move(key), std::move(row));
        });
}

bool BattleLoaders::LoadAnimMoveConfig() {
    TableMap<std::string, AnimMoveXMLInfo> map;
    bool ok = ReadTable("AnimMove", "AnimMove/Property", [&](const TbXmlNode& r) {
        AnimMoveXMLInfo row;
        row.no = GetTrimmedText(r, "No");
        row.anim = GetTrimmedText(r, "Anim");
        row.startTime = r.GetFloatValue("StartTime");
        row.endTime = r.GetFloatValue("EndTime");
        row.speed = r.GetFloatValue("Speed");
        row.repelDis = r.GetFloatValue("RepelDis");
        // The number alone does not identify a row, since one No may cover several animations. No
        // 5 with Anim "run" gives "5#run"; lookups have to join the two trimmed parts with the
        // same "#".
        std::string key = row.no + "#" + row.anim;
        map.Add(std::move(key), std::move(row));
    });
    // Delivery hangs on ok, so after a failed read the setter is skipped and the partly filled map
    // is discarded on return.
    if (ok) XmlFile::Instance().set_AnimMoveXMLInfoMap(std::move(map));
    return ok;
}

}  // namespace game
