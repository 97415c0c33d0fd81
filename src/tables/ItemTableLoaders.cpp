// Loaders of the texts, server errors, items and props, chests, tasks, activities, shops and
// purchases, random names, sounds and tunable numbers.
#include "tables/LoadDataFormXML.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

// Rows are gathered in a local map and handed to the store in one step, and only after ReadTable
// reports success. A failed read, or an exception leaving ReadTable, therefore keeps whatever
// texts the store held before.
bool LoadDataFormXML::LoadTextConfig() {
    TableMap<std::string, std::string> texts;
    bool ok = ReadTable("Text", "Text/String",
                        [&](const TbXmlNode& r) { texts.Add(ReadText(r, "Name"), ReadText(r, "Content")); });
    // The map is moved, so texts must not be read after this line; ok is kept separately for the
    // return value.
    if (ok) XmlFile::Instance().set_Language(std::move(texts));
    return ok;
}

// Uses the same row path as LoadTextConfig but a different resource, and writes each row straight
// into the store. Rows added before a failure stay there, unlike the all-or-nothing swap of
// LoadTextConfig.
bool LoadDataFormXML::LoadFixedTextConfig() {
    return ReadTable("FixedText", "Text/String", [](const TbXmlNode& r) {
        XmlFile::Instance().AddFixedText(ReadText(r, "Name"), ReadText(r, "Content"));
    });
}

// Follows the staged pattern of LoadTextConfig, but keys the map by the number in "code", so each
// code should appear once in the table.
bool LoadDataFormXML::LoadErrorConfig() {
    TableMap<int32_t, std::string> errors;
    bool ok = ReadTable("game-error", "error/item",
                        [&](const TbXmlNode& r) { errors.Add(r.GetIntValue("code"), ReadText(r, "value")); });
    if (ok) XmlFile::Instance().set_ErrorMap(std::move(errors));
    return ok;
}

bool LoadDataFormXML::LoadRandomNameConfig() {
    return ReadTable("RandomName", "Name/Property", [](const TbXmlNode& r) {
        RandomNameInfo row;
        row.Type = ReadText(r, "Type");
        row.Text = ReadText(r, "Text");
        XmlFile::Instance().AddRandomNameInfo(std::move(row));
    });
}

// The text columns go through GetTrimmedText, where the neighbouring loaders use ReadText. "No"
// stays text here, so a sound is identified by a string and not by a number.
bool LoadDataFormXML::LoadSoundConfig() {
    return ReadTable("Sound", "Sound/Property", [](const TbXmlNode& r) {
        SoundInfo row;
        row.no = GetTrimmedText(r, "No");
        row.name = GetTrimmedText(r, "Name");
        row.resources = GetTrimmedText(r, "Resources");
        row.sound = GetTrimmedText(r, "Sound");
        row.isLoop = r.GetIntValue("IsLoop");
        row.frontTime = r.GetFloatValue("FrontTime");
        row.priority = r.GetIntValue("Priority");
        row.vol = r.GetFloatValue("Vol");
        XmlFile::Instance().AddSoundInfo(std::move(row));
    });
}

