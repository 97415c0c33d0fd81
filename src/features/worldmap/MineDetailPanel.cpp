// The mine detail window: its three views, their cards and count-downs, and the mine actions.
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "city/SceneMain.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/worldmap/MinePanels.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/FriendData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/MineRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/FriendMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ConditionInfo.h"
#include "tables/LoadDataFormXML.h"
#include "tables/StageRows.h"
#include "tables/TableValues.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/UIMgr.h"

namespace game {

// Runs one window that shows a mine in three views: free to occupy, held by the player, or open to
// robbery. Open() finds the window, then one of the Init methods sets curMineId, fills the header,
// switches the view and binds the person cards for it. The cards' names carry the role ids that
// later clicks read back. Actions check their conditions, store the operation in MineRobData and
// open the hero line-up, or send a request at once. Count-down events and a one-second check of
// the map's cache close the window when the mine ends.
ENGINE_REGISTER_COMPONENT(MineDetailPanel);

namespace {

// The table rows give guardTime and existTime in minutes while the clock and the records run in
// milliseconds; the factor is widened to 64 bits before multiplying.
constexpr int64_t kMinuteMs = 60'000;
constexpr uint8_t kGoldBuyRobberies = 5;
constexpr const char* kCostKey = "Condition413";
constexpr const char* kImProtect = "Info/IsMining/ProtectTime";
constexpr const char* kRmProtect = "Info/RobMine/ProtectTime";
// This button also holds state: it is active when the player is the occupier, which InviteHelp
// reads, and its collider is off once a drop was confirmed, which CloseIfSelfRobbed reads.
constexpr const char* kBtnDrop = "Info/IsMining/BtnDrop";
constexpr const char* kBtnBuy = "Info/RobMine/BtnBuy";

// Set by Awake and cleared by OnDestroy; readers go through Instance(), which also turns a
// destroyed window into null.
MineDetailPanel* gDetail = nullptr;

int64_t Now() { return GlobalData::get_Instance().GetSystemTime(); }

void WordTip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(text);
}

std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }

// The energy an occupation or a robbery costs; 0, logged, when the Base row holds no number.
int32_t EnergyCost() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(kCostKey);
    const std::optional<int32_t> n = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!n) Logger::LogWarning(std::string("MineDetailPanel: Base \"") + kCostKey + "\" holds no number; the cost is 0");
    return n.value_or(0);
}

// Gives 0 as long as no role detail is held, so the cost text then shows the player as having no
// energy.
int32_t Energy() {
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    return detail ? detail->getEnergy() : 0;
}

// A missing object or a missing collider counts as off, the same as a disabled one.
bool ColliderOn(engine::GameObject* go) {
    auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
    return box && box->enabled();
}

void SetCollider(engine::GameObject* go, bool on) {
    if (auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr) box->set_enabled(on);
}

// The occupier's and the helper's role ids of a card named "<occupier>-<helper>".
std::optional<std::pair<int32_t, int32_t>> CardIds(const engine::GameObject* card) {
    if (!card) return std::nullopt;
    // "1201-1305" gives 1201 and 1305. An invite card is named by its bare index, such as "2", so
    // it splits into one part and yields nothing.
    const std::vector<std::string> parts = SplitStrings(card->name(), '-');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int32_t> occupier = ParseInt32(parts[0]), helper = ParseInt32(parts[1]);
    if (!occupier || !helper) return std::nullopt;
    return std::pair{*occupier, *helper};
}

}  // namespace

MineDetailPanel* MineDetailPanel::Instance() { return gDetail && !gDetail->IsDestroyed() ? gDetail : nullptr; }

// Gives the window without content; the caller still has to call the Init method of the view it
// wants. Null when the manager, the window or its component is missing.
MineDetailPanel* MineDetailPanel::Open() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(kPanelName) : nullptr;
    MineDetailPanel* panel = opened ? opened->gameObject()->GetComponent<MineDetailPanel>() : nullptr;
    if (!panel) Logger::LogWarning("MineDetailPanel: the window could not be opened");
    return panel;
}

