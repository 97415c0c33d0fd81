/*
 * Runs the formation screen: five slots, a filtered hero list and the fight value. A server list
 * enters through InitFormationDataFromServer, which clears the last fill, builds a record for each
 * owned hero, places some in slots and draws both views. Taps reach SelectChanged and drags reach
 * SwitchSlotData; these change the placement first, then update the campaign's records or send a
 * request. m_FormationArray, m_FormationIdArray and a placed record's m_Position describe the same
 * placement and must change together. Awake binds the elements before Start attaches handlers to
 * them.
 */
#include "features/hero/FormationUIPanel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/hero/FormationDragDropItem.h"
#include "features/hero/HeroDataInFormation.h"
#include "features/hero/HeroFormationItemSelection.h"
#include "features/pve/CampaignShowPanel.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "protocol/formation/FormationUISender.h"
#include "startup/GlobalData.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FormationUIPanel);

// Each early return leaves the remaining fields at their defaults, so a record may lack server
// data or a table row and users test for both. Deploy status 1 puts the hero at position 0; the
// others start unplaced until the formation text is read.
HeroDataInFormation::HeroDataInFormation(std::shared_ptr<HeroDetailRe> re) : m_ServerDetailData(std::move(re)) {
    if (!m_ServerDetailData) return;
    m_ServerData = m_ServerDetailData->getHeroInfo();
    m_HeroId = m_ServerDetailData->getHeroId();
    if (!m_ServerData) return;
    m_HeroNo = m_ServerData->getHeroNo();
    m_ConfigData = XmlFile::Instance().GetHeroInfo(m_HeroNo);
    m_Position = m_ServerData->getDeployStatus() == 1 ? 0 : kNotPlaced;
}

namespace {

engine::Ref<FormationUIPanel> gInstance;

constexpr const char* kTabPaths[6] = {"RealPanel/TypeBtns/1_total", "RealPanel/TypeBtns/2_dao",
                                      "RealPanel/TypeBtns/3_qi",    "RealPanel/TypeBtns/4_qiang",
                                      "RealPanel/TypeBtns/5_gong",  "RealPanel/TypeBtns/6_mou"};
constexpr int kPlaceholderLine = 8;  // the grid's line: placeholders fill the last one
constexpr float kItemScale = 0.8f;
const engine::Vector2 kListClipOffset{0.0f, -101.0f};
const engine::Vector3 kListPosition{0.0f, 171.0f, 0.0f};

void PlaySound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

// The integer a text starts with; nullopt when it starts with none or is not all digits.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "12" gives 12, while "", "12a", " 12" and a value
    // beyond int32_t give nothing.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
    // The pieces are views into the given text, which must outlive them unchanged. Empty pieces
    // are kept, so "101,,205,," gives five, and a piece's index stays equal to its slot.
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// An empty slot (-1) becomes an empty field: 101 in slot 0 and 205 in slot 2 give "101,,205,,".
// The commas stay, because the reader takes the slot from the field's place.
std::string JoinIds(const std::array<int32_t, FormationUIPanel::kSlotCount>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        if (ids[i] != -1) text += std::to_string(ids[i]);
    }
    return text;
}

std::shared_ptr<CampaignHeroRe> CampaignState(int32_t heroId) {
    const auto& states = CampaignData::Instance().campHeroDic;
    auto it = states.find(heroId);
    return it == states.end() ? nullptr : it->second;
}

int32_t BaseLevel(const char* key) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key);
    // A missing row or an amount that is not a plain number gives level 0, and the label that
    // depends on it then shows from level 0 on.
    if (!row) return 0;
    return ParseInt(row->Amount).value_or(0);
}

}  // namespace

FormationUIPanel* FormationUIPanel::Instance() { return gInstance.get(); }

bool FormationUIPanel::IsCampaign() const {
    FormationMsgReceiver* receiver = FormationMsgReceiver::Instance();
    return receiver && receiver->get_FormationType() == kCampaignFormation;
}

// ---- opening ------------------------------------------------------------------------------

