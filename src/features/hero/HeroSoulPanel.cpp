/*
 * Looks up the sources of one item in the tables, shows them as rows and sends the player to the
 * chosen one. SetParam comes first, since RefreshFbData fills nothing for an item number below 1;
 * Init then draws the list. A row's object name holds the four numbers of its source, and the tap
 * handler reads the destination back from that name alone, so RowName and OnGotoFBHandler must
 * agree on the format. A tap that sends the player off ends in CloseAssociatedUI, directly or
 * through a coroutine that waits one frame.
 */
#include "features/hero/HeroSoulPanel.h"

#include <any>
#include <optional>
#include <string>

#include "audio/AudioManager.h"
#include "battle/hud/BRSuccessPanel.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "features/bag/NewChestUIPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassSelectPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/AccountRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/shop/ShopMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroSoulPanel);

namespace {

using Function = SceneNpcInfo::Function;

constexpr uint8_t kEliteStage = 2;
constexpr int32_t kShopTab = 2;
constexpr uint8_t kStore2 = 2;
constexpr int32_t kAttackMutualShop = 10;
constexpr int32_t kExploitShop = 6;
constexpr int32_t kBackSound = 200068;

// Filled by the first instance() call that finds a panel; Awake does not set it.
engine::Ref<HeroSoulPanel> gInstance;

void Log(const std::string& what) {
    Logger::LogWarning("HeroSoulPanel: " + what);
}

std::string Text(std::string_view key) {
    return XmlFile::Instance().GetText(key);
}

void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

// Null in gives null out, so the result of a Find can be passed straight in. An object without the
// component gives null too.
template <class T>
T* As(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = As<widgets::UILabel>(t)) label->set_text(text);
}

// OutputType 1, ChallengeType 2, Chapter 3 and Gate 4 give "1_2_3_4". Sources that agree in all
// four numbers share one row, and the later one overwrites its texts.
std::string RowName(const FbItemInfo& way) {
    return std::to_string(way.OutputType) + "_" + std::to_string(way.ChallengeType) + "_" +
           std::to_string(way.Chapter) + "_" + std::to_string(way.Gate);
}

// The main hero's level reaches the function's opening level; else the word tip with that level.
bool LevelOpen(uint8_t function) {
    // Reaching the level exactly is enough: with an opening level of 20, level 20 passes and level
    // 19 gets the tip.
    const int32_t level = XmlFile::Instance().GetFunctionOpenLv(function);
    if (HeroData::Instance().GetMainHeroLevel() >= level) return true;
    Tip(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(level)}));
    return false;
}

// Walks the role to the current city's NPC of that function; false (logged) without one.
bool WalkTo(Function function, std::any param) {
    const int32_t city = SceneData::Instance().GetCurSceneNo();
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(city, function);
    if (!npc) {
        Log("city " + std::to_string(city) + " has no NPC of function " +
            std::to_string(static_cast<int32_t>(function)));
        return false;
    }
    RoleController* role = RoleController::Instance();
    if (!role) {
        Log("no role in the city to walk to NPC " + std::to_string(npc->no));
        return false;
    }
    role->AutoPathToNpc(npc->no, std::move(param));
    return true;
}

// The stage panels and an open chest screen close before the player is sent away.
void CloseStagePanels() {
    if (PassDetailPanel* detail = PassDetailPanel::Instance()) detail->OnCloseButton(nullptr);
    if (PassSelectPanel* select = PassSelectPanel::Instance()) select->OnBack(nullptr);
    if (NewChestUIPanel* chest = NewChestUIPanel::Instance()) chest->Close(nullptr);
}

void CloseByName(const char* name) {
    if (UIMgr* mgr = UIMgr::Instance()) {
        Logger::Log(std::string("HeroSoulPanel: closes ") + name);
        mgr->CloseUI(name);
    }
}

}  // namespace

