/*
 * Shows a list of goals as rows, each with reward icons, a progress text and a button to claim the
 * award. Enter subscribes and requests the list; the list event reaches RefreshData, which stores
 * the entries and rebuilds the rows. A row's object name is its index in m_DataList, and
 * EntryOfRow uses it to lead a click or an award event back to the entry. A claim only sends a
 * request: the button turns to its claimed look when the award event calls RefreshAwardBtnState.
 * Init must run before the first list arrives, since it finds the grid and the row template.
 */
#include "features/shop/activities/Activity_ChongZhi.h"

#include <algorithm>
#include <optional>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/shop/packages/PackageItem.h"
#include "features/stages/PanelChildren.h"
#include "model/ShopPaymentData.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Activity_ChongZhi);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kActionSound = 200068;
// Children of the grids that survive a rebuild.
constexpr const char* kKept = "XXOO";

// Empties a grid before it is refilled, except for children with the kept name. A null grid is
// accepted.
void ClearGrid(engine::Transform* grid) {
    if (grid) CommonUtilsDisplay::ClearAllChildBut(grid, kKept, [](engine::GameObject* go) { engine::Destroy(go); });
}

// Gives "03" for 3, "12" for 12 and "100" for 100. Up to 99 the names sort as text in the same
// order as the numbers.
std::string TwoDigits(int32_t i) {
    return std::string(i >= 0 && i < 10 ? "0" : "").append(std::to_string(i));
}

}  // namespace

std::string Activity_ChongZhi::Index(int32_t index) {
    return TwoDigits(index);
}

// ---- page -----------------------------------------------------------------------------------------

void Activity_ChongZhi::Init() {
    BaseActivity::Init();
    // The labels must be found before InitUI can write the title and the content text into them.
    InitUIElements();
    InitUI();
}

// The handlers are attached before the request, so the answer cannot arrive without a listener.
void Activity_ChongZhi::Enter() {
    BaseActivity::Enter();
    RegisterEventHandler();
    ActivityDataUpdates::RequestRefreshData_PersistentActivity(ActivityData::get_Instance());
}

void Activity_ChongZhi::Exit() {
    UnRegisterEventHandler();
    BaseActivity::Exit();
}

// Covers a page destroyed without Exit; after an Exit the registered_ flag makes the second call
// do nothing. During application quit ActivityData is left alone.
void Activity_ChongZhi::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    UnRegisterEventHandler();
}

void Activity_ChongZhi::InitUIElements() {
    m_Transform = transform();
    m_TitleLabel = panel::ChildComponent<widgets::UILabel>(transform(), "Top/TitleLabel");
    m_Content_1 = panel::ChildComponent<widgets::UILabel>(transform(), "Top/Content_1");
    m_ItemGrid = panel::ChildComponent<widgets::UIGrid>(transform(), "Scroll View/ItemGrid");
    engine::Transform* row = transform()->Find("Scroll View/Item");
    m_ItemPrefab = row ? row->gameObject() : nullptr;
    // A missing part is logged, not fatal: without the grid RefreshData just stores the list, and
    // without the row template AddItem adds nothing.
    if (!m_ItemGrid || !m_ItemPrefab)
        Logger::LogError("Activity page " + gameObject()->name() + ": missing \"Scroll View/ItemGrid\" or \"Scroll View/Item\"");
}

void Activity_ChongZhi::InitUI() {
    const XmlFile& xml = XmlFile::Instance();
    if (m_TitleLabel) m_TitleLabel->set_text(xml.GetFixedText(TitleKey()));
    if (m_Content_1) m_Content_1->set_text(xml.GetFixedText(ContentKey()));
}

// The flag prevents double subscription when Enter runs twice without an Exit.
void Activity_ChongZhi::RegisterEventHandler() {
    if (registered_) return;
    registered_ = true;
    ActivityData& data = ActivityData::get_Instance();
    ListEvent() += ActivityData::PersistentActivityUpdate::Handler(this, &Activity_ChongZhi::RefreshData);
    data.m_PersistentActivityAwardStateUpdateEvent +=
        ActivityData::PersistentActivityAwardStateUpdate::Handler(this, &Activity_ChongZhi::RefreshAwardBtnState);
}

void Activity_ChongZhi::UnRegisterEventHandler() {
    if (!registered_) return;
    registered_ = false;
    ActivityData& data = ActivityData::get_Instance();
    // ListEvent() has to return the same event here as at registration, or the handler would stay
    // attached to the first one.
    ListEvent() -= ActivityData::PersistentActivityUpdate::Handler(this, &Activity_ChongZhi::RefreshData);
    data.m_PersistentActivityAwardStateUpdateEvent -=
        ActivityData::PersistentActivityAwardStateUpdate::Handler(this, &Activity_ChongZhi::RefreshAwardBtnState);
}

ActivityData::PersistentActivityUpdate& Activity_ChongZhi::ListEvent() const {
    return ActivityData::get_Instance().m_PersistentActivityUpdateEvent_Type1;
}