bool FormationUIPanel::InitUIElements() {
    engine::Transform* root = transform();
    auto find = [root](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogError("FormationUIPanel: no child \"" + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    auto listener = [&](const std::string& path, engine::Ref<widgets::UIEventListener>& out) {
        engine::GameObject* go = find(path);
        if (go) out = widgets::UIEventListener::Get(go);
        return go != nullptr;
    };
    auto label = [&](const std::string& path, engine::Ref<widgets::UILabel>& out) {
        engine::GameObject* go = find(path);
        if (go) out = go->GetComponent<widgets::UILabel>();
        // Success means that the object exists, not that it carries a label; the reference can
        // still be null, which is why the code that writes to these labels tests them.
        return go != nullptr;
    };
    // Binding stops at the first missing object and leaves the later references empty. Methods
    // that run afterwards therefore test their elements instead of relying on a complete set.
    if (!listener("RealPanel/CloseBtn", closeBtn) || !listener("RealPanel/ConfirmBtn", confirmBtn)) return false;
    for (int i = 0; i < 6; ++i)
        if (!listener(kTabPaths[i], tabBtns[static_cast<size_t>(i)])) return false;
    if (!label("RealPanel/BattleValue/Value", m_FightValueLable)) return false;
    engine::GameObject* grid = find("RealPanel/Scroll View/ItemGrid");
    if (!grid) return false;
    itemGrid = grid->GetComponent<widgets::UIGrid>();
    m_SelectionPrefab = find("RealPanel/Scroll View/HeroItem");
    if (!m_SelectionPrefab) return false;
    for (int i = 0; i < kSlotCount; ++i) {
        engine::GameObject* slot = find("RealPanel/Formation/Slots/Slot_" + std::to_string(i) + "/IconAnchor");
        if (!slot) return false;
        m_FormationSlots[static_cast<size_t>(i)] = slot->transform();
    }
    for (int k = 0; k < kPlaceholderCount; ++k) {
        // The placeholders are numbered from 01 with two digits, so index 0 looks for the name
        // ending in "01" and index 9 for the one ending in "10".
        std::string number = std::to_string(k + 1);
        if (number.size() < 2) number = "0" + number;
        engine::GameObject* cell = find("RealPanel/Scroll View/ItemGrid/9999999999999" + number);
        if (!cell) return false;
        m_EmptySlots[static_cast<size_t>(k)] = cell;
    }
    if (!label("RealPanel/Formation/Slots/Slot_1/Font", m_XianFengLabel) ||
        !label("RealPanel/Formation/Slots/Slot_2/Font", m_FuJiangLabel))
        return false;
    // The flags of slots 1 and 2 are children of the same anchors that hold the heads. Code that
    // clears an anchor or looks for a head there has to leave out names containing "flag".
    m_XianFengFlag = find("RealPanel/Formation/Slots/Slot_1/IconAnchor/flag");
    if (!m_XianFengFlag) return false;
    m_FuJiangFlag = find("RealPanel/Formation/Slots/Slot_2/IconAnchor/flag");
    return m_FuJiangFlag != nullptr;
}

void FormationUIPanel::Awake() {
    gInstance = this;
    elementsBound = InitUIElements();
    // The confirm button is bound second, so it can be present although a later element was
    // missing; its text is set whenever it exists.
    if (!confirmBtn) return;
    if (engine::Transform* t = confirmBtn->transform()->Find("Label"))
        if (auto* text = t->gameObject()->GetComponent<widgets::UILabel>())
            text->set_text(XmlFile::Instance().GetFixedText(IsCampaign() ? "Campaign_8" : "Campaign_6"));
}

void FormationUIPanel::Start() {
    if (closeBtn) closeBtn->onClick += {this, &FormationUIPanel::Close};
    if (confirmBtn) confirmBtn->onClick += {this, &FormationUIPanel::Confirm};
    for (auto& tab : tabBtns)
        if (tab) tab->onClick += {this, &FormationUIPanel::TabsClick};
    // Sent after the button handlers are attached, and only outside the campaign.
    if (!IsCampaign()) FormationUISender::SendQueryFormationInfoRequest();
    // The tab sound belongs to this panel's toggles; other screens' toggles keep their own.
    for (widgets::UIToggle* toggle : gameObject()->GetComponentsInChildren<widgets::UIToggle>(true)) {
        widgets::EventDelegate::Add(toggle->onChange, widgets::EventDelegate::Callback(this, &FormationUIPanel::OnToggleChange));
        ownToggles_.emplace_back(toggle);
    }
}

void FormationUIPanel::OnDestroy() {
    // Cleared before the quit test, so Instance stops giving this panel even while the application
    // shuts down. The comparison keeps an older panel's end from clearing the reference to a newer
    // one.
    if (gInstance.get() == this) gInstance = nullptr;
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (closeBtn) closeBtn->onClick -= {this, &FormationUIPanel::Close};
    if (confirmBtn) confirmBtn->onClick -= {this, &FormationUIPanel::Confirm};
    for (auto& tab : tabBtns)
        if (tab) tab->onClick -= {this, &FormationUIPanel::TabsClick};
    for (auto& toggle : ownToggles_)
        if (toggle)
            widgets::EventDelegate::Remove(toggle->onChange,
                                           widgets::EventDelegate::Callback(this, &FormationUIPanel::OnToggleChange));
    ownToggles_.clear();
    m_AllHeroSelectionList.clear();
    m_AllHeroList.clear();
    m_FormationArray = {};
    closeBtn = confirmBtn = nullptr;
    tabBtns = {};
    m_FightValueLable = m_XianFengLabel = m_FuJiangLabel = nullptr;
    itemGrid = nullptr;
    m_SelectionPrefab = m_XianFengFlag = m_FuJiangFlag = nullptr;
    m_FormationSlots = {};
    m_EmptySlots = {};
}

// ---- the server's formation -------------------------------------------------------------------

std::string FormationUIPanel::PositionInfoStrConverter(const RecordList<FightDeployRe>& list) {
    std::array<int32_t, kSlotCount> ids{-1, -1, -1, -1, -1};
    for (const auto& entry : list) {
        if (!entry) continue;
        const int pos = entry->getDeployPos();
        // The server counts positions from 1 and the slots count from 0, so position 3 goes to
        // index 2. Position 0 and positions past the last slot are dropped; of two entries for one
        // position the later wins.
        if (pos == 0 || pos > kSlotCount) continue;
        ids[static_cast<size_t>(pos - 1)] = entry->getHeroId();
    }
    return JoinIds(ids);
}

std::string FormationUIPanel::CollectCurrentFormationToString() const { return JoinIds(m_FormationIdArray); }

// The reverse of the converter above: empty slots are left out and each position is raised by one,
// so slot 2 is written as position 3.
RecordList<FightDeployRe> FormationUIPanel::CollectCurrentFormationToList() const {
    RecordList<FightDeployRe> list;
    for (int i = 0; i < kSlotCount; ++i)
        if (m_FormationIdArray[static_cast<size_t>(i)] != -1)
            list.push_back(std::make_shared<FightDeployRe>(m_FormationIdArray[static_cast<size_t>(i)], static_cast<uint8_t>(i + 1)));
    return list;
}

void FormationUIPanel::ClearFill() {
    for (auto& item : m_AllHeroSelectionList)
        if (item) {
            // Detached first, so that the grid no longer counts the old item when the new fill is
            // laid out.
            item->transform()->set_parent(nullptr);
            engine::Destroy(item->gameObject());
        }
    m_AllHeroSelectionList.clear();
    // Only the drawn heads and flags go here; the arrays keep their old values until the caller
    // resets them.
    for (int i = 0; i < kSlotCount; ++i) RemoveHeroFromSlot(i);
}

void FormationUIPanel::InitFormationDataFromServer(const RecordList<FightDeployRe>& list) {
    // A re-query or a reconnection fills again: the items and heads of the last fill go first.
    ClearFill();
    formationText = PositionInfoStrConverter(list);
    m_FormationArray = {};
    m_FormationIdArray = {-1, -1, -1, -1, -1};
    m_AllHeroList.clear();
    size_t mainIndex = 0;
    HeroData::HeroDic& heroes = HeroData::Instance().GetHeroDic();
    for (int32_t i = 0; i < heroes.Count(); ++i) {
        auto record = std::make_shared<HeroDataInFormation>(heroes.GetByIndex(i));
        // This is the place the record is about to take in the list. If no hero has deploy status
        // 1, the index stays 0 and the first owned hero stands in.
        if (record->m_ServerData && record->m_ServerData->getDeployStatus() == 1) mainIndex = m_AllHeroList.size();
        m_AllHeroList.push_back(std::move(record));
    }
    const std::vector<std::string_view> fields = Split(formationText, ',');
    if (fields.size() == static_cast<size_t>(kSlotCount)) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].empty()) continue;
            std::optional<int32_t> id = ParseInt(fields[i]);
            if (!id) continue;
            // Slots share the record objects of the hero list, so a position written through one
            // is seen through the other.
            auto it = std::find_if(m_AllHeroList.begin(), m_AllHeroList.end(),
                                   [&](const auto& h) { return h->m_HeroId == *id; });
            if (it == m_AllHeroList.end()) {
                Logger::LogWarning("FormationUIPanel: hero " + std::to_string(*id) + " of the formation is not owned");
                continue;
            }
            // One hero stands in one slot: a repeated id keeps its first slot.
            if (std::find(m_FormationArray.begin(), m_FormationArray.end(), *it) != m_FormationArray.end()) continue;
            m_FormationIdArray[i] = *id;
            m_FormationArray[i] = *it;
            (*it)->m_Position = static_cast<int32_t>(i);
        }
    }
    // Applies when the text left slot 0 empty or named a hero there that is not owned.
    if (!m_FormationArray[0] && !m_AllHeroList.empty()) {
        const std::shared_ptr<HeroDataInFormation>& main = m_AllHeroList[mainIndex];
        // The hero of slot 0 is never listed: a stand-in main hero takes position 0 as well,
        // unless the text already put it into another slot.
        if (std::find(m_FormationArray.begin(), m_FormationArray.end(), main) == m_FormationArray.end()) {
            m_FormationArray[0] = main;
            m_FormationIdArray[0] = main->m_HeroId;
            main->m_Position = 0;
        }
    }
    // The positions have to be final by now: the list built in the next step skips position 0 and
    // marks heroes with a position as selected.
    ApplyFormationArray();
    InitUIWithFormationData();
}

