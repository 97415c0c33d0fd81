/*
 * Keeps two tabs of rows, each a vector of records paired with a grid of row objects. Init sorts
 * the cached roles into the two vectors and clones a row for each record. After that AddItem,
 * UpdateItem and DelItem change vector and grid together, and PlaceRows sets the heights from the
 * vector's order. A row is tied to its record by its object name, the role id in decimal, which
 * the click handlers parse back. The record's status picks the tab, so the `escorting` flag passed
 * between the methods selects both vector and grid.
 */
#include "features/worldmap/WorldMapRoleListPanel.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/social/chat/ChatPanel.h"
#include "features/worldmap/WorldMapInfoPanels.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/scene/SceneMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapRoleListPanel);

namespace {

// Set in Awake and cleared in OnDestroy except when the application quits, which is why Instance()
// also asks IsDestroyed before handing it out.
WorldMapRoleListPanel* gInstance = nullptr;

bool IsEscorting(const MapRolePointRe& re) { return WorldMapMain::Escorting(re.getStatus()); }

void ShowChild(engine::Transform* row, const char* path, bool on) {
    if (engine::Transform* t = row->Find(path)) t->gameObject()->SetActive(on);
}

// The role id a row button stands for: its parent is "Btns", whose parent is the row.
std::optional<int32_t> RowRoleId(engine::GameObject* go) {
    // For a button at "7012/Btns/BtnTalk" the row is named "7012" and the result is 7012. A null
    // button, a missing ancestor or a name that is no number gives nullopt, and the handlers then
    // send nothing.
    engine::Transform* btns = go ? go->transform()->parent() : nullptr;
    engine::Transform* row = btns ? btns->parent() : nullptr;
    std::optional<int32_t> id = row ? ParseInt32(row->gameObject()->name()) : std::nullopt;
    if (!id) Logger::LogWarning("WorldMapRoleListPanel: the tapped button stands in no role's row");
    return id;
}

void CloseList() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(WorldMapRoleListPanel::kPanelName);
}

// Matches by id and not by pointer, because a new record object may stand for a role already
// listed. Every entry is dereferenced, so the vectors must hold no null; Init, AddItem and
// UpdateItem turn null records away.
auto FindById(std::vector<WorldMapRoleListPanel::Role>& list, int32_t roleId) {
    return std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->getRoleId() == roleId; });
}

}  // namespace

WorldMapRoleListPanel* WorldMapRoleListPanel::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WorldMapRoleListPanel::Awake() { gInstance = this; }

void WorldMapRoleListPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Compared first, so that an old panel destroyed after a newer one woke does not clear the
    // newer one's entry.
    if (gInstance == this) gInstance = nullptr;
}

// The order matters: AddClickEvents binds only the buttons FindChildObjs found, and Init needs the
// template and the grids to make rows.
void WorldMapRoleListPanel::Start() {
    FindChildObjs();
    AddClickEvents();
    Init();
}