void MineDetailPanel::Awake() {
    gDetail = this;
    // These events are shared by time type and not tied to one mine or window, so each
    // subscription made here needs its removal in OnDestroy, or the event would call into a
    // destroyed window.
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE) += {this, &MineDetailPanel::MineTimeOver};
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE_ROB_PROTECT) += {this, &MineDetailPanel::MineProtectTimeOver};
}

void MineDetailPanel::OnDestroy() {
    // While the application quits, neither the events nor the pointer are touched.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE) -= {this, &MineDetailPanel::MineTimeOver};
    TimeRecount::OnTimeOver(TimeRecount::TimeType::MINE_ROB_PROTECT) -= {this, &MineDetailPanel::MineProtectTimeOver};
    // A newer window may have stored itself in Awake before this one is destroyed; its pointer
    // must survive.
    if (gDetail == this) gDetail = nullptr;
}

// Paths are relative to "RealPanel". A missing node gives null, which callers check so that an
// incomplete layout loses a part of the display and nothing more.
engine::GameObject* MineDetailPanel::Child(const char* path) const {
    engine::Transform* t = transform()->Find(std::string("RealPanel/") + path);
    return t ? t->gameObject() : nullptr;
}

void MineDetailPanel::SetLabel(const char* path, const std::string& text) const {
    engine::GameObject* go = Child(path);
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

TimeRecount* MineDetailPanel::CountDown(const char* path) const {
    engine::GameObject* go = Child(path);
    return go ? go->GetComponent<TimeRecount>() : nullptr;
}

void MineDetailPanel::FindChildObjs() {
    // Start and each Init method call this, because an Init may run before Start; the flag keeps
    // the lookup and its warnings to one run.
    if (found) return;
    found = true;
    for (int i = 0; i < 3; ++i) {
        const std::string base = "Grid/" + std::to_string(i);
        cards[i].card = Child(base.c_str());
        cards[i].startLook = Child((base + "/StartMine").c_str());
        cards[i].miningLook = Child((base + "/IsMining").c_str());
        if (!cards[i].card) Logger::LogWarning("MineDetailPanel: no \"RealPanel/" + base + "\"");
    }
}

void MineDetailPanel::Start() {
    FindChildObjs();
    using widgets::UIEventListener;
    // Binds the buttons whose handler is the same in each view. The cards are left out, as their
    // handler depends on the view and on who stands on them; see BindCard.
    auto bind = [&](const char* path, void (MineDetailPanel::*handler)(engine::GameObject*)) {
        if (engine::GameObject* go = Child(path)) {
            UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
        } else {
            Logger::LogWarning(std::string("MineDetailPanel: no \"RealPanel/") + path + "\"");
        }
    };
    bind("ButtonQue", &MineDetailPanel::OpenRulePanel);
    bind("Rule/ButtonSure", &MineDetailPanel::CloseRulePanel);
    bind("Window/BtnClose", &MineDetailPanel::CloseUI);
    bind("Info/RobMine/BtnRob", &MineDetailPanel::RobMine);
    bind(kBtnBuy, &MineDetailPanel::BuyRobNum);
    bind(kBtnDrop, &MineDetailPanel::DropMine);
}

void MineDetailPanel::Update() {
    // The mining view is not checked against the map's cache; it ends through its count-down or
    // through CloseIfSelfRobbed.
    if (view != View::START && view != View::ROB) return;
    sinceCheck += engine::Time::deltaTime();
    if (sinceCheck < 1.0f) return;
    // The surplus is dropped, so checks are at least a second apart: with frames of 0.4 s the sum
    // reaches 1.2, the check runs and counting restarts at 0.
    sinceCheck = 0.0f;
    if (!WorldMapData::Instance().GetMineCache(curMineId)) {
        Logger::Log("MineDetailPanel: mine " + std::to_string(curMineId) + " has left the map");
        // Closing sets the view to NONE, so the next Update returns at once and the message is not
        // repeated.
        MineTimeOver();
    }
}

// ---- drawing ----------------------------------------------------------------------------------

void MineDetailPanel::SetOutIcon(const MineInfo& mineInfo, widgets::UISprite* outIcon) {
    if (!outIcon) return;
    // A yield type that parses as a number is a Prop row's key, and the row names the icon. Other
    // text is itself the end of a sprite name, "SpecialItem_" plus the type.
    if (const std::optional<int32_t> no = ParseInt32(mineInfo.outType)) {
        if (const PropInfo* prop = XmlFile::Instance().GetPropInfo(*no)) {
            outIcon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(prop->icon));
            outIcon->set_spriteName(prop->icon);
        } else {
            // The sprite keeps what it showed before; only the log tells of the missing row.
            Logger::LogWarning("MineDetailPanel: the yield " + mineInfo.outType + " has no Prop row");
        }
    } else {
        outIcon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo("SpecialItem_"));
        outIcon->set_spriteName("SpecialItem_" + mineInfo.outType);
    }
    // Sprites differ in size, so the widget is fitted again after the name has changed.
    outIcon->MakePixelPerfect();
}