void FormationUIPanel::ApplyFormationArray() {
    for (int i = 0; i < kSlotCount; ++i)
        if (m_FormationArray[static_cast<size_t>(i)]) AddHeroToSlot(m_FormationArray[static_cast<size_t>(i)], i);
    RefreshFightValue();
}

CommonHeadShow* FormationUIPanel::CreateHead(const HeroDataInFormation& data, engine::Transform* parent) const {
    // Server data may be absent; quality and level are then drawn as 0.
    const HeroInfoRe* info = data.m_ServerData.get();
    CommonHeadShow* head = CommonHeadShow::Create(parent, 1, CommonHeadShow::ShowType::Hero, data.m_HeroNo,
                                                  info ? info->getQuality() : 0, 0, info ? info->getHeroLevel() : 0,
                                                  false, -1, -1);
    if (head && IsCampaign()) {
        CampaignShowPanel::SetHeroHP(data.m_HeroId, head);
        // Status 0 in the campaign marks a dead hero, the same test that later refuses to place
        // one.
        if (std::shared_ptr<CampaignHeroRe> state = CampaignState(data.m_HeroId); state && state->getHeroStatus() == 0)
            head->SetHeroDead();
    }
    return head;
}

void FormationUIPanel::InitUIWithFormationData() {
    // This only forgets the items; ClearFill has to have destroyed them before, or they would stay
    // in the grid beside the new ones.
    m_AllHeroSelectionList.clear();
    if (!itemGrid || !m_SelectionPrefab) return;
    engine::Transform* grid = itemGrid->transform();
    for (const auto& record : m_AllHeroList) {
        if (record->m_Position == 0) continue;
        CommonHeadShow* head = CreateHead(*record, grid);
        engine::GameObject* item = engine::Instantiate(m_SelectionPrefab.get());
        auto* selection = item ? item->GetComponent<HeroFormationItemSelection>() : nullptr;
        if (!selection) {
            Logger::LogError("FormationUIPanel: the hero item template has no HeroFormationItemSelection");
            // The head was already created under the grid, so both objects are removed at once;
            // otherwise a head without an item would remain in the list.
            if (item) engine::DestroyImmediate(item);
            if (head) engine::DestroyImmediate(head->gameObject());
            return;
        }
        selection->SetCHS(head);
        // Named after the hero id, as the slot heads are.
        item->set_name(std::to_string(record->m_HeroId));
        item->transform()->set_parent(grid);
        item->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        item->transform()->set_localScale(engine::Vector3(kItemScale, kItemScale, kItemScale));
        if (head) head->transform()->set_localScale(engine::Vector3(1, 1, 1));
        // The item receives the shared record, not a snapshot, so it sees later changes to the
        // hero's position.
        selection->InitSelected(record->m_Position != HeroDataInFormation::kNotPlaced, record, this);
        item->SetActive(true);
        m_AllHeroSelectionList.emplace_back(selection);
    }
    // The filter -1 shows every item and also sets the placeholders, the layout and the scroll
    // position for the new list.
    HideNotFilterHeroSelection(-1);
    SetXianFengFuJiangLabel();
}

