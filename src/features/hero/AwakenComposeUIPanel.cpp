/*
 * Shows the awakening material a hero's slot needs and lets the player wear it, compose it or look
 * up its sources. Init fills the left half from the hero and slot type, so SetHeroInfoRe must come
 * first. InitRightPanel appends an item to the compose sequence, whose state lives in the grid: an
 * entry with icon number 0 is free. Compose steps reported by ItemTablesCompose collect in two
 * parallel lists, which ComposePocess and MovePropIcon replay from the last step to the first.
 */
#include "features/hero/AwakenComposeUIPanel.h"

#include <algorithm>
#include <any>
#include <array>
#include <string_view>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassSelectPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/ItemTablesCompose.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/AccountRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/bag/BagMsgSender.h"
#include "protocol/hero/HeroMsgSender.h"
#include "protocol/shop/ShopMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AwakenComposeUIPanel);

namespace {

// Set in Awake. Both ways of closing clear it before the object is destroyed, so a lookup during
// the teardown no longer finds this screen.
engine::Ref<AwakenComposeUIPanel> gInstance;

constexpr int32_t kSoundPutOn = 200062;
constexpr int32_t kSoundNavigate = 200064;
constexpr int32_t kSoundPopUp = 200067;
constexpr int32_t kSoundClose = 200068;
constexpr int32_t kSoundComposed = 200032;
// The x of the left half while the right half is open; it returns to 0 when the right half closes.
constexpr float kLeftShifted = -245.0f;
constexpr int32_t kIconDepth = 5;
constexpr uint8_t kActionPutOn = 1;

void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

std::string Text(std::string_view key) {
    return XmlFile::Instance().GetText(key);
}

void Tip(const std::string& text) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(text);
}

void Log(const std::string& what) {
    Logger::LogWarning("AwakenComposeUIPanel: " + what);
}

engine::Transform* At(engine::Transform* base, std::string_view path) {
    return base ? base->Find(path) : nullptr;
}
engine::Transform* At(engine::GameObject* base, std::string_view path) {
    return base ? base->transform()->Find(path) : nullptr;
}