void WorldMapRoleListPanel::FindChildObjs() {
    if (found) return;
    found = true;
    // A missing object is logged and stays null; the code that uses it later tests for null, so
    // the rest of the panel still works.
    auto object = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(path);
        if (!t) Logger::LogWarning(std::string("WorldMapRoleListPanel: no \"") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    btnClose = object("RealPanel/Window/BtnClose");
    btnTypes[0] = object("RealPanel/Content/TypeBtns/1");
    btnTypes[1] = object("RealPanel/Content/TypeBtns/2");
    engine::GameObject* roles = object("RealPanel/Content/ScrollView/RoleGrid");
    engine::GameObject* escorts = object("RealPanel/Content/ScrollView/EscortGrid");
    roleGrid = roles ? roles->GetComponent<widgets::UIGrid>() : nullptr;
    escortGrid = escorts ? escorts->GetComponent<widgets::UIGrid>() : nullptr;
    itemPrefab = object("RealPanel/Content/ItemObj");
    // Hidden so that the template does not stand in the panel as a row of its own; AddItem
    // switches each clone on.
    if (itemPrefab) itemPrefab->SetActive(false);
}

void WorldMapRoleListPanel::AddClickEvents() {
    using widgets::UIEventListener;
    auto bind = [&](engine::GameObject* go, void (WorldMapRoleListPanel::*handler)(engine::GameObject*)) {
        if (go) UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
    };
    bind(btnClose.get(), &WorldMapRoleListPanel::CloseUI);
    bind(btnTypes[0].get(), &WorldMapRoleListPanel::ChangeType);
    bind(btnTypes[1].get(), &WorldMapRoleListPanel::ChangeType);
}

// Strictly greater, so equal levels compare false both ways, as std::sort requires; roles of one
// level may stand in any order.
bool WorldMapRoleListPanel::SortByLv(const Role& re1, const Role& re2) { return re1->getRoleLv() > re2->getRoleLv(); }

// Cart kind decides before level: kind 3 at level 10 comes before kind 2 at level 50, which comes
// before kind 2 at level 40.
bool WorldMapRoleListPanel::SortByTypeLv(const Role& re1, const Role& re2) {
    if (re1->getBiaocheType() != re2->getBiaocheType()) return re1->getBiaocheType() > re2->getBiaocheType();
    return re1->getRoleLv() > re2->getRoleLv();
}

void WorldMapRoleListPanel::Init() {
    roleDataList.clear();
    escortDataList.clear();
    // Set before the AddItem calls below, which return at once while it is false.
    inited = true;
    const int32_t ownId = RoleData::Instance().GetRoleId();
    for (const Role& re : WorldMapData::Instance().GetRoleCacheList()) {
        if (!re || re->getRoleId() == ownId) continue;
        ListOf(IsEscorting(*re)).push_back(re);
    }
    std::sort(roleDataList.begin(), roleDataList.end(), &SortByLv);
    std::sort(escortDataList.begin(), escortDataList.end(), &SortByTypeLv);
    // The records already stand sorted in the vectors, so `false` tells AddItem to leave them
    // alone and only append a row. The rows are therefore made in list order, which its simple
    // placing by child count relies on.
    for (const Role& re : std::vector<Role>(roleDataList)) AddItem(re, false);
    for (const Role& re : std::vector<Role>(escortDataList)) AddItem(re, false);
    // Goes through the same path as a tap on the first button, so button looks, grids and
    // scrolling are set together. With that button missing nothing is switched.
    ChangeType(btnTypes[0].get());
}

widgets::UIGrid* WorldMapRoleListPanel::GridOf(bool escorting) const {
    return escorting ? escortGrid.get() : roleGrid.get();
}

// Sets everything that differs between the tabs. It runs when a row is made and again when the row
// changes tabs, so each part is switched both on and off here. A free role is marked as fighting
// at status 1, an escorting one at 5 or 6. For cart kind 2 the sprite is "biaoche_2".
void WorldMapRoleListPanel::SetRowLook(engine::GameObject* row, const MapRolePointRe& re, bool escorting) {
    engine::Transform* t = row->transform();
    if (engine::Transform* type = t->Find("EscortType")) {
        type->gameObject()->SetActive(escorting);
        if (auto* sprite = type->gameObject()->GetComponent<widgets::UISprite>(); sprite && escorting)
            sprite->set_spriteName("biaoche_" + std::to_string(re.getBiaocheType()));
    }
    ShowChild(t, "Btns/BtnAttack", !escorting);
    ShowChild(t, "Btns/BtnEscort", escorting);
    ShowChild(t, "InFight", !escorting && re.getStatus() == 1);
    ShowChild(t, "InEscortFight", escorting && (re.getStatus() == 5 || re.getStatus() == 6));
}

// Works in two ways. With `updateData` the record joins its vector at the sorted place and the
// rows are moved to match; without it the record must already be in the vector and the new row
// goes to the end of the grid.
void WorldMapRoleListPanel::AddItem(Role pointRe, bool updateData) {
    if (!pointRe || !inited) return;
    if (pointRe->getRoleId() == RoleData::Instance().GetRoleId()) return;
    const bool escorting = IsEscorting(*pointRe);
    std::vector<Role>& list = ListOf(escorting);
    if (updateData) {
        // A role added again replaces its earlier row, wherever that stands.
        for (bool tab : {false, true}) {
            // Both tabs are searched, since the role may have been listed under another status.
            // The old entry and row must go before the new ones are made: both are found by role
            // id, and a later search could hit the new ones instead.
            std::vector<Role>& other = ListOf(tab);
            if (auto it = FindById(other, pointRe->getRoleId()); it != other.end()) {
                other.erase(it);
                RemoveRow(tab, pointRe->getRoleId());
                ReposDelItem(tab);
            }
        }
        list.push_back(pointRe);
        std::sort(list.begin(), list.end(), escorting ? &SortByTypeLv : &SortByLv);
    }
    widgets::UIGrid* grid = GridOf(escorting);
    // Without a template or grid the record stays in its vector but gets no row; PlaceRows passes
    // over such records.
    if (!itemPrefab || !grid) return;
    engine::GameObject* row = engine::Instantiate(itemPrefab.get(), grid->transform());
    // This name is the key by which PlaceRows, RemoveRow, UpdateItem and the click handlers find
    // the row or its role, so it must stay the plain id.
    row->set_name(std::to_string(pointRe->getRoleId()));
    row->SetActive(true);
    engine::Transform* t = row->transform();
    if (engine::Transform* name = t->Find("Name"))
        if (auto* label = name->gameObject()->GetComponent<widgets::UILabel>())
            label->set_text(pointRe->getRoleName() + " Lv." + std::to_string(pointRe->getRoleLv()));
    if (engine::Transform* icon = t->Find("Head/Icon")) {
        // An unknown hero is logged and the icon keeps the template's texture; the row is still
        // made.
        const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(pointRe->getMainHeroNo());
        if (!hero) Logger::LogWarning("WorldMapRoleListPanel: no hero row " + std::to_string(pointRe->getMainHeroNo()));
        if (auto* tex = icon->gameObject()->GetComponent<widgets::UITexture>(); tex && hero)
            tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(hero->Icon + "_y", false));
    }
    // Each child is one digit place, named by its index from the left. For 507 the children "0",
    // "1" and "2" show "zhandouli_5", "zhandouli_0" and "zhandouli_7", and a child "3" is hidden.
    // Children whose name is no number are hidden too, and digits beyond the last child are not
    // drawn.
    if (engine::Transform* digits = t->Find("FightValue")) {
        const std::string value = std::to_string(pointRe->getFightValue());
        for (engine::Transform* child : digits->children()) {
            const std::optional<int32_t> index = ParseInt32(child->gameObject()->name());
            const bool shown = index && *index >= 0 && static_cast<size_t>(*index) < value.size();
            child->gameObject()->SetActive(shown);
            if (!shown) continue;
            if (auto* sprite = child->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(std::string("zhandouli_") + value[static_cast<size_t>(*index)]);
        }
    }
    using widgets::UIEventListener;
    auto bind = [&](const char* path, void (WorldMapRoleListPanel::*handler)(engine::GameObject*)) {
        if (engine::Transform* b = t->Find(path))
            UIEventListener::Get(b->gameObject())->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
    };
    bind("Btns/BtnCheck", &WorldMapRoleListPanel::ClickCheck);
    bind("Btns/BtnAttack", &WorldMapRoleListPanel::ClickAttack);
    bind("Btns/BtnEscort", &WorldMapRoleListPanel::ClickEscortCheck);
    bind("Btns/BtnTalk", &WorldMapRoleListPanel::ClickTalk);
    SetRowLook(row, *pointRe, escorting);
    t->set_localScale(engine::Vector3(1, 1, 1));
    if (updateData) {
        // The new row is the last child of the grid but may belong in the middle of the list, so
        // it and all rows after it are placed from the vector.
        ReposAddItem(escorting, pointRe);
        JudgeCanScroll();
    } else {
        // The count already includes the new row, hence the minus one: the third row finds three
        // children, gets index 2 and stands at y = -2 x cellHeight.
        const float index = static_cast<float>(grid->transform()->childCount() - 1);
        t->set_localPosition(engine::Vector3(0, -grid->cellHeight * index, 0));
    }
}

// Looks each row up by id and takes its height from the vector index. The order of the grid's
// children cannot be used, because a row added later is the last child wherever it sorts.
void WorldMapRoleListPanel::PlaceRows(bool escorting, size_t from) {
    widgets::UIGrid* grid = GridOf(escorting);
    if (!grid) return;
    const std::vector<Role>& list = ListOf(escorting);
    for (size_t i = from; i < list.size(); ++i)
        if (engine::Transform* row = grid->transform()->Find(std::to_string(list[i]->getRoleId())))
            row->set_localPosition(engine::Vector3(0, -grid->cellHeight * static_cast<float>(i), 0));
}

void WorldMapRoleListPanel::ReposAddItem(bool escorting, const Role& pointRe) {
    const std::vector<Role>& list = ListOf(escorting);
    // Compares the shared pointers themselves, so it finds the very object just pushed. Rows
    // before it have not moved: a record put at index 2 of 6 has rows 2 to 5 placed. If it is not
    // found, all rows are placed.
    auto it = std::find(list.begin(), list.end(), pointRe);
    PlaceRows(escorting, it == list.end() ? 0 : static_cast<size_t>(it - list.begin()));
}

void WorldMapRoleListPanel::ReposDelItem(bool escorting) { PlaceRows(escorting, 0); }

void WorldMapRoleListPanel::RemoveRow(bool escorting, int32_t roleId) {
    widgets::UIGrid* grid = GridOf(escorting);
    engine::Transform* row = grid ? grid->transform()->Find(std::to_string(roleId)) : nullptr;
    if (!row) return;
    // Detached before it is destroyed, so that Find by id and the child count read by
    // JudgeCanScroll no longer see the row, whenever the object itself goes.
    row->SetParent(nullptr);
    engine::Destroy(row->gameObject());
}

void WorldMapRoleListPanel::UpdateItem(const Role& pointRe) {
    if (!pointRe || !inited) return;
    const int32_t id = pointRe->getRoleId();
    const bool escorting = IsEscorting(*pointRe);
    // `from` is the tab the role does not belong to by its present status; finding the id there is
    // what shows that it changed tabs.
    std::vector<Role>& from = ListOf(!escorting);
    std::vector<Role>& to = ListOf(escorting);
    if (auto it = FindById(from, id); it != from.end()) {
        // The role changed tabs: its row moves over, both tabs close up.
        from.erase(it);
        widgets::UIGrid* oldGrid = GridOf(!escorting);
        widgets::UIGrid* newGrid = GridOf(escorting);
        engine::Transform* row = oldGrid ? oldGrid->transform()->Find(std::to_string(id)) : nullptr;
        // The row object is moved and not made anew, so its texts and click handlers stay. With
        // `false` it keeps its local values under the new grid; ReposAddItem sets its place
        // afterwards.
        if (row && newGrid) row->SetParent(newGrid->transform(), false);
        ReposDelItem(!escorting);
        to.push_back(pointRe);
        std::sort(to.begin(), to.end(), escorting ? &SortByTypeLv : &SortByLv);
        if (row) SetRowLook(row->gameObject(), *pointRe, escorting);
        ReposAddItem(escorting, pointRe);
        return;
    }
    auto it = FindById(to, id);
    // A role in neither list is ignored; only AddItem brings in new ones.
    if (it == to.end()) return;
    *it = pointRe;
    // In the same tab only the record and the fight mark are renewed; the row keeps its place and
    // its texts.
    widgets::UIGrid* grid = GridOf(escorting);
    if (engine::Transform* row = grid ? grid->transform()->Find(std::to_string(id)) : nullptr)
        ShowChild(row, escorting ? "InEscortFight" : "InFight",
                  escorting ? pointRe->getStatus() == 5 || pointRe->getStatus() == 6 : pointRe->getStatus() == 1);
}

// The tab is taken from the record's present status, so the role has to be listed under that
// status for its row to be found.
void WorldMapRoleListPanel::DelItem(const Role& pointRe) {
    if (!pointRe || !inited) return;
    const bool escorting = IsEscorting(*pointRe);
    std::vector<Role>& list = ListOf(escorting);
    if (auto it = FindById(list, pointRe->getRoleId()); it != list.end()) {
        list.erase(it);
        RemoveRow(escorting, pointRe->getRoleId());
        ReposDelItem(escorting);
    }
    JudgeCanScroll();
}

// Serves both as the tap handler and as Init's way to pick the first tab. The tab is known by the
// button's object name, so the two buttons must keep the names "1" and "2".
void WorldMapRoleListPanel::ChangeType(engine::GameObject* go) {
    if (!go) return;
    for (const auto& btn : btnTypes) {
        if (!btn) continue;
        const bool on = btn->name() == go->name();
        ShowChild(btn->transform(), "BtnDown", on);
        ShowChild(btn->transform(), "BtnUp", !on);
        // The chosen tab's button stops taking taps until the other one is chosen.
        if (auto* box = btn->GetComponent<engine::BoxCollider>()) box->set_enabled(!on);
    }
    const bool roles = go->name() == "1";
    if (roleGrid) roleGrid->gameObject()->SetActive(roles);
    if (escortGrid) escortGrid->gameObject()->SetActive(!roles);
    // The scroll view is the parent of the role grid. It is put back to its start because the
    // other tab may be shorter than the distance scrolled.
    engine::Transform* view = roleGrid ? roleGrid->transform()->parent() : nullptr;
    if (auto* scroll = view ? view->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr) scroll->ResetPosition();
    JudgeCanScroll();
}

// Counts the rows of the visible tab only: with three rows scrolling is off, with four it is on.
// It has to run after the grids are switched or the number of children changes.
void WorldMapRoleListPanel::JudgeCanScroll() {
    widgets::UIGrid* active = roleGrid && roleGrid->gameObject()->activeSelf() ? roleGrid.get() : escortGrid.get();
    if (!active) return;
    engine::Transform* view = active->transform()->parent();
    if (auto* scroll = view ? view->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr)
        scroll->set_enabled(active->transform()->childCount() > kScrollRows);
}

void WorldMapRoleListPanel::ClickCheck(engine::GameObject* go) {
    if (const std::optional<int32_t> id = RowRoleId(go)) SceneMsgSender::CheckOtherRole(*id, 0);
}

void WorldMapRoleListPanel::ClickEscortCheck(engine::GameObject* go) {
    if (const std::optional<int32_t> id = RowRoleId(go)) SceneMsgSender::CheckOtherEscort(*id);
}

void WorldMapRoleListPanel::ClickAttack(engine::GameObject* go) {
    if (const std::optional<int32_t> id = RowRoleId(go)) WorldMapOtherInfoPanel::AttackOther(*id, 2);
    CloseList();
}

// The name comes from the role cache and is passed on empty if the role has left it. The chat
// opens before the list closes; without a role id the list stays open.
void WorldMapRoleListPanel::ClickTalk(engine::GameObject* go) {
    const std::optional<int32_t> id = RowRoleId(go);
    if (!id) return;
    WorldMapData::Role re = WorldMapData::Instance().GetRoleCache(*id);
    const std::string name = re ? re->getRoleName() : std::string();
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("ChatPanel") : nullptr;
    if (ChatPanel* chat = panel ? panel->gameObject()->GetComponent<ChatPanel>() : nullptr) chat->AutoOpenPrivateChat(*id, name);
    CloseList();
}

void WorldMapRoleListPanel::CloseUI(engine::GameObject*) { CloseList(); }

}  // namespace game
