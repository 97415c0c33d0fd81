/*
 * Runs the hero screen: a scrolling hero list and the line-up, in a mode (opType) that decides
 * where heroes, marks and hit points are read from. Init finds the prefab's children once, hooks
 * the grid's callbacks, then builds allHeroList and draws the line-up; the grid calls OnGridChange
 * for each cell it fills. Press, tick and click handlers share isPress, pressTime and
 * wasShowFetter. On closing, KeepCells parks cells and heads in a static store from which the next
 * screen takes them. Lookups into the object tree are cached and hold while
 * engine::StructureVersion() stays the same.
 */
#include "features/hero/NewHerosUIPanel.h"

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/pve/CampaignShowPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHeroDragDropItem.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/MineFight.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/ItemTablesCompose.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/GameRulesUI.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/PanelHooks.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHerosUIPanel);

namespace {
// The panel manager hands over each closing panel before destroying it (uibase/PanelHooks.h).
[[maybe_unused]] const bool kPanelClosingInstalled = [] {
    // Installed during static initialisation, so it is in place before a panel can close. The hook
    // runs for whatever panel closes, hence the component test: a null panel or another screen is
    // passed over.
    PanelHooks::PanelClosing = [](engine::GameObject* panel) {
        if (auto* screen = panel ? panel->GetComponent<NewHerosUIPanel>() : nullptr) screen->KeepCells();
    };
    // A dialog covers the relation effects; its close shows them again unless the hero detail
    // screen is open over the line-up.
    PanelHooks::DialogShowing = [](bool showing) {
        NewHerosUIPanel* lineUp = NewHerosUIPanel::get_Instance();
        if (!lineUp) return;
        if (showing) lineUp->HideOrShowFetterEffect(false);
        else if (!NewHeroDetailUIlPanel::get_Instance()) lineUp->HideOrShowFetterEffect(true);
    };
    return true;
}();
}  // namespace

