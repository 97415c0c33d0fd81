/*
 * Drives a window of five tabs, each pairing a list in FriendData with a scrolling grid of row
 * objects. Awake finds the children, selects the friends tab and fills it; the other pages are
 * built from the model on their first visit, tracked by one flag per page. Records become rows
 * through the Refresh methods, which update an existing row or clone the page's template through
 * NewRow. Removals go through RemoveRow, which takes the row out of both grid and map and then
 * renews the layout, or the tip and count if the page is empty. The row maps, not the model,
 * decide whether the shared tip shows.
 */
#include "features/social/friends/FriendsPanel.h"

#include <charconv>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/social/friends/FriendRows.h"
#include "features/social/friends/FriendsDisposeShow.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/FriendData.h"
#include "model/RedDotData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/social/FriendMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FriendsPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

constexpr int kTabs = 5;
constexpr int kFriendTab = 0, kBeFriendTab = 1, kReceiveTab = 2, kApplyTab = 3, kBlackTab = 4;
constexpr int32_t kButtonSound = 200068;
constexpr int32_t kFriendsGuideStep = 44;
// A list this short does not scroll: 3 rows on the friends tab, 4 on the others.
constexpr int kStillRowsFriends = 3, kStillRowsOthers = 4;

engine::Ref<FriendsPanel> gOpen;

struct PagePaths {
    const char* tab;
    const char* page;
    const char* countLabel;  // nullptr: the page has none
    const char* emptyKey;    // the tip's text key when the page has no row
    const char* countKey;    // the count label's text key
};
// Indexed by the tab constants above, so the entries must stay in that order. The second page has
// neither count label nor count key, and code that writes counts has to stop before using them.
constexpr PagePaths kPages[kTabs] = {
    {"RealPanel/Info/ToggleGrid/Toggle0", "RealPanel/Info/MyFriend", "Sprite/NumShow", "FriendsPanel_NoFriend",
     "FriendsPanel_FriendsNum"},
    {"RealPanel/Info/ToggleGrid/Toggle1", "RealPanel/Info/BeFriend", nullptr, "FriendsPanel_NoBefriend", nullptr},
    {"RealPanel/Info/ToggleGrid/Toggle2", "RealPanel/Info/Receive", "Sprite/NumShow", "FriendsPanel_NoReceive",
     "FriendsPanel_ReceiveNum"},
    {"RealPanel/Info/ToggleGrid/Toggle3", "RealPanel/Info/Request", "Sprite/NumShow", "FriendsPanel_NoApply",
     "FriendsPanel_ApplyNum"},
    {"RealPanel/Info/ToggleGrid/Toggle4", "RealPanel/Info/Black", "Sprite/NumShow", "FriendsPanel_NoBlack",
     "FriendsPanel_BlackNum"},
};

// The model's entries in their order, copied so that a row may change the model meanwhile.
std::vector<std::shared_ptr<FriendDetailRe>> Snapshot(const FriendData::Map& map) {
    std::vector<std::shared_ptr<FriendDetailRe>> out;
    for (int32_t i = 0; i < map.Count(); ++i) out.push_back(map.GetByIndex(i));
    return out;
}

// Starts a row name so that, in a sort by name, roles with a non-zero status come before those
// with status 0, as "0-" is less than "1-".
std::string Prefix(const FriendDetailRe& info) { return info.getStatus() != 0 ? "0-" : "1-"; }

// Unparenting takes the row out of the grid at once, so the child count that ResetGrid reads right
// after a removal no longer includes it, whenever the destruction itself takes effect.
void Detach(engine::GameObject* row) {
    if (!row) return;
    row->transform()->SetParent(nullptr, false);
    engine::Destroy(row);
}

// Reads a whole-number setting. The entire text must be digits with an optional minus: "20" gives
// 20, while "20x" leaves p short of the end and gives 0 with a log entry, as do an empty text and
// a value too large for int32_t.
int32_t BaseNumber(const char* key) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    int32_t value = 0;
    if (!row) {
        Logger::LogError(std::string("FriendsPanel: no Base row ") + key);
        return 0;
    }
    const char* end = row->Amount.data() + row->Amount.size();
    auto [p, ec] = std::from_chars(row->Amount.data(), end, value);
    if (ec != std::errc() || p != end) {
        Logger::LogError(std::string("FriendsPanel: Base row ") + key + " is not a number: " + row->Amount);
        return 0;
    }
    return value;
}

}  // namespace