template <class T>
T* As(engine::Transform* t) {
    // Accepts null, so a path lookup can be passed in directly and a missing object reads the same
    // as a missing component.
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void Show(engine::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
bool Shown(engine::Transform* t) {
    return t && t->gameObject()->activeSelf();
}

void SetText(engine::Transform* t, const std::string& text) {
    if (auto* label = As<widgets::UILabel>(t)) label->set_text(text);
}

// The item icon an object holds as its first child.
CommonItemShow* IconIn(engine::Transform* holder) {
    // An empty holder and a first child without an icon component both give null, which callers
    // take as the sign to create an icon.
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<CommonItemShow>();
}

int32_t BagCount(int32_t itemNo) {
    const BagItemRe* entry = BagItemData::Instance().GetBagItemByNo(itemNo);
    return entry ? entry->getItemNum() : 0;
}

std::string OwnText(int32_t itemNo) {
    const BagItemRe* entry = BagItemData::Instance().GetBagItemByNo(itemNo);
    return XmlFile::Instance().GetText("NewHero_Hero_Own_Prop_Num",
                                       {entry ? std::to_string(entry->getItemNum()) : std::string("0")});
}

void ReportComposeStep(int32_t itemNo, int32_t needNum) {
    // This is a plain function because the report is registered as a function pointer; it finds
    // the screen through Instance, and a step reported with no screen open is dropped.
    if (AwakenComposeUIPanel* screen = AwakenComposeUIPanel::Instance())
        screen->AddComposePorecessNo(itemNo, needNum);
}

// The awakening material of a slot type at a quality for the hero; nullptr when the quality,
// the hero row or the slot type has none.
const HeroUpCostInfo::NeedMaterial* SlotMaterial(const HeroInfoRe& hero, uint8_t quality, int32_t type) {
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(hero.getHeroNo());
    if (!row) return nullptr;
    // The materials depend on both the quality and the hero's awakening type, so two heroes of
    // equal quality can need different ones.
    const auto* list = XmlFile::Instance().GetHeroUpCostMaterialList(quality, row->HeroAwakenType);
    if (!list) return nullptr;
    // The result points into the table's own list, not at a copy, and the first entry of the slot
    // type wins.
    for (const auto& m : *list)
        if (m.Type == type) return &m;
    return nullptr;
}

}  // namespace

// ---- opening ---------------------------------------------------------------------------------

AwakenComposeUIPanel* AwakenComposeUIPanel::Instance() {
    return gInstance.get();
}

// Tries three sources in order: the screen already open, the panel the UI manager opens, and last
// a bare object with only this component.
AwakenComposeUIPanel& AwakenComposeUIPanel::Open() {
    if (AwakenComposeUIPanel* open = Instance()) return *open;
    if (UIMgr* mgr = UIMgr::Instance())
        if (engine::Transform* t = mgr->OpenUI(kPanelName))
            if (auto* panel = t->gameObject()->GetComponent<AwakenComposeUIPanel>()) return *panel;
    // A bare object has none of the prefab's children, so the widget references stay null. The
    // methods below test them for that reason.
    engine::GameObject* go = engine::GameObject::Create(kPanelName);
    return *go->AddComponent<AwakenComposeUIPanel>();
}

void AwakenComposeUIPanel::Close() {
    AwakenComposeUIPanel* open = Instance();
    if (!open) return;
    // Cleared before the object goes, so OnDestroy sees that it is no longer the registered screen
    // and leaves the registration alone.
    gInstance = nullptr;
    ItemTablesCompose::SetComposeStepReport(nullptr);
    UIMgr* mgr = UIMgr::Instance();
    // A screen the manager knows is closed through it; a bare object made by Open is unknown to
    // the manager and has to be destroyed directly.
    if (mgr && mgr->GetOpenUI(kPanelName))
        mgr->CloseUI(kPanelName);
    else
        engine::DestroyImmediate(open->gameObject());
}

void AwakenComposeUIPanel::Awake() {
    gInstance = this;
    // Registered for as long as the screen is open, so that the steps of a compose check land in
    // this screen's plan.
    ItemTablesCompose::SetComposeStepReport(&ReportComposeStep);
    Logger::Log("AwakenComposeUIPanel opened");
}

void AwakenComposeUIPanel::OnDestroy() {
    // Another screen may have registered itself by now; clearing without this test would cut off
    // its instance and its step reports.
    if (gInstance.get() == this) {
        gInstance = nullptr;
        ItemTablesCompose::SetComposeStepReport(nullptr);
    }
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // Must run before the references below are set to null, because unsubscribing goes through the
    // listeners they hold.
    UnEventListener();
    realPanel = leftPanel = rightPanel = nullptr;
    closeBtn = composeShowBtn = closeRightBtn = composeItemBtn = backBtn = nullptr;
    labelDesc = labelName = labelNum = labelProperty = labelMaterialName = labelNoWay = nullptr;
    itemHeadParent = composeSequenceObj = composeItemParent = sonMaterialObj = nullptr;
    fourSonMaterials = threeSonMaterials = oneSonMaterials = effectObj = fbItemObj = nullptr;
    composeSequenceGrid = nullptr;
    topScrollView = scrollView = nullptr;
    fbItemParent = nullptr;
    composeProcessNoList.clear();
    composeProcessNumList.clear();
}

void AwakenComposeUIPanel::InitCompenent() {
    // Init tests this flag to run the lookup once. A second run would subscribe the handlers again
    // through += and each tap would then act twice.
    isInitComponent = true;
    // A missing child is logged and gives null, and the lookup carries on. Because At accepts a
    // null base, a missing parent also logs each child searched under it.
    auto need = [](engine::Transform* t, std::string_view path) {
        engine::Transform* found = At(t, path);
        if (!found) Log("the prefab has no \"" + std::string(path) + "\"");
        return found;
    };
    auto go = [](engine::Transform* t) { return t ? t->gameObject() : nullptr; };
    auto listener = [](engine::Transform* t) {
        return t ? widgets::UIEventListener::Get(t->gameObject()) : nullptr;
    };
    realPanel = need(transform(), "RealPanel");
    leftPanel = need(realPanel.get(), "Info/Left");
    rightPanel = need(realPanel.get(), "Info/Right");
    engine::Transform* left = leftPanel.get();
    engine::Transform* right = rightPanel.get();
    closeBtn = listener(need(left, "ButtonClose"));
    labelDesc = As<widgets::UILabel>(need(left, "LabelDesc"));
    labelName = As<widgets::UILabel>(need(left, "Material/LabelName"));
    labelNum = As<widgets::UILabel>(need(left, "Material/LabelNum"));
    labelProperty = As<widgets::UILabel>(need(left, "Property/LabelProperty"));
    itemHeadParent = go(need(left, "Material/Head"));
    composeShowBtn = listener(need(left, "ButtonCompose"));
    closeRightBtn = listener(need(right, "ButtonClose"));
    composeItemBtn = listener(need(right, "ButtonCompose"));
    backBtn = listener(need(right, "MaterialFrom/ButtonBack"));
    composeSequenceGrid = As<widgets::UIGrid>(need(right, "ScrollViewTop/Grid"));
    topScrollView = As<widgets::UIScrollView>(need(right, "ScrollViewTop"));
    composeSequenceObj = go(need(right, "TopMaterialObj"));
    composeItemParent = go(need(right, "Material"));
    effectObj = go(need(composeItemParent ? composeItemParent->transform() : nullptr, "Effect"));
    sonMaterialObj = go(need(right, "SonMaterialObj"));
    fourSonMaterials = go(need(right, "SonMaterials/4SonMaterials"));
    threeSonMaterials = go(need(right, "SonMaterials/3SonMaterials"));
    oneSonMaterials = go(need(right, "SonMaterials/1SonMaterials"));
    labelMaterialName = As<widgets::UILabel>(need(right, "LabelName"));
    fbItemObj = go(need(right, "MaterialFrom/Item"));
    fbItemParent = need(right, "MaterialFrom/ScrollView/Grid");
    scrollView = As<widgets::UIScrollView>(need(right, "MaterialFrom/ScrollView"));
    labelNoWay = As<widgets::UILabel>(need(right, "MaterialFrom/LabelNoWay"));
    InitEventListener();
}

void AwakenComposeUIPanel::InitEventListener() {
    using P = AwakenComposeUIPanel;
    if (composeShowBtn) composeShowBtn->onClick += {this, &P::OnShowRightHandle};
    if (closeBtn) closeBtn->onClick += {this, &P::OnCloseHandle};
    if (closeRightBtn) closeRightBtn->onClick += {this, &P::OnCloseRightPanelHandle};
    if (composeItemBtn) composeItemBtn->onClick += {this, &P::OnComposeItemHandle};
    if (backBtn) backBtn->onClick += {this, &P::OnMaterialBackHandle};
}

// Mirrors InitEventListener: a handler added there needs its removal here.
void AwakenComposeUIPanel::UnEventListener() {
    using P = AwakenComposeUIPanel;
    if (composeShowBtn) composeShowBtn->onClick -= {this, &P::OnShowRightHandle};
    if (closeBtn) closeBtn->onClick -= {this, &P::OnCloseHandle};
    if (closeRightBtn) closeRightBtn->onClick -= {this, &P::OnCloseRightPanelHandle};
    if (composeItemBtn) composeItemBtn->onClick -= {this, &P::OnComposeItemHandle};
    if (backBtn) backBtn->onClick -= {this, &P::OnMaterialBackHandle};
}

void AwakenComposeUIPanel::SetHeroInfoRe(std::shared_ptr<HeroInfoRe> hero) {
    heroInfoRe = std::move(hero);
}

// With nextFlag 1 the slot is previewed one quality ahead: a hero of quality 4 gets the material
// and bonus of quality 5, and the left button is hidden. With 0 the current quality is shown and
// the button offers the next action.
void AwakenComposeUIPanel::Init(int32_t type, uint8_t nextFlag) {
    initType = type;
    initNextFlag = nextFlag;
    if (!isInitComponent) InitCompenent();
    // The hero detail's effects are turned off while this screen is up; OnCloseHandle turns them
    // back on.
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->ResetEffectHiddeOrShow(false);
        detail->SetAwakenEffectHide();
        detail->SetpStarEffectHide();
    }
    // The layout is reset before the checks, so a call that stops early still leaves the left half
    // centred and the right half closed.
    if (leftPanel) leftPanel->set_localPosition({0, 0, 0});
    Show(rightPanel.get(), false);
    if (!heroInfoRe) {
        Log("no hero to show a slot of");
        return;
    }
    uint8_t q = heroInfoRe->getQuality();
    if (nextFlag == 1) q = static_cast<uint8_t>(q + 1);
    const HeroUpCostInfo::NeedMaterial* material = SlotMaterial(*heroInfoRe, q, type);
    if (!material) {
        Log("quality " + std::to_string(q) + " has no material of slot type " + std::to_string(type));
        return;
    }
    // Kept for the later handlers: the left button, BackRightPanel and RefreshWearBtn work from
    // this number and slot type rather than looking the preview up again.
    materialNo = material->No;
    materialType = material->Type;
    const XmlFile& tables = XmlFile::Instance();
    const PropInfo* prop = tables.GetPropInfo(materialNo);
    if (!prop) {
        Log("material " + std::to_string(materialNo) + " has no Prop row");
        return;
    }
    if (itemHeadParent) {
        // An icon from an earlier Init is refilled instead of stacking a second one in the holder.
        if (CommonItemShow* icon = IconIn(itemHeadParent->transform()))
            icon->Init(materialNo, "");
        else
            CommonItemShow::Create(itemHeadParent->transform(), kIconDepth, materialNo, 0, {}, materialNo, -1,
                                   false, nullptr);
    }
    if (labelName) labelName->set_text(prop->name);
    if (labelNum) labelNum->set_text(OwnText(materialNo));
    if (const HeroUpColorInfor* colour = tables.GetHeroUpColorEvo(heroInfoRe->getHeroNo())) {
        // The bonus is taken from the upgrade entry whose level equals the quality shown. Without
        // such an entry the property line is left as it was.
        const auto entry = std::find_if(colour->upgradesList.begin(), colour->upgradesList.end(),
                                        [q](const auto& u) { return u.Level == q; });
        if (entry != colour->upgradesList.end()) {
            const auto t = NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(
                entry->GetEquipTypeActivityProperty(type), "");
            // t[0] completes the text key of the property's name and t[1] is the value as written.
            // A missing value becomes empty text, which counts as 0 and hides the line.
            const std::string value = t[1].value_or("");
            // Percent bonuses read "15%": the number before the sign decides.
            std::string_view digits = value;
            if (!digits.empty() && digits.back() == '%') digits.remove_suffix(1);
            // Not a number counts as 0 (read as a plain float: gcc 12 wrongly warns of an
            // uninitialised optional here).
            const float number = digits.empty() ? 0.0f : ParseFloat(digits).value_or(0.0f);
            engine::Transform* line = labelProperty ? labelProperty->transform()->parent() : nullptr;
            // The number only decides whether the line is shown; the label prints the original
            // value, so "15%" keeps its sign and "0%" hides the line.
            if (number > 0) {
                Show(line, true);
                labelProperty->set_text(
                    tables.GetText("NewHero_Hero_Next_Awaken_Property",
                                   {t[0] ? Text("NewHero_" + *t[0]) : std::string(), value}));
            } else {
                Show(line, false);
            }
        }
    }
    if (labelDesc) labelDesc->set_text(prop->explain);
    if (composeShowBtn) {
        engine::GameObject* button = composeShowBtn->gameObject();
        // Shown again on flag 0: an open panel re-initialised after a preview would lack its button.
        Show(button, nextFlag == 0);
        if (nextFlag == 0) {
            const ChipComposeInfo* recipe = tables.GetChipComposeInfo(materialNo);
            // The order matters, since owning enough wins over having a recipe. With 5 needed, 5
            // owned offers wearing; 3 owned offers composing if the recipe lists materials, and
            // otherwise the places the item comes from.
            const char* key = BagCount(materialNo) >= material->Count ? "NewHero_Wear_Equip"
                              : recipe && recipe->ComposeItemList && !recipe->ComposeItemList->empty()
                                  ? "NewHero_Compose_Show"
                                  : "NewHero_Compose_Check_From";
            SetText(At(button, "Label"), Text(key));
        }
    }
    // Reached only when the slot was filled; the early returns above leave the tutorial's one
    // check unspent.
    CheckUserGuideTrigger();
}