namespace {

NewHerosUIPanel* gInstance = nullptr;

constexpr const char* kPanelName = "NewHerosUIPanel";
constexpr float kPressTick = 0.2f;        // the press tick's period and first delay
constexpr float kPressTimeScale = 10.0f;  // frame time x 10 per tick
constexpr float kLongPress = 0.6f;        // from here the press is no longer a tap
constexpr float kPressedScale = 0.9f;
constexpr int32_t kUISoundTab = 200005;

// Cell scripts by index (index 1 unused).
enum CellScript : size_t {
    kHead = 0, kName = 2, kLevel = 3, kHpBar = 4, kDead = 5, kAwakeHolder = 6, kDeployMark = 7, kArm = 8
};

engine::GameObject* Script(const UIGridItem& item, size_t index) {
    return index < item.mScripts.size() ? item.mScripts[index].get() : nullptr;
}
template <class T>
T* ScriptAs(const UIGridItem& item, size_t index) {
    engine::GameObject* go = Script(item, index);
    return go ? go->GetComponent<T>() : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// The list's kept cells: closing parks the grid's cells (each with its head and awakening slot
// cells) under one inactive root kept across scene loads, and the next opening's grid takes
// them before it clones new ones. A cell is taken only while it still has its template's shape.
// The line-up's heads are parked beside them (camp and relation heads apart, as their depths
// differ) and taken by the next opening's line-up drawing.
constexpr size_t kKeptCellLimit = 32;
// Applied to campHeads and relationHeads separately, so up to 16 heads of each kind can be parked.
// Heads beyond that stay in their slot and go with the screen.
constexpr size_t kKeptHeadLimit = 16;
struct KeptCells {
    engine::Ref<engine::GameObject> holder;
    std::vector<engine::Ref<engine::GameObject>> cells;
    std::vector<engine::Ref<NewHeroCommonHeadShow>> campHeads, relationHeads;
};
KeptCells& Kept() {
    static KeptCells kept;
    return kept;
}
// A cheap test of the template's shape: both objects need a UIGridItem, with equal script counts
// and equal numbers of direct children. Deeper changes are not noticed. A true result also
// guarantees that the cell has a UIGridItem, which KeepCells and TakeKeptCell rely on when they
// use it without a null check.
bool SameShape(engine::GameObject* cell, engine::GameObject* model) {
    const auto* a = cell->GetComponent<UIGridItem>();
    const auto* b = model->GetComponent<UIGridItem>();
    return a && b && a->mScripts.size() == b->mScripts.size() &&
           cell->transform()->childCount() == model->transform()->childCount();
}

// The line-up mark of a position: 2 to 5 the camp, 6 and above the relations, else none.
void DeployMark(widgets::UISprite* mark, int32_t position) {
    if (!mark) return;
    if (position >= 2 && position <= 5) {
        mark->set_spriteName("shangzhen_1");
        mark->gameObject()->SetActive(true);
    } else if (position >= 6) {
        mark->set_spriteName("shangzhen_2");
        mark->gameObject()->SetActive(true);
    } else {
        mark->gameObject()->SetActive(false);
    }
}

// Builds a summary from the list's own record for the modes that have no summary lookup in
// SummaryOf. Just these six fields are set; the rest keep the defaults of HeroInfoRe.
std::shared_ptr<HeroInfoRe> CopyOf(const NewheroInfo& info) {
    auto h = std::make_shared<HeroInfoRe>();
    h->setHeroId(info.heroId);
    h->setHeroNo(info.heroNo);
    h->setHeroLevel(info.heroLevel);
    h->setQuality(info.quality);
    h->setHeroStar(info.heroStar);
    h->setDeployStatus(info.deployStatus);
    return h;
}

// The list's order key: the campaign's fallen last, then placed heroes by position before the
// unplaced, then higher quality, then higher level. One key per hero keeps the order a strict
// weak one whatever the data.
std::tuple<int, int32_t, int32_t, int32_t> OrderKey(const HeroInfoRe* h, bool campaign) {
    // A missing summary gets 2 in the first place of the key, behind standing heroes (0) and the
    // campaign's fallen (1).
    if (!h) return {2, INT32_MAX, 0, 0};
    int fallen = 0;
    if (campaign) {
        const auto& dic = CampaignData::Instance().campHeroDic;
        auto it = dic.find(h->getHeroId());
        if (it != dic.end() && it->second && it->second->getHeroStatus() == 0) fallen = 1;
    }
    // Quality and level are negated so that ascending order puts the higher one first. A hero at
    // position 3, quality 4, level 50 gives {0, 3, -4, -50}; an unplaced one of quality 5 gives
    // {0, INT32_MAX, -5, ...} and so comes after it in spite of the better quality.
    const int32_t place = h->getDeployStatus() >= 1 ? h->getDeployStatus() : INT32_MAX;
    return {fallen, place, -static_cast<int32_t>(h->getQuality()), -static_cast<int32_t>(h->getHeroLevel())};
}

// A piece the bag can put on now: a piece of that number, or a stack of at least one.
bool CanWear(int32_t no) {
    const BagItemData& bag = BagItemData::Instance();
    if (bag.GetEquipDetailByNo(no)) return true;
    const BagItemRe* stack = bag.GetBagItemByNo(no);
    return stack && stack->getItemNum() >= 1;
}

// The children an awakening holder's slots are drawn through, looked up once per holder (a
// row is refilled at every scroll step): slot k is the child named k, with its "Equip" holder and
// "SpriteStatus" mark. Entries are checked against the tree before use and looked up again when
// it changed; holders are pooled cells, so the table stays small (it is emptied if it grows).
// While the engine's structure version stays the same nothing was moved, attached or destroyed,
// so the entry (and the item cell under each slot's "Equip", as last looked up) still holds.
struct SlotBinding {
    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> equip;
    engine::Ref<widgets::UISprite> status;
    std::string name;
    // The same objects as the references above, read without going through their handles
    // (SlotsOf hands out only entries whose references still hold).
    engine::Transform* slotObject = nullptr;
    engine::Transform* equipObject = nullptr;
    widgets::UISprite* statusObject = nullptr;
    CommonItemShow* cell = nullptr;
    uint64_t cellVersion = 0;
    // The drawing screen's entry for this slot's "Equip" holder, and that screen's serial.
    NewHerosUIPanel::DrawnSlot* drawn = nullptr;
    uint64_t drawnFor = 0;
};
struct HolderBinding {
    engine::Ref<engine::Transform> holder;
    std::vector<SlotBinding> slots;
    uint64_t version = 0;
};
// Returns the bindings of a holder, with slot k at index k - 1. There are three ways through: the
// structure version is unchanged and the entry is returned at once; the version moved but the
// entry still matches the tree, so it is stamped with the new version; or the entry is built anew.
// The reference points into a static table that a later call may empty, so use it before asking
// for another holder.
std::vector<SlotBinding>& SlotsOf(engine::Transform* holder) {
    static std::unordered_map<const engine::Transform*, HolderBinding> bindings;
    HolderBinding& bound = bindings[holder];
    // The holder is compared through its reference as well as by the map's key, because a new
    // transform can be allocated at the address of a destroyed one.
    if (bound.version == engine::StructureVersion() && bound.holder.get() == holder) return bound.slots;
    const auto fresh = [&] {
        // The rebuild below adds one entry per child even where no child has the expected name, so
        // equal sizes mean that the number of children is unchanged.
        if (bound.holder.get() != holder || bound.slots.size() != static_cast<size_t>(holder->childCount()))
            return false;
        // A child found then and destroyed since (its id kept, the object gone) is looked up again.
        auto gone = [](const auto& ref) { return ref.instanceId() != 0 && !ref; };
        // Parents are checked too: a slot or "Equip" moved elsewhere is still alive, but it must
        // not be drawn as part of this holder.
        for (const SlotBinding& b : bound.slots) {
            if (gone(b.slot) || gone(b.equip) || gone(b.status)) return false;
            if (b.slot && b.slot->parent() != holder) return false;
            if (b.equip && b.equip->parent() != b.slot.get()) return false;
        }
        return true;
    };
    if (fresh()) {
        bound.version = engine::StructureVersion();
        // The slots still hold, but the item cell under "Equip" may have been replaced, so
        // resetting cellVersion has InitAwakeMateral look that cell up again.
        for (SlotBinding& b : bound.slots) b.cellVersion = 0;
        return bound.slots;
    }
    if (bindings.size() > 256) {
        // Emptying the table destroys the entry that bound refers to, so nothing may touch bound
        // after this. The call starts over instead; it finds an empty table and cannot come
        // through here again.
        bindings.clear();
        return SlotsOf(holder);
    }
    bound.holder = holder;
    bound.version = engine::StructureVersion();
    bound.slots.clear();
    // A number without a child still gets an entry, with null pointers. That keeps slots[k - 1]
    // meaning slot k, and InitAwakeMateral skips entries that have no slotObject.
    for (int k = 1; k <= holder->childCount(); ++k) {
        SlotBinding b;
        b.name = std::to_string(k);
        if (engine::Transform* slot = holder->Find(b.name)) {
            b.slot = b.slotObject = slot;
            b.equip = b.equipObject = slot->Find("Equip");
            if (engine::Transform* status = slot->Find("SpriteStatus"))
                b.status = b.statusObject = status->gameObject()->GetComponent<widgets::UISprite>();
        }
        bound.slots.push_back(std::move(b));
    }
    return bound.slots;
}

// What the compose checks read of the bag: every chip and prop record's number and count, mixed
// into one value (a change of any of them changes it but for a chance of 1 in 2^64).
uint64_t ComposeBagPrint() {
    const BagItemData& bag = BagItemData::Instance();
    uint64_t print = 0x9E3779B97F4A7C15ull;
    const auto mix = [&](uint64_t v) {
        // Each step depends on the value so far, so the order of the records counts as well. A bag
        // that is merely reordered gives another print, which costs a repeat of the checks but no
        // wrong answer.
        print ^= v + 0x9E3779B97F4A7C15ull + (print << 6) + (print >> 2);
        print *= 0xBF58476D1CE4E5B9ull;
    };
    for (const BagItemData::RecordList* list : {bag.GetChipList(), bag.GetBagItemList()}) {
        // The + 1 tells an empty list (1) from a missing one (0).
        mix(list ? list->size() + 1 : 0);
        if (!list) continue;
        // Number and count share one 64-bit value: item 5 with count 3 gives (5 << 32) | 3. The
        // casts to uint32_t keep a negative count from spreading its sign bits over the number. A
        // null record mixes in all ones.
        for (const auto& record : *list)
            mix(record ? (uint64_t{static_cast<uint32_t>(record->getItemNo())} << 32) | static_cast<uint32_t>(record->getItemNum())
                       : ~uint64_t{0});
    }
    return print;
}

// The compose checks of the awakening slots' needs (the table's check), by need number and
// count, kept while the bag's chips and props stay as they were and until a list is rebuilt.
// The needs are few: a sorted flat list is read at each slot of each fill.
struct ComposeChecks {
    std::vector<std::pair<int64_t, bool>> known;
    uint64_t bagPrint = 0;
};
ComposeChecks& KnownComposeChecks() {
    static ComposeChecks checks;
    return checks;
}

// Whether that need can be composed from the bag. bagRead: the bag was already compared for the
// cell being drawn (it is read once per cell, when the cell first asks).
bool CanCompose(int32_t no, int32_t count, bool& bagRead) {
    ComposeChecks& checks = KnownComposeChecks();
    if (!bagRead) {
        bagRead = true;
        // When the bag differs from the one the answers were worked out for, all of them are
        // dropped, since one chip or prop may count towards several needs.
        if (const uint64_t print = ComposeBagPrint(); print != checks.bagPrint) {
            checks.bagPrint = print;
            checks.known.clear();
        }
    }
    // The need's number is in the high half and its count in the low half, so the same item wanted
    // in two different counts has two separate answers.
    const int64_t key = (int64_t{no} << 32) | static_cast<uint32_t>(count);
    // Finds the first entry whose key is not below the wanted one. That is either the known answer
    // or the place where the new one goes in, so the list stays sorted without a sort.
    const auto at = std::lower_bound(checks.known.begin(), checks.known.end(), key,
                                     [](const std::pair<int64_t, bool>& e, int64_t k) { return e.first < k; });
    if (at != checks.known.end() && at->first == key) return at->second;
    const bool can = ItemTablesCompose::CheckIsCanCompose(XmlFile::Instance(), no, count, 0) > 0;
    checks.known.insert(at, {key, can});  // the check reads tables only: `at` still holds
    return can;
}

}  // namespace

// ---- modes and opening ------------------------------------------------------------------

NewHerosUIPanel::Serial::Serial() {
    // The first screen gets 1. A fresh SlotBinding has drawnFor 0 and therefore matches no screen,
    // and a later screen can't take up a drawn pointer that leads into an earlier screen's table.
    static uint64_t last = 0;
    value = ++last;
}

// The destroyed check is needed besides the null check: OnDestroy returns early while the
// application quits and then leaves gInstance pointing at the old screen.
NewHerosUIPanel* NewHerosUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

// Choose the mode before Init, which fills the list from it. MINE opened over the world map also
// sets isMutualPvpOpen, which stops head taps from opening the detail screen until OnCloseHandler
// clears it. Choosing another mode here does not clear it.
void NewHerosUIPanel::SetOpType(OperateType type) {
    opType = type;
    if (type == OperateType::MINE && WorldMapMain::Instance()) isMutualPvpOpen = true;
}

void NewHerosUIPanel::Awake() {
    gInstance = this;
    // The tutorial's lookups read the grid before the first fill.
    if (engine::Transform* grid = transform()->Find("RealPanel/Info/HeroPanel/ScrollView/Grid"))
        heroObjGrid = grid->gameObject()->GetComponent<UIGridBag>();
}

void NewHerosUIPanel::Start() {
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide && (guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterNewHerosUIPanel();
}

// May run again on the same screen: the children are looked up and the button handlers added the
// first time only, as a second round of += would run every click twice. Both pop-up panels are
// hidden and the hero tab is chosen before the grid is filled.
void NewHerosUIPanel::Init() {
    ++initCount_;
    if (!isInitComponent) {
        isInitComponent = true;
        InitCompenent();
    }
    if (mergeHeroTipsPanel) mergeHeroTipsPanel->gameObject()->SetActive(false);
    if (fetterDetailPanel) fetterDetailPanel->gameObject()->SetActive(false);
    OnHeroButtonHandler(nullptr);
    if (heroObjGrid) {
        heroObjGrid->set_enabled(true);
        // The row callback and the cell source have to be in place before StartCustom and
        // InitHeroData. Otherwise cells could be filled without OnGridChange, or cloned while
        // parked ones are waiting.
        heroObjGrid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, &NewHerosUIPanel::OnGridChange));
        heroObjGrid->mfnNewCell = UIGridBag::CellSource(this, &NewHerosUIPanel::TakeKeptCell);
        heroObjGrid->StartCustom();
    }
    InitHeroData(false);
    DrawLineUp();
    CheckHeroStoneUIPrompt();
}

