// Loaders of the gift and shop tables: gifts and activities, VIP, item shops and sharing,
// guilds, tutorials and unlocks, notices, tasks, shops and gold purchases.
// Declared in GiftLoaders.h.
#include "tables/GiftLoaders.h"

#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Reads one Operation element of a guide state; LoadUserGuideConfig uses it for the start and the
// end list alike, so a new field added here reaches both.
UGOperationData ReadOperation(const TbXmlNode& op) {
    UGOperationData data;
    data.note = ReadText(op, "Note");
    data.type = GetIntFromText(op, "Type", false);
    data.parameters = ReadText(op, "Parameters");
    return data;
}

}  // namespace

// ---- gifts and activities -------------------------------------------------------------------

bool GiftLoaders::LoadLevelGiftConfig() {
    // The pattern of the loaders here: ReadTable gets the table's name, the path of its row
    // elements and a lambda that turns one row into a record, and its result becomes the loader's
    // own. The record is a local that is moved into the XmlFile singleton as the last step, so a
    // row that throws while being read is not stored. LoadTaskConfig differs, as it fills its
    // record inside the store.
    return ReadTable("LevelGift", "LevelGift/Property", [](const TbXmlNode& r) {
        LevelGiftInfo row;
        row.no = r.GetIntValue("No");
        row.level = r.GetIntValue("NeedLv");
        row.propBagType = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddLevelGiftInfo(std::move(row));
    });
}

bool GiftLoaders::LoadTimeGiftConfig() {
    return ReadTable("TimeGift", "TimeGift/Property", [](const TbXmlNode& r) {
        OnlinePackageInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // The strings name what is in the table and need not match the fields: NeedTime is kept as
        // NeedMinutes, and PrizeNo as PropBag. Renaming a field must leave its string alone.
        row.NeedMinutes = r.GetIntValue("NeedTime");
        row.PropBag = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddOnlinePackageInfo(std::move(row));
    });
}

bool GiftLoaders::LoadSevenDaysConfig() {
    return ReadTable("SevenDays", "SevenDays/Property", [](const TbXmlNode& r) {
        SevenDaysInfo row;
        row.No = r.GetIntValue("No");
        row.Day = r.GetIntValue("Day");
        // A day keeps at most three activities, each in a member of its own that is chosen by
        // Type. A type without a sub-row leaves its member as SevenDaysInfo initialises it.
        for (const TbXmlNode* sub : ChildRows(r, "Sub", false)) {
            SevenDaysActivityInfo activity;
            activity.No = sub->GetIntValue("No");
            activity.Type = sub->GetIntValue("Type");
            activity.PropBag = ReadText(*sub, "PropBag");
            activity.NeedGold = sub->GetIntValue("Gold");
            // A later sub-row of the same type replaces the earlier one; other types are dropped.
            switch (activity.Type) {
                // The activity is complete before the switch, since it is moved away here and is
                // not used again in this pass of the loop.
                case 1:
                    row.Activity_Login = std::move(activity);
                    break;
                case 2:
                    row.Activity_Charge = std::move(activity);
                    break;
                case 3:
                    row.Activity_BuyPackage = std::move(activity);
                    break;
                default:
                    break;
            }
        }
        XmlFile::Instance().AddSevenDaysInfo(std::move(row));
    });
}

bool GiftLoaders::LoadWonderConfig() {
    return ReadTable("Wonder", "Wonder/Property", [](const TbXmlNode& r) {
        PersistentActivityConfigData row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Type = r.GetIntValue("Type");
        row.Goal = r.GetIntValue("Goal");
        row.PropBag = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddPersistentActivityConfigData(std::move(row));
    });
}

bool GiftLoaders::LoadActivityEntryConfig() {
    return ReadTable("ActivityEntry", "ActivityEntry/Property", [](const TbXmlNode& r) {
        ActivityEntry row;
        row.No = r.GetIntValue("No");
        // The items of an entry are again called Property, one level below the entry rows of the
        // same name. The path above picks the entries, and this call picks the items of one entry.
        for (const TbXmlNode* sub : ChildRows(r, "Property", false)) {
            ActivityEntry::ItemInfo item;
            item.No = sub->GetIntValue("No");
            item.Name = ReadText(*sub, "Name");
            item.CNName = ReadText(*sub, "CNName");
            item.SpriteName = ReadText(*sub, "SpriteName");
            // Kept as text although it is a number by name; No and Cost of the same item are read
            // as ints.
            item.FuncOpenNo = ReadText(*sub, "FuncOpenNo");
            item.Cost = sub->GetIntValue("Cost");
            row.itemList.push_back(std::move(item));
        }
        XmlFile::Instance().AddActivityEntryConfigData(std::move(row));
    });
}