// ---- tabs and the grid --------------------------------------------------------------------------

int32_t FormationUIPanel::FilterOfTab(int tabNumber) {
    // The tabs' order differs from the type numbers of the hero table: tab 2 lists type 3 and tab
    // 3 lists type 1. Tab 1 and unknown numbers give -1, which shows all.
    switch (tabNumber) {
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        case 5: return 4;
        case 6: return 5;
        default: return -1;
    }
}

void FormationUIPanel::TabsClick(engine::GameObject* go) {
    // Before the formation reply there is no list to filter.
    if (m_AllHeroList.empty() || !go) return;
    const std::string& name = go->name();
    // The number before the "_" of the button's name: "2_dao" gives 2 and so type 3. A name
    // without a leading number gives 0, which shows all.
    const int number = ParseInt(std::string_view(name).substr(0, name.find('_'))).value_or(0);
    HideNotFilterHeroSelection(FilterOfTab(number));
}

void FormationUIPanel::HideNotFilterHeroSelection(int32_t filterType) {
    int shown = 0;
    for (auto& item : m_AllHeroSelectionList) {
        if (!item) continue;
        const HeroInfo* row = item->m_Data ? item->m_Data->m_ConfigData : nullptr;
        // A hero without a table row has no known type and appears only when nothing is filtered
        // out.
        const bool on = filterType == -1 || (row && row->Type == filterType);
        item->gameObject()->SetActive(on);
        shown += on ? 1 : 0;
    }
    // Up to kPlaceholderCount heroes, the placeholders make up the rest of that count. Beyond it
    // they fill the last line: if 35 heroes exceed the count, 35 % 8 is 3 and 5 placeholders bring
    // the total to 40.
    const int placeholders = shown <= kPlaceholderCount ? kPlaceholderCount - shown : kPlaceholderLine - shown % kPlaceholderLine;
    for (int k = 0; k < kPlaceholderCount; ++k)
        if (m_EmptySlots[static_cast<size_t>(k)]) m_EmptySlots[static_cast<size_t>(k)]->SetActive(k < placeholders);
    if (!itemGrid) return;
    // Comes after the items and placeholders are switched on or off, so that the layout works from
    // the new selection. The list then returns to its fixed starting position, since the old
    // scroll offset belonged to another set of items.
    itemGrid->Reposition();
    if (engine::Transform* parent = itemGrid->transform()->parent()) {
        if (auto* panel = parent->gameObject()->GetComponent<widgets::UIPanel>()) panel->set_clipOffset(kListClipOffset);
        parent->set_localPosition(kListPosition);
    }
}