void MineDetailPanel::FillHeader(const MineInfo* mineInfo) {
    if (!mineInfo) {
        // The texts are emptied so that a mine shown earlier in this window does not lend its name
        // and speed to this one.
        Logger::LogWarning("MineDetailPanel: mine " + std::to_string(curMineId) + " has no Mine row; no header");
        SetLabel("Info/MineName", "");
        SetLabel("Info/OutSpeed", "");
        return;
    }
    SetLabel("Info/MineName", mineInfo->name);
    engine::GameObject* icon = Child("Info/OutIcon/Sprite");
    SetOutIcon(*mineInfo, icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    // The period is divided as an integer, so the rest is cut: 600 gives 10, and 90 gives 1.
    SetLabel("Info/OutSpeed", XmlFile::Instance().GetText("mine_out_speed", {std::to_string(mineInfo->outTimeAdd),
                                                                           std::to_string(mineInfo->outPeriod / 60)}));
}

void MineDetailPanel::ShowView(View shown) {
    view = shown;
    // Restarting the counter gives a newly shown view a full second before its first check against
    // the map's cache.
    sinceCheck = 0.0f;
    if (engine::GameObject* p = Child("Info/StartMine")) p->SetActive(shown == View::START);
    if (engine::GameObject* p = Child("Info/IsMining")) p->SetActive(shown == View::MINING);
    if (engine::GameObject* p = Child("Info/RobMine")) p->SetActive(shown == View::ROB);
}

// Card 0 is the occupier's place and cards 1 and 2 the helpers'. The count shows the first so
// many, and 0 hides all three. Both looks are set on hidden cards as well, so no card keeps the
// look of an earlier view.
void MineDetailPanel::ShowCards(int count, bool miningLook) {
    for (int i = 0; i < 3; ++i) {
        if (!cards[i].card) continue;
        cards[i].card->SetActive(i < count);
        if (cards[i].startLook) cards[i].startLook->SetActive(!miningLook);
        if (cards[i].miningLook) cards[i].miningLook->SetActive(miningLook);
    }
    // The grid is laid out after the cards were switched, so that it works from their new state.
    engine::GameObject* grid = Child("Grid");
    if (auto* g = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr) g->Reposition();
}

// The assignment replaces the earlier handler instead of adding to it, so one card can start a
// mine in one view and show a line-up in the next without both firing.
void MineDetailPanel::BindCard(int index, void (MineDetailPanel::*handler)(engine::GameObject*)) {
    if (engine::GameObject* card = cards[index].card)
        widgets::UIEventListener::Get(card)->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, handler);
}

void MineDetailPanel::FillPerson(int index, const std::string& name, int32_t heroNo, const std::string& roleName) {
    Card& c = cards[index];
    if (!c.card) return;
    // The name is data, not decoration: CardIds reads the role ids back from it when the card is
    // clicked, so its format must stay in step with that parser.
    c.card->set_name(name);
    if (c.startLook) c.startLook->SetActive(false);
    if (c.miningLook) c.miningLook->SetActive(true);
    engine::Transform* look = c.miningLook ? c.miningLook->transform() : nullptr;
    engine::Transform* tex = look ? look->Find("Texture") : nullptr;
    // When no material is found for the hero, the texture keeps its previous picture.
    if (auto* texture = tex ? tex->gameObject()->GetComponent<widgets::UITexture>() : nullptr)
        if (auto material = ResourcesManager::get_Instance().GetHeroImageMaterial(std::to_string(heroNo) + "_mtrl"))
            texture->set_material(material);
    engine::Transform* label = look ? look->Find("Name") : nullptr;
    if (auto* l = label ? label->gameObject()->GetComponent<widgets::UILabel>() : nullptr) l->set_text(roleName);
}