// ---- VIP, shop and sharing ------------------------------------------------------------------

bool GiftLoaders::LoadVIPInfoConfig() {
    return ReadTable("VIP", "VIP/Property", [](const TbXmlNode& r) {
        VIPInfo row;
        row.m_VipLevel = r.GetIntValue("Lv");
        row.m_VipNeedGold = r.GetIntValue("NeedVipMoney");
        row.m_VipPrizeNo = ReadText(r, "PrizeNo");
        // A function listed twice in one level is a defect of the table: Add raises.
        for (const TbXmlNode* type : ChildRows(r, "Type", false))
            row.m_VipFuncNum.Add(type->GetIntValue("No"), type->GetIntValue("Effect"));
        // Copied out first because C++ does not fix the order in which the arguments of a call are
        // evaluated. With the copy, the key does not depend on whether row has already been moved
        // from.
        const int32_t level = row.m_VipLevel;
        XmlFile::Instance().AddVIPInfo(level, std::move(row));
    });
}

bool GiftLoaders::LoadVIPPowerConfig() {
    return ReadTable("VIPPower", "VIPPower/Property", [](const TbXmlNode& r) {
        VIPPower row;
        row.m_VipLevel = r.GetIntValue("VIPLevel");
        row.m_VipInfo = ReadText(r, "Info");
        row.m_VipBagNo = ReadText(r, "PrizeNo");
        // The key is taken before row is given away, as in LoadVIPInfoConfig.
        const int32_t level = row.m_VipLevel;
        XmlFile::Instance().AddVIPPower(level, std::move(row));
    });
}

bool GiftLoaders::LoadVipItemBuyConfig() {
    // The root element is Object and not the table's name, so the path cannot be derived from the
    // first argument.
    return ReadTable("Itemshop", "Object/Property", [](const TbXmlNode& r) {
        VIPItemBuy row;
        // Name and Explain go through GetTrimmedText, where the buy rules below take their Name
        // through ReadText.
        row.mName = GetTrimmedText(r, "Name");
        row.mItemId = r.GetIntValue("ConfigID");
        row.mBuyRuleId = r.GetIntValue("BuyRulePackage");
        row.mIsRecommend = r.GetIntValue("IsRecommend");
        row.mExplain = GetTrimmedText(r, "Explain");
        XmlFile::Instance().AddVipBuyList(std::move(row));
    });
}

bool GiftLoaders::LoadVipItemBuyRuleConfig() {
    return ReadTable("Itembuyrule", "ItemBuyRule/Property", [](const TbXmlNode& r) {
        // The record has no field filled from No, so the number travels beside it as the key. It
        // is separate from ItemId, which is stored in the record.
        const int32_t id = r.GetIntValue("No");
        VIPItemBuyRule row;
        row.mName = ReadText(r, "Name");
        row.mItemId = r.GetIntValue("ItemId");
        // Both rules are written as text and turned into int lists once, at load time, so users of
        // the record do not parse them again.
        row.mPriceList = ParseIntList(ReadText(r, "PriceRule"));
        row.mVipList = ParseIntList(ReadText(r, "VipRule"));
        XmlFile::Instance().AddVipBuyRule(id, std::move(row));
    });
}

bool GiftLoaders::LoadShareInfoConfig() {
    return ReadTable("ShareInfo", "ShareInfo/Property", [](const TbXmlNode& r) {
        // The type serves only as the key; the record itself carries just the title and the
        // content, so code holding a record alone cannot tell its type from these fields.
        const int32_t type = r.GetIntValue("Type");
        WeChatShareInfo row;
        row.m_Title = ReadText(r, "Title");
        row.m_Content = ReadText(r, "Content");
        XmlFile::Instance().AddWeChatShareInfo(type, std::move(row));
    });
}

// ---- guild ----------------------------------------------------------------------------------

bool GiftLoaders::LoadGuildShopConfig() {
    // Rows are Item elements here, where the other two guild tables use Property.
    return ReadTable("GuildShop", "GuildShop/Item", [](const TbXmlNode& r) {
        GuildShopItemInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.GuildLv = r.GetIntValue("GuildLv");
        XmlFile::Instance().AddGuildShopItemInfo(std::move(row));
    });
}

bool GiftLoaders::LoadGuildUpgradeConfig() {
    return ReadTable("GuildUpgrade", "GuildUpgrade/Property", [](const TbXmlNode& r) {
        GuildUpgradeInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.ConstructionPoint = r.GetIntValue("ConstructionPoint");
        row.Members = r.GetIntValue("Members");
        row.VicePresident = r.GetIntValue("VicePresident");
        // The string must keep the spelling of the table, whatever the field is called.
        row.Offical = r.GetIntValue("Offical");
        XmlFile::Instance().AddGuildUpgradeInfo(std::move(row));
    });
}