// ---- taps ---------------------------------------------------------------------------------------

void FormationUIPanel::SelectChanged(HeroFormationItemSelection* selection, std::shared_ptr<HeroDataInFormation> data,
                                     bool send2Server) {
    if (!selection || !data) return;
    // Copied now because adding or removing the hero overwrites m_Position, and the request at the
    // end needs the old value.
    const int32_t beforePos = data->m_Position;
    bool removed = false;
    if (selection->get_IsSelected() && beforePos != HeroDataInFormation::kNotPlaced) {
        // The main hero's slot is never emptied by a tap (a drag may have brought a listed hero there).
        if (beforePos == 0) return;
        if (!TryRemoveHeroFromFormation(beforePos)) return;
        removed = true;
    } else {
        if (IsCampaign()) {
            // A hero without a campaign record counts as alive; only a record with status 0 stops
            // the tap, with a message.
            if (std::shared_ptr<CampaignHeroRe> state = CampaignState(data->m_HeroId); state && state->getHeroStatus() == 0) {
                if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("hero_dead"));
                return;
            }
        }
        const int slot = FindFirstEmptySlotInFormation();
        if (slot == -1) return;
        if (!TryAddHeroToFormation(data, slot)) return;
    }
    // Reached only once the formation has really changed. A full formation, a dead hero or a
    // failed change returns earlier and leaves the mark as it was.
    selection->set_IsSelected(!selection->get_IsSelected());
    RefreshFightValue();
    if (selection->get_IsSelected())
        if (AudioManager* audio = AudioManager::get_Instance()) {
            audio->StopCurrentHeroSpeaking();
            audio->PlayHeroSpeakingByNo(std::to_string(data->m_HeroNo));
        }
    // The campaign keeps its line-up in local records and sends no deploy request for a tap.
    if (IsCampaign()) {
        UpdateCampaignAfterTap(*data, removed);
        return;
    }
    if (send2Server) RequestChangeDeployStatus(data->m_HeroId, beforePos, data->m_Position);
}