// The progress that SetAwardBtnState compares with an entry's Goal; on this page it is the charge
// figure of ShopPaymentData.
int32_t Activity_ChongZhi::CurrentGoalValue() const {
    return ShopPaymentData::get_CHARGE_NUM();
}

// ---- rows -----------------------------------------------------------------------------------------

void Activity_ChongZhi::RefreshData(InfoList& list) {
    // The list is kept because the row names are indices into it; clicks and award events look
    // their entry up here later.
    m_DataList = list;
    // Read before the rows are built, since each row's button and progress text depend on it.
    m_CurGoalValue = CurrentGoalValue();
    if (!m_ItemGrid) return;
    ClearGrid(m_ItemGrid->transform());
    // A null entry gets no row but still uses up its index: with entry 1 null in a list of three,
    // the rows are "00" and "02", and both still lead to the right entry.
    for (size_t i = 0; i < m_DataList.size(); ++i)
        if (m_DataList[i]) AddItem(m_ItemGrid->transform(), static_cast<int32_t>(i), m_DataList[i]);
    m_ItemGrid->Reposition();
}

// Fills one icon grid of a row from a PropBag list and returns whether it could. The row must hold
// the grid at gridPath and an icon template "Item". When the list is not found, the grid has
// already been cleared and stays without icons.
bool Activity_ChongZhi::BuildIcons(engine::Transform* row, const char* gridPath, const std::string& propBag,
                                   int32_t limit) {
    auto* grid = panel::ChildComponent<widgets::UIGrid>(row, gridPath);
    engine::Transform* iconTemplate = row->Find("Item");
    if (!grid || !iconTemplate) {
        Logger::LogError("Activity page " + gameObject()->name() + ": a row without \"" + gridPath + "\" or \"Item\"");
        return false;
    }
    ClearGrid(grid->transform());
    const std::vector<PropBagInfo::Item>* items = XmlFile::Instance().GetPropBagItemList(propBag);
    if (!items) {
        Logger::LogError("Activity page " + gameObject()->name() + ": no PropBag list \"" + propBag + "\" for row " +
                         row->gameObject()->name());
        return false;
    }
    // A negative limit means no cap. For a list of 5 items, -1 gives 5 icons, 3 gives 3 and 8
    // gives 5. The sign is tested before the cast, because -1 as size_t would be a huge number.
    const size_t count = limit < 0 ? items->size() : std::min(items->size(), static_cast<size_t>(limit));
    for (size_t k = 0; k < count; ++k) {
        const PropBagInfo::Item& item = (*items)[k];
        const int32_t itemNo = item.GetPropNo();
        const RewardLook look = LookOfReward(itemNo, item.ItemName);
        engine::GameObject* icon = engine::Instantiate(iconTemplate->gameObject());
        if (CommonItemShow* cell =
                CommonItemShow::Create(icon->transform(), 100, itemNo, item.maxNum, -1, true, -1, false, false, nullptr)) {
            cell->gameObject()->set_name("CommonItemShow");
            // The inner cell's collider is switched off so that it does not catch the click meant
            // for the icon around it, which carries the listener.
            if (auto* collider = cell->GetComponent<engine::Collider>()) collider->set_enabled(false);
        }
        // The name carries the item number to OnIconClick: the first icon of item 1001 becomes
        // "RewardIcon_00_1001". It must keep exactly two underscores, as the click handler expects
        // three parts.
        icon->set_name("RewardIcon_" + TwoDigits(static_cast<int32_t>(k)) + "_" + std::to_string(itemNo));
        icon->transform()->SetParent(grid->transform(), false);
        icon->transform()->set_localPosition(engine::Vector3::zero);
        icon->transform()->set_localScale(engine::Vector3::one);
        icon->SetActive(true);
        Listener::Get(icon)->onClick = Listener::VoidDelegate::Handler(this, &Activity_ChongZhi::OnIconClick);
        if (auto* label = panel::ChildComponent<widgets::UILabel>(icon->transform(), "NameSprite/Label")) {
            CommonUtilsDisplay::ApplyFontStyleByItemColor(look.colour, label, true);
            label->set_text(look.name);
            // The label gets its colour and text here but starts hidden.
            label->gameObject()->SetActive(false);
        }
    }
    grid->Reposition();
    return true;
}

void Activity_ChongZhi::AddItem(engine::Transform* parent, int32_t index,
                                const std::shared_ptr<PersistentActivityInfo>& info) {
    // Without server data there is neither a claim state nor a number to send, so no row is made.
    // Missing ConfigData is tolerated: the title stays blank.
    if (!m_ItemPrefab || !info || !info->ServerData) return;
    engine::GameObject* row = engine::Instantiate(m_ItemPrefab.get());
    row->transform()->SetParent(parent, false);
    row->transform()->set_localScale(engine::Vector3::one);
    row->transform()->set_localPosition(engine::Vector3::zero);
    row->SetActive(true);
    // The name must be set before BuildIcons, which quotes it in its error message, and it must
    // stay a plain number for EntryOfRow.
    row->set_name(Index(index));
    const std::string propBag = info->ConfigData ? info->ConfigData->PropBag : std::string();
    BuildIcons(row->transform(), "IconGrid", propBag, -1);
    if (auto* title = panel::ChildComponent<widgets::UILabel>(row->transform(), "Sprite/TitleLabel"))
        title->set_text(info->ConfigData ? info->ConfigData->Name : std::string());
    SetAwardBtnState(row, info->ServerData->getIsGet(), info.get());
}