// One tab's objects, in the order of kPages. A reference stays null when its child was not found,
// so users test it first.
struct FriendsPanel::Page {
    engine::Ref<engine::GameObject> tab;  // the tab button ("Down", "Up", a box collider)
    engine::Ref<engine::Transform> page;
    engine::Ref<widgets::UIGrid> grid;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> item;  // the row template
    engine::Ref<widgets::UILabel> count;
};

FriendsPanel::FriendsPanel() : pages_(std::make_unique<Page[]>(kTabs)) {}
// Defined here because deleting the Page array needs the complete type, which only this file
// gives.
FriendsPanel::~FriendsPanel() = default;

// A window already marked for destruction is treated as closed, although gOpen may still point to
// it.
FriendsPanel* FriendsPanel::get_Instance() {
    FriendsPanel* p = gOpen.get();
    return p && !p->IsPendingDestroy() ? p : nullptr;
}

// ---- opening ----

void FriendsPanel::Awake() {
    gOpen = this;
    InitComponent();
    Init();
    // The event reports only later changes, so the dots are also refreshed by hand just below. The
    // flag lets OnDestroy unsubscribe only what was subscribed.
    RedDotData::Instance().OnRedDotsUpdatedEvent += engine::Delegate<void()>(this, &FriendsPanel::RefreshRedDots);
    redDotsRegistered_ = true;
    RefreshRedDots();
    FriendData& data = FriendData::Instance();
    // The friends page is filled here rather than in its tab handler, since it is the page that
    // Init shows.
    if (m_MFirst) {
        UpdateMyFriendDetails();
        m_MFirst = false;
        const int32_t tag = data.get_OpenFriendPanelTag();
        // A tag from 1 to 3 opens the window with the friends tab alone, hiding the other four tab
        // buttons. The tag is set back to 0 below, so it affects one opening only.
        if (tag >= 1 && tag <= 3)
            for (int tab : {kBlackTab, kBeFriendTab, kReceiveTab, kApplyTab})
                if (pages_[tab].tab) pages_[tab].tab->SetActive(false);
        data.set_OpenFriendPanelTag(0);
    }
    getEgMaxTime = BaseNumber("Condition246");
    UG_Main* guideMain = UG_Main::get_Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (guideMain && guide && (guide->NeedShowOut(kFriendsGuideStep) || guide->needCheckFunctionGuide))
        guideMain->CheckAfterEnterFriendsPanel();
}

void FriendsPanel::InitComponent() {
    engine::Transform* root = transform();
    // A missing child is logged and leaves its reference null; the window still opens, just
    // without that piece.
    auto find = [root](const std::string& path) {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogError("FriendsPanel: no " + path);
        return t;
    };
    for (int i = 0; i < kTabs; ++i) {
        Page& p = pages_[i];
        const std::string page = kPages[i].page;
        if (engine::Transform* t = find(kPages[i].tab)) p.tab = t->gameObject();
        p.page = find(page);
        if (engine::Transform* t = find(page + "/ScrollView")) p.scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
        if (engine::Transform* t = find(page + "/ScrollView/Grid")) p.grid = t->gameObject()->GetComponent<widgets::UIGrid>();
        if (engine::Transform* t = find(page + "/Item")) p.item = t->gameObject();
        if (kPages[i].countLabel)
            if (engine::Transform* t = find(page + "/" + kPages[i].countLabel)) p.count = t->gameObject()->GetComponent<widgets::UILabel>();
    }
    // Slot 0 is the dot on the gifts tab and slot 1 the one on the applications tab;
    // RefreshRedDots lists its types in the same order.
    if (engine::Transform* t = find("RealPanel/Info/ToggleGrid/Toggle2/Prompt")) m_RedDots[0] = t->gameObject();
    if (engine::Transform* t = find("RealPanel/Info/ToggleGrid/Toggle3/Prompt")) m_RedDots[1] = t->gameObject();
    if (engine::Transform* t = find("RealPanel/Info/BeFriend/SearchInput")) m_input = t->gameObject()->GetComponent<widgets::UIInput>();
    if (engine::Transform* t = find("RealPanel/Info/BeFriend/BtnSearch")) m_btnSearch = t->gameObject();
    if (engine::Transform* t = find("RealPanel/Info/BeFriend/BtnSearchMax")) m_btnSearchMax = t->gameObject();
    if (engine::Transform* t = find("RealPanel/Bk/Window/BtnClose")) m_btnClose = t->gameObject();
    if (engine::Transform* t = find("RealPanel/Bk/NoDataTips")) m_tipPanel = t->gameObject();

    // Handlers in tab order: entry i is bound to the button of pages_[i].
    void (FriendsPanel::*tabHandlers[kTabs])(engine::GameObject*) = {
        &FriendsPanel::OnMyFriendHandler, &FriendsPanel::OnBeFriendHandler, &FriendsPanel::OnReceiveHandler,
        &FriendsPanel::OnRequestHandler, &FriendsPanel::OnBlackHandler};
    for (int i = 0; i < kTabs; ++i)
        if (pages_[i].tab) widgets::UIEventListener::Get(pages_[i].tab.get())->onClick = Click(this, tabHandlers[i]);
    if (m_btnSearch) widgets::UIEventListener::Get(m_btnSearch.get())->onClick = Click(this, &FriendsPanel::OnSearchHandler);
    if (m_btnSearchMax)
        widgets::UIEventListener::Get(m_btnSearchMax.get())->onClick = Click(this, &FriendsPanel::OnSearchMaxHandler);
    if (m_btnClose) widgets::UIEventListener::Get(m_btnClose.get())->onClick = Click(this, &FriendsPanel::OnCloseHandler);
}

