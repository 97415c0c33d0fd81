// Loaders of the hero tables: heroes, star, colour and level steps, positions, skill sets and
// skill level costs, summons; attribute bonuses, relations and closeness, upgrade and star
// costs; hero models, avatars, interface scales and portraits. Declared in HeroLoaders.h.
#include "tables/HeroLoaders.h"

#include <map>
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
    // SplitText yields views into text, while the returned groups hold strings of their own. That
    // is why LoadHeroInfo can pass the result of ReadText straight in: nothing returned here
    // points back into that text once the call is over.
    std::vector<std::vector<std::string>> groups;
    for (std::string_view group : SplitText(text, ';')) groups.push_back(ParseTextList(group, ','));
    return groups;
}

// Only the exact value 1 turns a flag on; 0, 2 and -1 all give false. Byte attributes are widened
// to int32_t on the way in, so the same test serves both kinds of column.
bool Flag(int32_t value) {
    return value == 1;
}

}  // namespace

// ---- heroes, growth steps and skill sets ----------------------------------------------------

bool HeroLoaders::LoadHeroInfo() {
    // The lambda runs once per row and hands each finished row to the store at once. If a later
    // row raises, the rows before it have already been handed over, unlike in LoadSummonInfo,
    // which collects everything first.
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
        row.HeroAwakenType = r.GetByteValue("AwakenType");
        row.BossScale = r.GetFloatValue("BossScale");
        row.ModelHeight = r.GetFloatValue("ModelHeight");
        row.Initial = r.GetIntValue("Initial");
        row.Sex = r.GetIntValue("Sex");
        row.ChipNo = r.GetIntValue("ChipNo");
        row.ChipCount = r.GetIntValue("ChipCount");
        row.Color = r.GetIntValue("Colour");
        row.Star = r.GetIntValue("Star");
        row.Resolve = r.GetIntValue("Resolve");
        row.Art = ReadText(r, "Art");
        // Both calls read the same row r but fill separate sets: heroProperty takes the plain
        // attributes and AddProperty the additional ones. Neither set is derived from the single
        // fields read above, such as Force or Troops.
        LoadDataFormXML::SetProperty(r, row.heroProperty);
        LoadDataFormXML::SetAddProperty(r, row.AddProperty);
        row.IsLj = Flag(r.GetIntValue("IsLj"));
        row.lj1 = r.GetFloatValue("Lj1");
        row.lj2 = r.GetFloatValue("Lj2");
        row.lj3 = r.GetFloatValue("Lj3");
        row.lj4 = r.GetFloatValue("Lj4");
        // An absent pattern cannot be recognised by an empty outer list: an empty text gives one
        // group holding one empty text, so the outer size is 1. The two columns are split
        // independently, and their group counts are not compared here.
        row.vibrate = ParseTextGroups(ReadText(r, "Vibrate"));
        row.delayVibrate = ParseTextGroups(ReadText(r, "DelayVibrate"));
        row.attackDownProbability = r.GetFloatValue("AttackDownProbability");
        row.modelRadius = r.GetFloatValue("ModelRadius");
        row.attackEffect = ReadText(r, "AttackEffect");
        row.isLongrang = Flag(r.GetByteValue("IsLongrang"));
        row.effectHeight = r.GetFloatValue("EffectHeight");
        row.bulletAngle = r.GetFloatValue("BulletAngle");
        row.Xiyou = r.GetIntValue("Xiyou");
        // The row owns several strings and nested lists, so it is moved rather than copied. It
        // must stay the last statement that touches row, as the members may be emptied by it.
        XmlFile::Instance().AddHeroInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroUpStarInfoConfig() {
    return ReadTable("HeroUpStar", "HeroUpStar/Property", [](const TbXmlNode& r) {
        HeroUpStarInfo row;
        row.No = r.GetIntValue("No");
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
        // Steps are appended as ChildRows returns them, and Level is only stored, not used as an
        // index or checked for repeats. Two steps with Level 3 would both be kept, so a reader
        // should compare Level instead of assuming that position equals level.
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            // The reference points into upgradesList and holds only until the next emplace_back,
            // which may move the elements. Each pass therefore finishes its step before the next
            // one is appended.
            HeroUpStarInfo::Upgrade& step = row.upgradesList.emplace_back();
            step.Level = u->GetIntValue("Level");
            step.ResolveChips = u->GetIntValue("ResolveChips");
            step.NeedChips = u->GetIntValue("NeedChips");
            step.NeedSilver = u->GetIntValue("NeedSilver");
            step.Growth = u->GetFloatValue("Growth");
        }
        XmlFile::Instance().AddHeroUpStarInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroPosInfoConfig() {
    return ReadTable("HeroPosition", "HeroPosition/Property", [](const TbXmlNode& r) {
        HeroPosInfo row;
        row.No = r.GetIntValue("No");
        row.PosX = r.GetFloatValue("X");
        row.PosY = r.GetFloatValue("Y");
        row.Scale = r.GetFloatValue("Scale");
        // This row holds nothing but numbers, so it is passed as it is; a move would save nothing.
        XmlFile::Instance().AddHeroPosInfo(row);
    });
}

bool HeroLoaders::LoadHeroUpColorInfo() {
    return ReadTable("HeroUpColour", "HeroUpColour/Property", [](const TbXmlNode& r) {
        HeroUpColorInfor row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // Three levels are nested here: the hero row, its required colour steps, and the optional
        // equipment entries of each step. Nothing reaches the store until the whole tree is built,
        // so an error inside a step leaves this hero out entirely.
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            HeroUpColorInfor::Upgrade& step = row.upgradesList.emplace_back();
            // The attribute "No" means two things in this table: on the row it is the row's
            // number, on an Upgrade sub-row it is the step's level.
            step.Level = u->GetByteValue("No");
            step.Name = ReadText(*u, "Name");
            step.EffectType = u->GetByteValue("EffectType");
            step.EffectNum = u->GetFloatValue("EffectNum");
            // The element name has to match the table text letter for letter. These sub-rows are
            // optional, so a step without them is valid and simply keeps an empty
            // ActivityPropertyList. Appending to that inner list does not disturb the step
            // reference, because upgradesList itself does not grow inside this loop.
            for (const TbXmlNode* m : ChildRows(*u, "NeedMateral", false)) {
                HeroUpColorInfor::ActivityProperty& p = step.ActivityPropertyList.emplace_back();
                p.Type = m->GetIntValue("Type");
                p.EffectType = m->GetByteValue("EffectType");
                p.EffectNum = m->GetFloatValue("EffectNum");
            }
        }
        XmlFile::Instance().AddHeroUpColour(std::move(row));
    });
}

bool HeroLoaders::LoadHeroUpInfoConfig() {
    // The table's name and its row path differ: "HeroUp" is the table, but its rows sit under
    // Hero/Property, as they do in "HeroSkill". Deriving the path from the table name would find
    // no rows.
    return ReadTable("HeroUp", "Hero/Property", [](const TbXmlNode& r) {
        HeroUpInfo row;
        row.No = r.GetIntValue("No");
        row.Type = r.GetIntValue("Type");
        // These are the "Property" sub-rows inside a row that is itself called Property, one for
        // each level. Every attribute in the loop must be read from p; reading from r would give
        // all levels the values of the outer row.
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            HeroUpInfo::UpgradeInfo& level = row.UpgradeList.emplace_back();
            level.Exp = p->GetIntValue("Exp");
            level.RecoverSp = p->GetIntValue("Tili");
            level.Level = p->GetIntValue("Level");
            level.Prop = p->GetIntValue("Prop");
            level.NeedNum = p->GetIntValue("Num");
            // The attribute set is taken from the level's own sub-row, so each level carries its
            // own bonus instead of sharing one set per hero type.
            LoadDataFormXML::SetProperty(*p, level.property);
        }
        XmlFile::Instance().AddHeroUpInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroSkillInfo() {
    // A table without rows is reported as not loaded (ReadTable's rule), which is this
    // table's own rule too.
    return ReadTable("HeroSkill", "Hero/Property", [](const TbXmlNode& r) {
        HeroSkillInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* s : ChildRows(r, "Skill", true)) {
            HeroSkillInfo::SkillInfo skill;
            skill.SkillNo = s->GetIntValue("No");
            skill.Type = s->GetByteValue("Type");
            skill.Order = s->GetByteValue("Order");
            skill.AI = s->GetIntValue("AI");
            // TryAdd refuses a number that is already present. With skills 101, 102, 101 the third
            // call fails and the error names 101; it is raised before AddHeroSkillInfo, so no
            // half-filled skill set reaches the store. The skill is passed without a move because
            // its number is still needed for the message.
            if (!row.skillMap.TryAdd(skill.SkillNo, skill))
                throw DuplicateKeyError("duplicate skill " + std::to_string(skill.SkillNo));
        }
        XmlFile::Instance().AddHeroSkillInfo(std::move(row));
    });
}

bool HeroLoaders::LoadSkillUpConfig() {
    return ReadTable("SkillUp", "SkillUp/Property", [](const TbXmlNode& r) {
        SkillUpInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        row.type = r.GetByteValue("Type");
        row.mainOpenLv = r.GetByteValue("MainLvOpen");
        row.otherColorOpen = r.GetByteValue("OtherColorOpen");
        for (const TbXmlNode* u : ChildRows(r, "Upgrade", true)) {
            SkillUpInfo::Upgrade level;
            level.lv = u->GetIntValue("Level");
            level.needHeroLv = u->GetIntValue("NeedLevel");
            level.needMainSilver = u->GetIntValue("NeedMainSilver");
            level.needOtherSilver = u->GetIntValue("NeedOtherSilver");
            // The level serves as the key and is also kept in the value. On a repeated level
            // emplace leaves the first entry alone and returns false in second, which is turned
            // into an error here rather than silently losing the later costs.
            if (!row.upgradeDic.emplace(level.lv, level).second)
                throw DuplicateKeyError("duplicate level " + std::to_string(level.lv));
        }
        XmlFile::Instance().AddSkillUpInfo(std::move(row));
    });
}

bool HeroLoaders::LoadSummonInfo() {
    // Rows are gathered in a local map, and the store is touched only after the whole table has
    // been read. A failed load therefore does not replace the map that the store already holds.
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
        // The key is copied out before the row is moved. Function arguments are initialised in no
        // fixed order, so passing row.no next to std::move(row) could read a string that has
        // already been emptied.
        std::string key = row.no;
        map.Add(std::move(key), std::move(row));
    });
    // This runs only when ReadTable reports success; on false the local map is dropped, and if a
    // row raises, the line is not reached at all.
    if (ok) XmlFile::Instance().set_SummonXMLInfoMap(std::move(map));
    return ok;
}

// ---- attribute bonuses, relations, closeness, costs and stars -------------------------------

bool HeroLoaders::LoadAddProperty() {
    // Same pattern as LoadSummonInfo: gather locally, then replace the store's map in one step.
    // All five columns are kept as text, so a malformed number in value or percent is not noticed
    // during this load.
    TableMap<std::string, AddPropertyXMLInfo> map;
    bool ok = ReadTable("AddAttribute", "AddAttribute/Property", [&](const TbXmlNode& r) {
        AddPropertyXMLInfo row;
        row.no = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        row.attribute = ReadText(r, "Attribute");
        row.value = ReadText(r, "Value");
        row.percent = ReadText(r, "Percent");
        std::string key = row.no;
        map.Add(std::move(key), std::move(row));
    });
    if (ok) XmlFile::Instance().set_AddPropertyXMLInfoMap(std::move(map));
    return ok;
}

bool HeroLoaders::LoadRelationShipConfig() {
    return ReadTable("RelationShip", "RelationShip/Property", [](const TbXmlNode& r) {
        RelationShipInfo row;
        row.No = r.GetIntValue("No");
        // Relations are optional, so a row without any is still stored, with an empty list.
        // LoadHeroStarInfo treats the same situation differently and skips the row.
        for (const TbXmlNode* s : ChildRows(r, "Relation", false)) {
            RelationShipInfo::RelRelationInfo& rel = row.RelRelationInfoList.emplace_back();
            rel.RelationNo = s->GetIntValue("RelationNo");
            rel.Name = ReadText(*s, "Name");
            rel.Desc = ReadText(*s, "Desc");
            // The cast accepts whatever integer the table holds and does not check that it is a
            // named bonus type. A value such as 15, which has no enumerator, passes through
            // unchanged, so code that switches on the type needs a default branch.
            rel.RelationshipBuffType =
                static_cast<RelationShipInfo::RelationshipBuffType>(s->GetIntValue("RelationshipBuffType"));
            rel.RelationshipBuffAdd = s->GetFloatValue("RelationshipBuffAdd");
            // The text needs a named variable, because SplitText returns views into it. Calling
            // ReadText directly in the loop header would let the temporary string die before the
            // loop body reads the parts.
            const std::string heroNo = ReadText(*s, "HeroNo");
            if (!heroNo.empty())
                for (std::string_view part : SplitText(heroNo, ','))
                    if (!part.empty()) rel.RelationHeroNoList.push_back(ParseTableInt(part));
        }
        XmlFile::Instance().AddRelationShipInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroCloseConfig() {
    return ReadTable("HeroClose", "HeroClose/Property", [](const TbXmlNode& r) {
        HeroCloseInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* l : ChildRows(r, "Level", false)) {
            HeroCloseInfo::CloseEffectInfo& effect = row.CloseEffectList.emplace_back();
            // The sub-row's "No" is the closeness level, not the number of the row that contains
            // it.
            effect.Level = l->GetIntValue("No");
            effect.EffectType = l->GetByteValue("EffectType");
            effect.EffectNum = l->GetIntValue("EffectNum");
        }
        XmlFile::Instance().AddHeroCloseInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroCloseCostInfo() {
    return ReadTable("HeroCloseCost", "HeroCloseCost/Property", [](const TbXmlNode& r) {
        HeroCloseCostInfo row;
        // This table has one row per level and names no hero, so "No" goes straight into Level.
        row.Level = r.GetIntValue("No");
        row.CloseExp = r.GetIntValue("CloseExp");
        XmlFile::Instance().AddHeroCloseCostInfo(row);
    });
}

bool HeroLoaders::LoadHeroUpCostInfo() {
    return ReadTable("HeroUpCost", "HeroUpCost/Property", [](const TbXmlNode& r) {
        HeroUpCostInfo row;
        row.Level = r.GetByteValue("No");
        row.Name = ReadText(r, "Name");
        row.LevelLimit = r.GetIntValue("LevelLimit");
        row.Colour = r.GetByteValue("Colour");
        row.FrameColour = r.GetByteValue("FrameColour");
        row.FrameCount = r.GetByteValue("FrameCount");
        row.ItemNum = r.GetIntValue("ItemNum");
        for (const TbXmlNode* h : ChildRows(r, "Hero", false)) {
            // The awakening type is read before the materials because it becomes the key of the
            // list built below it.
            const uint8_t awakenType = h->GetByteValue("AwakenType");
            std::vector<HeroUpCostInfo::NeedMaterial> materials;
            for (const TbXmlNode* m : ChildRows(*h, "NeedMateral", false)) {
                HeroUpCostInfo::NeedMaterial& need = materials.emplace_back();
                need.No = m->GetIntValue("No");
                need.Count = m->GetIntValue("Count");
                need.Type = m->GetIntValue("Type");
            }
            // Each type may occur once per row. A type without material sub-rows still gets an
            // entry with an empty list, which GetMaterialList tells apart from an absent type. In
            // the message, to_string promotes the byte to int, so type 2 prints as "2" and not as
            // a character.
            if (!row.MaterialDic.emplace(awakenType, std::move(materials)).second)
                throw DuplicateKeyError("duplicate awakening type " + std::to_string(awakenType));
        }
        XmlFile::Instance().AddHeroUpCostInfo(std::move(row));
    });
}

bool HeroLoaders::LoadHeroStarInfo() {
    return ReadTable("HeroStar", "HeroStar/Property", [](const TbXmlNode& r) {
        const std::vector<const TbXmlNode*> stars = ChildRows(r, "Star", false);
        // The return leaves only the lambda, so it skips this one row and reading goes on with the
        // next. The stars are collected first so that this check comes before any row is built.
        if (stars.empty()) return;  // a hero without stars has no row
        HeroStarInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* s : stars) {
            HeroStarInfo::StarInfo& star = row.starList.emplace_back();
            star.No = s->GetIntValue("No");
            star.Num = s->GetIntValue("Num");
            star.NeedSilver = s->GetIntValue("NeedSilver");
            LoadDataFormXML::SetAddProperty(*s, star.AddProperty);
        }
        XmlFile::Instance().AddHeroStarInfo(std::move(row));
    });
}

// ---- models, avatars, interface scales and portraits ----------------------------------------

bool HeroLoaders::LoadBaseHeroModelConfig() {
    return ReadTable("BaseHeroModel", "BaseHeroModel/Property", [](const TbXmlNode& r) {
        BaseHerModel row;
        // "No" is the hero's number here and lands in HeroNo; the other columns are plain numbers
        // too, so the row is passed without a move.
        row.HeroNo = r.GetIntValue("No");
        row.HeroArt = r.GetIntValue("HeroArt");
        row.LeftArms = r.GetIntValue("LeftArms");
        row.RightArms = r.GetIntValue("RightArms");
        row.Wings = r.GetIntValue("Wings");
        XmlFile::Instance().AddBaseHeroModelConfigData(row);
    });
}

bool HeroLoaders::LoadAvatarConfig() {
    return ReadTable("Avatar", "Avatar/Property", [](const TbXmlNode& r) {
        AvatarInfo row;
        row.No = r.GetIntValue("No");
        row.EquipNo = ReadText(r, "EquipNo");
        // Each Item describes the parts for one hero under this row's equipment. Heroes are not
        // checked for repeats, and a row without items is stored with an empty AvatarList.
        for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
            AvatarInfo::Item& item = row.AvatarList.emplace_back();
            item.HeroNo = i->GetIntValue("HeroNo");
            item.HeroArt = i->GetIntValue("HeroArt");
            item.LeftArms = i->GetIntValue("LeftArms");
            item.RightArms = i->GetIntValue("RightArms");
            item.Wings = i->GetIntValue("Wings");
        }
        XmlFile::Instance().AddAvatarConfigData(std::move(row));
    });
}

bool HeroLoaders::LoadAvatarPositionConfig() {
    return ReadTable("AvatarPosition", "AvatarPosition/Property", [](const TbXmlNode& r) {
        AvatarPositionInfo row;
        row.No = r.GetIntValue("No");
        // HeroArt is read as text in this table, while LoadBaseHeroModelConfig and
        // LoadAvatarConfig read it as an integer, so the two forms need a conversion before they
        // can be compared.
        row.HeroArt = ReadText(r, "HeroArt");
        row.LeftArmsPos = ReadText(r, "LeftArmsPos");
        row.RightArmsPos = ReadText(r, "RightArmsPos");
        row.WingsPos = ReadText(r, "WingsPos");
        XmlFile::Instance().AddAvatarPositionConfigData(std::move(row));
    });
}

bool HeroLoaders::LoadUIHeroScaleConfig() {
    return ReadTable("UiHeroScale", "UiHeroScale/Property", [](const TbXmlNode& r) {
        UIHeroScaleXMLInfo row;
        row.No = r.GetIntValue("No");
        row.HeroPosition = GetXYZVector(r, "X", "Y", "Z");
        row.scale = r.GetFloatValue("Scale");
        // The table gives a single angle, which becomes a turn about the vertical axis only:
        // "Angles" of 180 gives (0, 180, 0).
        row.heroAngles = engine::Vector3(0, r.GetFloatValue("Angles"), 0);
        row.Action = ReadText(r, "Action");
        // The column is called "Idle" in the table although the field is PlayAnimation. HideHorse
        // below stays text and does not go through Flag, so its reader has to interpret it.
        row.PlayAnimation = ReadText(r, "Idle");
        row.ClipStr = ReadText(r, "ClipStr");
        row.HideHorse = ReadText(r, "HideHorse");
        XmlFile::Instance().AddUIHeroScale(std::move(row));
    });
}

bool HeroLoaders::LoadUINpcScaleConfig() {
    return ReadTable("UiNpcScale", "UiNpcScale/Property", [](const TbXmlNode& r) {
        UINpcScaleXMLInfo row;
        row.No = r.GetIntValue("No");
        row.npcPosition = GetXYZVector(r, "X", "Y", "Z");
        row.scale = r.GetFloatValue("Scale");
        // As with heroes, only the Y angle comes from the table; X and Z are fixed at 0.
        row.npcAngles = engine::Vector3(0, r.GetFloatValue("Angles"), 0);
        XmlFile::Instance().AddUINpcScale(std::move(row));
    });
}

bool HeroLoaders::LoadUISmallPortrait() {
    return ReadTable("UiSmallPortrait", "UiSmallPortrait/Property", [](const TbXmlNode& r) {
        UISmallPortraitXMLInfo row;
        row.No = r.GetIntValue("No");
        // Only X and Y are columns of this table, and the depth is fixed at 0: X 12.5 and Y -40
        // give (12.5, -40, 0).
        row.Pos = engine::Vector3(r.GetFloatValue("X"), r.GetFloatValue("Y"), 0);
        XmlFile::Instance().AddUISmallPortrait(std::move(row));
    });
}

}  // namespace game