// ---- the left half ---------------------------------------------------------------------------

void AwakenComposeUIPanel::OnShowRightHandle(engine::GameObject*) {
    // Read again at the tap from the hero's current quality, because the hero may have changed
    // since Init.
    const HeroUpCostInfo::NeedMaterial* need =
        heroInfoRe ? SlotMaterial(*heroInfoRe, heroInfoRe->getQuality(), materialType) : nullptr;
    // The request may only wear what is on show. If the current quality needs another item, as in
    // a preview of the next quality, the tap falls through to the right half.
    if (need && need->No != materialNo) need = nullptr;
    const BagItemRe* entry = BagItemData::Instance().GetBagItemByNo(materialNo);
    // Enough owned means the tap sends the wear request and leaves the layout alone; otherwise it
    // opens or closes the right half.
    if (need && entry && entry->getItemNum() >= need->Count) {
        Sound(kSoundPutOn);
        // The request names the piece by its bag entry id, not by its item number, and carries the
        // slot type as the position.
        HeroMsgSender::OperateEquipReq(std::to_string(entry->getItemId()), heroInfoRe->getHeroId(),
                                       kActionPutOn, static_cast<uint8_t>(materialType));
        return;
    }
    Sound(kSoundPopUp);
    // With the right half open, the same button closes it.
    if (Shown(rightPanel.get())) {
        OnCloseRightPanelHandle(nullptr);
        return;
    }
    if (leftPanel) leftPanel->set_localPosition({kLeftShifted, 0, 0});
    Show(rightPanel.get(), true);
    InitRightPanel(materialNo, false, false);
}