bool GiftLoaders::LoadGuildConstructionConfig() {
    return ReadTable("GuildConstruction", "GuildConstruction/Property", [](const TbXmlNode& r) {
        GuildConstructionInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.ConstructionPoint = r.GetIntValue("ConstructionPoint");
        row.CostType = r.GetIntValue("CostType");
        row.CostNo = r.GetIntValue("CostNo");
        row.ClubContribution = r.GetIntValue("ClubContribution");
        row.VipLv = r.GetIntValue("VipLv");
        XmlFile::Instance().AddGuildConstructionInfo(std::move(row));
    });
}

// ---- tutorial, unlocks and notices ----------------------------------------------------------

bool GiftLoaders::LoadUserGuideTipsInfo() {
    return ReadTable("UserGuideTips", "UserGuideTips/Tips", [](const TbXmlNode& r) {
        UserGuideTipsInfo row;
        row.Id = r.GetIntValue("Id");
        // The two positions go through ParseIntVector and not through ParseIntList, which serves
        // the lists of the buy rules and tasks.
        row.WorldPos = ParseIntVector(ReadText(r, "WorldPos"));
        row.LocalPos = ParseIntVector(ReadText(r, "LocalPos"));
        row.LeftRight = r.GetIntValue("LeftRight");
        row.Text = ReadText(r, "Text");
        // The id stays in the record and is also its key, so it is copied before the move.
        const int32_t id = row.Id;
        XmlFile::Instance().AddUserGuideTipsInfo(id, std::move(row));
    });
}

bool GiftLoaders::LoadUserGuideConfig() {
    return ReadTable("UserGuideConfig", "UserGuideConfig/StateOperation", [](const TbXmlNode& r) {
        UGStateOperationData row;
        row.no = GetIntFromText(r, "No", true);
        // Only the first StateStart and the first StateEnd of a state count.
        std::vector<const TbXmlNode*> starts = ChildRows(r, "StateStart", false);
        // Calling front() on an empty vector is undefined, so a state without a StateStart skips
        // the loop and gets no start operations. The if has no braces and governs the whole for
        // statement below it.
        if (!starts.empty())
            for (const TbXmlNode* op : ChildRows(*starts.front(), "Operation", false))
                row.AddStartOperation(ReadOperation(*op));
        std::vector<const TbXmlNode*> ends = ChildRows(r, "StateEnd", false);
        // The same guard for the end list; a state may have start operations and no end
        // operations, or the reverse.
        if (!ends.empty())
            for (const TbXmlNode* op : ChildRows(*ends.front(), "Operation", false))
                row.AddEndOperation(ReadOperation(*op));
        XmlFile::Instance().AddUGStateOperationData(std::move(row));
    });
}

bool GiftLoaders::LoadUserGuideTrigger() {
    return ReadTable("UserGuideTrigger", "UserGuideTrigger/CheckPoints", [](const TbXmlNode& r) {
        UGCheckPointsData row;
        row.no = GetIntFromText(r, "No", true);
        row.desc = ReadText(r, "Desc");
        // Three levels are nested here: a check point holds states, and a state holds check items.
        // Each level is filled completely before it is moved into its parent, so the push_back of
        // a state has to stay after the loop over its items.
        for (const TbXmlNode* enter : ChildRows(r, "EnterState", false)) {
            UGEnterStateData state;
            state.state = GetIntFromText(*enter, "State", true);
            for (const TbXmlNode* check : ChildRows(*enter, "CheckItem", false)) {
                UGCheckItemData item;
                item.checkType = GetIntFromText(*check, "CheckType", true);
                item.checkValue = GetIntFromText(*check, "CheckValue", true);
                state.checkList.push_back(item);
            }
            row.stateList.push_back(std::move(state));
        }
        XmlFile::Instance().AddUGCheckPointsData(std::move(row));
    });
}

bool GiftLoaders::LoadFunctionOpen() {
    return ReadTable("FunctionOpen", "FunctionOpen/Property", [](const TbXmlNode& r) {
        FunctionOpenInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The condition is stored as written; nothing is parsed or checked while the table loads.
        row.condition = ReadText(r, "Condition");
        row.explain = ReadText(r, "Explain");
        XmlFile::Instance().AddFunctionOpenInfo(std::move(row));
    });
}