int FormationUIPanel::FindFirstEmptySlotInFormation() const {
    // Slots are tried from 0 upwards, so with heroes in 0, 1 and 3 the next tap fills 2.
    for (int i = 0; i < kSlotCount; ++i)
        if (m_FormationIdArray[static_cast<size_t>(i)] == -1) return i;
    return -1;
}

bool FormationUIPanel::TryRemoveHeroFromFormation(int position) {
    if (position < 0 || position >= kSlotCount) return false;
    std::shared_ptr<HeroDataInFormation> record = m_FormationArray[static_cast<size_t>(position)];
    // Nothing has been changed up to here, so a false result leaves record, arrays and drawing as
    // they were.
    if (!record) return false;
    record->m_Position = HeroDataInFormation::kNotPlaced;
    m_FormationArray[static_cast<size_t>(position)] = nullptr;
    m_FormationIdArray[static_cast<size_t>(position)] = -1;
    if (!IsCampaign()) UpdateHeroPositionInSelection(record->m_HeroId, HeroDataInFormation::kNotPlaced);
    // Takes down the head and also hides the slot's flag; the arrays are already empty by then.
    RemoveHeroFromSlot(position);
    return true;
}

bool FormationUIPanel::TryAddHeroToFormation(const std::shared_ptr<HeroDataInFormation>& data, int position) {
    if (!data || position < 0 || position >= kSlotCount) return false;
    // An occupied slot is refused, not replaced; the caller has to empty it first.
    if (m_FormationArray[static_cast<size_t>(position)]) return false;
    data->m_Position = position;
    m_FormationArray[static_cast<size_t>(position)] = data;
    m_FormationIdArray[static_cast<size_t>(position)] = data->m_HeroId;
    if (!IsCampaign()) UpdateHeroPositionInSelection(data->m_HeroId, position);
    AddHeroToSlot(data, position);
    return true;
}

void FormationUIPanel::UpdateHeroPositionInSelection(int32_t heroId, int pos) {
    for (auto& item : m_AllHeroSelectionList)
        if (item && item->m_Data && item->m_Data->m_HeroId == heroId) item->UpdateHeroPosition(pos);
}

HeroFormationItemSelection* FormationUIPanel::SelectionOf(int32_t heroId) const {
    for (const auto& item : m_AllHeroSelectionList)
        if (item && item->m_Data && item->m_Data->m_HeroId == heroId) return item.get();
    // Null for a hero without a list item, such as the one that stood in slot 0 when the list was
    // built.
    return nullptr;
}

void FormationUIPanel::ShowFlag(int position, bool on) {
    // Only slots 1 and 2 have flags, so calls for the other positions do nothing and callers need
    // not test.
    engine::GameObject* flag = position == 1 ? m_XianFengFlag.get() : position == 2 ? m_FuJiangFlag.get() : nullptr;
    if (flag) flag->SetActive(on);
}

void FormationUIPanel::AddHeroToSlot(const std::shared_ptr<HeroDataInFormation>& data, int position) {
    engine::Transform* anchor = m_FormationSlots[static_cast<size_t>(position)].get();
    if (!anchor || !data) return;
    CommonHeadShow* head = CreateHead(*data, anchor);
    if (!head) return;
    // The drag item compares these names to tell its own head from the other one on the same
    // anchor.
    head->gameObject()->set_name(std::to_string(data->m_HeroId));
    // Slots 1 to 4 get the drag item, which also handles taps. The head in slot 0 gets none and
    // its collider is switched off, so it can be neither dragged nor tapped.
    if (position >= 1) {
        head->gameObject()->AddComponent<FormationDragDropItem>()->Init(position, this);
    } else if (auto* collider = head->gameObject()->GetComponent<widgets::BoxCollider>()) {
        collider->set_enabled(false);
    }
    ShowFlag(position, true);
}

void FormationUIPanel::RemoveHeroFromSlot(int position) {
    engine::Transform* anchor = m_FormationSlots[static_cast<size_t>(position)].get();
    if (anchor) {
        // A copy of the child list, because detaching a head changes the anchor's own list during
        // the walk.
        std::vector<engine::Transform*> children = anchor->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            engine::GameObject* child = (*it)->gameObject();
            if (child->name().find("flag") != std::string::npos) continue;
            (*it)->set_parent(nullptr);
            engine::Destroy(child);
        }
    }
    ShowFlag(position, false);
}