// Opens the right half without the wear check or the toggle of OnShowRightHandle, for the return
// from a material errand, where it must open even when enough is owned.
void AwakenComposeUIPanel::BackRightPanel() {
    Sound(kSoundPopUp);
    if (leftPanel) leftPanel->set_localPosition({kLeftShifted, 0, 0});
    Show(rightPanel.get(), true);
    InitRightPanel(materialNo, false, false);
}

void AwakenComposeUIPanel::OnCloseRightPanelHandle(engine::GameObject*) {
    Sound(kSoundClose);
    if (leftPanel) leftPanel->set_localPosition({0, 0, 0});
    Show(rightPanel.get(), false);
    // Frees the whole sequence, so the next opening starts again at entry 0 instead of adding
    // behind old entries.
    FreeEntriesFrom(0);
}

void AwakenComposeUIPanel::OnCloseHandle(engine::GameObject*) {
    Sound(kSoundClose);
    if (gInstance.get() == this) {
        // Cleared ahead of the close below, so Instance already answers null while the object is
        // being taken down.
        gInstance = nullptr;
        ItemTablesCompose::SetComposeStepReport(nullptr);
    }
    UIMgr* mgr = UIMgr::Instance();
    if (mgr && mgr->GetOpenUI(kPanelName))
        mgr->CloseUI(kPanelName);
    else
        engine::Destroy(gameObject());
    // Undoes the hiding Init did on the hero detail screen.
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        detail->ResetEffectHiddeOrShow(true);
        detail->SetAwakenEffectHideOrShow();
        detail->SeUpStarEffectHideOrShow();
    }
    CheckUserGuideTrigger_OnClose();
}

// ---- the compose sequence ----------------------------------------------------------------------

int32_t AwakenComposeUIPanel::EntryCount() const {
    // Counts the grid's children, and freed entries remain children, so this is the number of
    // entries made and not the number in use.
    return composeSequenceGrid ? static_cast<int32_t>(composeSequenceGrid->transform()->childCount()) : 0;
}

int32_t AwakenComposeUIPanel::EntryItemNo(int32_t k) const {
    // An index out of range gives 0, the same answer as a free entry, so callers can pass an index
    // without testing it first.
    if (k < 0 || k >= EntryCount()) return 0;
    CommonItemShow* icon =
        IconIn(At(composeSequenceGrid->transform()->GetChild(static_cast<int>(k)), "Head"));
    return icon ? icon->get_ItemNo() : 0;
}

// Entries are kept for reuse rather than destroyed: item number 0 marks them free and they are
// hidden. Freeing runs to the end of the grid, so used entries stay in one block at the front,
// which the search in InitRightPanel relies on. A negative k frees them all.
void AwakenComposeUIPanel::FreeEntriesFrom(int32_t k) {
    for (int32_t i = std::max(k, 0); i < EntryCount(); ++i) {
        engine::Transform* entry = composeSequenceGrid->transform()->GetChild(static_cast<int>(i));
        if (CommonItemShow* icon = IconIn(At(entry, "Head"))) icon->Init(0, "");
        Show(entry, false);
    }
}

std::vector<int32_t> AwakenComposeUIPanel::GetRightPanelMaterials() const {
    std::vector<int32_t> used;
    for (int32_t i = 0; i < EntryCount(); ++i)
        if (int32_t no = EntryItemNo(i); no > 0) used.push_back(no);
    return used;
}

int32_t AwakenComposeUIPanel::GetSelectMaterialNo() const {
    // Gives 0 when nothing is selected or the index lies outside the grid.
    if (selectMaterialIndex < 0 || selectMaterialIndex >= EntryCount()) return 0;
    return EntryItemNo(selectMaterialIndex);
}

int32_t AwakenComposeUIPanel::OwnedCount(int32_t itemNo) {
    // Awakening chips are looked up among the bag's chips and other materials among its items;
    // asking the wrong list would miss the entry.
    const BagItemRe* entry = CommonUtils::IsAwakeningChip(itemNo)
                                 ? BagItemData::Instance().GetChipByNo(itemNo)
                                 : BagItemData::Instance().GetBagItemByNo(itemNo);
    return entry ? entry->getItemNum() : 0;
}