// Looks up each child by its path under "RealPanel". A missing child or component is logged once
// and leaves its field null, which is why the rest of the class tests these fields before use.
// Without "RealPanel" itself nothing is looked up and no handler is added.
void NewHerosUIPanel::InitCompenent() {
    engine::Transform* root = transform()->Find("RealPanel");
    realPanel = root;
    if (!root) {
        herolog::Once("hero screen child", "RealPanel", "NewHerosUIPanel: the prefab has no \"RealPanel\"");
        return;
    }
    auto object = [root](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) herolog::Once("hero screen child", path, "NewHerosUIPanel: the prefab has no \"RealPanel/" + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto listener = [&](const std::string& path) -> widgets::UIEventListener* {
        engine::GameObject* go = object(path);
        return go ? widgets::UIEventListener::Get(go) : nullptr;
    };
    // The unnamed pointer parameter is there to name T: callers pass a typed null pointer, since a
    // lambda's template argument is awkward to spell out in a call.
    auto component = [&]<class T>(const std::string& path, T*) -> T* {
        engine::GameObject* go = object(path);
        T* c = go ? go->GetComponent<T>() : nullptr;
        if (go && !c)
            herolog::Once("hero screen component", path, "NewHerosUIPanel: \"RealPanel/" + path + "\" lacks its component");
        return c;
    };
    // Collects the children named "1", "2" and so on, as many as the parent has. A gap in the
    // names leaves a null entry, so index k keeps meaning the child named k + 1, and users of the
    // list must test each entry.
    auto numbered = [&](const std::string& path) {
        std::vector<engine::Ref<engine::GameObject>> list;
        if (engine::GameObject* parent = object(path))
            for (int k = 0; k < parent->transform()->childCount(); ++k)
                list.emplace_back(object(path + "/" + std::to_string(k + 1)));
        return list;
    };
    heroButton = listener("Info/ToggleV/HeroButton");
    heroStarButton = listener("Info/ToggleV/HeroStarButton");
    campButton = listener("Info/ToggleH/CampButton");
    fetterButton = listener("Info/ToggleH/FetterButton");
    closeButton = listener("Info/ButtonClose");
    rulesButton = listener("Info/ButtonRules");
    bgDragScrollView = component("Bk/SpriteHeroBg", static_cast<widgets::UIDragScrollView*>(nullptr));
    heroPanel = object("Info/HeroPanel");
    heroStarPanel = object("Info/HeroStarPanel");
    campPanel = object("Info/CampPanel");
    fetterPanel = object("Info/FetterPanel");
    heroObj = object("Info/HeroPanel/HeroObj");
    heroObjGrid = component("Info/HeroPanel/ScrollView/Grid", static_cast<UIGridBag*>(nullptr));
    heroStarObj = object("Info/HeroStarPanel/HeroStarObj");
    heroStarObjGrid = component("Info/HeroStarPanel/ScrollView/Grid", static_cast<widgets::UIGrid*>(nullptr));
    startFightBtn = listener("Info/FetterPanel/ButtonStartFight");
    fetterCampObj = object("Info/FetterPanel/CampObj");
    fetterCampObjList = numbered("Info/FetterPanel/Camp");
    fetterObj = object("Info/FetterPanel/FetterObj");
    fetterObjGrid = component("Info/FetterPanel/GridFetter", static_cast<widgets::UIGrid*>(nullptr));
    campEffectList = numbered("Info/FetterPanel/Effect");
    labelFetterTile = object("Info/FetterPanel/LabelFetterTitle");
    if (engine::GameObject* go = object("Info/MergeHeroPanel")) mergeHeroTipsPanel = go->transform();
    mergeHeadParent = object("Info/MergeHeroPanel/Head");
    mergeHeroDescLabel = component("Info/MergeHeroPanel/LabelDesc", static_cast<widgets::UILabel*>(nullptr));
    mergePanelCloseBtn = listener("Info/MergeHeroPanel/ButtonClose");
    if (engine::GameObject* go = object("Info/FetterDetailPanel")) fetterDetailPanel = go->transform();
    fetterDetailHeroNameLabel = component("Info/FetterDetailPanel/LabelHeroName", static_cast<widgets::UILabel*>(nullptr));
    fetterDetailObj = object("Info/FetterDetailPanel/LabelFetterDetailObj");
    fetterDetailObjGrid = object("Info/FetterDetailPanel/GridFetterDetail");
    fetterDetailPanelCloseBtn = listener("Info/FetterDetailPanel/ButtonClose");
    InitEventLister();
}

// Keep this list and the one in UnInitEventLister in step: a handler that is added here and not
// removed there would outlast OnDestroy on its button.
void NewHerosUIPanel::InitEventLister() {
    if (heroButton) heroButton->onClick += {this, &NewHerosUIPanel::OnHeroButtonHandler};
    if (heroStarButton) heroStarButton->onClick += {this, &NewHerosUIPanel::OnHeroStarButtonHandler};
    if (mergePanelCloseBtn) mergePanelCloseBtn->onClick += {this, &NewHerosUIPanel::OnCloseMergeHeroTipsPanelHandle};
    if (closeButton) closeButton->onClick += {this, &NewHerosUIPanel::OnCloseHandler};
    if (rulesButton) rulesButton->onClick += {this, &NewHerosUIPanel::OnRulesHandler};
    if (startFightBtn) startFightBtn->onClick += {this, &NewHerosUIPanel::OnStartFightHandle};
    if (fetterDetailPanelCloseBtn) fetterDetailPanelCloseBtn->onClick += {this, &NewHerosUIPanel::OnCloseFetterHeroPanelHandle};
}

void NewHerosUIPanel::UnInitEventLister() {
    if (heroButton) heroButton->onClick -= {this, &NewHerosUIPanel::OnHeroButtonHandler};
    if (heroStarButton) heroStarButton->onClick -= {this, &NewHerosUIPanel::OnHeroStarButtonHandler};
    if (mergePanelCloseBtn) mergePanelCloseBtn->onClick -= {this, &NewHerosUIPanel::OnCloseMergeHeroTipsPanelHandle};
    if (closeButton) closeButton->onClick -= {this, &NewHerosUIPanel::OnCloseHandler};
    if (rulesButton) rulesButton->onClick -= {this, &NewHerosUIPanel::OnRulesHandler};
    if (startFightBtn) startFightBtn->onClick -= {this, &NewHerosUIPanel::OnStartFightHandle};
    if (fetterDetailPanelCloseBtn) fetterDetailPanelCloseBtn->onClick -= {this, &NewHerosUIPanel::OnCloseFetterHeroPanelHandle};
}

void NewHerosUIPanel::OnDestroy() {
    // While the application quits, other objects may already be gone, so nothing is unhooked or
    // released here.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    UnInitEventLister();
    fetterCampObjList.clear();
    campEffectList.clear();
    spriteFetterObjList.clear();
    selectHeroObj = nullptr;
    heroObjGrid = nullptr;
    heroStarObjGrid = nullptr;
    // Another screen's Awake may have put itself here already; that one must not be cleared by the
    // older screen's end.
    if (gInstance == this) gInstance = nullptr;
}

// ---- the list ---------------------------------------------------------------------------

namespace {

// Gives the store ready for parking. References whose object has died are dropped first, so that
// dead entries don't count towards the limits. The root is then created if there is none:
// inactive, so parked cells neither show nor run, and kept across scene loads.
KeptCells& KeptHolder() {
    KeptCells& kept = Kept();
    std::erase_if(kept.cells, [](const engine::Ref<engine::GameObject>& cell) { return !cell; });
    auto gone = [](const engine::Ref<NewHeroCommonHeadShow>& head) { return !head; };
    std::erase_if(kept.campHeads, gone);
    std::erase_if(kept.relationHeads, gone);
    if (!kept.holder) {
        kept.holder = engine::GameObject::Create("NewHerosUIPanel kept cells");
        kept.holder->SetActive(false);
        engine::DontDestroyOnLoad(kept.holder.get());
    }
    return kept;
}

// Wants exactly one child. With none there is no head, and with two a drag's copy may still lie
// beside the head, in which case the holder is left alone.
NewHeroCommonHeadShow* HeadIn(engine::Transform* holder) {
    if (!holder || holder->childCount() != 1) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
}

// Parks a line-up head with its children as a new head has them (the marks a press or a mode
// switched stay out of the next screen); the drawing refills the rest.
void ParkHead(NewHeroCommonHeadShow* head, engine::Transform* root,
              std::vector<engine::Ref<NewHeroCommonHeadShow>>& heads) {
    // A head already marked for destruction would die in the store, so it is refused here. Heads
    // over the limit are refused too.
    if (!head || head->IsPendingDestroy() || heads.size() >= kKeptHeadLimit) return;
    if (engine::Transform* mark = head->transform()->Find("SpriteFetter")) mark->gameObject()->SetActive(false);
    head->SetTips(false);
    for (widgets::UIWidget* shown : {static_cast<widgets::UIWidget*>(head->iconTexture.get()),
                                     static_cast<widgets::UIWidget*>(head->heroLvLabel.get())})
        if (shown) shown->gameObject()->SetActive(true);
    if (!head->colorSpriteList.empty() && head->colorSpriteList.front())
        head->colorSpriteList.front()->transform()->parent()->gameObject()->SetActive(true);
    // The head is recorded after the move has succeeded. Had it been recorded while still in its
    // slot, it would be destroyed with the screen and leave a dead reference behind.
    if (!head->transform()->SetParent(root, false)) return;
    heads.emplace_back(head);
}

}  // namespace

// Called through the PanelClosing hook while the screen is still whole. Line-up heads are moved
// first, then the list's cells; whatever is not moved is destroyed with the panel. A screen
// already being destroyed gives nothing away.
void NewHerosUIPanel::KeepCells() {
    if (IsPendingDestroy()) return;
    KeptCells& kept = KeptHolder();
    engine::Transform* root = kept.holder->transform();
    for (const auto& slot : fetterCampObjList)
        if (slot && slot->transform()->childCount() > 0)
            ParkHead(HeadIn(slot->transform()->GetChild(0)->Find("Head")), root, kept.campHeads);
    if (fetterObjGrid)
        for (int k = 0; k < fetterObjGrid->transform()->childCount(); ++k)
            ParkHead(HeadIn(fetterObjGrid->transform()->GetChild(k)->Find("Head")), root, kept.relationHeads);
    if (!heroObjGrid || !heroObjGrid->mgridItem) return;
    std::vector<const engine::Transform*> parked;  // the cells whose drags forget their scroll view
    for (UIGridBag::GridMapper& entry : heroObjGrid->mDataSource) {
        engine::Transform* cell = entry.oTrans.get();
        if (!cell || kept.cells.size() >= kKeptCellLimit) continue;
        // A cell with a drag's copy beside its head (or otherwise changed) goes with the screen.
        if (!SameShape(cell->gameObject(), heroObjGrid->mgridItem.get())) continue;
        auto* item = cell->gameObject()->GetComponent<UIGridItem>();
        // The cell outlives this screen, so whatever leads back to it is cut: the hero record, the
        // click callback, and below that the head holder's handlers, which are bound to this
        // screen. TakeKeptCell binds the next screen's handlers.
        item->oData = nullptr;
        item->onClick = nullptr;
        if (engine::GameObject* holder = Script(*item, kHead)) {
            holder->transform()->set_localScale(engine::Vector3::one);  // a press cut short by the closing
            if (auto* listener = holder->GetComponent<widgets::UIEventListener>()) {
                listener->onClick = nullptr;
                listener->onPress = nullptr;
            }
        }
        // Noted before the move and so even if the move fails. The drags of such a cell merely
        // lose their scroll view, and the cell goes with the screen anyway.
        parked.push_back(cell);
        if (!cell->SetParent(kept.holder->transform(), false)) continue;
        // The grid's entry lets go of the cell, so that the closing grid does not go on treating
        // it as its own.
        entry.SetMapper(nullptr);
        kept.cells.push_back(cell->gameObject());
    }
    // The next screen's scroll view is found again when the cell comes back. The drags are few
    // and the cells' trees large: each drag is looked up among its parents rather than each
    // cell's tree walked.
    if (parked.empty()) return;
    for (widgets::UIDragScrollView* drag : widgets::UIDragScrollView::All()) {
        if (drag->IsDestroyed()) continue;
        // Climbs from the drag to the root until it meets a parked cell. Clearing scrollView there
        // keeps the cell from holding on to the scroll view of the screen that is closing.
        for (const engine::Transform* t = drag->transform(); t; t = t->parent())
            if (std::find(parked.begin(), parked.end(), t) != parked.end()) {
                drag->scrollView = nullptr;
                break;
            }
    }
}

// The grid's source of new cells, set as mfnNewCell in Init. It takes parked cells from the back,
// skips dead ones, and returns null when none is left, at which the grid clones its template.
engine::GameObject* NewHerosUIPanel::TakeKeptCell() {
    KeptCells& kept = Kept();
    while (!kept.cells.empty() && heroObjGrid && heroObjGrid->mgridItem) {
        engine::GameObject* cell = kept.cells.back().get();
        kept.cells.pop_back();
        if (!cell || cell->IsPendingDestroy()) continue;
        // The template may differ from the one the cell was made from. Such a cell has already
        // been taken out of the store, so it has to be destroyed here or it would stay under the
        // kept root for good.
        if (!SameShape(cell, heroObjGrid->mgridItem.get())) {
            engine::Destroy(cell);
            continue;
        }
        auto* item = cell->GetComponent<UIGridItem>();
        // KeepCells emptied these callbacks, so += leaves exactly one handler of each kind.
        // OnGridChange sees that a listener exists and does not add its own.
        if (engine::GameObject* holder = Script(*item, kHead))
            if (auto* listener = holder->GetComponent<widgets::UIEventListener>()) {
                listener->onClick += {this, &NewHerosUIPanel::OnHeroHeadClickHandle};
                listener->onPress += {this, &NewHerosUIPanel::OnHeroHeadPressHandle};
            }
        return cell;
    }
    return nullptr;
}

// Hands out a parked head of the wanted kind, placed in the holder and active, or null when the
// caller has to create one. The head still shows its former hero, so the caller must refill it.
NewHeroCommonHeadShow* NewHerosUIPanel::TakeKeptHead(bool camp, engine::Transform* holder) {
    if (!holder) return nullptr;
    auto& heads = camp ? Kept().campHeads : Kept().relationHeads;
    while (!heads.empty()) {
        NewHeroCommonHeadShow* head = heads.back().get();
        heads.pop_back();
        if (!head || head->IsPendingDestroy()) continue;
        engine::Transform* t = head->transform();
        if (!t->SetParent(holder, false)) continue;
        // The move keeps the local values from the old slot, so offset and scale are reset to
        // those of a head sitting plainly in its holder.
        t->set_localPosition(engine::Vector3::zero);
        t->set_localScale(engine::Vector3::one);
        head->gameObject()->SetActive(true);
        return head;
    }
    return nullptr;
}

// Rebuilds the list and hands it to the grid. A refresh updates the data of a grid that is already
// running, while the first fill adds the list to it. Each call is also noted in calls.
void NewHerosUIPanel::InitHeroData(bool isRefresh) {
    calls.push_back(std::string("InitHeroData(") + (isRefresh ? "true" : "false") + ")");
    // The print in ComposeBagPrint covers chips and props and nothing else. Clearing the answers
    // at each rebuild limits how long one can outlive a change the print does not see.
    KnownComposeChecks().known.clear();
    InitAllHeroList();
    if (!heroObjGrid) return;
    // The grid's items share the very records in allHeroList. OnGridChange depends on this,
    // because it recognises a hero by comparing pointers.
    std::vector<GridItemData> data(allHeroList.begin(), allHeroList.end());
    if (isRefresh) heroObjGrid->UpdateCustomDataListAll(data);
    else heroObjGrid->AddCustomDataList(data);
}

// Gathers the mode's heroes, sorts them, copies the listable ones into allHeroList in that order
// and sets the hero tab's prompt dot. Old records are dropped first, so pointers into the former
// list do not survive this call.
void NewHerosUIPanel::InitAllHeroList() {
    allHeroList.clear();
    HeroData::HeroDetailList source;
    switch (opType) {
        case OperateType::MINE: source = MineRobData::Instance().GetAllHeros(false); break;
        case OperateType::TRAINING: {
            ExpActivityData& training = ExpActivityData::Instance();
            // Refreshed before it is read, so that the list shows the current training type's
            // heroes as they are now.
            training.RefreshAllHeros(training.get_m_CurTrainingType());
            source = training.GetAllHeros(training.get_m_CurTrainingType());
            break;
        }
        case OperateType::CAMPAIGN: source = CampaignData::Instance().GetAllHeros(); break;
        default:
            for (int32_t i = 0; i < HeroData::Instance().GetHeroDic().Count(); ++i)
                source.push_back(HeroData::Instance().GetHeroDic().GetByIndex(i));
            break;
    }
    std::vector<std::shared_ptr<HeroInfoRe>> listed;
    if (source.size() >= 2) {
        // Sorted by CompareList's order with each hero's key worked out once (a comparison
        // would read two heroes' summaries and, in campaign mode, the campaign records); heroes
        // missing from the store go last, as the comparison puts them.
        using Key = std::tuple<bool, std::tuple<int, int32_t, int32_t, int32_t>>;
        std::vector<std::pair<Key, std::shared_ptr<HeroDetailRe>>> keyed;
        keyed.reserve(source.size());
        const bool campaign = opType == OperateType::CAMPAIGN;
        for (auto& entry : source) {
            // The key is worked out before entry is moved into the pair; the other way round it
            // would read an empty pointer. The leading bool is true for a missing hero, and true
            // sorts after false.
            Key key{!entry, entry ? OrderKey(entry->getHeroInfo().get(), campaign) : OrderKey(nullptr, campaign)};
            keyed.emplace_back(std::move(key), std::move(entry));
        }
        // Only the keys are compared. Heroes with equal keys may come out in either order, since
        // std::sort does not keep the original one.
        std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t k = 0; k < keyed.size(); ++k) source[k] = std::move(keyed[k].second);
        for (const auto& entry : source) {
            const std::shared_ptr<HeroInfoRe> h = entry ? entry->getHeroInfo() : nullptr;
            // Position 1 is left out of the list. It has to be dropped here, because OrderKey
            // counts 1 as a place and would sort it to the very front.
            if (!h || h->getDeployStatus() == 1) continue;
            auto info = std::make_shared<NewheroInfo>();
            info->heroId = h->getHeroId();
            info->heroNo = h->getHeroNo();
            info->deployStatus = h->getDeployStatus();
            info->heroLevel = h->getHeroLevel();
            info->quality = h->getQuality();
            info->heroStar = h->getHeroStar();
            allHeroList.push_back(std::move(info));
            listed.push_back(h);
        }
    }
    if (heroButton) {
        if (engine::Transform* prompt = heroButton->transform()->Find("Prompt")) {
            bool any = false;
            // Once one hero has a prompt the remaining ones are not checked. The check reads
            // tables, bag and hero details, so this saves work on long lists.
            for (const auto& h : listed)
                if (!any) any = IsHeroPrompt(h.get());
            prompt->gameObject()->SetActive(any);
        }
    }
}