void FormationUIPanel::SlotClicked(int index) {
    // An empty slot has no hero to look up, so the tap ends here.
    if (index < 0 || index >= kSlotCount || m_FormationIdArray[static_cast<size_t>(index)] == -1) return;
    if (HeroFormationItemSelection* item = SelectionOf(m_FormationIdArray[static_cast<size_t>(index)])) item->SimulateAClick();
    if (index == 2) ShowFlag(2, false);
    if (index == 1) ShowFlag(1, false);
}

void FormationUIPanel::SwitchSlotData(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= kSlotCount || toIndex < 0 || toIndex >= kSlotCount) return;
    // Works for an empty target too: null and -1 move to the slot that was left. Afterwards only a
    // slot that holds a record has a position to write, so an empty one is skipped below.
    std::swap(m_FormationArray[static_cast<size_t>(fromIndex)], m_FormationArray[static_cast<size_t>(toIndex)]);
    std::swap(m_FormationIdArray[static_cast<size_t>(fromIndex)], m_FormationIdArray[static_cast<size_t>(toIndex)]);
    for (int i : {fromIndex, toIndex})
        if (m_FormationArray[static_cast<size_t>(i)]) m_FormationArray[static_cast<size_t>(i)]->m_Position = i;
    if (IsCampaign()) {
        UpdateCampaignAfterSwitch(fromIndex, toIndex);
        return;
    }
    // The moved hero is placed at its new position; the server moves the hero standing there.
    const int32_t moved = m_FormationIdArray[static_cast<size_t>(toIndex)];
    // Dragging from slot 1 to slot 3 sends the hero now in slot 3 with status 1 and position 4, as
    // the server counts from 1. An exchange that involves slot 0 sends nothing from here.
    if (fromIndex >= 1 && toIndex >= 1 && moved != -1)
        FormationUISender::SendChangeHeroDeployStatusRequest(moved, 1, static_cast<uint8_t>(toIndex + 1));
}

void FormationUIPanel::RefreshSlotFlag() {
    for (int position : {1, 2}) {
        engine::GameObject* flag = position == 1 ? m_XianFengFlag.get() : m_FuJiangFlag.get();
        if (!flag) continue;
        // Taken from the formation data, not from the drag, so the flags come out right for an
        // exchange, a move to an empty slot and a head that went back.
        flag->SetActive(m_FormationArray[static_cast<size_t>(position)] != nullptr);
        if (engine::Transform* parent = flag->transform()->parent()) {
            // Switched off and on within one call, so the anchor ends active whatever its state
            // was before.
            parent->gameObject()->SetActive(false);
            parent->gameObject()->SetActive(true);
        }
    }
}

void FormationUIPanel::SlotDragStart(int index) { ShowFlag(index, false); }

void FormationUIPanel::SlotDragRelease(int) { RefreshSlotFlag(); }

// ---- labels and fight value ---------------------------------------------------------------------

void FormationUIPanel::SetXianFengFuJiangLabel() {
    // Both labels depend on the main hero's level, whichever heroes stand in the slots.
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    struct Row {
        widgets::UILabel* label;
        const char* base;
        const char* text;
    };
    for (const Row& r : {Row{m_XianFengLabel.get(), "Condition108", "Formation_1"},
                         Row{m_FuJiangLabel.get(), "Condition109", "Formation_2"}}) {
        if (!r.label) continue;
        const bool open = level >= BaseLevel(r.base);
        // An opened slot shows its text at size 30. One that is still closed gets an empty text,
        // so its size of 18 has nothing to show.
        r.label->set_fontSize(open ? 30 : 18);
        r.label->set_text(open ? XmlFile::Instance().GetFixedText(r.text) : std::string());
    }
}

void FormationUIPanel::RefreshFightValue() {
    if (!m_FightValueLable) return;
    // Added up in 64 bits so that the total of several large values does not overflow. Empty slots
    // and records without server data add nothing.
    int64_t sum = 0;
    for (const auto& record : m_FormationArray)
        if (record && record->m_ServerData) sum += record->m_ServerData->getFightValue();
    m_FightValueLable->set_text(std::to_string(sum));
}

// ---- the campaign list --------------------------------------------------------------------------

