// Loaders of the soldier, army, formation, NPC, strength and monster group tables.
#include <string>

#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

// Each loader gives the table reader a path and a lambda; the lambda copies the attributes of the
// element it receives into a plain struct, and the result ends up in the XmlFile singleton.
// Delivery takes two forms: most loaders call an Add function as soon as one row is filled, while
// the battle data, restraint and battalion loaders gather a local map first and hand it over as a
// whole. The bool returned is the table reader's own result in both forms. Column names are the
// literal strings in the calls, and several differ from the field they fill.
bool LoadDataFormXML::LoadSoldierConfig() {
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
            // The number is copied out before the struct is moved, because emplace may take the
            // contents of level even when it then rejects the key, and the error text still needs
            // the number. Upgrade rows with Lv 1, 2 and 2 fill two entries; the third makes
            // emplace report false and throws "duplicate soldier level 2".
            const int32_t lv = level.Lv;
            if (!row.upgradeDic.emplace(lv, std::move(level)).second)
                throw DuplicateKeyError("duplicate soldier level " + std::to_string(lv));
        }
        for (const TbXmlNode* h : ChildRows(r, "Hide", true))
            row.hideList.push_back(
                {h->GetIntValue("Lv"), h->GetIntValue("HideType"), h->GetIntValue("Effect")});
        // Reached only after the Upgrade and Hide children have been read, so a soldier with a
        // repeated level is not added. Soldiers added by earlier calls of the lambda are not taken
        // back here.
        XmlFile::Instance().AddSoldierInfo(std::move(row));
    });
}

// The rows collect in a local map, and XmlFile is touched only after a successful read. When the
// read reports false, the rows gathered so far are dropped with the map and the setter is not
// called.
bool LoadDataFormXML::LoadBattleDataConfig() {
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
        // The map is keyed by text although No is read as an integer: a row with no 7 is stored
        // under "7", so a lookup has to build its key in the same plain decimal form.
        std::string key = std::to_string(row.no);
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_RoleSoldierDataMap(std::move(map));
    return ok;
}

bool LoadDataFormXML::LoadBattleRestrainConfig() {
    using Map = TableMap<std::string, float>;
    Map map;
    auto set = [](Map m) { XmlFile::Instance().set_BattleRestrain(std::move(m)); };
    // The function does not call set itself. handOver receives both map and set, and the first
    // callback arms it during the read, so the returned bool is not consulted here as ok is in
    // LoadBattleDataConfig. Keep this declaration after map and set: locals are destroyed in
    // reverse order, so both still exist when handOver goes.
    MapHandOver<Map, decltype(set)> handOver{map, set};
    return ReadTableOnceFetched(
        "BattleRestrain", "BattleRestrain/Property", [&] { handOver.armed = true; },
        [&](const TbXmlNode& r) {
            // The key joins attacker and defender with a dash, in that order: Attack 1 and Defense
            // 3 give "1-3", which is a different entry from "3-1". Both parts are trimmed so that
            // stray blanks in the table do not produce a key that no lookup would build.
            std::string key = GetTrimmedText(r, "Attack") + "-" + GetTrimmedText(r, "Defense");
            map.Add(std::move(key), r.GetFloatValue("Restrain"));
        });
}

bool LoadDataFormXML::LoadBattalionDataConfig() {
    TableMap<int32_t, BattalionData> map;
    // The path stops at the group element, so the lambda runs per group and the inner loop reads
    // its Property rows. One map serves all the groups, which means No is a single number space
    // across them and not one per group.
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
            const int32_t key = row.no;
            map.Add(key, std::move(row));
        }
    });
    if (ok) XmlFile::Instance().set_BattalionDataMap(std::move(map));
    return ok;
}