// Shares one owned stock between slots that need the same chip. `need` holds what the undrawn
// slots still require and `used` what earlier slots took. With two slots of 2 and 3 owned, need
// starts at 4: the first slot shows 2 and leaves need 2 and used 2, the second has 1 left and
// shows 1. With 5 owned both show 5, as the stock covers the total.
int32_t AwakenComposeUIPanel::CallShowMaterialNum(int32_t chipNo, int32_t chipCount,
                                                  std::map<int32_t, int32_t>& need,
                                                  std::map<int32_t, int32_t>& used) const {
    int32_t owned = OwnedCount(chipNo);
    // Earlier slots' shares are taken off first, with 0 as the floor.
    if (auto u = used.find(chipNo); u != used.end()) owned = std::max(owned - u->second, 0);
    auto n = need.find(chipNo);
    if (n == need.end()) return owned;
    const int32_t h = n->second;
    // Nothing to share out: the chip is missing, nothing more is required, or the stock covers the
    // slots still to come. The full count is shown and neither map changes.
    if (owned <= 0 || h <= 0 || owned >= h) return owned;
    // Dropped when the stock runs out in this slot; later slots of the chip then find no need
    // entry and return what is left, which is 0.
    need.erase(n);
    if (owned < chipCount) {
        used[chipNo] += owned;
        return owned;
    }
    // This slot is filled completely, and the remainder of the need passes to the next slot with
    // the same chip.
    need[chipNo] = h - chipCount;
    used[chipNo] += chipCount;
    return chipCount;
}

void AwakenComposeUIPanel::InitRightPanel(int32_t propNo, bool isRefreshShow, bool isSonClick) {
    // A number of 0 stands for the selected entry's item.
    if (propNo == 0) propNo = GetSelectMaterialNo();
    if (!composeSequenceGrid) {
        Log("no compose sequence to show " + std::to_string(propNo) + " in");
        return;
    }
    engine::Transform* grid = composeSequenceGrid->transform();
    int32_t k = -1;
    // Looks for the first free entry. The used ones passed on the way lose their highlight and
    // gain the arrow to the next, since the new entry becomes the current one.
    for (int32_t i = 0; i < EntryCount(); ++i) {
        engine::Transform* entry = grid->GetChild(static_cast<int>(i));
        if (EntryItemNo(i) == 0) {
            k = i;
            break;
        }
        Show(At(entry, "SpriteBg"), false);
        Show(At(entry, "SpriteNext"), true);
    }
    engine::Transform* entry = nullptr;
    if (k >= 0) {
        // A freed entry is taken over before a new one is made, so its position and index stay the
        // same.
        entry = grid->GetChild(static_cast<int>(k));
    } else {
        if (!composeSequenceObj) return;
        // No free entry was found, so the new one goes at the end and its index equals the count
        // before it is added.
        k = EntryCount();
        engine::GameObject* made = engine::Instantiate(composeSequenceObj.get(), grid);
        entry = made->transform();
        entry->set_localScale({1, 1, 1});
        entry->set_localPosition({0, 0, 0});
    }
    const std::string index = std::to_string(k);
    entry->gameObject()->set_name(index);
    // The selection moves only on the player's own navigation; entries added by the compose replay
    // or by a first opening leave it where it was.
    if (isSonClick) selectMaterialIndex = k;
    Show(entry, true);
    if (engine::Transform* head = At(entry, "Head")) {
        CommonItemShow* icon = IconIn(head);
        if (icon) {
            icon->Init(propNo, "");
        } else if ((icon = CommonItemShow::Create(head, kIconDepth, propNo, 0,
                                                  {this, &AwakenComposeUIPanel::OnMaterialHandle}, propNo, -1,
                                                  false, nullptr))) {
            // Dragging on the icon scrolls the sequence. This is done once, at creation, because a
            // reused icon keeps its component and tap handler.
            icon->gameObject()->AddComponent<widgets::UIDragScrollView>()->scrollView = topScrollView;
        }
        // OnMaterialHandle reads the entry's index back from the icon's name, so the name must
        // match the position in the grid.
        if (icon) icon->gameObject()->set_name(index);
    }
    Show(At(entry, "SpriteBg"), true);
    Show(At(entry, "SpriteNext"), false);
    // The grid is laid out before the scroll view is reset, so the reset works with the final
    // positions.
    composeSequenceGrid->Reposition();
    // From the fifth entry on, the view jumps to the right end so that the newest entry can be
    // seen: k 3 leaves the bar at 0, k 4 sets it to 1.
    if (topScrollView) {
        topScrollView->ResetPosition();
        if (widgets::UIProgressBar* bar = topScrollView->horizontalScrollBar.get())
            bar->set_value(k >= 4 ? 1.0f : 0.0f);
    }

    const XmlFile& tables = XmlFile::Instance();
    const ChipComposeInfo* recipe = tables.GetChipComposeInfo(propNo);
    const PropInfo* prop = tables.GetPropInfo(propNo);
    engine::Transform* sonGroup = fourSonMaterials ? fourSonMaterials->transform()->parent() : nullptr;
    engine::Transform* fromGroup = labelNoWay ? labelNoWay->transform()->parent() : nullptr;
    engine::GameObject* composeButton = composeItemBtn ? composeItemBtn->gameObject() : nullptr;
    // An item without a recipe cannot be composed, so the right half shows where to get it instead
    // of its materials and the compose button.
    if (!recipe) {
        Show(sonGroup, false);
        Show(fromGroup, true);
        Show(composeItemParent.get(), false);
        Show(composeButton, false);
        if (prop && labelMaterialName) labelMaterialName->set_text(prop->name);
        // Rows left from the previous item are hidden and renamed by position before RefreshFbData
        // is called for this one.
        if (fbItemParent)
            for (int i = 0; i < fbItemParent->childCount(); ++i) {
                engine::GameObject* row = fbItemParent->GetChild(i)->gameObject();
                row->set_name(std::to_string(i));
                row->SetActive(false);
            }
        RefreshFbData(propNo);
        // A lone entry has nothing before it to go back to.
        if (backBtn) Show(backBtn->gameObject(), EntryCount() != 1);
        return;
    }
    if (!prop) {
        Log("composable material " + std::to_string(propNo) + " has no Prop row");
        return;
    }
    Show(fromGroup, false);
    Show(sonGroup, true);
    Show(composeItemParent.get(), true);
    Show(composeButton, true);
    if (labelMaterialName) labelMaterialName->set_text(prop->name);
    if (composeItemParent) {
        // The product's icon carries the name "1", by which it is found here for reuse and by
        // OnComposeItemHandle to learn what to compose.
        engine::Transform* holder = composeItemParent->transform();
        engine::Transform* own = holder->Find("1");
        if (CommonItemShow* icon = own ? own->gameObject()->GetComponent<CommonItemShow>() : nullptr)
            icon->Init(propNo, "");
        else if (CommonItemShow* made =
                     CommonItemShow::Create(holder, kIconDepth, propNo, 0, {}, 0, -1, false, nullptr))
            made->gameObject()->set_name("1");
    }
    std::map<int32_t, int32_t> need, used;
    // Static so that the reference below stays valid for a recipe without a material list.
    static const std::vector<ChipComposeInfo::ComposeItemInfo> kNone;
    const auto& sons = recipe->ComposeItemList ? *recipe->ComposeItemList : kNone;
    // The totals must be complete before the first slot is drawn. The sum matters when a recipe
    // lists one chip twice: 2 and 2 give a need of 4, which CallShowMaterialNum then divides.
    for (const auto& son : sons) need[son.ChipNo] += son.ChipCount;
    const size_t n = sons.size();
    // Turns on the one group passed in and turns off the other two, so a previous recipe's layout
    // does not stay behind.
    auto layout = [this](engine::GameObject* on) {
        for (engine::GameObject* g : {fourSonMaterials.get(), threeSonMaterials.get(), oneSonMaterials.get()})
            Show(g, g == on);
    };
    if (n == 4) {
        layout(fourSonMaterials.get());
    } else if (n == 2 || n == 3) {
        // Two and three materials share one group; with two, the middle slot is hidden and SonSlot
        // sends the second material to slot 3.
        layout(threeSonMaterials.get());
        Show(At(threeSonMaterials.get(), "2"), n == 3);
    } else if (n == 1) {
        layout(oneSonMaterials.get());
    } else {
        Log("recipe " + std::to_string(propNo) + " has " + std::to_string(n) + " son materials; none drawn");
    }
    // Both maps are handed from slot to slot, so the drawing order decides which slot shows the
    // shortage.
    if (n >= 1 && n <= 4)
        for (size_t i = 0; i < n; ++i)
            ShowSonSlot(SonSlot(n, i), sons[i].ChipNo, sons[i].ChipCount, isRefreshShow, need, used);
    // Left alone during the replay of a compose run, and set when the final refresh draws with
    // isRefreshShow false.
    if (!isRefreshShow && composeButton)
        SetText(At(composeButton, "Label"),
                Text(ItemTablesCompose::CheckIsCanCompose(tables, recipe->No, 1, 0) == 2 ? "NewHero_OneKey_Compose"
                                                                     : "NewHero_Compose"));
}

