// Loaders of the item tables: props, prop bags, snatches, chests and their kinds, prop
// attributes, gem recipes; equipment, suits, suit effects, strengthening and magic items;
// chip recipes and awakening materials. Declared in ItemLoaders.h.
#include "tables/ItemLoaders.h"

#include <map>
#include <string>
#include <tuple>

#include "tables/LoadDataFormXML.h"
#include "tables/TableHandOver.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// "skill,level": exactly the first two parts as integers; fewer parts is a broken table.
std::pair<int32_t, int32_t> ParseSkillPair(std::string_view text) {
    // The parts are views into the caller's text and only integers leave the function, so passing
    // the temporary string of ReadText is fine. "301,2" gives {301, 2}; "301" alone throws; in
    // "301,2,9" the 9 is ignored.
    std::vector<std::string_view> parts = SplitText(text, ',');
    if (parts.size() < 2) throw TableFormatError("not a skill,level pair: " + std::string(text));
    return {ParseTableInt(parts[0]), ParseTableInt(parts[1])};
}

// An extra attribute's effect: a number, or 0 for anything else (this list never breaks the
// table).
float LenientFloat(std::string_view text) {
    // Empty text is answered before parsing, so a blank effect costs no throw. Only
    // TableFormatError becomes 0; another kind of exception still leaves the function. "12.5"
    // gives 12.5.
    try {
        return text.empty() ? 0.0f : ParseTableFloat(text);
    } catch (const TableFormatError&) {
        return 0.0f;
    }
}

// Shared by the LV and Update children of a magic item, which carry the same attributes. The level
// comes from an attribute spelled "LV", the same spelling as the first child's own name. The
// values are copied out, so the result doesn't depend on the node afterwards.
MagicInfo::MagicLvAttriInfo ReadMagicLevel(const TbXmlNode& n) {
    MagicInfo::MagicLvAttriInfo a;
    a.lv = n.GetIntValue("LV");
    a.hp = n.GetIntValue("Hp");
    a.attack = n.GetIntValue("Attack");
    a.ad = n.GetIntValue("Ad");
    a.magicAttack = n.GetIntValue("MagicAttack");
    a.attackDef = n.GetIntValue("AttackDef");
    a.magicDef = n.GetIntValue("MagicDef");
    return a;
}

}  // namespace

// ---- props, prop bags, chests and gems ------------------------------------------------------

bool ItemLoaders::LoadPropInfoConfig() {
    // The pattern of all the loaders here: ReadTable gets the table's name, the path of its rows
    // and a callback that turns one row node into one record. The callback fills a local row and
    // hands it to the store as its last step, so a row whose reading throws is never added half
    // filled. ReadTable's result is returned unchanged.
    return ReadTable("Prop", "Prop/Property", [](const TbXmlNode& r) {
        PropInfo row;
        row.no = r.GetIntValue("No");
        row.icon = ReadText(r, "Icon");
        row.name = ReadText(r, "Name");
        row.useLv = r.GetIntValue("UseLv");
        row.explain = ReadText(r, "Explain");
        // Both casts keep whatever number the table holds, named in the enum or not; a SubType of
        // 7, for instance, has no enumerator. Code that switches on type or subType needs a
        // default branch.
        row.type = static_cast<PropInfo::PropType>(r.GetIntValue("Type"));
        row.subType = static_cast<PropInfo::PropSubType>(r.GetIntValue("SubType"));
        row.useParam = r.GetIntValue("UseParam");
        row.useCondition = r.GetIntValue("UseCondition");
        row.sellPrice = r.GetIntValue("Sell");
        row.color = r.GetIntValue("Colour");
        // The false marks the Way children as optional: a prop without any ends up with an empty
        // fbItemList.
        const auto ways = ChildRows(r, "Way", false);
        row.fbItemList.reserve(ways.size());
        for (const TbXmlNode* w : ways) {
            // The reference is used only until the next emplace_back on the same list, which may
            // move the elements. Keep it inside the loop body; the same holds for the other child
            // loops here.
            FbItemInfo& way = row.fbItemList.emplace_back();
            way.No = w->GetIntValue("No");
            way.SpName = ReadText(*w, "SpName");
            way.OutputType = w->GetIntValue("OutputType");
            way.ChallengeType = w->GetByteValue("ChallengeType");
            way.Chapter = w->GetIntValue("Chapter");
            way.Gate = w->GetIntValue("Gate");
            way.DropDesc = ReadText(*w, "Drop");
        }
        // The row is moved into the call, so nothing may read it after this line.
        XmlFile::Instance().AddPropInfo(std::move(row));
    });
}