// The occupier's card and the helpers' in order; on an own mine (the mining view) the player's
// card changes the line-up and empty places invite, elsewhere every card looks at its role.
void MineDetailPanel::FillOccupationCards(const MineRoleRe& occupation, bool ownMine) {
    const int32_t self = RoleData::Instance().GetRoleId();
    const std::string occupier = std::to_string(occupation.getRoleId());
    auto handlerFor = [&](int32_t roleId) {
        // A helper on an own mine also gets the line-up change for his own card; the other
        // people's cards lead to CheckOtherDeploy.
        return ownMine && roleId == self ? &MineDetailPanel::ChangeDeploy : &MineDetailPanel::CheckOtherDeploy;
    };
    BindCard(0, handlerFor(occupation.getRoleId()));
    // The occupier's card has 0 in the helper's place: occupier 1201 is named "1201-0", and his
    // helper 1305 "1201-1305".
    FillPerson(0, occupier + "-0", occupation.getHeroNo(), occupation.getRoleName());
    int helpers = 0;
    for (const auto& helper : occupation.getHelpRoles()) {
        // Null entries are passed over without using up a card, and helpers beyond the second are
        // ignored because there are three cards.
        if (!helper || helpers >= 2) continue;
        ++helpers;
        BindCard(helpers, handlerFor(helper->getRoleId()));
        FillPerson(helpers, occupier + "-" + std::to_string(helper->getRoleId()), helper->getHeroNo(), helper->getRoleName());
    }
    if (!ownMine) return;
    // Starts after the last filled card: with one helper, card 2 invites; with none, cards 1 and 2
    // do.
    for (int i = helpers + 1; i < 3; ++i) {
        Card& c = cards[i];
        if (!c.card) continue;
        // Overwrites a name left from an earlier occupation, so that the empty place no longer
        // carries role ids.
        c.card->set_name(std::to_string(i));
        if (c.startLook) c.startLook->SetActive(true);
        if (c.miningLook) c.miningLook->SetActive(false);
        BindCard(i, &MineDetailPanel::InviteHelp);
    }
}

// The energy held turns red when it is below the cost: with 8 held and a cost of 10 the text
// starts "[ff0000]8[8b3609]/10". The second colour tag ends the red before the slash.
std::string MineDetailPanel::CostText() const {
    const int32_t cost = EnergyCost(), energy = Energy();
    return std::string(energy < cost ? "[ff0000]" : "[8b3609]") + std::to_string(energy) + "[8b3609]/" +
           std::to_string(cost) + Text("bag_use_subType_EnergyBag");
}

void MineDetailPanel::StartProtection(const char* path, int64_t createTime, const MineInfo& mineInfo) {
    // The time left is in milliseconds: with a guardTime of 30 and an occupation begun 10 minutes
    // ago, 1,800,000 - 600,000 leaves 1,200,000.
    const int64_t protect = createTime + int64_t{mineInfo.guardTime} * kMinuteMs - Now();
    // A protection that has already run out is never started; it goes straight to the handler that
    // hides the display.
    if (protect < 1) return MineProtectTimeOver();
    // An earlier expiry may have hidden this node, so it is shown again for the new count.
    if (engine::GameObject* go = Child(path)) go->SetActive(true);
    // The value passed is in milliseconds, whatever the setter's name suggests; the other
    // count-downs here pass the same unit.
    if (TimeRecount* count = CountDown(path)) count->set_timeInSecond(protect);
}