engine::Transform* AwakenComposeUIPanel::SonSlot(size_t c, size_t i) const {
    // Slots are named from 1. With three materials, indices 0, 1 and 2 give "1", "2" and "3"; with
    // two they give "1" and "3", the outer places; a single one sits in "MaterialHead".
    if (c == 4) return At(fourSonMaterials.get(), std::to_string(i + 1));
    if (c == 2 || c == 3) return At(threeSonMaterials.get(), c == 2 && i == 1 ? "3" : std::to_string(i + 1));
    return At(oneSonMaterials.get(), "MaterialHead");
}

void AwakenComposeUIPanel::ShowSonSlot(engine::Transform* slot, int32_t chipNo, int32_t chipCount,
                                       bool isRefreshShow, std::map<int32_t, int32_t>& need,
                                       std::map<int32_t, int32_t>& used) {
    if (!slot) return;
    Show(slot, true);
    // The slot's content is made once under the name "1" and refilled afterwards; MovePropIcon
    // looks for the same name.
    engine::Transform* son = slot->Find("1");
    if (!son) {
        if (!sonMaterialObj) return;
        son = engine::Instantiate(sonMaterialObj.get(), slot)->transform();
        son->gameObject()->SetActive(true);
        son->set_localPosition({0, 0, 0});
        son->set_localScale({1, 1, 1});
        son->gameObject()->set_name("1");
    }
    CommonItemShow* icon = nullptr;
    if (engine::Transform* head = son->Find("Head")) {
        icon = IconIn(head);
        if (icon)
            icon->Init(chipNo, "");
        else
            icon = CommonItemShow::Create(head, kIconDepth, chipNo, 0,
                                          {this, &AwakenComposeUIPanel::OnSonMaterialHandle}, 0, -1, false,
                                          nullptr);
    }
    // This sprite is a copy of the icon's picture that MovePropIcon sends flying. It stays hidden
    // until then, so the picture has to be copied each time the slot gets another material.
    if (auto* sprite = As<widgets::UISprite>(son->Find("Sprite"))) {
        if (auto* from = icon ? As<widgets::UISprite>(icon->transform()->Find("Icon")) : nullptr) {
            sprite->set_atlas(from->atlas());
            sprite->set_spriteName(from->spriteName());
        }
        sprite->gameObject()->SetActive(false);
    }
    // While a run is replayed the count is raised to at least the required one, so the step reads
    // as fulfilled: 0 owned of 2 shows "2/2". Otherwise the shared stock is shown.
    const int32_t shown = isRefreshShow ? std::max(OwnedCount(chipNo), chipCount)
                                        : CallShowMaterialNum(chipNo, chipCount, need, used);
    SetText(son->Find("LabelProgress"), std::to_string(shown) + "/" + std::to_string(chipCount));
}

// ---- navigation --------------------------------------------------------------------------------

void AwakenComposeUIPanel::OnSonMaterialHandle(engine::GameObject* go) {
    Sound(kSoundNavigate);
    // Opens the tapped material as the next entry and selects it; the entries before it stay as
    // the path back.
    CommonItemShow* icon = go ? go->GetComponent<CommonItemShow>() : nullptr;
    InitRightPanel(icon ? icon->get_ItemNo() : 0, false, true);
}