bool ItemLoaders::LoadPropBagConfig() {
    return ReadTable("PropBag", "PropBag/Property", [](const TbXmlNode& r) {
        PropBagInfo row;
        row.No = r.GetIntValue("No");
        row.TypeName = ReadText(r, "Type");
        // Here the last argument is true: a bag is required to have Item children, unlike the Way
        // children of a prop.
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            PropBagInfo::Item& item = row.ItemList.emplace_back();
            // Kept as text because it may be a currency keyword instead of a number;
            // PropBagInfo::Item::GetPropNo turns it into an item number when asked.
            item.ItemName = ReadText(*i, "Item");
            item.minNum = i->GetIntValue("minNum");
            item.maxNum = i->GetIntValue("maxNum");
        }
        XmlFile::Instance().AddPropBagInfo(std::move(row));
    });
}

bool ItemLoaders::LoadSnatchConfig() {
    return ReadTable("Snatch", "Snatch/Property", [](const TbXmlNode& r) {
        SnatchInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            SnatchInfo::Item& item = row.ItemList.emplace_back();
            item.No = i->GetIntValue("No");
            item.Prop = ReadText(*i, "Prop");
            item.Name = ReadText(*i, "Name");
            item.Icon = ReadText(*i, "Icon");
            item.Num = i->GetIntValue("Num");
            // The item reference stays valid while this loop runs, because the patches grow the
            // item's own PatchList and not the ItemList that holds the item.
            for (const TbXmlNode* p : ChildRows(*i, "Patch", true)) {
                SnatchInfo::Item::Patch& patch = item.PatchList.emplace_back();
                patch.No = p->GetIntValue("No");
                patch.Prop = ReadText(*p, "Prop");
                patch.Name = ReadText(*p, "Name");
                patch.Icon = ReadText(*p, "Icon");
            }
        }
        XmlFile::Instance().AddSnatchItemInfo(std::move(row));
    });
}

bool ItemLoaders::LoadChestConfig() {
    // The table's name and its root node differ here: "RecruitDepotWare" is the table,
    // "RecruitDepot" starts the row path. Both must match the data, so don't make them alike.
    return ReadTable("RecruitDepotWare", "RecruitDepot/Property", [](const TbXmlNode& r) {
        RecruitDepotInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            RecruitDepotInfo::Item& item = row.ItemList.emplace_back();
            // The entry's number comes from "ItemNo", while "No" is the attribute of the depot row
            // itself.
            item.No = i->GetIntValue("ItemNo");
            item.Num = i->GetIntValue("Num");
        }
        XmlFile::Instance().AddRecruitDepotItemInfo(std::move(row));
    });
}

bool ItemLoaders::LoadChestKindInfoConfig() {
    return ReadTable("ChestKind", "ChestKind/Property", [](const TbXmlNode& r) {
        ChestKindInfo row;
        row.id = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The result is optional, so code that uses the condition must first test that there is
        // one. The discount on the next line stays unparsed text.
        row.condition = LoadDataFormXML::ConditionResolve(ReadText(r, "Condition"));
        row.discount = ReadText(r, "Discount");
        XmlFile::Instance().AddChestKindInfo(std::move(row));
    });
}