void FriendsPanel::OnDestroy() {
    // While the application quits nothing is unbound, so no singleton or widget is touched during
    // shutdown.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Another window may have registered since, and its entry must survive this one's end.
    if (gOpen.get() == this) gOpen = nullptr;
    auto unbind = [](const engine::Ref<engine::GameObject>& go) {
        if (go)
            if (auto* l = go->GetComponent<widgets::UIEventListener>()) l->onClick = {};
    };
    unbind(m_btnClose), unbind(m_btnSearch), unbind(m_btnSearchMax);
    for (int i = 0; i < kTabs; ++i) unbind(pages_[i].tab);
    // The delegate carries this object's address, so it has to leave the event before the object
    // is gone; it is built from the same object and method as in Awake so that it matches.
    if (redDotsRegistered_) RedDotData::Instance().OnRedDotsUpdatedEvent -= engine::Delegate<void()>(this, &FriendsPanel::RefreshRedDots);
    redDotsRegistered_ = false;
}

// ---- tabs ----

void FriendsPanel::Init() {
    InitPanel({true, false, false, false, false});
    engine::Transform* tabs[kTabs];
    for (int i = 0; i < kTabs; ++i) tabs[i] = pages_[i].tab ? pages_[i].tab->transform() : nullptr;
    InitButtonCheck(tabs);
}

void FriendsPanel::InitPanel(const bool (&flags)[5]) {
    for (int i = 0; i < kTabs; ++i)
        if (pages_[i].page) pages_[i].page->gameObject()->SetActive(flags[i]);
}

// Position 0 in the array is the selected tab, whichever tab that is, so callers must put it
// first. The selected button shows "Down" and loses its collider, so it cannot be clicked again
// until another tab is chosen.
void FriendsPanel::InitButtonCheck(engine::Transform* const (&tabs)[5]) {
    for (int i = 0; i < kTabs; ++i) {
        engine::Transform* tab = tabs[i];
        if (!tab) continue;
        const bool selected = i == 0;
        if (engine::Transform* down = tab->Find("Down")) down->gameObject()->SetActive(selected);
        if (engine::Transform* up = tab->Find("Up")) up->gameObject()->SetActive(!selected);
        if (auto* box = tab->gameObject()->GetComponent<engine::BoxCollider>()) box->set_enabled(!selected);
    }
}

// Shows one page and marks its button. InitPanel wants flags in tab order, but InitButtonCheck
// wants the selected tab first: for tab 2 the button order becomes 2, 0, 1, 3, 4.
void FriendsPanel::ShowTab(int tab) {
    bool flags[kTabs] = {};
    flags[tab] = true;
    InitPanel(flags);
    engine::Transform* order[kTabs];
    order[0] = pages_[tab].tab ? pages_[tab].tab->transform() : nullptr;
    // k moves on only for the tabs not selected, so the remaining four fill slots 1 to 4 exactly.
    for (int i = 0, k = 1; i < kTabs; ++i)
        if (i != tab) order[k++] = pages_[i].tab ? pages_[i].tab->transform() : nullptr;
    InitButtonCheck(order);
}