void AwakenComposeUIPanel::OnMaterialHandle(engine::GameObject* go) {
    Sound(kSoundNavigate);
    // The icon's name is its entry index, as InitRightPanel set it.
    const auto k = go ? ParseInt32(go->name()) : std::nullopt;
    if (!k) {
        Log("a sequence icon named \"" + (go ? go->name() : std::string()) + "\" is no entry index");
        return;
    }
    // Read before the entries are freed, because freeing sets the icon's number to 0. Entry k is
    // then the first free one, so the item returns to the same place and everything behind it is
    // gone.
    const int32_t no = EntryItemNo(*k);
    FreeEntriesFrom(*k);
    InitRightPanel(no, false, true);
}

void AwakenComposeUIPanel::OnMaterialBackHandle(engine::GameObject*) {
    Sound(kSoundNavigate);
    const int32_t k = EntryCount() < 2 ? -1 : EntryCount() - 2;
    // The number has to be taken before FreeEntriesFrom resets the icon.
    const int32_t no = EntryItemNo(k);
    FreeEntriesFrom(k);
    InitRightPanel(no, false, true);
}

// ---- the compose plan and its run ------------------------------------------------------------

void AwakenComposeUIPanel::AddComposePorecessNo(int32_t propNo, int32_t needNum) {
    // Both lists grow together and share one index: the item of a step and the number needed of
    // it.
    composeProcessNoList.push_back(propNo);
    composeProcessNumList.push_back(needNum);
}

void AwakenComposeUIPanel::ClearComposeProcessList() {
    composeProcessNoList.clear();
    composeProcessNumList.clear();
}

std::vector<AwakenComposeUIPanel::ComposeStep> AwakenComposeUIPanel::GetComposeProcessList() const {
    std::vector<ComposeStep> steps;
    // Stops at the shorter list, so a step is returned only when both halves of it exist.
    for (size_t i = 0; i < composeProcessNoList.size() && i < composeProcessNumList.size(); ++i)
        steps.push_back({composeProcessNoList[i], composeProcessNumList[i]});
    return steps;
}

void AwakenComposeUIPanel::ToggleCollider(engine::GameObject* go, bool flag) {
    if (!go) return;
    auto* button = go->GetComponent<widgets::UIButton>();
    // The button component is off while the collider changes and on again afterwards, whatever the
    // flag is. A flag of false therefore blocks taps through the collider alone.
    if (button) button->set_enabled(false);
    if (auto* collider = go->GetComponent<engine::BoxCollider>()) collider->set_enabled(flag);
    if (button) button->set_enabled(true);
}

void AwakenComposeUIPanel::RefreshComposeItemBtn(bool flag) {
    composeButtonEnabled = flag;
    ToggleCollider(composeItemBtn ? composeItemBtn->gameObject() : nullptr, flag);
}

void AwakenComposeUIPanel::OnComposeItemHandle(engine::GameObject*) {
    // Switched off before the check, so a second tap cannot send another request while the first
    // is under way.
    RefreshComposeItemBtn(false);
    engine::Transform* own = composeItemParent ? composeItemParent->transform()->Find("1") : nullptr;
    CommonItemShow* icon = own ? own->gameObject()->GetComponent<CommonItemShow>() : nullptr;
    const int32_t no = icon ? icon->get_ItemNo() : 0;
    // Any result other than 0 sends the request. The button stays off after it, and RefreshWearBtn
    // turns it on again at the end of the replay.
    if (ItemTablesCompose::CheckIsCanCompose(XmlFile::Instance(), no, 1, 1) != 0) {
        BagMsgSender::ComposeChip(no);
        return;
    }
    Tip(Text("NewHero_Hero_Material_Not_Enough"));
    // Steps collected for a compose that will not run must not be left in the plan, where the next
    // replay would play them.
    ClearComposeProcessList();
    RefreshComposeItemBtn(true);
}

// Lays the planned steps out as entries first and then starts the timer that plays them back.
void AwakenComposeUIPanel::ComposePocess() {
    ++composeProgressed;
    RefreshComposeItemBtn(false);
    // The left button is blocked too, since closing the right half during the replay would free
    // the entries being played; RefreshWearBtn unblocks it.
    ToggleCollider(composeShowBtn ? composeShowBtn->gameObject() : nullptr, false);
    isProcess = true;
    const int32_t selected = GetSelectMaterialNo();
    // The loop walks a copy, so it does not depend on the member list staying the same while
    // InitRightPanel runs.
    const std::vector<int32_t> plan = composeProcessNoList;
    for (size_t i = 0; i < plan.size(); ++i) {
        // The first step is usually the selected item itself, which already has an entry; adding
        // it again would shift the entries that NextComposeShowRefresh counts from the selection.
        if (i == 0 && plan[0] == selected) continue;
        InitRightPanel(plan[i], false, false);
    }
    InvokeRepeating(&AwakenComposeUIPanel::MovePropIcon, kStepPeriod, kStepPeriod);
}