bool ItemLoaders::LoadPropAttributeConfig() {
    // The order must follow PropAttributeType, since the position in this list decides the enum
    // value. A new type has to be inserted at the same place in both. Static storage lets the
    // callback below use the array without capturing it.
    static constexpr std::string_view kTypeNames[] = {
        "Hp",        "Attack",       "MagicAttack",    "Crit",          "CritAvo",
        "SkillCrit", "SkillCritAvo", "IgnorAttackAvo", "IgnorMagicAvo", "Miss",
        "Hit",       "AttackDef",    "MagicDef"};
    return ReadTable("PropAttribute", "PropAttribute/Property", [](const TbXmlNode& r) {
        PropAttributeInfo row;
        row.no = r.GetIntValue("No");
        row.explain = ReadText(r, "Explain");
        row.name = ReadText(r, "Name");
        row.num = r.GetIntValue("Addnum");
        const std::string type = ReadText(r, "Type");
        // The position is shifted by one because value 0 is Start: "Hp" at index 0 becomes 1 and
        // "MagicDef" at index 12 becomes 13. The comparison is exact, including case. A text that
        // matches no name leaves the type at Start and raises nothing.
        for (size_t i = 0; i < std::size(kTypeNames); ++i) {
            if (type == kTypeNames[i]) {
                row.type = static_cast<PropAttributeInfo::PropAttributeType>(i + 1);
                break;
            }
        }
        XmlFile::Instance().AddPropAttributeInfo(std::move(row));
    });
}

bool ItemLoaders::LoadGemComposeConfig() {
    return ReadTable("GemCompose", "GemCompose/Property", [](const TbXmlNode& r) {
        GemComposeInfo row;
        row.no = r.GetIntValue("No");
        row.lv = r.GetIntValue("Level");
        row.materialNo = r.GetIntValue("Material");
        row.materialNum = r.GetIntValue("Num");
        // The attribute names don't resemble the fields: "Silver" fills cost and "Money" fills
        // removeCost.
        row.cost = r.GetIntValue("Silver");
        row.removeCost = r.GetIntValue("Money");
        XmlFile::Instance().AddGemComposeInfo(std::move(row));
    });
}

// ---- equipment and magic items --------------------------------------------------------------