void MineDetailPanel::InitStartMine(const std::shared_ptr<SceneMineRe>& mineRe) {
    FindChildObjs();
    // The window stays open and unchanged here, unlike InitIsMinging, which closes it when its
    // data is missing.
    if (!mineRe) {
        Logger::LogWarning("MineDetailPanel: no mine to occupy");
        return;
    }
    curMineId = mineRe->getMineId();
    // The row attached to the record comes first; the table is asked when the record has none, and
    // that may also give null.
    const MineInfo* mineInfo = mineRe->mineInfo ? &*mineRe->mineInfo : XmlFile::Instance().GetMineInfo(mineRe->getMineNo());
    FillHeader(mineInfo);
    ShowView(View::START);
    const int32_t guards = mineInfo ? mineInfo->guardNo : 0;
    // One place for the occupier and one for each guard, up to three: guardNo 0 gives 1 card, 1
    // gives 2, and 2 or more gives 3.
    ShowCards(1 + (guards > 0) + (guards > 1), false);
    // The helper places are still empty in this view, so a tap on any card begins the occupation.
    for (int i = 0; i < 3; ++i) BindCard(i, &MineDetailPanel::StartMine);
    SetLabel("Info/StartMine/Cost", CostText());
    // Clamped at 0, so a mine past its end shows no negative time. With 9,000,000 ms left, hours
    // is 2 and the minutes are (9000 - 7200) / 60 = 30.
    const int64_t remaining = mineInfo ? std::max<int64_t>(0, mineRe->getCreateTime() + int64_t{mineInfo->existTime} * kMinuteMs - Now()) : 0;
    const int64_t hours = remaining / 3'600'000;
    SetLabel("Info/StartMine/Time", std::to_string(hours) + Text("time_hour") +
                                        std::to_string((remaining / 1000 - hours * 3600) / 60) + Text("time_minute"));
    engine::GameObject* icon = Child("Info/StartMine/OutIcon/Sprite");
    if (mineInfo) SetOutIcon(*mineInfo, icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    // The reward is computed from a temporary record holding just the creation time and the row
    // found above. The row may have come from the table, and the shared map record is not altered
    // to add it.
    SceneMineRe withRow;
    withRow.setCreateTime(mineRe->getCreateTime());
    if (mineInfo) withRow.mineInfo = *mineInfo;
    SetLabel("Info/StartMine/Reward", std::to_string(CalMineReward(withRow)));
}

void MineDetailPanel::InitIsMinging(const std::shared_ptr<MineInfoRe>& mineInfoRe) {
    FindChildObjs();
    // The detail holds the occupier, the helpers and the times, so without it there is nothing to
    // draw.
    if (!mineInfoRe || !mineInfoRe->getZlDetail()) {
        Logger::LogWarning("MineDetailPanel: no own occupation to show; the window closes");
        return CloseUI(nullptr);
    }
    curMineId = mineInfoRe->getMineId();
    const MineInfo* mineInfo = XmlFile::Instance().GetMineInfo(mineInfoRe->getMineNo());
    FillHeader(mineInfo);
    ShowView(View::MINING);
    const int32_t guards = mineInfo ? mineInfo->guardNo : 0;
    ShowCards(1 + (guards > 0) + (guards > 1), true);
    const MineRoleRe& occupation = *mineInfoRe->getZlDetail();
    // A helper also sees this view, but the drop button is shown to the occupier alone. InviteHelp
    // relies on this state.
    if (engine::GameObject* drop = Child(kBtnDrop)) drop->SetActive(occupation.getRoleId() == RoleData::Instance().GetRoleId());
    // Must follow ShowCards, which gives all cards the mining look; this call then turns the empty
    // places back to the inviting look.
    FillOccupationCards(occupation, true);
    engine::GameObject* icon = Child("Info/IsMining/OutIcon/Sprite");
    if (mineInfo) SetOutIcon(*mineInfo, icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    if (mineInfo) StartProtection(kImProtect, occupation.getCreateTime(), *mineInfo);
    if (TimeRecount* end = CountDown("Info/IsMining/Time")) end->set_timeInSecond(occupation.getEndTime() - Now());
    SetLabel("Info/IsMining/Reward", std::to_string(mineInfo ? CalMiningReward(*mineInfo, *mineInfoRe) : 0));
}

void MineDetailPanel::InitRobMine(int32_t mineId, const std::shared_ptr<MineRoleRe>& mineRoleRe) {
    FindChildObjs();
    // Set before the cache lookup, so the warning and the later steps refer to the requested mine.
    curMineId = mineId;
    WorldMapData::Mine mineRe = WorldMapData::Instance().GetMineCache(mineId);
    if (!mineRe) {
        Logger::LogWarning("MineDetailPanel: mine " + std::to_string(mineId) + " is not on the map");
        // A mine that left the map before the robbery data was shown ends like one that timed out:
        // the window closes with the same message.
        return MineTimeOver();
    }
    const MineInfo* mineInfo = mineRe->mineInfo ? &*mineRe->mineInfo : XmlFile::Instance().GetMineInfo(mineRe->getMineNo());
    FillHeader(mineInfo);
    ShowView(View::ROB);
    // RobMine tests this flag because the cards' names may still hold the ids of an occupation
    // shown earlier.
    hasOccupation = mineRoleRe != nullptr;
    SetLabel("Info/RobMine/Cost", CostText());
    engine::GameObject* icon = Child("Info/RobMine/OutIcon/Sprite");
    if (mineInfo) SetOutIcon(*mineInfo, icon ? icon->GetComponent<widgets::UISprite>() : nullptr);
    UpdateCanRobNum();
    if (!mineRoleRe) {
        Logger::LogWarning("MineDetailPanel: the robbery of mine " + std::to_string(mineId) + " names no occupier; nothing to rob");
        ShowCards(0, true);
        SetLabel("Info/RobMine/Reward", "");
        if (engine::GameObject* p = Child(kRmProtect)) p->SetActive(false);
        if (TimeRecount* end = CountDown("Info/RobMine/Time")) end->set_enabled(false);  // no end to count to
        return;
    }
    const int helpers = static_cast<int>(std::min<size_t>(mineRoleRe->getHelpRoles().size(), 2));
    // Here the count follows the helpers present, not guardNo as in the other views, so no empty
    // place is shown to a robber.
    ShowCards(1 + helpers, true);
    FillOccupationCards(*mineRoleRe, false);
    if (mineInfo) StartProtection(kRmProtect, mineRoleRe->getCreateTime(), *mineInfo);
    if (TimeRecount* end = CountDown("Info/RobMine/Time")) end->set_timeInSecond(mineRoleRe->getEndTime() - Now());
    SetLabel("Info/RobMine/Reward", std::to_string(CalRobReward(*mineRe, mineRoleRe.get(), Now())));
}

void MineDetailPanel::UpdateCanRobNum() {
    FindChildObjs();
    const MineRobData& data = MineRobData::Instance();
    // The count and the buy button exclude each other: with a maximum of 5 and 3 used, "2" is
    // shown; with 5 used, the count goes and the button appears.
    const int32_t left = data.GetMaxRobNum() - data.GetRobNum();
    if (engine::GameObject* count = Child("Info/RobMine/RobNum")) {
        count->SetActive(left > 0);
        SetLabel("Info/RobMine/RobNum", std::to_string(left));
    }
    if (engine::GameObject* buy = Child(kBtnBuy)) buy->SetActive(left <= 0);
}

void MineDetailPanel::CloseIfSelfRobbed(int32_t mineId) {
    if (view != View::MINING || mineId != curMineId) return;
    // A disabled drop button means the player gave the mine up himself, so the robbed message is
    // left out. It is read before the window closes, while its nodes are still in place.
    const bool dropped = !ColliderOn(Child(kBtnDrop));
    CloseUI(nullptr);
    if (!dropped) WordTip(Text("mine_robbed"));
}

// Reached from the count-down event, from the check in Update and from InitRobMine when the mine
// is no longer on the map.
void MineDetailPanel::MineTimeOver() {
    CloseUI(nullptr);
    WordTip(Text("mine_time_over"));
}

void MineDetailPanel::MineProtectTimeOver() {
    // The event does not tell which view it belongs to, so both displays are hidden; the one
    // outside the current view is not visible anyway.
    for (const char* path : {kImProtect, kRmProtect})
        if (engine::GameObject* go = Child(path)) go->SetActive(false);
}

void MineDetailPanel::CloseUI(engine::GameObject* go) {
    // Code that closes the window passes null, so the click sound is played for a real tap alone.
    if (go)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
    // Stops Update from checking the map for a window that is closed.
    view = View::NONE;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// ---- actions ----------------------------------------------------------------------------------

void MineDetailPanel::OpenLineUp() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("NewHerosUIPanel") : nullptr;
    NewHerosUIPanel* heroes = opened ? opened->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
    if (!heroes) {
        Logger::LogWarning("MineDetailPanel: no hero line-up for the mine");
        return;
    }
    heroes->SetOpType(NewHerosUIPanel::OperateType::MINE);
    heroes->Init();
}

// Reads the first id, so a helper's card "1201-1305" gives 1201 as well. The result 0 stands for
// no occupier, and callers must stop on it.
int32_t MineDetailPanel::OccupierOfCard(engine::GameObject* card) const {
    const auto ids = CardIds(card);
    if (!ids) Logger::LogWarning("MineDetailPanel: the card \"" + (card ? card->name() : std::string()) + "\" names no occupier");
    return ids ? ids->first : 0;
}

void MineDetailPanel::StartMine(engine::GameObject*) {
    if (!CommonUtilsPrompts::CheckEgWhetherEnough(EnergyCost())) return CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
    // The id is taken before the window closes, as it is needed afterwards.
    const int32_t mineId = curMineId;
    CloseUI(nullptr);
    MineRobData& data = MineRobData::Instance();
    data.SetTempOpType(MineRobData::OperateType::MINE);
    // There is no occupier yet at a free mine, so 0 goes in his place.
    data.ResetDeployList(mineId, 0);
    OpenLineUp();
}

void MineDetailPanel::RobMine(engine::GameObject*) {
    if (!hasOccupation) {
        Logger::LogWarning("MineDetailPanel: no occupier to rob at mine " + std::to_string(curMineId));
        return;
    }
    if (!CommonUtilsPrompts::CheckEgWhetherEnough(EnergyCost())) return CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(4);
    MineRobData& data = MineRobData::Instance();
    // The order of checks decides what the player sees: energy comes first, and with enough of it
    // but no robberies left, the tap becomes an offer to buy one.
    if (data.GetMaxRobNum() - data.GetRobNum() <= 0) return BuyRobNum(nullptr);
    const int32_t occupier = OccupierOfCard(cards[0].card);
    if (occupier == 0) return;
    data.SetTempOpType(MineRobData::OperateType::ROB);
    data.ResetDeployList(curMineId, occupier);
    OpenLineUp();
}

void MineDetailPanel::ChangeDeploy(engine::GameObject* go) {
    const int32_t mineId = curMineId;
    const int32_t occupier = OccupierOfCard(go);
    // The window closes even when the card's name gave no occupier; just the line-up is left out
    // then. Mine and occupier were read before this.
    CloseUI(nullptr);
    if (occupier == 0) return;
    MineRobData& data = MineRobData::Instance();
    data.SetTempOpType(MineRobData::OperateType::CHANGE);
    data.ResetDeployList(mineId, occupier);
    OpenLineUp();
}

void MineDetailPanel::CheckOtherDeploy(engine::GameObject* go) {
    const auto ids = CardIds(go);
    if (!ids) {
        Logger::LogWarning("MineDetailPanel: the card \"" + (go ? go->name() : std::string()) + "\" names no role");
        return;
    }
    // For the occupier's own card the last argument is 0, taken from its "-0" name.
    SceneMsgSender::QueryMineHero(curMineId, ids->first, ids->second);
}

void MineDetailPanel::InviteHelp(engine::GameObject*) {
    engine::GameObject* drop = Child(kBtnDrop);
    // The drop button's state stands for "the player is the occupier", so a helper who taps an
    // empty place gets a message instead of the dialog.
    if (!drop || !drop->activeSelf()) return WordTip(Text("mine_cannot_invite"));
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(Text("mine_invite"), {this, &MineDetailPanel::InviteGuildHelp}, {}, true,
                   {this, &MineDetailPanel::InviteFriendHelp}, Text("mine_guild"), Text("mine_friend"));
    // Both buttons of this dialog send invitations, so a close button is added as the way out
    // without inviting.
    if (SystemInfoPanel* dialog = SystemInfoPanel::get_Instance()) dialog->ShowBtnClose();
}

void MineDetailPanel::InviteGuildHelp(std::any) {
    const int32_t self = RoleData::Instance().GetRoleId();
    // The guild is looked up through whichever scene exists, the city first. With neither present
    // the value stays true and the request is sent.
    bool hasGuild = true;
    if (SceneMain* city = SceneMain::Instance()) {
        hasGuild = city->HasClubName(self);
    } else if (WorldMapMain* map = WorldMapMain::Instance()) {
        hasGuild = map->HasClubName(self);
    }
    if (!hasGuild) return WordTip(Text("mine_no_guild"));
    SceneMsgSender::InviteMineHelp(curMineId, 0);
}

void MineDetailPanel::InviteFriendHelp(std::any) {
    // The tag is set before the list is requested, so that it is in place when the reply is
    // handled.
    FriendData::Instance().set_OpenFriendPanelTag(3);
    FriendMsgSender::QueryRefreshList();
}

void MineDetailPanel::DropMine(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text("mine_drop_tip"), {this, &MineDetailPanel::DoDropMine}, {}, true);
}

void MineDetailPanel::DoDropMine(std::any) {
    // Switching the collider off blocks a second tap and marks the drop as the player's own, so
    // that CloseIfSelfRobbed does not report a robbery.
    SetCollider(Child(kBtnDrop), false);
    const int32_t occupier = OccupierOfCard(cards[0].card);
    if (occupier == 0) return;
    SceneMsgSender::DropMine(curMineId, occupier);
}

void MineDetailPanel::BuyRobNum(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const GoldBuyInfo* row = XmlFile::Instance().GetGoldBuyInfo(kGoldBuyRobberies);
    if (!row) Logger::LogWarning("MineDetailPanel: no GoldBuy row 5; no robbery for sale");
    // Purchases are numbered from 1: after two bought robberies, the entry with no 3 gives the
    // price and the condition.
    const int32_t next = MineRobData::Instance().GetBuyRobNum() + 1;
    const GoldBuyInfo::BuyTimesInfo* entry = nullptr;
    if (row)
        for (const auto& e : row->propertyList)
            if (e.no == next) {
                entry = &e;
                break;
            }
    // Stays false when there is no entry or the condition cannot be read, so both cases end in the
    // dialog that points to the VIP window.
    bool met = false;
    if (entry) {
        try {
            const std::optional<ConditionInfo> cond = LoadDataFormXML::ConditionResolve(entry->condition);
            // An entry that resolves to no condition is open to everyone.
            met = !cond || CommonUtilsRules::IsMeetCondition(&*cond, false);
        } catch (const TableFormatError& e) {
            Logger::LogWarning(std::string("MineDetailPanel: the robbery purchase's condition is unreadable: ") + e.what());
        }
    }
    if (entry && met) {
        ui->ShowDialog(XmlFile::Instance().GetText("mine_buy_rob_num", {std::to_string(entry->gold), std::to_string(entry->gain)}),
                       {this, &MineDetailPanel::SureBuyRobNum}, {}, true);
        return;
    }
    ui->ShowDialog(Text("mine_buy_rob_num_max"), {this, &MineDetailPanel::ShowVipEffect}, {}, true, {}, Text("mine_check_vip"),
                   std::nullopt);
}

void MineDetailPanel::SureBuyRobNum(std::any) {
    SceneMsgSender::BuyMineNum();
    // Blocks further taps on the buy button once the purchase was sent, so that one confirmation
    // leads to one request.
    SetCollider(Child(kBtnBuy), false);
}

void MineDetailPanel::ShowVipEffect(std::any) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("VIPUIPanel");
}

void MineDetailPanel::OpenRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Child("Rule")) rule->SetActive(true);
}

void MineDetailPanel::CloseRulePanel(engine::GameObject*) {
    if (engine::GameObject* rule = Child("Rule")) rule->SetActive(false);
}

}  // namespace game