bool GiftLoaders::LoadNotifyConfig() {
    return ReadTable("Notify", "Notify/Property", [](const TbXmlNode& r) {
        NotifyInfo row;
        row.notifyType = r.GetIntValue("NotifyType");
        row.notifyEvent = r.GetIntValue("NotifyEvent");
        // The number comes from No and is both stored and used as the key. NotifyType and
        // NotifyEvent do not take part in the key.
        row.notifyId = r.GetIntValue("No");
        row.title = GetTrimmedText(r, "Title");
        // Date and time remain trimmed text, so a malformed one is not noticed by this loader.
        row.dateTime = GetTrimmedText(r, "DateTime");
        row.context = GetTrimmedText(r, "Context");
        row.notifyName = GetTrimmedText(r, "Name");
        const int32_t id = row.notifyId;
        XmlFile::Instance().AddNotifyInfo(id, std::move(row));
    });
}

// ---- tasks, activities, shops and gold purchases --------------------------------------------

bool GiftLoaders::LoadTaskConfig() {
    // Each row is filled where the store keeps it, not built and moved there.
    return ReadTable("Task", "Task/Property", [](const TbXmlNode& r) {
        // The reference points to a record the store already holds, so nothing in this lambda may
        // add or drop another task while the row is being read.
        TaskInfo& row = XmlFile::Instance().NewTaskInfo();
        try {
            row.No = r.GetIntValue("No");
            row.Name = ReadText(r, "Name");
            row.Type = r.GetIntValue("Type");
            row.ShowCondition = ReadText(r, "ShowCondition");
            row.FinishCondition = ReadText(r, "FinishCondition");
            row.Spec = ReadText(r, "Spec");
            row.PrizeNo = ReadText(r, "PrizeNo");
            const std::string npc = ReadText(r, "Npc");
            // An empty Npc gives three zeros, so the list then has entries 0 to 2. For other texts
            // the length follows from what ParseIntList returns, so check the size before using an
            // index.
            row.NPCNo = npc.empty() ? std::vector<int32_t>{0, 0, 0} : ParseIntList(npc);
            // The element name is StoyId in the table's spelling; it fills NPCStoryNo.
            row.NPCStoryNo = r.GetIntValue("StoyId");
        } catch (...) {
            // The record is in the store before its first field is read, so a failed read has to
            // take it out again or a half-filled task would stay behind. The bare throw then
            // passes the same exception on to ReadTable.
            XmlFile::Instance().DropLastTaskInfo();
            throw;
        }
    });
}

bool GiftLoaders::LoadActiveConfig() {
    return ReadTable("Activity", "Activity/Property", [](const TbXmlNode& r) {
        ActiveInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Explain = ReadText(r, "Explain");
        XmlFile::Instance().AddActivityInfo(std::move(row));
    });
}

bool GiftLoaders::LoadShopBuyConfig() {
    return ReadTable("ShopBuy", "ShopBuy/Property", [](const TbXmlNode& r) {
        ShopBuyInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // The refresh time is kept as text, like the conditions below.
        row.AutoRefreshTime = ReadText(r, "AutoRefreshTime");
        for (const TbXmlNode* f : ChildRows(r, "Refresh", true)) {
            // The element is created in the list and filled through a reference. The reference is
            // valid only until the next emplace_back, which may move the elements, so it must not
            // be kept beyond this pass of the loop.
            ShopBuyInfo::Refresh& refresh = row.RefreshList.emplace_back();
            refresh.No = f->GetIntValue("No");
            refresh.Condition = ReadText(*f, "Condition");
        }
        XmlFile::Instance().AddShopBuyInfo(std::move(row));
    });
}

bool GiftLoaders::LoadGoldBuy() {
    return ReadTable("GoldBuy", "GoldBuy/Property", [](const TbXmlNode& r) {
        GoldBuyInfo row;
        // The columns are read at different widths: No, Type and MulRandNo as bytes, Gold as a
        // short and Gain as an int. A wider value in the table needs another getter and a wider
        // field, not just one of them.
        row.no = r.GetByteValue("No");
        row.type = r.GetByteValue("Type");
        row.name = ReadText(r, "Name");
        // The steps are Property elements inside a Property row, so this call reads the children
        // of one row and not the rows of the table.
        for (const TbXmlNode* p : ChildRows(r, "Property", true)) {
            GoldBuyInfo::BuyTimesInfo& step = row.propertyList.emplace_back();
            step.no = p->GetByteValue("No");
            step.name = ReadText(*p, "Name");
            step.gold = p->GetShortValue("Gold");
            step.condition = ReadText(*p, "Condition");
            step.gain = p->GetIntValue("Gain");
            step.mulRandNo = p->GetByteValue("MulRandNo");
        }
        // Comes after the loop because the row takes its finished list of steps along when it is
        // moved.
        XmlFile::Instance().AddGoldBuyInfo(std::move(row));
    });
}

}  // namespace game