int NewHerosUIPanel::CompareList(const HeroDetailRe& o1, const HeroDetailRe& o2) const {
    const bool campaign = opType == OperateType::CAMPAIGN;
    const auto a = OrderKey(o1.getHeroInfo().get(), campaign);
    const auto b = OrderKey(o2.getHeroInfo().get(), campaign);
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Heroes whose soul items already suffice come first, then lower numbers. With 30 pieces held, a
// row with ChipCount 30 counts as recruitable and one with ChipCount 50 does not; no soul item at
// all means not recruitable.
int NewHerosUIPanel::CompareNotRecuritList(const HeroInfo& a1, const HeroInfo& a2) {
    auto recruitable = [](const HeroInfo& row) {
        const BagItemRe* soul = BagItemData::Instance().GetHeroSoulItemByNo(row.ChipNo);
        return soul && soul->getItemNum() >= row.ChipCount;
    };
    const bool r1 = recruitable(a1), r2 = recruitable(a2);
    if (r1 != r2) return r1 ? -1 : 1;
    return a1.No < a2.No ? -1 : (a2.No < a1.No ? 1 : 0);
}

// Chooses the summary a cell is drawn from. NORMAL and TRAINING ask their own stores and can get
// null, which OnGridChange handles. The other modes get a copy of the list record, so level and
// position are as they were when the list was built.
std::shared_ptr<HeroInfoRe> NewHerosUIPanel::SummaryOf(const NewheroInfo& info) const {
    switch (opType) {
        case OperateType::NORMAL: return HeroData::Instance().GetHeroInfoRe(info.heroId);
        case OperateType::TRAINING: return ExpActivityData::Instance().GetHeroInfoReByHeroId(info.heroId);
        default: return CopyOf(info);
    }
}

// Fills one cell from its record; cells are reused while scrolling, so every part that can differ
// between heroes has to be set or hidden again. The order matters for the line-up mark: it is
// drawn from the summary first and then overwritten where the mode has a line-up of its own.
void NewHerosUIPanel::OnGridChange(UIGridItem* item) {
    if (!item || item->mScripts.empty() || !item->oData) return;
    // Only this screen's own records are read as heroes: the grid holds untyped items.
    // The grid's items are the list in its order, so the cell's index finds its record at once.
    const NewheroInfo* info = nullptr;
    // The index is only a hint: it is accepted if that entry is the same object as the cell's
    // data. Otherwise the loop below searches the whole list, so an outdated index costs time but
    // cannot show the wrong hero.
    if (const auto at = static_cast<size_t>(item->miCurIndex);
        item->miCurIndex >= 0 && at < allHeroList.size() && allHeroList[at].get() == item->oData.get())
        info = allHeroList[at].get();
    for (size_t k = 0; !info && k < allHeroList.size(); ++k)
        if (allHeroList[k].get() == item->oData.get()) info = allHeroList[k].get();
    if (!info) {
        herolog::Once("hero cell data", "foreign", "NewHerosUIPanel: a cell holds data that is not a listed hero");
        return;
    }
    if (info->deployStatus == 1) return;
    const std::shared_ptr<HeroInfoRe> summary = SummaryOf(*info);
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(info->heroNo);
    if (!summary || !row) {
        herolog::Once("hero cell", std::to_string(info->heroNo),
                      "NewHerosUIPanel: hero " + std::to_string(info->heroNo) +
                          (row ? " has no summary" : " has no Hero row") + "; its cell is left as it was");
        return;
    }
    // Taken before the parts are looked up, so that the comparison at the end notices anything
    // this fill created or moved in between.
    const uint64_t version = engine::StructureVersion();
    CellParts parts = PartsOf(*item);
    if (parts.name) parts.name->set_text(row->Name);
    widgets::UISprite* mark = parts.mark;
    DeployMark(mark, summary->getDeployStatus());
    if (auto* arm = parts.arm) {
        arm->gameObject()->SetActive(true);
        arm->set_spriteName("bingzhong_" + std::to_string(row->Type));
        arm->MakePixelPerfect();
    }
    if (engine::GameObject* holder = parts.scripts[kAwakeHolder]) InitAwakeMateral(row->No, holder->transform());
    if (parts.level) parts.level->set_text("Lv:" + std::to_string(summary->getHeroLevel()));

    // Campaign hit points: the bar and the dead mark.
    widgets::UIProgressBar* bar = parts.bar;
    engine::GameObject* dead = parts.scripts[kDead];
    const auto& campaign = CampaignData::Instance().campHeroDic;
    const auto record = campaign.find(info->heroId);
    // Outside the campaign the bar and the dead mark are switched off explicitly, since a parked
    // cell may come from a screen opened in campaign mode.
    if (opType != OperateType::CAMPAIGN) {
        if (bar) bar->gameObject()->SetActive(false);
        Show(dead, false);
    } else {
        if (bar) bar->gameObject()->SetActive(true);
        // A hero without a campaign record has not been hurt yet and shows a full bar.
        float value = 1.0f;
        bool fallen = false;
        if (record != campaign.end()) {
            if (record->second && record->second->getHeroStatus() != 0) {
                // A hero whose totals are missing or zero shows an empty bar, never a NaN.
                value = 0.0f;
                // The campaign record holds the hit points lost and the player's own hero gives
                // the total. With 2000 in total and 500 lost the bar stands at 0.75; a loss of
                // 2500 would give -0.25 and is clamped to 0.
                const auto own = HeroData::Instance().GetHeroInfoRe(info->heroId);
                if (auto totals = HeroData::Instance().CalOtherHeroProperty(own.get()); totals && totals->Hp > 0)
                    value = std::clamp(static_cast<float>(static_cast<double>(totals->Hp) - record->second->getCutHp()) /
                                           static_cast<float>(totals->Hp),
                                       0.0f, 1.0f);
            } else {
                value = 0.0f;
                fallen = true;
            }
        }
        if (bar) bar->set_value(value);
        Show(dead, fallen);
    }

    // The head: made once per cell, refilled afterwards.
    engine::GameObject* holder = parts.scripts[kHead];
    NewHeroCommonHeadShow* head = parts.head;
    if (holder) {
        // A cell that has a head, from an earlier fill or from the kept store, gets new values
        // through Init. Creating another would put two heads into one holder, and HeadIn would
        // then refuse to park either.
        if (head) {
            head->Init(info->heroId, info->heroNo, info->quality, info->heroStar, 0, false, false, false);
        } else {
            head = NewHeroCommonHeadShow::Create(holder->transform(), 5, info->heroId, info->heroNo, info->quality,
                                                 info->heroStar, 0, false, false, true);
            holder->transform()->set_localScale(engine::Vector3::one);
        }
    }
    if (head) head->SetTips(IsHeroPrompt(summary.get()));

    // The mode's own line-up marks.
    if (opType == OperateType::MINE) {
        // Replaces the mark drawn from the summary, because in this mode the position that counts
        // is the one in the mine's line-up.
        DeployMark(mark, MineRobData::Instance().GetDeployPos(info->heroId));
    } else if (opType == OperateType::TRAINING) {
        if (auto placed = ExpActivityData::Instance().GetCampaignHeroReInFormationById(info->heroId))
            DeployMark(mark, placed->getDeployPos());
    } else if (opType == OperateType::CAMPAIGN && record != campaign.end() && record->second) {
        // A fallen hero is given position 0, which hides the mark even if the record still names a
        // place.
        DeployMark(mark, record->second->getHeroStatus() == 0 ? 0 : record->second->getDeployPos());
    }
    // The head's name is how other methods find a hero's cell: InitAwakeMateral searches for
    // "HeroHead/" plus the number, and ResetHeroTips compares it. It must be renewed at each fill,
    // since the cell may have shown another hero before.
    if (head) head->gameObject()->set_name(std::to_string(row->No));
    // Step 13: the head holder drags a list hero onto the line-up.
    if (auto* drag = parts.drag; drag && drag->campType == NewHeroDragDropItem::CampOperateType::NONE)
        drag->Init(NewHeroDragDropItem::CampOperateType::UP, NewHeroDragDropItem::CampOperateType::LITTLE_FRIENDS);
    // Handlers are added where the lookup found no listener. Cells from TakeKeptCell already carry
    // theirs, and adding them again would answer each tap twice.
    if (holder && !parts.listened) {
        widgets::UIEventListener* listener = widgets::UIEventListener::Get(holder);
        listener->onClick += {this, &NewHerosUIPanel::OnHeroHeadClickHandle};
        listener->onPress += {this, &NewHerosUIPanel::OnHeroHeadPressHandle};
    }
    // Whatever this fill made or moved is found again by the next one.
    if (engine::StructureVersion() != version) cellParts_[item].version = 0;
}

// Returns a cell's parts, looked up again if the tree changed or the scripts differ. Parts the
// cell lacks are null. The reference points into cellParts_, which a later call may empty, so
// OnGridChange takes a copy.
const NewHerosUIPanel::CellParts& NewHerosUIPanel::PartsOf(const UIGridItem& item) {
    CellParts& parts = cellParts_[&item];
    bool same = parts.version == engine::StructureVersion();
    // The key is an address, which a new cell may share with a destroyed one. Comparing the
    // scripts catches an entry that was made for another cell.
    for (size_t k = 0; k < std::size(parts.scripts) && same; ++k) same = parts.scripts[k] == Script(item, k);
    if (same) return parts;
    if (cellParts_.size() > 64) {
        // Cells come and go with screens; the table only ever needs the grid's few.
        cellParts_.clear();
        // The clear above destroyed the entry that parts refers to, so the lookup starts again on
        // the empty table.
        return PartsOf(item);
    }
    parts = CellParts{};
    for (size_t k = 0; k < std::size(parts.scripts); ++k) parts.scripts[k] = Script(item, k);
    const auto component = [&]<class T>(size_t k, T*) -> T* {
        return parts.scripts[k] ? parts.scripts[k]->GetComponent<T>() : nullptr;
    };
    parts.name = component(kName, static_cast<widgets::UILabel*>(nullptr));
    parts.level = component(kLevel, static_cast<widgets::UILabel*>(nullptr));
    parts.mark = component(kDeployMark, static_cast<widgets::UISprite*>(nullptr));
    parts.arm = component(kArm, static_cast<widgets::UISprite*>(nullptr));
    parts.bar = component(kHpBar, static_cast<widgets::UIProgressBar*>(nullptr));
    if (engine::GameObject* holder = parts.scripts[kHead]) {
        if (holder->transform()->childCount() > 0)
            parts.head = holder->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
        parts.drag = holder->GetComponent<NewHeroDragDropItem>();
        parts.listened = holder->GetComponent<widgets::UIEventListener>() != nullptr;
    }
    parts.version = engine::StructureVersion();
    return parts;
}

// Draws a hero's equipment slots: slot k shows the worn piece of type k, or an empty slot with a
// mark if the needed piece could be put on or composed. With a null holder it searches the grid
// for the hero's cell, and does nothing if that hero has no cell at the moment.
void NewHerosUIPanel::InitAwakeMateral(int32_t heroNo, engine::Transform* holder) {
    if (!holder && heroObjGrid) {
        // The cell showing that hero: its head carries the hero number.
        const std::string name = std::to_string(heroNo);
        for (int k = 0; k < heroObjGrid->transform()->childCount() && !holder; ++k) {
            engine::Transform* cell = heroObjGrid->transform()->GetChild(k);
            if (cell->Find("HeroHead/" + name)) holder = cell->Find("GridEquip");
        }
    }
    if (!holder) return;
    const XmlFile& tables = XmlFile::Instance();
    const HeroInfo* row = tables.GetHeroInfo(heroNo);
    if (!row) return;
    const std::shared_ptr<HeroInfoRe> owned = HeroData::Instance().GetHeroByHeroNo(heroNo);
    // A hero the player does not own is drawn with the table's colour as its quality; for an owned
    // one the current quality chooses the materials.
    uint8_t quality = static_cast<uint8_t>(row->Color);
    // Static, so that worn can refer to an empty list that outlives the statement when the hero
    // has no details.
    static const RecordList<EquipDetailRe> kNone;
    std::shared_ptr<HeroDetailRe> detail;  // holds `worn`
    if (owned) {
        quality = owned->getQuality();
        detail = HeroData::Instance().GetDetailHeroInfo(owned->getHeroId());
    }
    const RecordList<EquipDetailRe>& worn = detail ? detail->getEquipList() : kNone;
    const auto* pieces = tables.GetHeroUpCostMaterialListByHeroNo(quality, heroNo);
    std::vector<SlotBinding>& slots = SlotsOf(holder);
    // Starts false for each holder, so the bag is compared at most once per call, and not at all
    // if no slot gets as far as the compose check.
    bool bagRead = false;
    for (int k = 1; k <= static_cast<int>(slots.size()); ++k) {
        SlotBinding& bound = slots[static_cast<size_t>(k - 1)];
        if (!bound.slotObject) continue;
        const std::string& slotName = bound.name;
        engine::Transform* equip = bound.equipObject;
        widgets::UISprite* status = bound.statusObject;
        CommonItemShow* cell = nullptr;
        // While the structure is unchanged the item cell found last time is used without a search.
        // A null result is remembered as well, so an empty "Equip" is not searched again either.
        if (bound.cellVersion == engine::StructureVersion()) {
            cell = bound.cell;
        } else {
            if (equip && equip->childCount() > 0) cell = equip->GetChild(0)->gameObject()->GetComponent<CommonItemShow>();
            bound.cell = cell;
            bound.cellVersion = engine::StructureVersion();
        }
        std::shared_ptr<EquipInfoRe> piece;
        // Runs through the whole list, so if two worn pieces share a type the later one is shown.
        for (const auto& w : worn)
            if (w && w->getEquipInfo() && w->getEquipInfo()->getEquipType() == k) piece = w->getEquipInfo();
        // What the slot's cell shows: a worn piece by id, or an empty slot by type and wear type.
        // A cell already showing it is left alone (scrolling rebinds cells every few frames).
        auto unchanged = [&](int64_t key) {
            if (!equip || !cell) return false;
            // The binding is static and outlives screens, while drawn points into this screen's
            // drawnSlots_. The serial tells whether the pointer belongs to this screen; if not, it
            // is fetched anew before it is followed.
            if (bound.drawnFor != serial_.value || !bound.drawn) {
                bound.drawn = &drawnSlots_[equip];
                bound.drawnFor = serial_.value;
            }
            DrawnSlot& drawn = *bound.drawn;
            // The plain pointer and the reference must both match. If the old cell was destroyed
            // and a new one lies at its address, the pointer alone would agree and the new cell
            // would be left unfilled.
            const bool same = drawn.key == key && drawn.shown == cell && drawn.cell.get() == cell;
            if (drawn.shown != cell || !drawn.cell) drawn.cell = cell;
            drawn.shown = cell;
            drawn.key = key;
            return same;
        };
        if (piece) {
            // The bits from 40 up say which kind of content is shown, so a worn piece cannot be
            // taken for an empty slot. Piece 769 gives (1 << 40) | 769, whereas empty slot 3 with
            // wear type 1 has the same low bits (3 * 256 + 1 = 769) but 2 << 40 above them.
            const int64_t key = (int64_t{1} << 40) | static_cast<uint32_t>(piece->getEquipId());
            if (cell && unchanged(key)) {
                // already shown
            } else if (cell) {
                cell->Init(piece->getEquipNo(), "");
                cell->set_Id(piece->getEquipId());
            } else if (equip) {
                cell = CommonItemShow::Create(equip, 5, piece->getEquipNo(), 0, CommonItemShow::VoidDelegate{},
                                              piece->getEquipId(), -1, false, nullptr);
            }
            if (status) status->gameObject()->SetActive(false);
        } else {
            const HeroUpCostInfo::NeedMaterial* need = nullptr;
            if (pieces)
                for (const auto& p : *pieces)
                    if (!need && p.Type == k) need = &p;
            // 0 when the needed item is itself equipment, otherwise 1, which includes a slot for
            // which the table names no need. It is part of the key, so a change from one to the
            // other redraws the slot.
            const uint8_t wearType = need && CommonUtils::IsEquip(need->No) ? 0 : 1;
            const int64_t key = (int64_t{2} << 40) | (static_cast<int64_t>(k) << 8) | wearType;
            if (cell && unchanged(key)) {
                // already shown
            } else if (cell) {
                cell->SetEmptyEquipType(k, wearType);
                cell->set_Id(0);
            } else if (equip) {
                cell = CommonItemShow::CreateEmptyEquip(equip, 5, k, CommonItemShow::VoidDelegate{}, false, wearType);
            }
            if (status) {
                // A piece that can be put on right away takes precedence, and the costlier compose
                // check is then skipped. Heroes the player does not own get no mark whatever the
                // bag holds.
                if (owned && need && CanWear(need->No)) {
                    status->set_spriteName("wuzhuangbei_2");
                    status->gameObject()->SetActive(true);
                } else if (owned && need && CanCompose(need->No, need->Count, bagRead)) {
                    status->set_spriteName("wuzhuangbei_3");
                    status->gameObject()->SetActive(true);
                } else {
                    status->gameObject()->SetActive(false);
                }
            }
        }
        // Slots are looked up by number elsewhere in this file, and the item cell takes its slot's
        // name too. The comparison avoids renaming at every scroll step.
        if (cell && cell->gameObject()->name() != slotName) cell->gameObject()->set_name(slotName);
    }
}

void NewHerosUIPanel::InitHeroStatus(int32_t heroId, bool isShowCampFlag, bool isRefreshUI) {
    calls.push_back("InitHeroStatus(" + std::to_string(heroId) + ", " + (isShowCampFlag ? "true" : "false") + ", " +
                    (isRefreshUI ? "true" : "false") + ")");
    // The line-up is redrawn if the player has this hero and the caller asked for a refresh;
    // otherwise the call is just noted.
    if (HeroData::Instance().GetHeroInfoRe(heroId) && isRefreshUI) DrawLineUp();
}

// Redraws everything after a change in the data. The star tab is refreshed only once it has been
// set up, as before that there is nothing to update.
void NewHerosUIPanel::RefreshUIInfo() {
    DrawLineUp();
    InitHeroData(true);
    if (initHeroStarPanelFlag) InitHeroStarStoneData();
}

void NewHerosUIPanel::DrawLineUp() { DrawFetter(); }

// ---- heads: taps and presses ------------------------------------------------------------

void NewHerosUIPanel::OnHeroHeadPressHandle(engine::GameObject* go, bool pressed) {
    // The count starts over on press and on release alike, so a hold is measured from its own
    // beginning. The release leaves isPress as it is: a click that follows still has to see
    // whether the press was a tap.
    pressTime = 0;
    selectHeroObj = go;
    if (pressed) {
        // Each press starts as a tap: a hold past the toolkit's long press sends no click, and
        // the press state must not swallow the next tap.
        isPress = true;
        if (go) go->transform()->set_localScale(engine::Vector3(kPressedScale, kPressedScale, kPressedScale));
        // Cancelled first so that a press without a release in between doesn't leave two ticks
        // running, which would make the press count as long too early.
        CancelInvoke(&NewHerosUIPanel::CallOnPressTime);
        InvokeRepeating(&NewHerosUIPanel::CallOnPressTime, kPressTick, kPressTick);
        return;
    }
    wasShowFetter = false;
    if (go) go->transform()->set_localScale(engine::Vector3::one);
    CancelInvoke(&NewHerosUIPanel::CallOnPressTime);
    // Hides the relation marks on the camp heads. Slots that are missing or have no head are
    // passed over.
    if (fetterPanel && fetterPanel->activeSelf())
        for (const auto& slot : fetterCampObjList) {
            if (!slot || slot->transform()->childCount() == 0) continue;
            engine::Transform* head = slot->transform()->GetChild(0)->Find("Head");
            if (!head || head->childCount() == 0) continue;
            if (engine::Transform* mark = head->GetChild(0)->Find("SpriteFetter")) mark->gameObject()->SetActive(false);
        }
    for (const auto& mark : spriteFetterObjList)
        if (mark) mark->SetActive(false);
    spriteFetterObjList.clear();
}

void NewHerosUIPanel::CallOnPressTime() {
    // Adds ten frame times per tick. At 60 frames a second that is about 0.167, so the fourth tick
    // passes 0.6, some 0.8 seconds into the press; at 30 frames a second it is 0.333 and the
    // second tick does, after about 0.4 seconds. The threshold is therefore not in real seconds.
    pressTime += engine::Time::deltaTime() * kPressTimeScale;
    if (pressTime >= kLongPress) isPress = false;
    // The relation hints appear at the first tick of a press and once per press; the flag is reset
    // on release, on click and in CancelPressInvoke.
    if (!wasShowFetter) {
        wasShowFetter = true;
        RefreshFetterChangeTips(0);
    }
}

// Opens the hero detail screen for a tap, but not after a long hold. The relation effects are
// hidden first in either case, and the press state is reset at the end so that a hold does not
// affect the next tap.
void NewHerosUIPanel::OnHeroHeadClickHandle(engine::GameObject* go) {
    HideOrShowFetterEffect(false);
    if (isMutualPvpOpen) return;
    if (isPress) {
        selectHeroObj = go;
        int32_t heroId = 0;
        // The hero is read from the head inside the tapped holder rather than from the list, as
        // the cell may have been filled with another hero since the list was built.
        if (go && go->transform()->childCount() > 0)
            if (auto* head = go->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>())
                heroId = head->heroId;
        if (auto hero = HeroData::Instance().GetHeroInfoRe(heroId))
            if (UIMgr* mgr = UIMgr::Instance())
                if (engine::Transform* opened = mgr->OpenUI("NewHeroDetailUIlPanel", true, "", false))
                    if (auto* detail = opened->gameObject()->GetComponent<NewHeroDetailUIlPanel>())
                        detail->Init(hero->getHeroNo(), "");
    }
    isPress = true;
    pressTime = 0;
    wasShowFetter = false;
}

// Ends a press for which no release will be handled: it stops the tick, restores the scale of the
// pressed head, hides the hints and puts the flags back to the state of a fresh tap.
void NewHerosUIPanel::CancelPressInvoke() {
    if (IsInvoking(&NewHerosUIPanel::CallOnPressTime)) CancelInvoke(&NewHerosUIPanel::CallOnPressTime);
    if (selectHeroObj) selectHeroObj->transform()->set_localScale(engine::Vector3::one);
    for (const auto& mark : spriteFetterObjList)
        if (mark) mark->SetActive(false);
    spriteFetterObjList.clear();
    isPress = true;
    wasShowFetter = false;
    pressTime = 0;
}

// ---- paging -----------------------------------------------------------------------------

int32_t NewHerosUIPanel::GetNextOrPreHeroNo(int32_t currHeroNo, uint8_t type) const {
    // Owned heroes are paged in the order of the list, the others in the order of the star grid. 0
    // means that there is no neighbour: the hero is not in the list or grid, or the neighbour's
    // name cannot be read.
    if (HeroData::Instance().GetHeroByHeroNo(currHeroNo)) {
        const auto n = static_cast<int64_t>(allHeroList.size());
        for (int64_t i = 0; i < n; ++i) {
            if (allHeroList[static_cast<size_t>(i)]->heroNo != currHeroNo) continue;
            // Type 0 goes back and any other value forward, wrapping at both ends. With five
            // heroes, going back from index 0 gives 4 and going forward from 4 gives 0; a single
            // hero is its own neighbour.
            const int64_t j = type == 0 ? (i == 0 ? n - 1 : i - 1) : (i == n - 1 ? 0 : i + 1);
            return allHeroList[static_cast<size_t>(j)]->heroNo;
        }
        return 0;
    }
    if (!heroStarObjGrid) return 0;
    engine::Transform* grid = heroStarObjGrid->transform();
    const int n = grid->childCount();
    auto parts = [](const std::string& name) {
        std::vector<std::string> out(1);
        for (char c : name) {
            if (c == '-') out.emplace_back();
            else out.back() += c;
        }
        return out;
    };
    const std::string wanted = std::to_string(currHeroNo);
    for (int i = 0; i < n; ++i) {
        const auto p = parts(grid->GetChild(i)->gameObject()->name());
        // A star cell's name has two parts joined by "-", the second being the hero number.
        // "3-1012" gives "3" and "1012"; names with no dash or with several are skipped.
        if (p.size() != 2 || p[1] != wanted) continue;
        const int j = type == 0 ? (i == 0 ? n - 1 : i - 1) : (i == n - 1 ? 0 : i + 1);
        const auto q = parts(grid->GetChild(j)->gameObject()->name());
        if (q.size() < 2) return 0;
        int32_t no = 0;
        for (char c : q[1]) {
            // The limit is checked before multiplying: (INT32_MAX - 9) / 10 is 214748363, and
            // 214748363 * 10 + 9 still fits into 32 bits. Anything other than a digit gives 0 for
            // the whole name.
            if (c < '0' || c > '9' || no > (INT32_MAX - 9) / 10) return 0;
            no = no * 10 + (c - '0');
        }
        return no;
    }
    return 0;
}

// ---- prompt dots ------------------------------------------------------------------------

bool NewHerosUIPanel::IsHeroPrompt(const HeroInfoRe* hero) {
    // One of the three is enough for the dot, and the first that holds ends the check.
    return IsCanAwaken(hero) || IsCanUpSkill(hero) || IsCanUpStar(hero);
}

// True if the bag holds the stones for the next star. A hero without a row for the next star, such
// as one at the last star, gets false.
bool NewHerosUIPanel::IsCanUpStar(const HeroInfoRe* hero) {
    if (!hero) return false;
    const XmlFile& tables = XmlFile::Instance();
    const HeroStarInfo::StarInfo* next = tables.GetHeroStarInfo(hero->getHeroNo(), hero->getHeroStar() + 1);
    const HeroInfo* row = tables.GetHeroInfo(hero->getHeroNo());
    if (!next || !row) return false;
    const BagItemRe* stones = BagItemData::Instance().GetHeroSoulItemByNo(row->ChipNo);
    return stones && stones->getItemNum() >= next->Num;
}

bool NewHerosUIPanel::IsCanUpSkill(const HeroInfoRe* hero) {
    // Only heroes at camp positions 2 to 5 are considered, so a hero in a relation slot or off the
    // line-up gets no dot for skills.
    if (!hero || hero->getDeployStatus() < 2 || hero->getDeployStatus() > 5) return false;
    const XmlFile& tables = XmlFile::Instance();
    const HeroSkillInfo* row = tables.GetHeroSkillInfo(hero->getHeroNo());
    if (!row || row->skillMap.empty()) return false;
    // A copy of the list, since detail goes out of scope at the end of the next line. It stays
    // empty if the hero has no details, and every skill then counts as not learned.
    RecordList<HeroSkillRe> learned;
    if (auto detail = HeroData::Instance().GetDetailHeroInfo(hero->getHeroId())) learned = detail->getSkillList();
    const auto& roleDetail = RoleData::Instance().get_RoleDetail();
    const auto& roleInfo = RoleData::Instance().get_RoleInfoResp();
    const int32_t points = roleDetail ? roleDetail->getTech() : 0;
    const int64_t silver = roleInfo ? roleInfo->getMoney() : 0;
    // The skills in the row's order (the map keeps its sub-rows in table order); a skill's
    // place in that order picks its SkillUp row.
    int32_t place = 0;
    for (const auto& [no, entry] : row->skillMap) {
        const HeroSkillInfo::SkillInfo* skill = &entry;
        // Counted before the skip below. A skill without a CSV row still takes up its place, so
        // the skills after it keep the SkillUp rows that belong to them.
        ++place;
        const CSVSkillInfo* csv = tables.GetCSVSkillInfo(skill->SkillNo);
        if (!csv) continue;
        const HeroSkillRe* have = nullptr;
        for (const auto& s : learned)
            if (s && s->getSkillNo() == csv->no) have = s.get();
        const SkillUpInfo* slot = tables.GetSkillUpInfo(place);
        const int32_t level = have ? have->getSkillLevel() : 0;
        // A learned skill is open. One not yet learned counts as level 0 and is open once the
        // hero's quality reaches otherColorOpen; with no SkillUp row for its place it is closed.
        const bool closed = !have && (!slot || slot->otherColorOpen > hero->getQuality());
        // A skill can't go above its hero: at hero level 20 a skill of level 19 may still rise,
        // one of level 20 may not.
        if (hero->getHeroId() < 1 || closed || level >= hero->getHeroLevel()) continue;
        // Priced through the slot row's type (the skill tab prices by slot number).
        const SkillUpInfo::Upgrade* price = slot ? tables.GetSkillUpInfo(slot->type, level + 1) : nullptr;
        if (!price) continue;
        if (price->needOtherSilver > silver || !roleDetail || points < 1) continue;
        return true;
    }
    return false;
}

// True when the next quality is within reach: at least six worn pieces, a row for quality + 1, the
// hero level it asks for, and enough chips. At the highest quality there is no such row and the
// answer is false.
bool NewHerosUIPanel::IsCanAwaken(const HeroInfoRe* hero) {
    if (!hero || hero->getHeroId() < 1) return false;
    auto detail = HeroData::Instance().GetDetailHeroInfo(hero->getHeroId());
    if (!detail || detail->getEquipList().size() < 6) return false;
    const XmlFile& tables = XmlFile::Instance();
    const HeroInfo* row = tables.GetHeroInfo(hero->getHeroNo());
    const HeroUpCostInfo* next = tables.GetHeroUpCostInfo(static_cast<uint8_t>(hero->getQuality() + 1));
    if (!row || !next) return false;
    if (hero->getHeroLevel() < next->LevelLimit) return false;
    // The hero's chips arrive as chip entries (item type 8); the prop list is read too, where a
    // bag without chip entries keeps them.
    const BagItemData& bag = BagItemData::Instance();
    const BagItemRe* chips = bag.GetChipByNo(row->ChipNo);
    // Adds up both places where chips may lie: 12 among the props and 8 as a chip entry count as
    // 20. The sum is made in 64 bits so that two large counts can't overflow.
    const int64_t held = static_cast<int64_t>(bag.GetBagItemNum(row->ChipNo)) + (chips ? chips->getItemNum() : 0);
    return held >= next->ItemNum;
}

// Updates the prompt dot of one hero without refilling the list. The cell is found by the head's
// name that OnGridChange gave it; if the hero is scrolled out of the grid nothing happens, and the
// dot is worked out when its cell is next filled.
void NewHerosUIPanel::ResetHeroTips(const HeroInfoRe* hero) {
    if (!hero || !heroObjGrid) return;
    const std::string name = std::to_string(hero->getHeroNo());
    engine::Transform* grid = heroObjGrid->transform();
    for (int k = 0; k < grid->childCount(); ++k) {
        engine::Transform* holder = grid->GetChild(k)->Find("HeroHead");
        if (!holder || holder->childCount() == 0 || holder->GetChild(0)->gameObject()->name() != name) continue;
        if (auto* head = holder->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>())
            head->SetTips(IsHeroPrompt(hero));
        return;
    }
}

// ---- tabs, closing, rules, fight --------------------------------------------------------

void NewHerosUIPanel::OnHeroButtonHandler(engine::GameObject*) {
    // Sounds only when the tab really changes. Init calls this handler as well, to choose the
    // first tab, and stays silent if the hero panel is already showing.
    if (heroPanel && !heroPanel->activeSelf())
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kUISoundTab);
    if (heroButton) CheckButton(heroButton->gameObject()->GetComponent<widgets::UIButton>(), "tabBar_down", true, 1);
    if (heroStarButton)
        CheckButton(heroStarButton->gameObject()->GetComponent<widgets::UIButton>(), "tabBar_up", false, 1);
    // Dragging on the background has to scroll the visible list, so it is tied to the scroll view
    // above the hero grid whenever this tab is chosen.
    if (bgDragScrollView && heroObjGrid && heroObjGrid->transform()->parent())
        bgDragScrollView->scrollView = heroObjGrid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    Show(heroPanel.get(), true);
    Show(heroStarPanel.get(), false);
}