bool ItemLoaders::LoadEquipInfoConfig() {
    return ReadTable("Equip", "Equip/Property", [](const TbXmlNode& r) {
        EquipInfo row;
        row.No = r.GetIntValue("No");
        row.Icon2 = ReadText(r, "Icon2");
        row.Icon3 = ReadText(r, "Icon3");
        row.Icon4 = ReadText(r, "Icon4");
        row.Icon5 = ReadText(r, "Icon5");
        row.Name2 = ReadText(r, "Name2");
        row.Name3 = ReadText(r, "Name3");
        row.Name4 = ReadText(r, "Name4");
        row.Name5 = ReadText(r, "Name5");
        row.Level = r.GetIntValue("Level");
        row.Type = r.GetIntValue("Type");
        row.Money = r.GetIntValue("Money");
        row.Sale = r.GetIntValue("Sale");
        row.Quality = r.GetIntValue("Quality");
        row.Character = r.GetIntValue("Character");
        row.Force = r.GetIntValue("Force");
        row.Intelligence = r.GetIntValue("Intelligence");
        row.Troops = r.GetIntValue("Troops");
        row.Hp = r.GetIntValue("Hp");
        row.Attack = r.GetIntValue("Attack");
        // Integer and float attributes are mixed in this block, and similar names differ:
        // AttackAvo and CritAvo are read as floats, IgnorAttackAvo and IgnorMagicAvo as integers.
        // Check the getter against the field's type when adding or moving one.
        row.AttackAvo = r.GetFloatValue("AttackAvo");
        row.MagicAttack = r.GetIntValue("MagicAttack");
        row.MagicAvo = r.GetFloatValue("MagicAvo");
        row.Crit = r.GetFloatValue("Crit");
        row.CritAvo = r.GetFloatValue("CritAvo");
        row.SkillCrit = r.GetFloatValue("SkillCrit");
        row.SkillCritAvo = r.GetFloatValue("SkillCritAvo");
        row.IgnorAttackAvo = r.GetIntValue("IgnorAttackAvo");
        row.IgnorMagicAvo = r.GetIntValue("IgnorMagicAvo");
        row.Miss = r.GetFloatValue("Miss");
        row.Hit = r.GetFloatValue("Hit");
        row.Speed = r.GetFloatValue("Speed");
        row.CutCD = r.GetFloatValue("CutCD");
        row.HpBack = r.GetFloatValue("HpBack");
        row.CureUp = r.GetFloatValue("CureUp");
        row.AttackSpeed = r.GetFloatValue("AttackSpeed");
        row.AttackDef = r.GetIntValue("AttackDef");
        row.MagicDef = r.GetIntValue("MagicDef");
        row.AttackRange = r.GetIntValue("AttackRange");
        row.Radius = r.GetIntValue("Radius");
        row.LookRange = r.GetIntValue("LookRange");
        row.BulletSpeed = r.GetIntValue("BulletSpeed");
        row.Ad = r.GetIntValue("Ad");
        row.StrengthenExp = r.GetIntValue("StrengthenExp");
        row.Resolve = r.GetIntValue("Resolve");
        row.Resolmoney = r.GetIntValue("Resolmoney");
        row.Resolveno = r.GetIntValue("Resolveno");
        row.Suit = r.GetIntValue("Suit");
        row.Explain = ReadText(r, "Explain");
        row.GoldCost = r.GetIntValue("Gold");
        // The text is tested first so that an absent or blank ComposeEquip leaves the field at its
        // default instead of being read as a number.
        if (!ReadText(r, "ComposeEquip").empty()) row.ComposeEquip = r.GetIntValue("ComposeEquip");
        // The material list is created only for equipment with a positive ComposeEquip, and only
        // then are Item children required. For other equipment the list stays absent, which
        // differs from present but empty, so test it before use.
        if (row.ComposeEquip > 0) {
            auto& materials = row.NeedMaterialList.emplace();
            for (const TbXmlNode* i : ChildRows(r, "Item", true))
                materials.push_back({i->GetIntValue("ItemNo"), i->GetIntValue("Num")});
        }
        // Refine, Strengthen and Extra are all requested as required children, whatever
        // ComposeEquip says; only the Way children further down are optional.
        for (const TbXmlNode* f : ChildRows(r, "Refine", true)) {
            EquipInfo::EquipRefine& refine = row.EquipRefineList.emplace_back();
            refine.Lv = f->GetIntValue("Lv");
            refine.Hp = f->GetIntValue("Hp");
            refine.Attack = f->GetIntValue("Attack");
            refine.Ad = f->GetIntValue("Ad");
            refine.MagicAttack = f->GetIntValue("MagicAttack");
            refine.AttackDef = f->GetIntValue("AttackDef");
            refine.MagicDef = f->GetIntValue("MagicDef");
            refine.RefineType = f->GetIntValue("RefineType");
            refine.Effect = f->GetIntValue("Effect");
            refine.Consume = f->GetIntValue("Consume");
            refine.prop = f->GetIntValue("Prop");
            refine.Num = f->GetIntValue("Num");
            refine.Demoney = f->GetIntValue("Demoney");
            refine.LimitLv = f->GetIntValue("LimitLv");
        }
        // The values are matched to the entry by position, not by name. All three are read as
        // integers, so swapping two would still compile and silently mix up level, refine type and
        // effect.
        for (const TbXmlNode* s : ChildRows(r, "Strengthen", true))
            row.EquipStrengthenList.push_back(
                {s->GetIntValue("Lv"), s->GetIntValue("RefineType"), s->GetIntValue("Effect")});
        // LenientFloat is used for Effect alone. ExtraType goes through the ordinary integer
        // getter and gets no such leniency.
        for (const TbXmlNode* e : ChildRows(r, "Extra", true))
            row.EquipExtraTypeList.push_back(
                {e->GetIntValue("ExtraType"), LenientFloat(ReadText(*e, "Effect"))});
        // Fills the same FbItemInfo as the prop loader but reads fewer attributes: SpName stays
        // empty and OutputType stays 0 for equipment.
        for (const TbXmlNode* w : ChildRows(r, "Way", false)) {
            FbItemInfo& way = row.fbItemList.emplace_back();
            way.No = w->GetIntValue("No");
            way.ChallengeType = w->GetByteValue("ChallengeType");
            way.Chapter = w->GetIntValue("Chapter");
            way.Gate = w->GetIntValue("Gate");
            way.DropDesc = ReadText(*w, "Drop");
        }
        XmlFile::Instance().AddEquipInfo(std::move(row));
    });
}