void FriendsPanel::OnMyFriendHandler(engine::GameObject*) {
    // No first-visit branch is needed, because Awake has already built this page.
    ShowTab(kFriendTab);
    SetTipPanelVisible(kFriendTab);
}

void FriendsPanel::OnBeFriendHandler(engine::GameObject*) {
    ShowTab(kBeFriendTab);
    // The first visit builds the rows from the model. Later visits keep them and only set the tip
    // again, since all tabs share one tip object.
    if (m_BFirst) {
        SetBeFriendDetail();
        m_BFirst = false;
    } else {
        SetTipPanelVisible(kBeFriendTab);
    }
}

void FriendsPanel::OnReceiveHandler(engine::GameObject*) {
    ShowTab(kReceiveTab);
    // As on the other tabs, the first visit fills the page, and that path writes the count itself.
    if (m_RFirst) {
        UpdateReceiveDetails();
        m_RFirst = false;
    } else {
        SetTipPanelVisible(kReceiveTab);
        EmptyCount(kReceiveTab);  // the remaining count, written again on every visit
    }
}

void FriendsPanel::OnRequestHandler(engine::GameObject*) {
    ShowTab(kApplyTab);
    if (m_AFirst) {
        SetApplyDetail();
        m_AFirst = false;
    } else {
        SetTipPanelVisible(kApplyTab);
    }
}

void FriendsPanel::OnBlackHandler(engine::GameObject*) {
    ShowTab(kBlackTab);
    if (m_LFirst) {
        SetBlackDetail();
        m_LFirst = false;
    } else {
        SetTipPanelVisible(kBlackTab);
    }
}

bool FriendsPanel::PageVisible(int tab) const {
    // Looks at the page's own active flag, the one InitPanel sets, and not at its parents.
    return pages_[tab].page && pages_[tab].page->gameObject()->activeSelf();
}

// Counts row objects rather than model entries, so a record whose row could not be made does not
// count.
int FriendsPanel::RowCount(int tab) const {
    switch (tab) {
        case kFriendTab: return static_cast<int>(m_myFriendsMap.size());
        case kBeFriendTab: return static_cast<int>(m_beFriendsMap.size());
        case kReceiveTab: return static_cast<int>(m_receivesMap.size());
        case kApplyTab: return static_cast<int>(m_applysMap.size());
        case kBlackTab: return static_cast<int>(m_blackMap.size());
        default: return 0;
    }
}