// Puts the button into one of three looks: claimed (state 2), claimable (state 1 with the goal
// reached), or not yet available. With goal 100 and state 1, a progress of 60 gives a disabled
// button, and 100 enables it. A row without the button or its caption is left unchanged.
void Activity_ChongZhi::SetAwardBtnState(engine::GameObject* go, uint8_t state, const PersistentActivityInfo* info) {
    if (!go) return;
    auto* button = panel::ChildComponent<widgets::UIButton>(go->transform(), "GetBtn");
    auto* caption = panel::ChildComponent<widgets::UILabel>(go->transform(), "GetBtn/Label");
    auto* progress = panel::ChildComponent<widgets::UILabel>(go->transform(), "GetBtn/ProgressLabel");
    if (!button || !caption) return;
    const XmlFile& xml = XmlFile::Instance();
    // Without ConfigData the goal counts as 0, so any progress from 0 upwards meets it.
    const int32_t goal = info && info->ConfigData ? info->ConfigData->Goal : 0;
    const char* colour = "[a83502]";
    if (state == 2) {
        button->set_isEnabled(false);
        caption->set_text("[484848]" + xml.GetFixedText("Activity_3"));
        colour = "[0078c4]";
    } else if (state == 1 && info && m_CurGoalValue >= goal) {
        button->set_isEnabled(true);
        caption->set_text("[6E3E20]" + xml.GetFixedText("Activity_2"));
        colour = "[0078c4]";
        // Assigned rather than added, so a repeated refresh leaves one handler and one click sends
        // one request.
        Listener::Get(button->gameObject())->onClick =
            Listener::VoidDelegate::Handler(this, &Activity_ChongZhi::OnItemAwardBtnClick);
    } else {
        button->set_isEnabled(false);
        caption->set_text("[484848]" + xml.GetFixedText("Activity_2"));
    }
    // A null info leaves the progress text alone; RefreshAwardBtnState relies on this. The closing
    // "[-]" ends the colour tag that opens the text.
    if (info && progress)
        progress->set_text(colour +
                           xml.GetFixedText("Activity_18", {std::to_string(m_CurGoalValue), std::to_string(goal)}) +
                           "[-]");
}

// Reads the row name back as an index: "02" gives entry 2. A kept child such as "XXOO" does not
// parse and gives null, as do an index outside the list and an entry without server data. The
// pointer belongs to m_DataList, so it must not be held past the next RefreshData.
const PersistentActivityInfo* Activity_ChongZhi::EntryOfRow(const engine::GameObject& row) const {
    const std::optional<int32_t> index = ParseInt32(row.name());
    if (!index || *index < 0 || static_cast<size_t>(*index) >= m_DataList.size()) return nullptr;
    const PersistentActivityInfo* info = m_DataList[static_cast<size_t>(*index)].get();
    return info && info->ServerData ? info : nullptr;
}

void Activity_ChongZhi::RefreshAwardBtnState(int32_t no) {
    if (!m_ItemGrid) return;
    for (engine::Transform* child : m_ItemGrid->transform()->children()) {
        const PersistentActivityInfo* info = EntryOfRow(*child->gameObject());
        // State 2 marks the award as claimed, and passing null keeps the progress text already
        // shown. The loop does not stop at the first match, so several rows with the same number
        // would all change.
        if (info && info->ServerData->getNo() == no) SetAwardBtnState(child->gameObject(), 2, nullptr);
    }
}

// ---- clicks ---------------------------------------------------------------------------------------

void Activity_ChongZhi::OnItemAwardBtnClick(engine::GameObject* go) {
    // go is the button "GetBtn", a direct child of its row, so the parent's name holds the index.
    if (!go || !go->transform()->parent()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kActionSound);
    const PersistentActivityInfo* info = EntryOfRow(*go->transform()->parent()->gameObject());
    if (!info) return;
    ActivityMsgSender::Request_Award_PersistentActivity(info->ServerData->getNo());
}

void Activity_ChongZhi::OnIconClick(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = SplitStrings(go->name(), '_');
    // "RewardIcon_00_1001" splits into three parts and the last one is the item number. A name of
    // another shape opens nothing.
    if (parts.size() != 3) return;
    const std::optional<int32_t> itemNo = ParseInt32(parts[2]);
    if (!itemNo) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI(CommonPropDetailPanel::kPanelName, true, "", false, 0) : nullptr;
    // Each step may come back null: no UI manager, a panel that did not open, or one without the
    // component. The item is set only when the whole chain holds.
    if (auto* panel = opened ? opened->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr)
        panel->SetItemInfo(*itemNo, false, false, false, false);
}

}  // namespace game