bool ItemLoaders::LoadEquipSuitInfoConfig() {
    return ReadTable("EquipSuit", "EquipSuit/Property", [](const TbXmlNode& r) {
        EquipSuitInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // The whole "Equip" text is stored as it stands; nothing is split or checked here.
        row.EquipID = ReadText(r, "Equip");
        for (const TbXmlNode* i : ChildRows(r, "Item", true))
            row.ItemList.push_back({i->GetIntValue("No"), ReadText(*i, "Name"), i->GetIntValue("Num"),
                                    i->GetIntValue("Type"), i->GetIntValue("Effect")});
        XmlFile::Instance().AddEquipSuitInfo(std::move(row));
    });
}

bool ItemLoaders::LoadEquipEffectInfoConfig() {
    return ReadTable("EquipEffect", "EquipEffect/Property", [](const TbXmlNode& r) {
        EquipEffectInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // Seven integers placed by position: Type first, then the six attribute values. Keep this
        // order in step with the entry's declaration, as the compiler can't notice a swap.
        for (const TbXmlNode* e : ChildRows(r, "Effect", true))
            row.effectList.push_back({e->GetIntValue("Type"), e->GetIntValue("Hp"), e->GetIntValue("Attack"),
                                      e->GetIntValue("Ad"), e->GetIntValue("MagicAttack"),
                                      e->GetIntValue("AttackDef"), e->GetIntValue("MagicDef")});
        XmlFile::Instance().AddEquipEffectInfo(std::move(row));
    });
}

bool ItemLoaders::LoadEquipStrengthen() {
    return ReadTable("EquipStrengthen", "EquipStrengthen/Property", [](const TbXmlNode& r) {
        EquipStrengthenInfo row;
        row.No = r.GetIntValue("No");
        // Name is read as a number in this table, while the other loaders here read a "Name"
        // attribute as text.
        row.Name = r.GetIntValue("Name");
        row.Quality = r.GetIntValue("Quality");
        for (const TbXmlNode* e : ChildRows(r, "EquipExp", true))
            row.EquipStrengthenChildList.push_back(
                {e->GetIntValue("Level"), e->GetIntValue("HeroLevel"), e->GetIntValue("Exp")});
        XmlFile::Instance().AddEquipStrengthen(std::move(row));
    });
}

bool ItemLoaders::LoadMagicConfig() {
    return ReadTable("Magic", "Magic/Property", [](const TbXmlNode& r) {
        MagicInfo row;
        row.no = r.GetIntValue("No");
        row.icon = ReadText(r, "Icon");
        row.name = ReadText(r, "Name");
        row.type = r.GetIntValue("Type");
        // The names cross over: the "Quality" attribute fills color, and "Character" fills
        // quality. The Refine entries below also take their quality from "Character", but their
        // color from "LV".
        row.color = r.GetIntValue("Quality");
        row.quality = r.GetIntValue("Character");
        row.exp = r.GetIntValue("Exp");
        row.suitNo = r.GetIntValue("Suit");
        row.explain = ReadText(r, "Explain");
        // Only the first LV child and the first Update child count; further ones are ignored. The
        // emptiness test must come before front(), and without such a child the level info keeps
        // its defaults.
        if (auto lv = ChildRows(r, "LV", false); !lv.empty()) row.mLvAttrInfo = ReadMagicLevel(*lv.front());
        if (auto up = ChildRows(r, "Update", false); !up.empty())
            row.mUpAttrInfo = ReadMagicLevel(*up.front());
        for (const TbXmlNode* s : ChildRows(r, "Special", false))
            row.mSpAttrList.push_back({s->GetIntValue("No"), s->GetIntValue("SpecialType"),
                                       s->GetIntValue("SpecialNum"), s->GetIntValue("EffectType"),
                                       s->GetFloatValue("EffectNum")});
        for (const TbXmlNode* f : ChildRows(r, "Refine", false)) {
            MagicInfo::MagicColorInfo& colour = row.mColorList.emplace_back();
            colour.color = f->GetIntValue("LV");
            colour.limitHeroLv = f->GetIntValue("LimitLv");
            colour.consume = f->GetIntValue("Consume");
            colour.quality = f->GetIntValue("Character");
            // Each Refine entry needs a full pair: a Skill text without a comma throws, and the
            // magic item is then not added. std::tie writes both fields from the one returned
            // pair.
            std::tie(colour.attachSkillNo, colour.attachSkillLv) = ParseSkillPair(ReadText(*f, "Skill"));
        }
        XmlFile::Instance().AddMagicInfo(std::move(row));
    });
}