// Shows the tip with the text of the given tab if that tab has no rows, and hides it otherwise. A
// type outside 0 to 4 also hides it, and the range test comes first so that kPages is never
// indexed with it.
void FriendsPanel::SetTipPanelVisible(int32_t type) {
    if (!m_tipPanel) return;
    if (type < 0 || type >= kTabs || RowCount(type) > 0) {
        m_tipPanel->SetActive(false);
        return;
    }
    m_tipPanel->SetActive(true);
    if (engine::Transform* t = m_tipPanel->transform()->Find("Tips"))
        if (auto* label = t->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(XmlFile::Instance().GetText(kPages[type].emptyKey));
}

// ---- filling the pages ----

void FriendsPanel::UpdateMyFriendDetails() {
    // Builds the friends page, then asks the server for the candidate, gift and application lists,
    // whether or not there are any friends.
    FriendData::Map& friends = FriendData::Instance().GetFriendsList();
    if (friends.Count() == 0) {
        SetTipPanelVisible(kFriendTab);
        EmptyCount(kFriendTab);
    } else {
        if (PageVisible(kFriendTab) && m_tipPanel) m_tipPanel->SetActive(false);
        // Type 0 adds or updates a row without arranging the grid, so the layout runs once after
        // the loop instead of once per friend.
        for (const Record& f : Snapshot(friends)) RefreshFriendsList(f, 0);
        ResetFriendGrid();
    }
    FriendMsgSender::QueryBeFriendList(0);
    FriendMsgSender::QueryReceiveList();
    FriendMsgSender::QueryApplyList();
}

void FriendsPanel::SetBeFriendDetail() {
    FriendData::Map& list = FriendData::Instance().GetBeFriendList();
    // An empty list needs the tip only, as this page has no count label to write.
    if (list.Count() == 0) {
        SetTipPanelVisible(kBeFriendTab);
        return;
    }
    if (PageVisible(kBeFriendTab) && m_tipPanel) m_tipPanel->SetActive(false);
    for (const Record& e : Snapshot(list)) RefreshBeFriend(e);
    ResetBefriendGrid();
}

void FriendsPanel::UpdateReceiveDetails() {
    FriendData::Map& list = FriendData::Instance().GetReceiveList();
    if (list.Count() == 0) {
        SetTipPanelVisible(kReceiveTab);
        EmptyCount(kReceiveTab);
        return;
    }
    // The tip is shared by all tabs, so it is hidden only while this page is the one on show.
    if (PageVisible(kReceiveTab) && m_tipPanel) m_tipPanel->SetActive(false);
    for (const Record& e : Snapshot(list)) RefreshReceiveList(e);
    ResetReceiveGrid();
}

void FriendsPanel::SetApplyDetail() {
    // This is already a vector of its own, so it needs no Snapshot.
    const std::vector<Record> list = FriendData::Instance().GetApplyFriends();
    if (list.empty()) {
        SetTipPanelVisible(kApplyTab);
        EmptyCount(kApplyTab);
        return;
    }
    if (PageVisible(kApplyTab) && m_tipPanel) m_tipPanel->SetActive(false);
    // The position in the list becomes the first part of the row's name, in place of the status
    // prefix used on the other pages.
    for (size_t i = 0; i < list.size(); ++i) RefreshApplyFriend(list[i], static_cast<int32_t>(i));
    ResetApplyGrid();
}

void FriendsPanel::SetBlackDetail() {
    FriendData::Map& list = FriendData::Instance().GetBlackList();
    if (list.Count() == 0) {
        SetTipPanelVisible(kBlackTab);
        EmptyCount(kBlackTab);
        return;
    }
    if (PageVisible(kBlackTab) && m_tipPanel) m_tipPanel->SetActive(false);
    for (const Record& e : Snapshot(list)) RefreshBlackFriend(e);
    ResetBlackGrid();
}

// ---- one row ----

engine::Transform* FriendsPanel::NewRow(int tab, const std::string& name) {
    // Clones the page's row template into its grid. Returns null, after logging, when template or
    // grid is missing; callers then add nothing to their map.
    Page& p = pages_[tab];
    if (!p.item || !p.grid) {
        Logger::LogError(std::string("FriendsPanel: ") + kPages[tab].page + " has no row template or grid; row " + name +
                         " not shown");
        return nullptr;
    }
    engine::GameObject* row = engine::Instantiate(p.item.get(), p.grid->transform());
    row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    // The template's scale is copied explicitly, so that the clone keeps it under its new parent.
    row->transform()->set_localScale(p.item->transform()->localScale());
    // Lets a drag that starts on the row move the page's scroll view; a component already on the
    // template is reused rather than doubled.
    auto* drag = row->GetComponent<widgets::UIDragScrollView>();
    if (!drag) drag = row->AddComponent<widgets::UIDragScrollView>();
    drag->scrollView = p.scrollView.get();
    // The name must be set before the row object is used, because its handlers read their ids from
    // it.
    row->set_name(name);
    row->SetActive(true);
    return row->transform();
}

// Refreshes an existing row in place. False means that the key has no row yet and the caller has
// to create one, which keeps a repeated record from appearing twice.
template <class Row>
bool FriendsPanel::UpdateRow(std::map<int32_t, std::unique_ptr<Row>>& rows, int32_t key, const Record& info) {
    auto it = rows.find(key);
    if (it == rows.end()) return false;
    it->second->SetData(info);
    return true;
}

// The type selects the action: 3 removes the friend's row, 10 adds or updates it and arranges the
// grid, and other values add or update only, leaving the layout to the caller.
void FriendsPanel::RefreshFriendsList(const Record& info, int32_t type) {
    if (!info) return;
    const int32_t key = info->getRoleId();
    if (type == 3) {
        RemoveRow(m_myFriendsMap, kFriendTab, key);
        // A friend gone by the server's push: with friends left on the visible tab the shared
        // tip goes too. The other removals leave the tip as it is.
        if (!m_myFriendsMap.empty() && PageVisible(kFriendTab) && m_tipPanel) m_tipPanel->SetActive(false);
        return;
    }
    if (!UpdateRow(m_myFriendsMap, key, info)) {
        // An online friend with role id 1234 and level 30 gets the name "0-1234-30".
        const std::string name = Prefix(*info) + std::to_string(key) + "-" + std::to_string(info->getLevel());
        if (engine::Transform* row = NewRow(kFriendTab, name)) {
            auto made = std::make_unique<MyFriend>(row);
            made->SetData(info);
            m_myFriendsMap[key] = std::move(made);
        }
    }
    if (type == 10) ResetFriendGrid();
}

void FriendsPanel::RefreshBeFriend(const Record& info) {
    // The null test comes first, so the key is never read from a missing record; an existing row
    // is updated and the method ends there.
    if (!info || UpdateRow(m_beFriendsMap, info->getRoleId(), info)) return;
    // The role id comes last here, after the role name: "0-Hero-1234".
    const std::string name = Prefix(*info) + info->getRoleName() + "-" + std::to_string(info->getRoleId());
    if (engine::Transform* row = NewRow(kBeFriendTab, name)) {
        auto made = std::make_unique<BeFriend>(row);
        made->SetData(info);
        m_beFriendsMap[info->getRoleId()] = std::move(made);
    }
}

void FriendsPanel::RefreshReceiveList(const Record& info) {
    // Gifts are keyed by gift id, not role id, so one role can have several rows. Gift 77 from
    // online role 1234 is named "0-1234-77".
    if (!info || UpdateRow(m_receivesMap, info->getEgId(), info)) return;
    const std::string name = Prefix(*info) + std::to_string(info->getRoleId()) + "-" + std::to_string(info->getEgId());
    if (engine::Transform* row = NewRow(kReceiveTab, name)) {
        auto made = std::make_unique<Receive>(row);
        made->SetData(info);
        m_receivesMap[info->getEgId()] = std::move(made);
    }
}

void FriendsPanel::RefreshApplyFriend(const Record& info, int32_t index) {
    if (!info || UpdateRow(m_applysMap, info->getRoleId(), info)) return;
    // The third application in the list, index 2, from role 1234 is named "2-1234".
    const std::string name = std::to_string(index) + "-" + std::to_string(info->getRoleId());
    if (engine::Transform* row = NewRow(kApplyTab, name)) {
        auto made = std::make_unique<ApplyFriend>(row);
        made->SetData(info);
        m_applysMap[info->getRoleId()] = std::move(made);
    }
}

void FriendsPanel::RefreshBlackFriend(const Record& info) {
    if (!info || UpdateRow(m_blackMap, info->getRoleId(), info)) return;
    const std::string name = Prefix(*info) + std::to_string(info->getRoleId());
    if (engine::Transform* row = NewRow(kBlackTab, name)) {
        auto made = std::make_unique<Black>(row);
        made->SetData(info);
        m_blackMap[info->getRoleId()] = std::move(made);
    }
}

void FriendsPanel::OnSearchHandlerSuccess(const Record& info) {
    // Adding the row does not arrange the grid, so the layout is requested separately.
    RefreshBeFriend(info);
    ResetBefriendGrid();
}

void FriendsPanel::ClearBeFriends() {
    // The scene objects are detached while the row objects still exist to name them. Neither
    // layout nor tip is renewed here.
    for (auto& [key, row] : m_beFriendsMap) Detach(row->object());
    m_beFriendsMap.clear();
}

// Takes one row out of grid and map. An unknown key removes nothing, yet the tip, count or layout
// is still renewed.
template <class Row>
void FriendsPanel::RemoveRow(std::map<int32_t, std::unique_ptr<Row>>& rows, int tab, int32_t key) {
    if (auto it = rows.find(key); it != rows.end()) {
        // Must come before the erase, which destroys the row object that supplies this pointer.
        Detach(it->second->object());
        rows.erase(it);
    }
    if (rows.empty()) {
        SetTipPanelVisible(tab);
        EmptyCount(tab);
        return;
    }
    ResetGrid(tab);
}

void FriendsPanel::ResetBeFriendList(int32_t roleId) {
    RemoveRow(m_beFriendsMap, kBeFriendTab, roleId);
    // The model entry goes as well, so that a later fill from the model does not bring the
    // candidate back.
    FriendData::Instance().RemoveBeFriendList(roleId);
}

void FriendsPanel::DeleteFriendSuccess(int32_t roleId) {
    RemoveRow(m_myFriendsMap, kFriendTab, roleId);
    // The pop-up acts on a friend and so closes with the deletion; its handler ignores the
    // argument, so null will do.
    if (FriendsDisposeShow* popUp = FriendsDisposeShow::get_Instance()) popUp->OnCloseHandler(nullptr);
}

// Takes a gift id, unlike its neighbours, which take role ids, to match the key of the gifts map.
void FriendsPanel::ReceiveEgSuccess(int32_t egId) { RemoveRow(m_receivesMap, kReceiveTab, egId); }
void FriendsPanel::DisposeSuccess(int32_t roleId) { RemoveRow(m_applysMap, kApplyTab, roleId); }
void FriendsPanel::DisposeBlackSuccess(int32_t roleId) { RemoveRow(m_blackMap, kBlackTab, roleId); }

// ---- layout ----

void FriendsPanel::ResetFriendGrid() { ResetGrid(kFriendTab); }
void FriendsPanel::ResetBefriendGrid() { ResetGrid(kBeFriendTab); }
void FriendsPanel::ResetReceiveGrid() { ResetGrid(kReceiveTab); }
void FriendsPanel::ResetApplyGrid() { ResetGrid(kApplyTab); }
void FriendsPanel::ResetBlackGrid() { ResetGrid(kBlackTab); }

// Arranges a page and writes its count. A short list is placed at once, scrolled back to its start
// and locked: 3 friends stay still and 4 can scroll, while on the other tabs 4 stay still and 5
// can scroll.
void FriendsPanel::ResetGrid(int tab) {
    Page& p = pages_[tab];
    // An earlier short list may have switched scrolling off, so it is switched on again before the
    // length is judged.
    if (p.scrollView) p.scrollView->set_enabled(true);
    if (p.grid) {
        const int still = tab == kFriendTab ? kStillRowsFriends : kStillRowsOthers;
        if (p.grid->transform()->childCount() <= still) {
            p.grid->Reposition();
            if (p.scrollView) {
                p.scrollView->ResetPosition();
                p.scrollView->set_enabled(false);
            }
        }
        p.grid->set_repositionNow(true);
    }
    // This also stops the page without a count label before its null text key is used.
    if (!p.count) return;
    // The gifts tab shows how many gifts remain, not how many rows are listed.
    const int32_t n = tab == kReceiveTab ? RemainingGifts() : RowCount(tab);
    p.count->set_text(XmlFile::Instance().GetText(kPages[tab].countKey, {std::to_string(n)}));
}

// Writes the count without touching the layout. The gifts tab still gets its remaining number,
// which is why its handler can call this with rows on the page; other tabs get 0.
void FriendsPanel::EmptyCount(int tab) {
    Page& p = pages_[tab];
    if (!p.count) return;
    const int32_t n = tab == kReceiveTab ? RemainingGifts() : 0;
    p.count->set_text(XmlFile::Instance().GetText(kPages[tab].countKey, {std::to_string(n)}));
}

// ---- search, close, red dots ----

void FriendsPanel::OnSearchHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kButtonSound);
    // An empty search box plays the sound but sends no request.
    if (m_input && !m_input->value().empty()) FriendMsgSender::SearchRoleInfo(m_input->value());
}

void FriendsPanel::OnSearchMaxHandler(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kButtonSound);
    // Sends 1 where the opening query sends 0; the handler changes no rows itself.
    FriendMsgSender::QueryBeFriendList(1);
}

void FriendsPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void FriendsPanel::RefreshRedDots() {
    // Same order as m_RedDots: gifts first, then applications. A dot shows only when its value is
    // exactly 1.
    const RedDotType types[2] = {RedDotType::FRIEND_PRESENT_ENERGY, RedDotType::FRIEND_REQ};
    for (int i = 0; i < 2; ++i)
        if (m_RedDots[i]) m_RedDots[i]->SetActive(RedDotData::Instance().GetRedDotDataByType(types[i]) == 1);
}

}  // namespace game
