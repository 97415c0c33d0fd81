// Loaders of the gift, activity, VIP, shop and guild tables and of the screen, tutorial,
// notice, emoticon, patrol, tip, song and device tables.
#include "tables/LoadDataFormXML.h"
#include "tables/TableLoading.h"
#include "tables/XmlFile.h"

namespace game {

// Fills the table store from XML. GiftTables pairs a table name with the member function that
// reads it and the message for a failed load. Every loader hands ReadTable a table name, a node
// path and a callback, and passes the resulting bool on unchanged. The callback builds one row
// value from a node's attributes, walks child nodes where the table nests, and hands the result to
// XmlFile::Instance(). The loaders keep no state of their own: what they share is that store, and
// its Add functions decide what a repeated number does.
std::span<const LoadDataFormXML::TableLoader> LoadDataFormXML::GiftTables() {
    using L = LoadDataFormXML;
    // Static storage keeps these entries alive after the return, which the span needs because it
    // only points at them. A new table needs an entry here as well as its function, or it cannot
    // be reached through this list.
    static const TableLoader kTables[] = {
        {"UiHeroScale", &L::LoadUIHeroScaleConfig, "加载UiHeroScale.xml 出错"},
        {"UiNpcScale", &L::LoadUINpcScaleConfig, "加载UiNpcScale.xml 出错"},
        {"UiSmallPortrait", &L::LoadUISmallPortrait, "加载UiSmallPortrait.xml 出错"},
        {"UserGuideTips", &L::LoadUserGuideTipsInfo, "加载UserGuideTips.xml 出错"},
        {"FunctionOpen", &L::LoadFunctionOpen, "加载FunctionOpen.xml 出错"},
        {"Notify", &L::LoadNotifyConfig, "加载Notify.xml 出错"},
        {"UserGuideConfig", &L::LoadUserGuideConfig, "加载UserGuideConfig.xml 出错"},
        {"UserGuideTrigger", &L::LoadUserGuideTrigger, "加载UserGuideTrigger.xml 出错"},
        {"LevelGift", &L::LoadLevelGiftConfig, "加载LevelGift.xml 出错"},
        {"Emoticon", &L::LoadEmoticonConfig, "加载Emoticon.xml 出错"},
        {"ScenePatrol", &L::LoadScenePatrolConfig, "加载ScenePatrol.xml 出错"},
        {"ShareInfo", &L::LoadShareInfoConfig, "加载ShareInfo.xml 出错"},
        {"TimeGift", &L::LoadTimeGiftConfig, "加载TimeGift.xml 出错"},
        {"SevenDays", &L::LoadSevenDaysConfig, "加载SevenDays.xml 出错"},
        {"VIP", &L::LoadVIPInfoConfig, "加载VIP.xml 出错"},
        {"VIPPower", &L::LoadVIPPowerConfig, "加载VIPPower.xml 出错"},
        {"LoadingTipsText", &L::LoadLoadingTipsTextConfig, "加载LoadingTipsText.xml 出错"},
        {"FightScene", &L::LoadFightSceneNameConfig, "加载FightScene.xml 出错"},
        {"Wonder", &L::LoadWonderConfig, "加载Wonder.xml 出错"},
        {"Song", &L::LoadSongInfoConfig, "加载Song.xml 出错"},
        {"Itemshop", &L::LoadVipItemBuyConfig, "加载Itemshop.xml 出错"},
        {"Itembuyrule", &L::LoadVipItemBuyRuleConfig, "加载Itembuyrule.xml 出错"},
        {"ActivityEntry", &L::LoadActivityEntryConfig, "加载ActivityEntry.xml 出错"},
        {"GuildShop", &L::LoadGuildShopConfig, "加载GuildShop.xml 出错"},
        {"GuildUpgrade", &L::LoadGuildUpgradeConfig, "加载GuildUpgrade.xml 出错"},
        {"GuildConstruction", &L::LoadGuildConstructionConfig, "加载GuildConstruction.xml 出错"},
        {"DeviceResolution", &L::LoadDeviceResolutionConfig, "加载DeviceResolution.xml 出错"},
    };
    return kTables;
}

// ---- gifts and activities -------------------------------------------------------------------

bool LoadDataFormXML::LoadLevelGiftConfig() {
    // The first argument names the table, the second is the path to the repeated node, so the
    // callback runs on Property nodes under LevelGift.
    return ReadTable("LevelGift", "LevelGift/Property", [](const TbXmlNode& r) {
        LevelGiftInfo row;
        row.no = r.GetIntValue("No");
        row.level = r.GetIntValue("NeedLv");
        // The prize number is kept as text, not converted, although the neighbouring columns are
        // integers.
        row.propBagType = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddLevelGiftInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadTimeGiftConfig() {
    return ReadTable("TimeGift", "TimeGift/Property", [](const TbXmlNode& r) {
        OnlinePackageInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // NeedTime goes into NeedMinutes without any conversion, so the column has to be written
        // in minutes already.
        row.NeedMinutes = r.GetIntValue("NeedTime");
        row.PropBag = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddOnlinePackageInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadSevenDaysConfig() {
    return ReadTable("SevenDays", "SevenDays/Property", [](const TbXmlNode& r) {
        SevenDaysInfo row;
        // The store keys the row by No, and GetSevenDaysInfoByNo searches by it even though its
        // parameter is called day. Day is only carried along as data, so No and Day must agree in
        // the table if a caller passes a day.
        row.No = r.GetIntValue("No");
        row.Day = r.GetIntValue("Day");
        // With sub-rows of types 1, 3 and 1, Activity_Login ends up holding the third,
        // Activity_BuyPackage the second, and Activity_Charge stays as the row was created. A
        // fresh activity is made in each pass, so moving it out leaves nothing behind for the next
        // sub-row.
        for (const TbXmlNode* sub : ChildRows(r, "Sub", false)) {
            SevenDaysActivityInfo activity;
            activity.No = sub->GetIntValue("No");
            activity.Type = sub->GetIntValue("Type");
            activity.PropBag = ReadText(*sub, "PropBag");
            activity.NeedGold = sub->GetIntValue("Gold");
            // A later sub-row of the same type replaces the earlier one; other types are dropped.
            switch (activity.Type) {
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

bool LoadDataFormXML::LoadWonderConfig() {
    return ReadTable("Wonder", "Wonder/Property", [](const TbXmlNode& r) {
        PersistentActivityConfigData row;
        // No becomes the store's key. A second row with the same No is logged and dropped, so the
        // order of rows in the table matters.
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.Type = r.GetIntValue("Type");
        row.Goal = r.GetIntValue("Goal");
        row.PropBag = ReadText(r, "PrizeNo");
        XmlFile::Instance().AddPersistentActivityConfigData(std::move(row));
    });
}

bool LoadDataFormXML::LoadActivityEntryConfig() {
    return ReadTable("ActivityEntry", "ActivityEntry/Property", [](const TbXmlNode& r) {
        ActivityEntry row;
        row.No = r.GetIntValue("No");
        // The items are nested nodes that are also called Property; the search starts from the
        // outer row r, not from the root. Repeated item numbers are all kept in itemList, and
        // GetActivityEntryConfigItem later picks the last of them.
        for (const TbXmlNode* sub : ChildRows(r, "Property", false)) {
            ActivityEntry::ItemInfo item;
            item.No = sub->GetIntValue("No");
            item.Name = ReadText(*sub, "Name");
            item.CNName = ReadText(*sub, "CNName");
            item.SpriteName = ReadText(*sub, "SpriteName");
            // FuncOpenNo is stored as text here, while the FunctionOpen table reads its own No as
            // an integer, so a reader that joins the two has to convert.
            item.FuncOpenNo = ReadText(*sub, "FuncOpenNo");
            item.Cost = sub->GetIntValue("Cost");
            row.itemList.push_back(std::move(item));
        }
        XmlFile::Instance().AddActivityEntryConfigData(std::move(row));
    });
}

// ---- VIP, shop and sharing ----------------------------------------------------------------

bool LoadDataFormXML::LoadVIPInfoConfig() {
    return ReadTable("VIP", "VIP/Property", [](const TbXmlNode& r) {
        VIPInfo row;
        // Levels should run from 0 without gaps: GetMaxVipLevel counts the rows instead of looking
        // at this number.
        row.m_VipLevel = r.GetIntValue("Lv");
        row.m_VipNeedGold = r.GetIntValue("NeedVipMoney");
        row.m_VipPrizeNo = ReadText(r, "PrizeNo");
        // A function listed twice in one level is a defect of the table: Add raises.
        for (const TbXmlNode* type : ChildRows(r, "Type", false))
            row.m_VipFuncNum.Add(type->GetIntValue("No"), type->GetIntValue("Effect"));
        // The key is copied out before the row is moved. C++ leaves the order of argument
        // evaluation open, so reading row.m_VipLevel inside the same call would depend on what the
        // move leaves behind.
        const int32_t level = row.m_VipLevel;
        XmlFile::Instance().AddVIPInfo(level, std::move(row));
    });
}

bool LoadDataFormXML::LoadVIPPowerConfig() {
    return ReadTable("VIPPower", "VIPPower/Property", [](const TbXmlNode& r) {
        VIPPower row;
        // The level attribute is called VIPLevel in this table but Lv in the VIP table. The two
        // tables are registered separately, and nothing here checks that they cover the same
        // levels.
        row.m_VipLevel = r.GetIntValue("VIPLevel");
        row.m_VipInfo = ReadText(r, "Info");
        row.m_VipBagNo = ReadText(r, "PrizeNo");
        const int32_t level = row.m_VipLevel;
        XmlFile::Instance().AddVIPPower(level, std::move(row));
    });
}

bool LoadDataFormXML::LoadVipItemBuyConfig() {
    // The root element of this table is Object, not the table name, so the path cannot be derived
    // from the first argument.
    return ReadTable("Itemshop", "Object/Property", [](const TbXmlNode& r) {
        VIPItemBuy row;
        row.mName = GetTrimmedText(r, "Name");
        row.mItemId = r.GetIntValue("ConfigID");
        // The rule number is stored as read, without checking that a rule with that number exists.
        // GetVipBuyRule gives nullptr for an unknown number, which a reader has to handle.
        row.mBuyRuleId = r.GetIntValue("BuyRulePackage");
        row.mIsRecommend = r.GetIntValue("IsRecommend");
        row.mExplain = GetTrimmedText(r, "Explain");
        XmlFile::Instance().AddVipBuyList(std::move(row));
    });
}

bool LoadDataFormXML::LoadVipItemBuyRuleConfig() {
    return ReadTable("Itembuyrule", "ItemBuyRule/Property", [](const TbXmlNode& r) {
        // The number serves only as the map key and is not copied into the row, so code holding
        // just a VIPItemBuyRule cannot tell its number from it.
        const int32_t id = r.GetIntValue("No");
        VIPItemBuyRule row;
        row.mName = ReadText(r, "Name");
        row.mItemId = r.GetIntValue("ItemId");
        // Prices and VIP values are parsed from two independent texts and their lengths are not
        // compared. Code that pairs them by index must check both sizes.
        row.mPriceList = ParseIntList(ReadText(r, "PriceRule"));
        row.mVipList = ParseIntList(ReadText(r, "VipRule"));
        XmlFile::Instance().AddVipBuyRule(id, std::move(row));
    });
}

bool LoadDataFormXML::LoadShareInfoConfig() {
    return ReadTable("ShareInfo", "ShareInfo/Property", [](const TbXmlNode& r) {
        // Type is the key under which the row is filed and is not part of the row. Registration
        // goes through Add, so each type may occur only once in the table.
        const int32_t type = r.GetIntValue("Type");
        WeChatShareInfo row;
        row.m_Title = ReadText(r, "Title");
        row.m_Content = ReadText(r, "Content");
        XmlFile::Instance().AddWeChatShareInfo(type, std::move(row));
    });
}

// ---- guild ----------------------------------------------------------------------------------

bool LoadDataFormXML::LoadGuildShopConfig() {
    // The repeated node is Item here, where the other two guild tables use Property.
    return ReadTable("GuildShop", "GuildShop/Item", [](const TbXmlNode& r) {
        GuildShopItemInfo row;
        // The row goes into a list, so a repeated No is not rejected; GetGSItem then gives the
        // earlier row.
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.GuildLv = r.GetIntValue("GuildLv");
        XmlFile::Instance().AddGuildShopItemInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadGuildUpgradeConfig() {
    return ReadTable("GuildUpgrade", "GuildUpgrade/Property", [](const TbXmlNode& r) {
        GuildUpgradeInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        row.ConstructionPoint = r.GetIntValue("ConstructionPoint");
        row.Members = r.GetIntValue("Members");
        row.VicePresident = r.GetIntValue("VicePresident");
        // The spelling Offical is the attribute name that is looked up in the XML. Correcting it
        // here alone would stop the lookup from matching tables that use it.
        row.Offical = r.GetIntValue("Offical");
        XmlFile::Instance().AddGuildUpgradeInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadGuildConstructionConfig() {
    return ReadTable("GuildConstruction", "GuildConstruction/Property", [](const TbXmlNode& r) {
        GuildConstructionInfo row;
        // No keyed lookup exists for these rows in GiftTables. Readers walk the list from
        // get_GcInfoList, so the order of the table is the order they see.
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

// ---- screen layouts -------------------------------------------------------------------------

bool LoadDataFormXML::LoadUIHeroScaleConfig() {
    return ReadTable("UiHeroScale", "UiHeroScale/Property", [](const TbXmlNode& r) {
        UIHeroScaleXMLInfo row;
        row.No = r.GetIntValue("No");
        row.HeroPosition = GetXYZVector(r, "X", "Y", "Z");
        row.scale = r.GetFloatValue("Scale");
        // The table gives a single angle, used as the Y component; X and Z are fixed at 0. A value
        // of 90 becomes the vector (0, 90, 0).
        row.heroAngles = engine::Vector3(0, r.GetFloatValue("Angles"), 0);
        row.Action = ReadText(r, "Action");
        // The attribute is called Idle while the field is PlayAnimation; the Action attribute next
        // to it fills a field of its own.
        row.PlayAnimation = ReadText(r, "Idle");
        row.ClipStr = ReadText(r, "ClipStr");
        row.HideHorse = ReadText(r, "HideHorse");
        XmlFile::Instance().AddUIHeroScale(std::move(row));
    });
}

bool LoadDataFormXML::LoadUINpcScaleConfig() {
    return ReadTable("UiNpcScale", "UiNpcScale/Property", [](const TbXmlNode& r) {
        UINpcScaleXMLInfo row;
        row.No = r.GetIntValue("No");
        row.npcPosition = GetXYZVector(r, "X", "Y", "Z");
        row.scale = r.GetFloatValue("Scale");
        // As for heroes, the one Angles value is the Y component and the other two stay 0.
        row.npcAngles = engine::Vector3(0, r.GetFloatValue("Angles"), 0);
        XmlFile::Instance().AddUINpcScale(std::move(row));
    });
}

bool LoadDataFormXML::LoadUISmallPortrait() {
    return ReadTable("UiSmallPortrait", "UiSmallPortrait/Property", [](const TbXmlNode& r) {
        UISmallPortraitXMLInfo row;
        row.No = r.GetIntValue("No");
        // Only X and Y are read from the table; Z is fixed at 0, so a Z attribute would have no
        // effect.
        row.Pos = engine::Vector3(r.GetFloatValue("X"), r.GetFloatValue("Y"), 0);
        XmlFile::Instance().AddUISmallPortrait(std::move(row));
    });
}

// ---- tutorial and unlocks -------------------------------------------------------------------

bool LoadDataFormXML::LoadUserGuideTipsInfo() {
    return ReadTable("UserGuideTips", "UserGuideTips/Tips", [](const TbXmlNode& r) {
        UserGuideTipsInfo row;
        row.Id = r.GetIntValue("Id");
        // Both positions are packed into one text attribute each and parsed by ParseIntVector,
        // unlike the screen layouts, which use separate X, Y and Z attributes.
        row.WorldPos = ParseIntVector(ReadText(r, "WorldPos"));
        row.LocalPos = ParseIntVector(ReadText(r, "LocalPos"));
        row.LeftRight = r.GetIntValue("LeftRight");
        row.Text = ReadText(r, "Text");
        // Taken before the move for the same reason as in the VIP loaders. A repeated Id is an
        // error of the table, since the store registers tips through Add.
        const int32_t id = row.Id;
        XmlFile::Instance().AddUserGuideTipsInfo(id, std::move(row));
    });
}

namespace {

// Shared by the start and end lists of a state, so both accept the same Operation format.
// Parameters stays raw text; splitting it is left to whoever carries out the operation.
UGOperationData ReadOperation(const TbXmlNode& op) {
    UGOperationData data;
    data.note = ReadText(op, "Note");
    data.type = GetIntFromText(op, "Type", false);
    data.parameters = ReadText(op, "Parameters");
    return data;
}

}  // namespace

bool LoadDataFormXML::LoadUserGuideConfig() {
    return ReadTable("UserGuideConfig", "UserGuideConfig/StateOperation", [](const TbXmlNode& r) {
        UGStateOperationData row;
        row.no = GetIntFromText(r, "No", true);
        // Only the first StateStart and the first StateEnd of a state count.
        std::vector<const TbXmlNode*> starts = ChildRows(r, "StateStart", false);
        // A state may lack StateStart altogether. The check keeps front() from being called on an
        // empty vector, which would be undefined behaviour; the start list then simply gets no
        // operations.
        if (!starts.empty())
            for (const TbXmlNode* op : ChildRows(*starts.front(), "Operation", false))
                row.AddStartOperation(ReadOperation(*op));
        std::vector<const TbXmlNode*> ends = ChildRows(r, "StateEnd", false);
        // The end list is handled independently, so a state with only a StateEnd still gets its
        // end operations, in document order.
        if (!ends.empty())
            for (const TbXmlNode* op : ChildRows(*ends.front(), "Operation", false))
                row.AddEndOperation(ReadOperation(*op));
        XmlFile::Instance().AddUGStateOperationData(std::move(row));
    });
}

bool LoadDataFormXML::LoadUserGuideTrigger() {
    return ReadTable("UserGuideTrigger", "UserGuideTrigger/CheckPoints", [](const TbXmlNode& r) {
        UGCheckPointsData row;
        row.no = GetIntFromText(r, "No", true);
        row.desc = ReadText(r, "Desc");
        // Three levels nest here: a checkpoint holds states, and a state holds check items. An
        // EnterState without any CheckItem is still added, with an empty checkList, so readers
        // must cope with that.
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

bool LoadDataFormXML::LoadFunctionOpen() {
    return ReadTable("FunctionOpen", "FunctionOpen/Property", [](const TbXmlNode& r) {
        FunctionOpenInfo row;
        row.no = r.GetIntValue("No");
        row.name = ReadText(r, "Name");
        // The condition is stored unparsed. GetFunctionOpenLv splits it at each lookup, so a text
        // such as rolelv-30 yields 30 there and a malformed one causes no error during loading.
        row.condition = ReadText(r, "Condition");
        row.explain = ReadText(r, "Explain");
        XmlFile::Instance().AddFunctionOpenInfo(std::move(row));
    });
}

// ---- notices, emoticons, city patrols, tips, songs, devices ---------------------------------

bool LoadDataFormXML::LoadNotifyConfig() {
    return ReadTable("Notify", "Notify/Property", [](const TbXmlNode& r) {
        NotifyInfo row;
        row.notifyType = r.GetIntValue("NotifyType");
        row.notifyEvent = r.GetIntValue("NotifyEvent");
        row.notifyId = r.GetIntValue("No");
        // The texts of a notice are read through GetTrimmedText, whereas the numbers go through
        // GetIntValue directly.
        row.title = GetTrimmedText(r, "Title");
        row.dateTime = GetTrimmedText(r, "DateTime");
        row.context = GetTrimmedText(r, "Context");
        row.notifyName = GetTrimmedText(r, "Name");
        // The notice number is the map key and stays in the row as well. Add treats a second
        // notice with the same number as an error.
        const int32_t id = row.notifyId;
        XmlFile::Instance().AddNotifyInfo(id, std::move(row));
    });
}

bool LoadDataFormXML::LoadEmoticonConfig() {
    // Element and attribute names are lower case in this table, and its root is the generic root,
    // so neither matches the naming of the other tables.
    return ReadTable("Emoticon", "root/emoticon", [](const TbXmlNode& r) {
        std::string symbol = ReadText(r, "symbol");
        std::string sprite = ReadText(r, "sprite");
        const int32_t width = r.GetIntValue("width");
        const int32_t height = r.GetIntValue("height");
        const bool isAnimation = r.GetBooleanValue("isAnimation");
        // The emoticon is built through its constructor, with width before height. Both are
        // integers, so swapping them would still compile.
        XmlFile::Instance().AddEmoticonInfo(
            Emoticon(std::move(symbol), std::move(sprite), width, height, isAnimation));
    });
}

bool LoadDataFormXML::LoadScenePatrolConfig() {
    return ReadTable("ScenePatrol", "ScenePatrol/Scene", [](const TbXmlNode& r) {
        ScenePatrolInfo row;
        row.sceneNo = r.GetIntValue("No");
        for (const TbXmlNode* property : ChildRows(r, "Property", false)) {
            ScenePatrolInfo::PointInfo route;
            route.npcNo = property->GetIntValue("No");
            // The three lists run in parallel: entry i of each belongs to point i. A route with 3
            // points has 3 positions, 3 idle times and 3 speeds, so a point must always add to all
            // three.
            for (const TbXmlNode* point : ChildRows(*property, "Point", false)) {
                route.pointList.push_back(GetXYZVector(*point, "PositionX", "PositionY", "PositionZ"));
                route.idleTimeList.push_back(point->GetIntValue("IdleTime"));
                // The speed is read as an integer and only then widened to float.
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

bool LoadDataFormXML::LoadLoadingTipsTextConfig() {
    // The rows have no number, only a text, so no key is checked here.
    return ReadTable("LoadingTipsText", "LoadingTipsText/Property",
                     [](const TbXmlNode& r) { XmlFile::Instance().AddLoadingTipsText(ReadText(r, "Text")); });
}

bool LoadDataFormXML::LoadFightSceneNameConfig() {
    // Only the Scene attribute is passed on; other attributes of the node are ignored.
    return ReadTable("FightScene", "FightScene/Property",
                     [](const TbXmlNode& r) { XmlFile::Instance().AddFightSceneName(ReadText(r, "Scene")); });
}

bool LoadDataFormXML::LoadSongInfoConfig() {
    return ReadTable("Song", "Song/Property", [](const TbXmlNode& r) {
        SongInfo row;
        row.No = r.GetIntValue("No");
        row.Name = ReadText(r, "Name");
        // Position and both times are read as floats, so fractions in the table are kept.
        row.Position = r.GetFloatValue("Position");
        row.StartMoveTime = r.GetFloatValue("StartMoveTime");
        row.MoveTime = r.GetFloatValue("MoveTime");
        XmlFile::Instance().AddSongInfo(std::move(row));
    });
}

bool LoadDataFormXML::LoadDeviceResolutionConfig() {
    // The root element is Root with a capital letter, unlike the emoticon table. A device is
    // described by its name and size, without a number.
    return ReadTable("DeviceResolution", "Root/Device", [](const TbXmlNode& r) {
        DeviceResolutionXmlInfo row;
        row.name = ReadText(r, "Name");
        row.width = r.GetIntValue("Width");
        row.height = r.GetIntValue("Height");
        XmlFile::Instance().AddDeviceResolutionXmlInfo(std::move(row));
    });
}

}  // namespace game