bool LoadDataFormXML::LoadArmsDifference() {
    // The table name and the root of the path are spelled differently, "ArmsDifference" against
    // "ArmDifference". They are separate arguments, so changing one does not change the other.
    return ReadTable("ArmsDifference", "ArmDifference/Property", [](const TbXmlNode& r) {
        ArmsDifferenceInfo row;
        row.No = r.GetIntValue("No");
        row.Sound = ReadText(r, "Sound");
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

bool LoadDataFormXML::LoadMoraleInfo() {
    return ReadTable("Morale", "Morale/Property", [](const TbXmlNode& r) {
        MoraleInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.type = r.GetIntValue("Type");
        // The cast takes over whatever integer the column holds; it is not compared with the named
        // values of FightType, so code that switches on fight can meet a number without a name.
        row.fight = static_cast<MoraleInfo::FightType>(r.GetIntValue("Fight"));
        row.morale = r.GetFloatValue("Morale");
        XmlFile::Instance().AddMoraleInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadFormationConfig() {
    // The rows of the Formation table sit under a GreatCity root, so the path cannot be derived
    // from the table name.
    return ReadTable("Formation", "GreatCity/Property", [](const TbXmlNode& r) {
        FormationInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // "Condtion" is the column name as the code asks for it. The text is not stored raw:
        // ConditionResolve turns it into the value kept in the row.
        row.condition = ConditionResolve(ReadText(r, "Condtion"));
        for (const TbXmlNode* p : ChildRows(r, "Pos", false))
            row.posInfoList.push_back({p->GetIntValue("Position")});
        // Each Array child overwrites the same two fields, so the last one wins: children with
        // SkillNo 5 and then 7 leave skillNo at 7. Without an Array child both fields keep the
        // defaults of FormationInfo. Pos children, in contrast, accumulate in a list.
        for (const TbXmlNode* a : ChildRows(r, "Array", false)) {
            row.skillNo = a->GetIntValue("SkillNo");
            row.skillLv = a->GetIntValue("Level");
        }
        XmlFile::Instance().AddFormationInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadNewNpcInfo() {
    return ReadTable("NPC", "NPC/Property", [](const TbXmlNode& r) {
        NewNpcInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Art = ReadText(r, "Art");
        row.Icon = ReadText(r, "Icon");
        row.ArtLv = r.GetByteValue("ArtLv");
        row.Type = r.GetIntValue("Type");
        row.IsBoss = r.GetIntValue("Boss");
        row.HeroScale = r.GetFloatValue("BossScale");
        row.PowerNo = r.GetIntValue("PowerNo");
        // Hp and the combat values after it are read as floats, while LoadNpcPower reads most
        // columns of the same names as integers. A fractional figure is therefore requested as
        // such only in this table.
        row.Hp = r.GetFloatValue("Hp");
        row.SoldierHp = r.GetFloatValue("SoldierHp");
        row.Ad = r.GetFloatValue("Ad");
        row.Attack = r.GetFloatValue("Attack");
        row.MagicAttack = r.GetFloatValue("MagicAttack");
        row.Crit = r.GetFloatValue("Crit");
        row.CritAvo = r.GetFloatValue("CritAvo");
        row.SkillCrit = r.GetFloatValue("SkillCrit");
        row.SkillCritAvo = r.GetFloatValue("SkillCritAvo");
        row.IgnoreAttackAvo = r.GetFloatValue("IngoreAttackAvo");
        row.IgnoreMagicAvo = r.GetFloatValue("IgnoreMagicAvo");
        row.Miss = r.GetFloatValue("Miss");
        row.Hit = r.GetFloatValue("Hit");
        row.CutCD = r.GetFloatValue("CutCD");
        row.HpBack = r.GetFloatValue("HpBack");
        row.CureUp = r.GetFloatValue("CureUp");
        row.AttackDef = r.GetFloatValue("AttackDef");
        row.MagicDef = r.GetFloatValue("MagicDef");
        // Only the value 1 switches the flag on; a 2 in the column gives false just as 0 does.
        // IsLongrang and IsDefaultControl follow the same rule, whereas IsBoss keeps its integer.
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
        // The four values are matched to the members of the list element by position, so
        // reordering that struct's members would change which column lands in which member without
        // any change here.
        for (const TbXmlNode* s : ChildRows(r, "Skill", false))
            row.bossSkillInfoList.push_back({s->GetIntValue("Skill"), s->GetIntValue("SkillLevel"),
                                             s->GetIntValue("Order"), s->GetIntValue("AI")});
        XmlFile::Instance().AddNpcInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadNpcPower() {
    return ReadTable("Power", "Power/Property", [](const TbXmlNode& r) {
        // SoldierHp and BreakSoldierDef are the two float columns of this table; the other figures
        // are read as integers.
        PowerInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Hp = r.GetIntValue("Hp");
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

bool LoadDataFormXML::LoadMonsterInfo() {
    return ReadTable("GW", "GW/Property", [](const TbXmlNode& r) {
        MonsterInfo row;
        row.No = ReadText(r, "No");
        row.Name = ReadText(r, "Name");
        row.art = ReadText(r, "Icon");
        for (const TbXmlNode* n : ChildRows(r, "NPC", true)) {
            // The entry is created inside the list and filled through a reference. Adding a
            // further entry may move the list's storage, so the reference is used only within its
            // own pass of the loop.
            MonsterDetailInfo& army = row.detailInfoList.emplace_back();
            // Two columns are easily confused here: the child's "No" goes to index, while army.No
            // comes from the "NPC" column. The group's own No, read above, is text.
            army.index = n->GetIntValue("No");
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

}  // namespace game