bool ItemLoaders::LoadMagicExpConfig() {
    return ReadTable("MagicExp", "MagicExp/Property", [](const TbXmlNode& r) {
        // The record is built in place, level first and experience second; the order matters
        // because both are integers.
        XmlFile::Instance().AddMagicExpInfo({r.GetIntValue("Lv"), r.GetIntValue("Exp")});
    });
}

bool ItemLoaders::LoadMagicSuitConfig() {
    return ReadTable("MagicSuit", "MagicSuit/Property", [](const TbXmlNode& r) {
        MagicSuitInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The suit's magic numbers stay one unsplit text, so whoever needs the single numbers has
        // to parse it.
        row.magicNoStr = ReadText(r, "Magic");
        // Bonus type 101 attaches a skill ("skill,level"); the others add an attribute value.
        constexpr int32_t kAttachSkill = 101;
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            MagicSuitInfo::MagicSuitItemInfo& bonus = row.suitItemInfoList.emplace_back();
            bonus.no = i->GetIntValue("No");
            bonus.num = i->GetIntValue("Num");
            bonus.attriType = i->GetIntValue("Type");
            // The type must be read before Effect, because it decides how that text is understood.
            // Type 101 with "5012,1" sets skill 5012 at level 1 and leaves attriNum at its
            // default; type 2 with "30" sets attriNum to 30 and leaves the skill fields alone.
            if (bonus.attriType == kAttachSkill)
                std::tie(bonus.attachSkillNo, bonus.attachSkillLv) = ParseSkillPair(ReadText(*i, "Effect"));
            else
                bonus.attriNum = i->GetIntValue("Effect");
        }
        XmlFile::Instance().AddMagicSuitInfo(std::move(row));
    });
}

// ---- chips and awakening materials ----------------------------------------------------------

bool ItemLoaders::LoadChipCompose() {
    return ReadTable("ChipCompose", "ChipCompose/Property", [](const TbXmlNode& r) {
        ChipComposeInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* i : ChildRows(r, "Item", false)) {
            // The list comes into being with the first Item child, so a row without any has no
            // list at all, not an empty one. Readers must test the optional before going through
            // it.
            if (!row.ComposeItemList) row.ComposeItemList.emplace();
            ChipComposeInfo::ComposeItemInfo& item = row.ComposeItemList->emplace_back();
            item.ChipNo = i->GetIntValue("ChipNo");
            item.ChipCount = i->GetIntValue("ChipCount");
        }
        XmlFile::Instance().AddChipComposeMapInfo(std::move(row));
    });
}

bool ItemLoaders::LoadAwakenMaterialDetailInfo() {
    return ReadTable("AwakenMaterialDetail", "AwakenMaterialDetail/Property", [](const TbXmlNode& r) {
        AwakenMaterialDetailInfo row;
        row.No = r.GetIntValue("No");
        for (const TbXmlNode* c : ChildRows(r, "Compose", false)) {
            // ComposeList and HeroList are created independently of each other, so a material may
            // have either, both or neither. The presence of one says nothing about the other.
            if (!row.ComposeList) row.ComposeList.emplace();
            row.ComposeList->push_back({c->GetIntValue("ComposeNo")});
        }
        for (const TbXmlNode* h : ChildRows(r, "Hero", false)) {
            if (!row.HeroList) row.HeroList.emplace();
            // Colour is read as a byte, unlike the hero number beside it, and the two are again
            // matched by position.
            row.HeroList->push_back({h->GetIntValue("HeroNo"), h->GetByteValue("Colour")});
        }
        XmlFile::Instance().AddAwakenMaterialDetailInfo(std::move(row));
    });
}

}  // namespace game