void FormationUIPanel::UpdateCampaignAfterTap(const HeroDataInFormation& data, bool removed) {
    CampaignData& campaign = CampaignData::Instance();
    if (const std::shared_ptr<QueryCampaignResp>& resp = campaign.get_camQueryResp()) {
        RecordList<CampaignHeroRe>& list = resp->heroes();
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r && r->getHeroId() == data.m_HeroId; });
        if (removed && found != list.end()) {
            list.erase(found);
        } else {
            std::shared_ptr<CampaignHeroRe> state = CampaignState(data.m_HeroId);
            // A hero without an earlier campaign record enters with no lost health and status 1;
            // otherwise health and status carry over, so taking a hero out and putting it back
            // does not heal it.
            const int32_t cutHp = state ? state->getCutHp() : 0;
            const uint8_t status = state ? state->getHeroStatus() : 1;
            const auto pos = static_cast<uint8_t>(data.m_Position + 1);
            if (found != list.end()) {
                (*found)->setHeroStatus(status);
                (*found)->setCutHp(cutHp);
                (*found)->setDeployPos(pos);
            } else {
                auto record = std::make_shared<CampaignHeroRe>(data.m_HeroId, pos, status, cutHp);
                list.push_back(record);
                // The dictionary is pointed at the new record, so that it and the line-up share
                // one object and a later change to health or status shows in both.
                if (state) campaign.campHeroDic[data.m_HeroId] = record;
            }
        }
    } else {
        Logger::LogWarning("FormationUIPanel: no campaign line-up to change");
    }
    // Runs after the line-up is changed, so the campaign screen, if open, redraws from the new
    // records.
    if (CampaignShowPanel* screen = CampaignShowPanel::instance()) screen->InitData();
}

void FormationUIPanel::UpdateCampaignAfterSwitch(int fromIndex, int toIndex) {
    const std::shared_ptr<QueryCampaignResp>& resp = CampaignData::Instance().get_camQueryResp();
    if (!resp) return;
    std::shared_ptr<CampaignHeroRe> atFrom, atTo;
    for (const auto& r : resp->heroes()) {
        if (!r) continue;
        // Both records are found before either is written. Changing one inside the loop could let
        // a later comparison match a position that was only just assigned. A drag from slot 1 to
        // slot 3 exchanges positions 2 and 4, and with an empty target only one record changes.
        if (r->getDeployPos() == fromIndex + 1) atFrom = r;
        if (r->getDeployPos() == toIndex + 1) atTo = r;
    }
    if (atFrom) atFrom->setDeployPos(static_cast<uint8_t>(toIndex + 1));
    if (atTo) atTo->setDeployPos(static_cast<uint8_t>(fromIndex + 1));
}

// ---- requests and replies -----------------------------------------------------------------------

void FormationUIPanel::RequestChangeDeployStatus(int32_t heroId, int32_t beforePos, int32_t finalPos) {
    // Going from unplaced to slot 2 sends status 1 with position 3; leaving slot 2 sends status 0
    // with position 3, the place being left. A change between two slots matches neither branch, as
    // SwitchSlotData sends that itself.
    if (beforePos == -1)
        FormationUISender::SendChangeHeroDeployStatusRequest(heroId, 1, static_cast<uint8_t>(finalPos + 1));
    else if (finalPos == -1)
        FormationUISender::SendChangeHeroDeployStatusRequest(heroId, 0, static_cast<uint8_t>(beforePos + 1));
}

void FormationUIPanel::OnRespChangeDeployStatus(std::shared_ptr<DeployChangeResp> resp) {
    if (!resp) return;
    if (resp->getResult() == 1) {
        // The cache is written only once the server has accepted the change, and from the arrays
        // as they are at the time of the reply.
        if (FormationMsgReceiver::Instance()) FormationMsgReceiver::UpdateLocalHeroFormationCache(CollectCurrentFormationToList());
        return;
    }
    // Refused: the server's formation is the truth; undoing by hand would send a reverse change
    // the server may refuse again.
    FormationUISender::SendQueryFormationInfoRequest();
}

void FormationUIPanel::OnRespChangeDeployPosition(std::shared_ptr<DeployPositionResp> resp) {
    if (resp && resp->getResult() == 1 && FormationMsgReceiver::Instance())
        FormationMsgReceiver::UpdateLocalHeroFormationCache(CollectCurrentFormationToList());
}

// ---- buttons ------------------------------------------------------------------------------------

void FormationUIPanel::Confirm(engine::GameObject* go) {
    // The fight is requested before the panel closes. Outside the campaign the button only closes,
    // since each tap or drag has already sent its own change.
    if (IsCampaign())
        if (CampaignShowPanel* screen = CampaignShowPanel::instance()) screen->FightReq();
    Close(go);
}

void FormationUIPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void FormationUIPanel::OnToggleChange() { PlaySound(kToggleSound); }

}  // namespace game