// Amount is stored as text whatever it holds, so a reader that needs a number must convert it and
// deal with bad input at that point.
bool LoadDataFormXML::LoadBaseInfoConfig() {
    return ReadTable("Base", "Base/Property", [](const TbXmlNode& r) {
        BaseInfo row;
        row.id = ReadText(r, "No");
        row.name = ReadText(r, "Name");
        row.Amount = ReadText(r, "Amount");
        XmlFile::Instance().AddBaseInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadPropInfoConfig() {
    return ReadTable("Prop", "Prop/Property", [](const TbXmlNode& r) {
        PropInfo row;
        row.no = r.GetIntValue("No");
        row.icon = ReadText(r, "Icon");
        row.name = ReadText(r, "Name");
        row.useLv = r.GetIntValue("UseLv");
        row.explain = ReadText(r, "Explain");
        // The numbers in the file are the enumerator values themselves. Renumbering either enum
        // silently changes the meaning of existing rows, and with it what ItemTables::GetPropList
        // selects.
        row.type = static_cast<PropInfo::PropType>(r.GetIntValue("Type"));
        row.subType = static_cast<PropInfo::PropSubType>(r.GetIntValue("SubType"));
        row.useParam = r.GetIntValue("UseParam");
        row.useCondition = r.GetIntValue("UseCondition");
        row.sellPrice = r.GetIntValue("Sell");
        row.color = r.GetIntValue("Colour");
        // Passing false makes "Way" optional: a prop without such elements gets an empty
        // fbItemList instead of failing the table.
        const auto ways = ChildRows(r, "Way", false);
        row.fbItemList.reserve(ways.size());
        for (const TbXmlNode* w : ways) {
            // The reference points into the vector that is growing, so it is used only within its
            // own iteration and must not be kept past the next emplace_back.
            FbItemInfo& way = row.fbItemList.emplace_back();
            way.No = w->GetIntValue("No");
            way.SpName = ReadText(*w, "SpName");
            way.OutputType = w->GetIntValue("OutputType");
            way.ChallengeType = w->GetByteValue("ChallengeType");
            way.Chapter = w->GetIntValue("Chapter");
            way.Gate = w->GetIntValue("Gate");
            way.DropDesc = ReadText(*w, "Drop");
        }
        XmlFile::Instance().AddPropInfo(std::move(row));
    });
}

// A bag needs at least one "Item". ChildRows throws when there is none, which leaves the lambda
// before AddPropBagInfo, so a bag without contents never reaches the store. The "Type" text
// becomes TypeName, the key GetPropBagItemList searches by.
bool LoadDataFormXML::LoadPropBagConfig() {
    return ReadTable("PropBag", "PropBag/Property", [](const TbXmlNode& r) {
        PropBagInfo row;
        row.No = r.GetIntValue("No");
        row.TypeName = ReadText(r, "Type");
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            PropBagInfo::Item& item = row.ItemList.emplace_back();
            item.ItemName = ReadText(*i, "Item");
            item.minNum = i->GetIntValue("minNum");
            item.maxNum = i->GetIntValue("maxNum");
        }
        XmlFile::Instance().AddPropBagInfo(std::move(row));
    });
}

// Reads three nested levels: Property, Item and Patch. Both inner levels are required, so one item
// without a patch raises an error for the whole row and nothing of that row is registered.
bool LoadDataFormXML::LoadSnatchConfig() {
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
            // Only item.PatchList grows in this loop, not row.ItemList, so the item reference
            // taken above stays valid throughout.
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

// The outer number comes from "No", but the item number comes from "ItemNo"; the two attribute
// names are not interchangeable. Rows registered here are the ones GetRDItemList searches.
bool LoadDataFormXML::LoadChestConfig() {
    return ReadTable("RecruitDepotWare", "RecruitDepot/Property", [](const TbXmlNode& r) {
        RecruitDepotInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        for (const TbXmlNode* i : ChildRows(r, "Item", true)) {
            RecruitDepotInfo::Item& item = row.ItemList.emplace_back();
            item.No = i->GetIntValue("ItemNo");
            item.Num = i->GetIntValue("Num");
        }
        XmlFile::Instance().AddRecruitDepotItemInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadChestKindInfoConfig() {
    return ReadTable("ChestKind", "ChestKind/Property", [](const TbXmlNode& r) {
        ChestKindInfo row;
        row.id = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The condition is parsed at load time, so a malformed entry raises an error here and the
        // row is not added. For example, "gold-100" yields ConditionGold 100, while "" or "0"
        // yields no condition at all.
        row.condition = ConditionResolve(ReadText(r, "Condition"));
        row.discount = ReadText(r, "Discount");
        XmlFile::Instance().AddChestKindInfo(std::move(row));
    });
}

// Turns the type name into an enum value through its position in kTypeNames, plus one: "Hp" at
// index 0 becomes 1, "Attack" becomes 2 and "MagicDef" at index 12 becomes 13.
bool LoadDataFormXML::LoadPropAttributeConfig() {
    // The order must mirror PropAttributeType from value 1 upwards; inserting a name in the middle
    // shifts the type of all names after it. Static storage lets the lambda below use the array
    // without capturing it.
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
        // The match is exact and case-sensitive. A name that is not in the list leaves row.type as
        // PropAttributeInfo initialised it, and the row is still registered.
        for (size_t i = 0; i < std::size(kTypeNames); ++i) {
            if (type == kTypeNames[i]) {
                row.type = static_cast<PropAttributeInfo::PropAttributeType>(i + 1);
                break;
            }
        }
        XmlFile::Instance().AddPropAttributeInfo(std::move(row));
    });
}

// A row can be reached from either end: GetGemComposeInfo finds it by "No", GetCanComposeGemInfo
// by "Material". "Silver" fills cost and "Money" fills removeCost, so the two prices must not be
// swapped.
bool LoadDataFormXML::LoadGemComposeConfig() {
    return ReadTable("GemCompose", "GemCompose/Property", [](const TbXmlNode& r) {
        GemComposeInfo row;
        row.no = r.GetIntValue("No");
        row.lv = r.GetIntValue("Level");
        row.materialNo = r.GetIntValue("Material");
        row.materialNum = r.GetIntValue("Num");
        row.cost = r.GetIntValue("Silver");
        row.removeCost = r.GetIntValue("Money");
        XmlFile::Instance().AddGemComposeInfo(std::move(row));
    });
}

// Both condition texts are stored unparsed, unlike in LoadChestKindInfoConfig, so a mistake in
// them does not show up while this table loads.
bool LoadDataFormXML::LoadTaskConfig() {
    return ReadTable("Task", "Task/Property", [](const TbXmlNode& r) {
        TaskInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Type = r.GetIntValue("Type");
        row.ShowCondition = ReadText(r, "ShowCondition");
        row.FinishCondition = ReadText(r, "FinishCondition");
        row.Spec = ReadText(r, "Spec");
        row.PrizeNo = ReadText(r, "PrizeNo");
        const std::string npc = ReadText(r, "Npc");
        // An empty "Npc" becomes three zeros, so readers that index the first three entries still
        // find them. A non-empty text decides the length itself through ParseIntList and is not
        // padded here.
        row.NPCNo = npc.empty() ? std::vector<int32_t>{0, 0, 0} : ParseIntList(npc);
        row.NPCStoryNo = r.GetIntValue("StoyId");
        XmlFile::Instance().AddTaskInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadActiveConfig() {
    return ReadTable("Activity", "Activity/Property", [](const TbXmlNode& r) {
        ActiveInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Explain = ReadText(r, "Explain");
        XmlFile::Instance().AddActivityInfo(std::move(row));
    });
}

// Each shop row needs at least one "Refresh" element. The refresh conditions stay raw text, so
// whoever uses them has to resolve them.
bool LoadDataFormXML::LoadShopBuyConfig() {
    return ReadTable("ShopBuy", "ShopBuy/Property", [](const TbXmlNode& r) {
        ShopBuyInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.AutoRefreshTime = ReadText(r, "AutoRefreshTime");
        for (const TbXmlNode* f : ChildRows(r, "Refresh", true)) {
            ShopBuyInfo::Refresh& refresh = row.RefreshList.emplace_back();
            refresh.No = f->GetIntValue("No");
            refresh.Condition = ReadText(*f, "Condition");
        }
        XmlFile::Instance().AddShopBuyInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadGoldBuy() {
    return ReadTable("GoldBuy", "GoldBuy/Property", [](const TbXmlNode& r) {
        GoldBuyInfo row;
        row.no = r.GetByteValue("No");
        row.type = r.GetByteValue("Type");
        row.name = ReadText(r, "Name");
        // The nested steps share the element name "Property" with the outer rows. ChildRows looks
        // only at direct children for a name without a slash, so the two levels do not mix.
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            GoldBuyInfo::BuyTimesInfo& step = row.propertyList.emplace_back();
            step.no = p->GetByteValue("No");
            step.name = ReadText(*p, "Name");
            // Gold is read through the short getter and the step numbers through the byte getter,
            // so table values must fit those widths. Gain uses the int getter and may be larger.
            step.gold = p->GetShortValue("Gold");
            step.condition = ReadText(*p, "Condition");
            step.gain = p->GetIntValue("Gain");
            step.mulRandNo = p->GetByteValue("MulRandNo");
        }
        XmlFile::Instance().AddGoldBuyInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadPvpTimesBuyConfig() {
    return ReadTable("SportsFieldBuy", "SportsFieldBuy/Property", [](const TbXmlNode& r) {
        PvpTimesBuyInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // Resolved while loading, as in LoadChestKindInfoConfig, so readers of this row get parsed
        // numbers or an empty optional and never the source text.
        row.condition = ConditionResolve(ReadText(r, "Condition"));
        row.buyTimes = r.GetIntValue("FightNum");
        XmlFile::Instance().AddPvpTimesBuyInfo(std::move(row));
    });
}

}  // namespace game