// Shows a tab button as chosen or not. Type 1 colours the label and its outline and needs a label;
// type 2 colours the label if there is one and also changes the icon. Any other type changes the
// button's sprite alone.
void NewHerosUIPanel::CheckButton(widgets::UIButton* button, const std::string& status, bool labelStatus,
                                  uint8_t buttonType) {
    if (!button) return;
    button->set_normalSprite(status);
    engine::Transform* labelT = button->transform()->Find("Label");
    auto* label = labelT ? labelT->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    auto rgb = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    if (buttonType == 1) {
        if (!label) return;
        label->set_color(labelStatus ? rgb(255, 255, 255) : rgb(205, 165, 99));
        label->effectStyle = widgets::UILabel::Effect::Outline;
        label->effectColor = labelStatus ? rgb(100, 76, 56) : rgb(56, 48, 35);
    } else if (buttonType == 2) {
        if (label) label->set_color(labelStatus ? rgb(255, 255, 255) : rgb(184, 145, 42));
        engine::Transform* spriteT = button->transform()->Find("Sprite");
        if (auto* sprite = spriteT ? spriteT->gameObject()->GetComponent<widgets::UISprite>() : nullptr) {
            // The button's name picks the icon and labelStatus its ending: a chosen "CampButton"
            // gets "buzhen_01", and any other button that is not chosen gets "jiban_02".
            const bool camp = button->gameObject()->name() == "CampButton";
            sprite->set_spriteName(std::string(camp ? "buzhen_0" : "jiban_0") + (labelStatus ? "1" : "2"));
        }
    }
}