HeroSoulPanel* HeroSoulPanel::instance() {
    if (!gInstance) gInstance = engine::FindObjectOfType<HeroSoulPanel>();
    return gInstance.get();
}

// InitComponent has to run first because it finds btnBack; without that button no back handler is
// attached.
void HeroSoulPanel::Awake() {
    InitComponent();
    if (btnBack) widgets::UIEventListener::Get(btnBack.get())->onClick += {this, &HeroSoulPanel::OnBackHandler};
}

// A missing child leaves its field empty and the later code skips that part. Only a missing
// RealPanel/Info is logged, and then every field stays empty.
void HeroSoulPanel::InitComponent() {
    engine::Transform* info = transform()->Find("RealPanel/Info");
    if (!info) {
        Log("the prefab has no RealPanel/Info");
        return;
    }
    labelName = As<widgets::UILabel>(info->Find("LabelName"));
    if (engine::Transform* t = info->Find("Item")) fbItemObj = t->gameObject();
    scrollView = As<widgets::UIScrollView>(info->Find("ScrollView"));
    m_grid = info->Find("ScrollView/Grid");
    if (engine::Transform* t = info->Find("ButtonBack")) btnBack = t->gameObject();
    labelNoWay = As<widgets::UILabel>(info->Find("LabelNoWay"));
}

void HeroSoulPanel::Init() {
    ++initCount_;
    RefreshFbData();
}