// Plays one step per tick, the last of the plan first, so sub-materials are made before what needs
// them. For a plan of A, B, C the ticks play C, B and A, and a fourth tick finds the list empty
// and ends the run.
void AwakenComposeUIPanel::MovePropIcon() {
    if (composeProcessNoList.empty()) {
        if (IsInvoking(&AwakenComposeUIPanel::MovePropIcon))
            CancelInvoke(&AwakenComposeUIPanel::MovePropIcon);
        // The end of the run: the timer has stopped, the buttons come back and the plan is
        // emptied.
        RefreshWearBtn();
        isProcess = false;
        ClearComposeProcessList();
        return;
    }
    const size_t d = composeProcessNoList.size() - 1;
    const int32_t item = composeProcessNoList[d];
    // Draws the step's recipe first, because the sprites sent flying below belong to the slots
    // this call fills.
    NextComposeShowRefresh(static_cast<int32_t>(d), true);
    std::vector<engine::Ref<engine::GameObject>> sprites;
    if (const ChipComposeInfo* recipe = XmlFile::Instance().GetChipComposeInfo(item);
        recipe && recipe->ComposeItemList) {
        const size_t c = recipe->ComposeItemList->size();
        for (size_t i = 0; i < c; ++i) {
            engine::Transform* slot = SonSlot(c, i);
            if (!slot) continue;
            // In the four-slot group the slot's first child is taken; in the others the content is
            // found by its name "1".
            engine::Transform* son =
                c == 4 ? (slot->childCount() > 0 ? slot->GetChild(0) : nullptr) : slot->Find("1");
            engine::Transform* sprite = At(son, "Sprite");
            // The child named "0" marks where the picture flies to; without it the target is the
            // slot's own origin.
            engine::Transform* marker = slot->Find("0");
            if (!sprite) continue;
            sprite->gameObject()->SetActive(true);
            sprite->set_localPosition({0, 0, 0});
            widgets::TweenPosition::Begin(sprite->gameObject(), kFlightTime,
                                          marker ? marker->localPosition() : engine::Vector3{0, 0, 0});
            // Collected so that NextCompose can hide these same sprites once they have landed.
            sprites.emplace_back(sprite->gameObject());
        }
    }
    // The step leaves both lists together, which keeps their indices matched and makes the next
    // tick take the step before it.
    composeProcessNoList.erase(composeProcessNoList.begin() + static_cast<std::ptrdiff_t>(d));
    composeProcessNumList.erase(composeProcessNumList.begin() + static_cast<std::ptrdiff_t>(d));
    // d tells the coroutine which step this was; 0 is the last one played and gets the finishing
    // effect.
    StartCoroutine(NextCompose(kFlightTime, std::move(sprites), static_cast<int32_t>(d)));
}

engine::Coroutine AwakenComposeUIPanel::NextCompose(float delaTime,
                                                    std::vector<engine::Ref<engine::GameObject>> objList,
                                                    int32_t index) {
    // The sprite list is held by value, so it stays valid in the coroutine after MovePropIcon has
    // returned.
    co_await engine::WaitForSeconds{delaTime};
    for (auto& obj : objList)
        if (obj) {
            obj->SetActive(false);
            obj->transform()->set_localPosition({0, 0, 0});
        }
    objList.clear();
    // Steps before the final one stop here, without sound or effect.
    if (index != 0) {
        co_await engine::NextFrame{};
        co_return;
    }
    Sound(kSoundComposed);
    if (effectObj) CommonUtilsDisplay::SetEffect(effectObj->transform(), kEffectName);
    co_await engine::WaitForSeconds{kEffectTime};
    // Removes the effect after its time. It is hidden and detached before Destroy, so it is gone
    // from the holder immediately.
    if (effectObj && effectObj->transform()->childCount() > 0) {
        engine::GameObject* effect = effectObj->transform()->GetChild(0)->gameObject();
        effect->SetActive(false);
        effect->transform()->SetParent(nullptr);
        engine::Destroy(effect);
    }
    // The last refresh draws with isRefreshShow false, which brings back the real counts and sets
    // the compose button's label again.
    NextComposeShowRefresh(0, false);
}

void AwakenComposeUIPanel::NextComposeShowRefresh(int32_t index, bool isRefreshShow) {
    // Turns a plan step into a grid entry. Plan entries follow the selected one, so with entry 2
    // selected, step 1 is entry 3; with entry 0 or none selected, the step number is the entry.
    const int32_t t = selectMaterialIndex < 1 ? index : index + selectMaterialIndex;
    // The item is read first, then the entry and those behind it are freed, and InitRightPanel
    // fills the same place again, now as the current entry.
    const int32_t no = EntryItemNo(t);
    FreeEntriesFrom(t);
    InitRightPanel(no, isRefreshShow, false);
}

void AwakenComposeUIPanel::RefreshWearBtn() {
    const HeroUpCostInfo::NeedMaterial* need =
        heroInfoRe ? SlotMaterial(*heroInfoRe, heroInfoRe->getQuality(), materialType) : nullptr;
    if (labelNum) labelNum->set_text(OwnText(materialNo));
    // Gives both buttons back after a compose: the right one here and the left one, which
    // ComposePocess blocked, just below.
    RefreshComposeItemBtn(true);
    engine::GameObject* left = composeShowBtn ? composeShowBtn->gameObject() : nullptr;
    ToggleCollider(left, true);
    // With the composed items now in the bag, the button offers wearing once the count reaches the
    // need. The label is left alone when the hero or the slot's material cannot be found.
    if (left && need)
        SetText(At(left, "Label"),
                Text(BagCount(materialNo) >= need->Count ? "NewHero_Wear_Equip" : "NewHero_Compose_Show"));
}

// ---- tutorial hooks ----------------------------------------------------------------------------

void AwakenComposeUIPanel::CheckUserGuideTrigger() {
    // The flag is spent on the first call, even if no tutorial is running then, so later Init
    // calls on this panel do not check again.
    if (!m_IsFirstCheck) return;
    m_IsFirstCheck = false;
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide &&
        (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAwakenComposeUIPanel();
}

void AwakenComposeUIPanel::CheckUserGuideTrigger_OnClose() {
    // Has its own flag, separate from the one for opening, so each of the two tutorial checks can
    // happen once per panel.
    if (!m_FirstCheck_OnClose) return;
    m_FirstCheck_OnClose = false;
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide &&
        (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterExitAwakenComposeUIPanel();
}

}  // namespace game