void NewHerosUIPanel::OnCloseHandler(engine::GameObject*) {
    if (isMutualPvpOpen) {
        // Cleared before the panel closes, so that the next opening starts with head taps working
        // unless SetOpType sets it again.
        isMutualPvpOpen = false;
        AttackMutualPVPMsgSender::MutualTempHeroRefresh();
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void NewHerosUIPanel::OnRulesHandler(engine::GameObject*) {
    HideOrShowFetterEffect(false);
    const XmlFile& tables = XmlFile::Instance();
    GameRulesUI::ShowRules(tables.GetFixedText("TrainUI_HeroTitle"), tables.GetFixedText("TrainUI_HeroContent"));
}

// Starts the fight of the mode the screen was opened in. NORMAL has none, so the button does
// nothing there, and in the campaign nothing is sent unless its panel exists.
void NewHerosUIPanel::OnStartFightHandle(engine::GameObject*) {
    switch (opType) {
        case OperateType::TRAINING: ExpActivityData::Instance().GoTrainingField(); break;
        case OperateType::CAMPAIGN:
            if (CampaignShowPanel::instance()) CampaignShowPanel::FightReq();
            break;
        case OperateType::MINE: MineFight::DeployOver(MineRobData::Instance()); break;
        default: break;
    }
}

void NewHerosUIPanel::HideOrShowFetterEffect(bool show) {
    // Remembered even when the prefab has no effects or they have not been looked up yet, so the
    // wanted state is known apart from what is on screen.
    fetterEffectShown_ = show;
    // The effects share one parent, so switching the parent of the first shows or hides them
    // together and leaves each effect's own state alone.
    if (!campEffectList.empty() && campEffectList.front() && campEffectList.front()->transform()->parent())
        campEffectList.front()->transform()->parent()->gameObject()->SetActive(show);
}

// ---- tutorial ---------------------------------------------------------------------------

engine::GameObject* NewHerosUIPanel::GetFirstHeroInLeftHeroList() const {
    // Gives the grid's first child, which is the first cell in the tree and not necessarily the
    // first hero once the list has been scrolled. Null before the grid has cells.
    if (!heroObjGrid || heroObjGrid->transform()->childCount() == 0) return nullptr;
    return heroObjGrid->transform()->GetChild(0)->gameObject();
}

// Replaces all three callbacks at once, so passing null for one removes the former one. They stay
// set until replaced or cleared with ClearDragTriggers, so whoever sets them must clear them
// before the things they use go away.
void NewHerosUIPanel::SetDragTriggers(OnDragOperationEvent dragStart, OnDragOperationEvent dragFailed,
                                      OnDragOperationEvent dragSucceeded) {
    OnDragStart = dragStart;
    OnDragFailed = dragFailed;
    OnDragSucceeded = dragSucceeded;
}

void NewHerosUIPanel::ClearDragTriggers() { OnDragStart = OnDragFailed = OnDragSucceeded = nullptr; }

void NewHerosUIPanel::TryFireDragStartEvent() {
    if (OnDragStart) OnDragStart();
}
void NewHerosUIPanel::TryFireDragFailedEvent() {
    if (OnDragFailed) OnDragFailed();
}
void NewHerosUIPanel::TryFireDragSucceededEvent() {
    if (OnDragSucceeded) OnDragSucceeded();
}

}  // namespace game