void HeroSoulPanel::RefreshFbData() {
    ++refreshFbDataCount_;
    if (itemNo_ < 1) return;
    const XmlFile& tables = XmlFile::Instance();
    // Points into the table row instead of copying the list. Null means the item has no row, which
    // is reported below; an empty list is not null and simply draws no rows.
    const std::vector<FbItemInfo>* ways = nullptr;
    if (CommonUtils::IsEquip(itemNo_)) {
        const EquipInfo* row = tables.GetEquipInfo(itemNo_);
        if (labelName) labelName->set_text(row ? CommonUtilsDisplay::GetEquipName(row->No, -1) : std::string());
        if (row) ways = &row->fbItemList;
    } else if (CommonUtils::IsMagic(itemNo_)) {
        return;
    } else {
        const PropInfo* row = tables.GetPropInfo(itemNo_);
        if (labelName) labelName->set_text(row ? row->name : std::string());
        if (row) ways = &row->fbItemList;
    }
    // The grid's parent is the ScrollView object, so one switch hides or shows all rows together
    // and the rows themselves are kept.
    engine::Transform* container = m_grid ? m_grid->parent() : nullptr;
    auto noWay = [&](const std::string& text) {
        if (labelNoWay) {
            labelNoWay->set_text(text);
            labelNoWay->gameObject()->SetActive(true);
        }
        Show(container, false);
    };
    if (!ways) {
        Log("item " + std::to_string(itemNo_) + " has no row");
        noWay(Text("NewHero_Origin_Error_01"));
        return;
    }
    for (const FbItemInfo& way : *ways) {
        // An entry numbered 0 carries a text instead of a place to go. It replaces the whole list,
        // ends the loop and skips the final layout, even when entries before it have drawn rows.
        if (way.No == 0) {
            noWay(way.DropDesc);
            return;
        }
        if (labelNoWay) labelNoWay->gameObject()->SetActive(false);
        Show(container, true);
        // These ranges match the kinds OnGotoFBHandler can act on: 1 is a stage, 2 to 10 are the
        // described sources. An entry with another value adds no row.
        if (way.OutputType == 1)
            StageRow(way);
        else if (way.OutputType >= 2 && way.OutputType <= 10)
            DescriptionRow(way);
    }
    // New rows are created at local zero and would lie on top of each other until the grid lays
    // them out, so this comes after the loop.
    if (m_grid)
        if (auto* grid = m_grid->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

// Reuses the child of that name, or makes one from the template. Null means there is no grid or no
// template, and callers then skip the source.
engine::Transform* HeroSoulPanel::RowNamed(const std::string& name) {
    if (!m_grid) return nullptr;
    for (engine::Transform* child : m_grid->children())
        if (child->gameObject()->name() == name) return child;
    if (!fbItemObj) return nullptr;
    engine::Transform* row = engine::Instantiate(fbItemObj.get(), m_grid.get())->transform();
    // Switched on explicitly so the row shows even when the template object is inactive.
    row->gameObject()->SetActive(true);
    row->set_localPosition({0, 0, 0});
    row->set_localScale({1, 1, 1});
    // The name is what lets the next refresh find this row and the tap handler decode it.
    row->gameObject()->set_name(name);
    return row;
}

void HeroSoulPanel::FillRow(engine::Transform* row, const FbItemInfo& way) {
    // Assigned, not added: a refresh fills the same row again, and adding would make one tap run
    // the handler several times.
    if (engine::Transform* go = row->Find("Info/ButtonGo"))
        widgets::UIEventListener::Get(go->gameObject())->onClick = {this, &HeroSoulPanel::OnGotoFBHandler};
    if (auto* mark = As<widgets::UISprite>(row->Find("Info/TipSp/Sprite"))) mark->set_spriteName(way.SpName);
    // The tag text is chosen by kind: OutputType 3 reads the key "HeroSoulPanel_3".
    SetText(row->Find("Info/TipSp/Modi/Label"), Text("HeroSoulPanel_" + std::to_string(way.OutputType)));
}

void HeroSoulPanel::StageRow(const FbItemInfo& way) {
    const XmlFile& tables = XmlFile::Instance();
    const NewChapterInfo* chapter = tables.GetChapterInfo(way.ChallengeType, way.Chapter);
    const PassInfo* pass = tables.GetPassInfo(way.ChallengeType, way.Chapter, way.Gate);
    // Checked before RowNamed, so a source with bad numbers does not leave an unfilled row in the
    // grid.
    if (!chapter || !pass) {
        Log("stage source " + RowName(way) + " of " + std::to_string(itemNo_) + " has no chapter or stage row");
        return;
    }
    engine::Transform* row = RowNamed(RowName(way));
    if (!row) return;
    // The full allowance stands as the count left until a fight record of this gate replaces it.
    // With 3 allowed, no record gives 3 / 3, and a record with 1 left gives 1 / 3.
    int32_t left = pass->ChallengeTimes;
    for (const auto& record : NewPveData::Instance().GetBattleDetail(way.ChallengeType, chapter->No))
        if (record && record->getBattleNo() == way.Gate) {
            left = record->getCanFightNum();
            break;
        }
    SetText(row->Find("Info/LabelChapterName"), "[452916]" + pass->Name);
    // The lock is read from the records of the row's own chapter type, so an elite stage is not
    // shown open because the normal stage of the same numbers is.
    const bool open = AwakenComposeUIPanel::StageOpen(way.ChallengeType, way.Chapter, way.Gate);
    const std::string index = "[452916]" + chapter->Index;
    const std::string unOpen = "([-][ca3601]" + Text("HeroSoulPanel_UnOpen") + "[-][692c00])";
    // An open elite stage with 2 of 3 challenges left reads as the chapter index, the elite word
    // and "(2 / 3)", with the 2 in its own colour. A locked one has the unopened word in the
    // brackets instead. Other stages never show a count, only the index and, when locked, the
    // unopened word.
    std::string text;
    if (way.ChallengeType == kEliteStage)
        text = index + Text("HeroSoulPanel_Elite") +
               (open ? "[-][692c00]([-][ca3601]" + std::to_string(left) + "[-][692c00] / " +
                           std::to_string(pass->ChallengeTimes) + ")"
                     : "[692c00]" + unOpen);
    else
        text = open ? index : index + "[692c00]" + unOpen;
    SetText(row->Find("Info/LabelChapter"), text);
    // Stage and description rows come from the same template, so each kind switches its own labels
    // on and the other kind's off.
    Show(row->Find("Info/LabelChapter"), true);
    Show(row->Find("Info/LabelChapterName"), true);
    Show(row->Find("Info/LabelContent"), false);
    FillRow(row, way);
}

void HeroSoulPanel::DescriptionRow(const FbItemInfo& way) {
    engine::Transform* row = RowNamed(RowName(way));
    if (!row) return;
    Show(row->Find("Info/LabelChapter"), false);
    Show(row->Find("Info/LabelChapterName"), false);
    SetText(row->Find("Info/LabelContent"), "[452916]" + way.DropDesc + "[-]");
    Show(row->Find("Info/LabelContent"), true);
    FillRow(row, way);
}

void HeroSoulPanel::OnGotoFBHandler(engine::GameObject* go) {
    // While the battle success panel exists, a tap only shows a tip; nothing is closed and no walk
    // starts.
    if (BRSuccessPanel::Instance()) {
        Tip(Text("HeroSoulPanel_InBattle"));
        return;
    }
    // The button sits at Info/ButtonGo inside the row, so the row is two parents up. If either
    // parent is missing the name stays empty and is rejected below.
    engine::Transform* row = go && go->transform()->parent() ? go->transform()->parent()->parent() : nullptr;
    const std::string name = row ? row->gameObject()->name() : std::string();
    const auto parts = SplitText(name, '_');
    std::optional<int32_t> numbers[4];
    if (parts.size() == 4)
        for (size_t i = 0; i < 4; ++i) numbers[i] = ParseInt32(parts[i]);
    // The second number is later cast to uint8_t, so it must lie in 0 to 255; 257 would otherwise
    // wrap to 1 and point at another challenge type. Past this check `row` is not null, since an
    // empty name does not have four numbers.
    if (parts.size() != 4 || !numbers[0] || !numbers[1] || !numbers[2] || !numbers[3] || *numbers[1] < 0 ||
        *numbers[1] > 255) {
        Log("a source row named \"" + name + "\" is no source");
        return;
    }
    const int32_t kind = *numbers[0];
    ShopPaymentData& shops = ShopPaymentData::Instance();
    UIMgr* mgr = UIMgr::Instance();
    switch (kind) {
        case 1: {
            const auto challengeType = static_cast<uint8_t>(*numbers[1]);
            // Locked by the records of the row's own challenge type, as the row shows it.
            if (!AwakenComposeUIPanel::StageOpen(challengeType, *numbers[2], *numbers[3])) {
                Tip(Text("soul_pass"));
                return;
            }
            CloseStagePanels();
            // Drops the leading kind: "1_2_3_4" becomes "2_3_4", which DelayOpenFbUI reads from
            // the object and passes on as the walk's parameter. `name` is a separate string, so
            // renaming the object does not disturb the parts.
            row->gameObject()->set_name(std::string(parts[1]) + "_" + std::string(parts[2]) + "_" + std::string(parts[3]));
            // Returns instead of breaking because the coroutine closes the screens itself, after
            // it has asked for the walk.
            StartCoroutine(DelayOpenFbUI(engine::Ref<engine::GameObject>(row->gameObject())));
            return;
        }
        case 2:
            CloseStagePanels();
            WalkTo(Function::Store, {});
            break;
        case 3:
        case 4:
            // The kind is not the function number: kind 3 is gated by function 2, and kind 4 by
            // function 3.
            if (!LevelOpen(kind == 3 ? 2 : 3)) return;
            CloseStagePanels();
            if (kind == 3)
                shops.set_OpenAsyncPvpShopTabIndex(kShopTab);
            else
                shops.set_OpenSyncPvpShopTabIndex(kShopTab);
            WalkTo(kind == 3 ? Function::Sports : Function::KFSports, {});
            break;
        case 5: {
            if (!LevelOpen(18)) return;
            const auto& user = RoleData::Instance().get_UserData();
            // Missing user data is treated like guild id 0: the tip shows and the screens stay
            // open.
            if (!user || user->getGuildId() == 0) {
                Tip(Text("HeroSoulPanel_NoGuild"));
                return;
            }
            shops.set_OpenGuildUIPanelTabIndex(kShopTab);
            ClubMsgSender::GetClubInfo();
            break;
        }
        case 6:
            if (!LevelOpen(9)) return;
            ShopMsgSender::QueryStore(kStore2);
            break;
        case 7:
            if (!LevelOpen(10)) return;
            if (mgr) mgr->OpenUI("EquipMeltingUIPanel", true);
            break;
        case 8:
        case 10:
            if (!LevelOpen(kind == 8 ? 21 : 5)) return;
            // An open shop is closed now, and DelayOpenShopUI opens it again with the new type one
            // frame later.
            if (ShopPanel* shop = ShopPanel::Instance()) shop->OnCloseHandler(nullptr);
            StartCoroutine(DelayOpenShopUI(kind == 8 ? kAttackMutualShop : kExploitShop));
            return;
        case 9:
            shops.set_OpenShopUIPanelTabIndex(kShopTab);
            if (mgr) mgr->OpenUI("ShopUIPanel", true);
            break;
        // A kind outside 1 to 10 does nothing and leaves the screens open.
        default:
            return;
    }
    // Reached by kinds 2 to 7 and 9 once their checks pass. The returns above either keep the
    // screens open or leave the closing to a coroutine.
    CloseAssociatedUI();
}

// The reference is taken by value so the coroutine holds its own copy across the wait. If the row
// is gone by then, the walk gets an empty string.
engine::Coroutine HeroSoulPanel::DelayOpenFbUI(engine::Ref<engine::GameObject> go) {
    co_await engine::NextFrame{};
    // The explicit std::string fixes the type stored in the std::any; whoever reads it has to cast
    // to exactly that type.
    WalkTo(Function::Pve, std::string(go ? go->name() : std::string()));
    CloseAssociatedUI();
}

engine::Coroutine HeroSoulPanel::DelayOpenShopUI(int32_t type) {
    co_await engine::NextFrame{};
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI("ShopPanel", true);
    ShopPanel::SetShopType(type);
    CloseAssociatedUI();
}

void HeroSoulPanel::CloseAssociatedUI() {
    // Copied first because closing this panel below may destroy it, while the return record still
    // needs the number.
    const int32_t item = itemNo_;
    if (HeroDetailPanel* old = HeroDetailPanel::Instance()) old->OnCloseHandler(nullptr);
    if (HeroSoulPanel* self = instance()) self->CloseUI();
    if (NewHerosUIPanel::get_Instance()) CloseByName("NewHerosUIPanel");
    if (const NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        // The record is written before the detail screen closes, as the hero number is read from
        // that screen. The item number goes in as text.
        AdvancedEquipTipData::set_OtherHeroNo(detail->heroNo());
        AdvancedEquipTipData::set_IsGetRouseItem(true);
        AdvancedEquipTipData::set_FromType(1);
        AdvancedEquipTipData::set_MaterialSequence(std::to_string(item));
        CloseByName("NewHeroDetailUIlPanel");
    }
    if (UIMgr* mgr = UIMgr::Instance())
        for (const char* name : {"ActivityPrizeUIPanel", "CampaignUIPanel", "CampaignShowPanel"})
            if (mgr->GetOpenUI(name)) CloseByName(name);
}

void HeroSoulPanel::CloseUI() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("CloseUI", false);
    CloseByName(kPanelName);
}

// Going back closes this panel alone and writes no return record, unlike the go buttons.
void HeroSoulPanel::OnBackHandler(engine::GameObject*) {
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) detail->SeUpStarEffectHideOrShow();
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kBackSound);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
