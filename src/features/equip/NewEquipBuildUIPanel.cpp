/*
 * Drives the forge panel, where one chosen piece is strengthened by feeding it other pieces or
 * debris, or refined with copies and a material. Awake binds the widgets, then Start gathers worn
 * and bag pieces and builds the left list one timer step at a time. mCurEquipInfoRe is the piece
 * both pages draw, and mEquipType tells which page is open. Feeding changes just a preview; the
 * request goes to EquipMsgSender, and the reply methods write the new values into the piece's
 * record and redraw. EquipInfoChild draws one list entry and asks the forge's instance which level
 * to show.
 */
#include "features/equip/NewEquipBuildUIPanel.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <set>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/REZIRurizoDivev.h"
#include "core/UnityTimer.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/NewEquipBackpackUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "protocol/equip/EquipMsgSender.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/TweenSlider.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewEquipBuildUIPanel);
ENGINE_REGISTER_COMPONENT(EquipInfoChild);

namespace {

// A Ref rather than a raw pointer, so get_Instance gives null once the panel is destroyed.
// EquipInfoChild reads the open tab through it.
engine::Ref<NewEquipBuildUIPanel> gInstance;

const engine::Color kChosenTab{1, 1, 1, 1};
const engine::Color kOtherTab{0.7f, 0.57f, 0.32f, 1};
const engine::Color kButtonOn{0.43f, 0.24f, 0.13f, 1};
const engine::Color kButtonOff{0.28f, 0.28f, 0.28f, 1};
// Label colour markup: kValue opens a colour and kEnd closes it. A preview closes the first colour
// with "[-]" and then opens a blue one for the gain, so the two parts of one label differ in
// colour.
constexpr const char* kValue = "[692c00]";
constexpr const char* kEnd = "[-]";
constexpr int32_t kFirstGuideStep = 44;
// The highest quality that auto-add feeds: GetStrEquipList still takes a piece of quality 3 and
// passes over one of quality 4.
constexpr int32_t kMostFedQuality = 3;

// Experience is summed in 64 bits and brought back here, so a sum past the int32 range stops at
// its end instead of wrapping: 3000000000 becomes 2147483647.
int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Takes a text only when the whole of it is a number in range. "501" gives 501, while "", "12a",
// "+5" and "3000000000" give nullopt, which lets callers tell a bad text from a real 0.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

void PlaySound(int32_t type) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(type);
}

// Null in, null out: a missing parent makes the lookups below it null too, so the Initialization
// methods can chain paths and leave the test to the users of the result.
engine::Transform* Find(engine::Transform* from, const std::string& path) { return from ? from->Find(path) : nullptr; }
engine::GameObject* ObjectAt(engine::Transform* from, const std::string& path) {
    engine::Transform* t = Find(from, path);
    return t ? t->gameObject() : nullptr;
}
template <class T>
T* Get(engine::Transform* from, const std::string& path) {
    engine::GameObject* go = ObjectAt(from, path);
    return go ? go->GetComponent<T>() : nullptr;
}

// A piece without an Equip row draws nothing of its row; logged once per number.
const EquipInfo* EquipRow(int32_t equipNo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    static std::set<int32_t> logged;
    if (!row && logged.insert(equipNo).second)
        Logger::LogWarning("NewEquipBuildUIPanel: equipment " + std::to_string(equipNo) + " has no Equip row");
    return row;
}

// The equipment number of a fed item "position,equipId,equipNo"; nullopt (logged) for a text
// that does not come from a picker.
std::optional<int32_t> FedNo(const std::string& item) {
    // "4,1207,501" splits in three and gives 501. With fewer than three parts, or a third that is
    // not a number, the item is logged and adds nothing to the experience.
    const auto parts = SplitStrings(item, ',');
    std::optional<int32_t> no = parts.size() >= 3 ? ParseInt(parts[2]) : std::nullopt;
    if (!no) Logger::LogWarning("NewEquipBuildUIPanel: fed item \"" + item + "\" is not position,id,number; it counts nothing");
    return no;
}

// The experience the fed items give: the sum of their rows' StrengthenExp.
int32_t FedExp(const std::vector<std::string>& items) {
    // Items without a readable number or without a row add 0 and the rest still count: 100,
    // unreadable, 250 make 350.
    int64_t total = 0;
    for (const std::string& item : items)
        if (std::optional<int32_t> no = FedNo(item))
            if (const EquipInfo* row = EquipRow(*no)) total += row->StrengthenExp;
    return Saturate(total);
}

std::vector<NewEquipBuildUIPanel::Piece> Ordered(const CommonUtilsEquipRules::EquipList& entries) {
    std::vector<NewEquipBuildUIPanel::Piece> pieces;
    // Keeps the order that ClassfyEquipByQuality gives and drops empty places and number 0.
    // Nothing null comes out, which GetEquipInfoByID relies on when it dereferences the pieces
    // unchecked.
    for (const auto& entry : CommonUtilsEquipRules::ClassfyEquipByQuality(entries))
        if (entry && entry->getEquipInfo() && entry->getEquipInfo()->getEquipNo() != 0) pieces.push_back(entry->getEquipInfo());
    return pieces;
}

// A delayed step of the panel (the timer runs on the panel, so it ends with it).
template <class F>
Callback<> Later(const void* owner, F&& step) {
    Callback<> callback;
    callback += Callback<>::Handler(owner, std::forward<F>(step));
    return callback;
}

void SetSlider(widgets::UISlider* slider, int32_t curExp, int32_t nextExp, bool slide) {
    if (!slider) return;
    // 50 of 200 gives 0.25, and 300 of 200 is held at 1. A nextExp of 0 means that no further step
    // was found; it shows a full bar and must be caught before the division.
    const float value = nextExp == 0 ? 1.0f : std::min(static_cast<float>(curExp) / static_cast<float>(nextExp), 1.0f);
    if (slide) {
        TweenSlider::Begin(slider->gameObject(), 0.5f, value);
        return;
    }
    // A slide begun earlier is switched off before the jump, so that it does not carry the bar on
    // from the value set here.
    if (auto* tween = slider->gameObject()->GetComponent<TweenSlider>()) tween->set_enabled(false);
    slider->set_value(value);
}

}  // namespace

// ---- lifecycle and tabs -------------------------------------------------------------------------

NewEquipBuildUIPanel* NewEquipBuildUIPanel::get_Instance() { return gInstance.get(); }
void NewEquipBuildUIPanel::set_Instance(NewEquipBuildUIPanel* panel) { gInstance = panel; }

// Binds what Start depends on: the left list is copied from templates found here, and the first
// entry built draws straight into the strengthen page.
void NewEquipBuildUIPanel::Awake() {
    set_Instance(this);
    InitializationPublic();
    InitializationStreng();
    InitialzationRefining();
}

void NewEquipBuildUIPanel::Start() {
    CreateEquipList(GetEquipList());
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // Both conditions lead to the same check. The return after the first keeps it from running
    // twice when both hold.
    if (tutorial && guide && guide->NeedShowOut(kFirstGuideStep)) {
        tutorial->CheckAfterEnterNewEquipBuildUIPanel();
        return;
    }
    if (tutorial && guide && guide->needCheckFunctionGuide) tutorial->CheckAfterEnterNewEquipBuildUIPanel();
}

void NewEquipBuildUIPanel::OnDestroy() {
    // Also while quitting: the handle of a destroyed panel reads as none anyway.
    if (gInstance.get() == this) gInstance = nullptr;
}

void NewEquipBuildUIPanel::InitializationPublic() {
    mPublicUI = Find(transform(), "RealPanel/PublicUI");
    mCloseButton = ObjectAt(mPublicUI.get(), "CloseButton");
    mStrengButton = ObjectAt(mPublicUI.get(), "Switching/Strengthen");
    mRefnineButton = ObjectAt(mPublicUI.get(), "Switching/Refining");
    // One handler serves the three buttons and tells them apart by object name, so the names at
    // the ends of these paths are also the names OnPublicClick compares.
    for (engine::GameObject* go : {mCloseButton.get(), mStrengButton.get(), mRefnineButton.get()})
        if (go) widgets::UIEventListener::Get(go)->onClick = {this, &NewEquipBuildUIPanel::OnPublicClick};
    mEquipLeftUI = Find(transform(), "RealPanel/EquipLeftUI");
    // These three are templates: CreateEquipList copies the list panel, BuildEntry the entry and
    // SetLeftSelectedInfo the marker.
    mEquipListPanel = ObjectAt(mEquipLeftUI.get(), "EquipListPanel");
    mEquipInfo = ObjectAt(mEquipLeftUI.get(), "EquipInfo");
    mSelectedSprite = ObjectAt(mEquipLeftUI.get(), "SelectedSprite");
}

void NewEquipBuildUIPanel::InitializationStreng() {
    mEquipStrengUI = Find(transform(), "RealPanel/EquipStrengUI");
    engine::Transform* page = mEquipStrengUI.get();
    mStrengEffect = Find(page, "effect_UI_jiesuan_2");
    engine::Transform* top = Find(page, "OnTop");
    mStrTheQueryButton = ObjectAt(top, "TheQuery/TheQueryButton");
    mStrTheQueryLabel = Get<widgets::UILabel>(top, "TheQuery/TheQueryLabel");
    mStrEquipInfo = Find(top, "EquipInfo");
    engine::Transform* head = mStrEquipInfo.get();
    mStrEquipColor = Get<widgets::UISprite>(head, "EquipColor");
    mStrEquipIcon = Get<widgets::UISprite>(head, "EquipIcon");
    mStrEquipQuality = Get<widgets::UISprite>(head, "EquipQuality");
    mStrEquipName = Get<widgets::UILabel>(head, "EquipName");
    mStrFightValue = Find(head, "FightValue");
    mStrengLV = Get<widgets::UILabel>(head, "EquipProperty");
    mAttributeLabel = Get<widgets::UILabel>(head, "AttributeLabel");
    // Two bars share one label. The first shows the experience the piece has, the second the
    // experience it would have with the fed items; whichever is set last writes the label.
    mProgressBar = Get<widgets::UISlider>(head, "ProgressBar");
    mProgressBarTwo = Get<widgets::UISlider>(head, "ProgressBarTwo");
    mProgressBarLabel = Get<widgets::UILabel>(head, "ProgressBarLabel");
    engine::Transform* center = Find(page, "OnCenter");
    mStrGrid = Find(center, "UIGrid");
    mStrAddItem = Find(center, "Item");
    mConsumptioNumLabel = Get<widgets::UILabel>(center, "Consumptio/ConsumptioNumLabel");
    mDebrisNumLabel = Get<widgets::UILabel>(center, "Debris/DebrisNumLabel");
    mStrAudoAddButton = ObjectAt(center, "AudoAddButton");
    engine::Transform* below = Find(page, "OnBelow");
    mStrStrengButton = ObjectAt(below, "StrengButton");
    mStrOneKeyStrengButton = ObjectAt(below, "OneKeyStrengButton");
    if (mStrTheQueryButton)
        widgets::UIEventListener::Get(mStrTheQueryButton.get())->onClick = {this, &NewEquipBuildUIPanel::OnTheQueryButton};
    if (mStrAudoAddButton)
        widgets::UIEventListener::Get(mStrAudoAddButton.get())->onClick = {this, &NewEquipBuildUIPanel::OnAudoAddClick};
    for (engine::GameObject* go : {mStrStrengButton.get(), mStrOneKeyStrengButton.get()})
        if (go) widgets::UIEventListener::Get(go)->onClick = {this, &NewEquipBuildUIPanel::OnBelowClick};
    // Runs after mStrGrid and mStrAddItem are bound, since it fills the grid with copies of the
    // item. The strengthen button then starts off because nothing is fed yet.
    GreateAddEquipList();
    BoolCanSendSreReq(false);
}

void NewEquipBuildUIPanel::InitialzationRefining() {
    mEquipRefiningUI = Find(transform(), "RealPanel/EquipRefinedUI");
    engine::Transform* page = mEquipRefiningUI.get();
    mRefEffect = Find(page, "effect_UI_jiesuan_2");
    engine::Transform* top = Find(page, "OnTop");
    mTheQueryButton = ObjectAt(top, "TheQuery/TheQueryButton");
    mRefTheQueryLabel = Get<widgets::UILabel>(top, "TheQuery/TheQueryLabel");
    mRefEquipInfo = Find(top, "EquipInfo");
    mRefinedButton = ObjectAt(page, "OnBelow/RefinedButton");
    if (mRefinedButton)
        widgets::UIEventListener::Get(mRefinedButton.get())->onClick = {this, &NewEquipBuildUIPanel::OnSendRefining};
    if (mTheQueryButton)
        widgets::UIEventListener::Get(mTheQueryButton.get())->onClick = {this, &NewEquipBuildUIPanel::OnTheQueryButton};
}

void NewEquipBuildUIPanel::OnPublicClick(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    auto tabLabel = [](engine::GameObject* tab) { return tab ? Get<widgets::UILabel>(tab->transform(), "Label") : nullptr; };
    if (name == "CloseButton") {
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    } else if (name == "Strengthen") {
        // Coming back from the refine page empties the slots and redraws the page, as the piece
        // may have been refined meanwhile. A tap on the tab already open keeps what is fed.
        if (mEquipType == EquipChoose::Refining) {
            PlaySound(AudioType_ChangePage);
            ClearAddEquipList();
            if (mCurEquipInfoRe) SetStrEquipInfo(mCurEquipInfoRe);
        }
        // The mode is set before ReSetLeftEquipList, because the entries read it to choose between
        // strengthen level and refine level. The same order holds in the refine branch.
        mEquipType = EquipChoose::Strengthen;
        if (mEquipStrengUI) mEquipStrengUI->gameObject()->SetActive(true);
        if (mEquipRefiningUI) mEquipRefiningUI->gameObject()->SetActive(false);
        if (auto* l = tabLabel(mStrengButton.get())) l->set_color(kChosenTab);
        if (auto* l = tabLabel(mRefnineButton.get())) l->set_color(kOtherTab);
        ReSetLeftEquipList();
    } else if (name == "Refining") {
        if (mEquipType == EquipChoose::Strengthen) PlaySound(AudioType_ChangePage);
        mEquipType = EquipChoose::Refining;
        if (mEquipStrengUI) mEquipStrengUI->gameObject()->SetActive(false);
        if (mEquipRefiningUI) mEquipRefiningUI->gameObject()->SetActive(true);
        if (auto* l = tabLabel(mStrengButton.get())) l->set_color(kOtherTab);
        if (auto* l = tabLabel(mRefnineButton.get())) l->set_color(kChosenTab);
        ReSetLeftEquipList();
        SetRefEquipInfo(mCurEquipInfoRe);
    }
}

void NewEquipBuildUIPanel::OnTheQueryButton(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(kActivatePanel);
}

// ---- the left list --------------------------------------------------------------------------

NewEquipBuildUIPanel::PieceList NewEquipBuildUIPanel::GetEquipList() const {
    // Worn pieces come first, then the bag's, and each group is ordered by itself. The list holds
    // the model's own records, so a change written to one of its pieces is seen wherever that
    // record is held.
    PieceList list;
    HeroData& heroes = HeroData::Instance();
    CommonUtilsEquipRules::EquipList worn;
    if (const auto main = heroes.GetMainHeroInfo())
        if (const auto hero = main->getHeroInfo() ? heroes.GetDetailHeroInfo(main->getHeroInfo()->getHeroId()) : main)
            for (const auto& entry : hero->getEquipList())
                if (entry && entry->getEquipInfo() && entry->getEquipInfo()->getEquipNo() != 0) worn.push_back(entry);
    if (!worn.empty()) list = Ordered(worn);
    const auto& bag = BagItemData::Instance().GetEquipDetailList();
    if (!bag.empty()) {
        CommonUtilsEquipRules::EquipList entries(bag.begin(), bag.end());
        for (Piece& piece : Ordered(entries)) list.push_back(std::move(piece));
    }
    return list;
}

void NewEquipBuildUIPanel::CreateEquipList(const PieceList& equipInfoReList) {
    mEquipInfoReDic.clear();
    if (!mEquipLeftUI) return;
    if (engine::Transform* old = mEquipLeftUI->Find(kListName)) {
        // Renamed so that the new list is the only one found by name before the old one goes.
        old->gameObject()->set_name(std::string(kListName) + "(old)");
        engine::Destroy(old->gameObject());
    }
    mEquipListPanelEx = nullptr;
    // The marker hung under an entry of the old list and goes with it; clearing the handle keeps
    // SetLeftSelectedInfo from destroying it again.
    mSelected = nullptr;
    if (!mEquipListPanel) return;
    engine::GameObject* list = engine::Instantiate(mEquipListPanel.get(), mEquipLeftUI.get());
    if (!list) return;
    list->set_name(kListName);
    list->SetActive(true);
    list->transform()->set_localPosition(engine::Vector3(-2, -2.5f, 0));
    mEquipListPanelEx = list;
    // Four entries or fewer stand still; from five on the list scrolls. Centring starts switched
    // off, and BuildEntry turns it on just for the moment it needs it.
    if (auto* scroll = list->GetComponent<widgets::UIScrollView>()) scroll->set_enabled(equipInfoReList.size() > 4);
    if (auto* center = list->GetComponentInChildren<widgets::UICenterOnChild>(true)) center->set_enabled(false);
    for (size_t i = 0; i < equipInfoReList.size(); ++i) {
        // The entries themselves come later by timer, but the map is filled at once, so index
        // lookups work before the entry is visible.
        CreateEquip(static_cast<int>(i), equipInfoReList[i], list);
        mEquipInfoReDic[static_cast<int>(i)] = equipInfoReList[i];
    }
    UnityTimer::Start(this, 0.5f, Later(this, [this] { ReSetTheSelectedEquipInfo(nullptr); }));
}

void NewEquipBuildUIPanel::CreateEquip(int index, Piece equipInfoRe, engine::GameObject* equipListPanel) {
    // The list is held by Ref, so a step still waiting when the list is rebuilt finds null in
    // BuildEntry and adds nothing to the new list.
    engine::Ref<engine::GameObject> list = equipListPanel;
    UnityTimer::Start(this, kEntryStep * static_cast<float>(index),
                      Later(this, [this, index, equipInfoRe, list] { BuildEntry(index, equipInfoRe, list); }));
}

void NewEquipBuildUIPanel::BuildEntry(int index, Piece piece, engine::Ref<engine::GameObject> list) {
    if (!list || !piece || !mEquipInfo) return;
    engine::GameObject* entry = engine::Instantiate(mEquipInfo.get(), list->transform());
    if (!entry) return;
    // The equip id as object name is the key to the entry: OnClickEquip parses it back, and both
    // ReSet methods find the entry by it.
    entry->set_name(std::to_string(piece->getEquipId()));
    entry->SetActive(true);
    auto* child = entry->AddComponent<EquipInfoChild>();
    // Drawn after the entry is active and the component added, because SetEquipInfo writes to the
    // widgets that the component's Awake binds.
    child->SetEquipInfo(piece);
    auto* scroll = list->GetComponent<widgets::UIScrollView>();
    if (auto* drag = entry->GetComponent<widgets::UIDragScrollView>()) drag->scrollView = scroll;
    // Entries are stacked 140 apart: index 0 at y 245, index 1 at 105, index 2 at -35.
    entry->transform()->set_localPosition(engine::Vector3(-20, 245.0f - 140.0f * static_cast<float>(index), 0));
    widgets::UIEventListener::Get(entry)->onClick = {this, &NewEquipBuildUIPanel::OnClickEquip};
    // The first entry becomes the chosen piece only when none is chosen, so a rebuilt list keeps
    // the earlier choice. mCurEquipInfoRe is set before SetStrEquipInfo, which computes from it.
    if (index == 0 && !mCurEquipInfoRe) {
        SetLeftSelectedInfo(entry);
        mCurEquipInfoRe = piece;
        SetStrEquipInfo(piece);
    }
    // Compared by id because a rebuilt list may hold another record of the same piece. The entry
    // is then drawn from the chosen record, whose values the reply methods update.
    if (mCurEquipInfoRe && mCurEquipInfoRe->getEquipId() == piece->getEquipId()) {
        SetLeftSelectedInfo(entry);
        child->SetEquipInfo(mCurEquipInfoRe);
        // From the seventh entry on, the chosen one may lie below the visible part, so the list is
        // centred on it. The component is switched off again right after, leaving the scrolling to
        // the player.
        if (index >= 6)
            if (auto* center = list->GetComponentInChildren<widgets::UICenterOnChild>(true)) {
                center->set_enabled(true);
                center->CenterOn(entry->transform());
                center->set_enabled(false);
            }
    }
}

// At most one marker exists: the old one is destroyed before a new one is made, and a null entry
// just removes it. As a child of the entry the marker scrolls along with it.
void NewEquipBuildUIPanel::SetLeftSelectedInfo(engine::GameObject* go) {
    if (mSelected) engine::Destroy(mSelected.get());
    mSelected = nullptr;
    if (!go || !mSelectedSprite) return;
    engine::GameObject* marker = engine::Instantiate(mSelectedSprite.get(), go->transform());
    if (!marker) return;
    marker->set_name("SelectedSprite");
    marker->SetActive(true);
    marker->transform()->set_localPosition(engine::Vector3(17.5f, -2, 0));
    mSelected = marker;
}

// Null asks for the chosen piece. The entry is found by id, so nothing happens for a piece whose
// entry has not been built or is not in the shown list.
void NewEquipBuildUIPanel::ReSetTheSelectedEquipInfo(const Piece& equipInfoRe) {
    const Piece& piece = equipInfoRe ? equipInfoRe : mCurEquipInfoRe;
    if (!piece || !mEquipListPanelEx) return;
    if (engine::Transform* entry = mEquipListPanelEx->transform()->Find(std::to_string(piece->getEquipId())))
        if (auto* child = entry->gameObject()->GetComponent<EquipInfoChild>()) child->SetEquipInfo(piece);
}

void NewEquipBuildUIPanel::ReSetLeftEquipList() {
    if (!mEquipListPanelEx) return;
    engine::Transform* list = mEquipListPanelEx->transform();
    // The child count is the number of entries built so far, and i is a key of the index map, not
    // a child position. Entries added later draw themselves with the open tab's level.
    const int count = static_cast<int>(list->childCount());
    for (int i = 0; i < count; ++i) {
        auto at = mEquipInfoReDic.find(i);
        if (at == mEquipInfoReDic.end() || !at->second) continue;
        if (engine::Transform* entry = list->Find(std::to_string(at->second->getEquipId())))
            if (auto* child = entry->gameObject()->GetComponent<EquipInfoChild>()) child->SetEquipInfo(at->second);
    }
}

NewEquipBuildUIPanel::Piece NewEquipBuildUIPanel::GetEquipInfoReByIndex(int index) const {
    auto at = mEquipInfoReDic.find(index);
    return at == mEquipInfoReDic.end() ? nullptr : at->second;
}

// Gathers the list afresh from the model, so an id whose piece has since left the hero and the bag
// gives null even if its entry is still shown.
NewEquipBuildUIPanel::Piece NewEquipBuildUIPanel::GetEquipInfoByID(int32_t ID) const {
    for (const Piece& piece : GetEquipList())
        if (piece->getEquipId() == ID) return piece;
    return nullptr;
}

void NewEquipBuildUIPanel::OnClickEquip(engine::GameObject* go) {
    if (!go || !m_IsCanClick) return;
    // Fed items belong to the piece they were chosen for, so they are dropped before the choice
    // changes.
    ClearAddEquipList();
    const Piece piece = GetEquipInfoByID(ParseInt(go->name()).value_or(0));
    if (!piece) return;
    // Worked out before mCurEquipInfoRe is replaced: the preview bar slides when the same piece is
    // tapped again and jumps for another piece.
    m_ProIsMove = mCurEquipInfoRe && mCurEquipInfoRe->getEquipId() == piece->getEquipId();
    mCurEquipInfoRe = piece;
    SetLeftSelectedInfo(go);
    if (mEquipType != EquipChoose::Refining) {
        SetStrEquipInfo(piece);
        return;
    }
    SetRefEquipInfo(piece);
    // On the refine page further taps are ignored for 0.3 s; strengthening returns above and has
    // no such pause.
    m_IsCanClick = false;
    UnityTimer::Start(this, 0.3f, Later(this, [this] {
                          if (!m_IsCanClick) m_IsCanClick = true;
                      }));
}

// Gives null until the first entry is built. The list handle is looked up by name if it is not
// set, and then kept for later calls.
engine::GameObject* NewEquipBuildUIPanel::GetFirstChildInLeftEquipGrid() {
    // The shown list is the "LeftUiGrid" child, however it was made.
    if (!mEquipListPanelEx && mEquipLeftUI)
        if (engine::Transform* shown = mEquipLeftUI->Find(kListName)) mEquipListPanelEx = shown->gameObject();
    if (!mEquipListPanelEx || mEquipListPanelEx->transform()->childCount() == 0) return nullptr;
    return mEquipListPanelEx->transform()->GetChild(0)->gameObject();
}

// ---- the strengthen page --------------------------------------------------------------------

void NewEquipBuildUIPanel::ShowFightValue(engine::Transform* digits, int32_t fightValue) const {
    if (!digits) return;
    // The children are named from "1", so child k shows character k - 1. With six children, 4075
    // puts 4, 0, 7 and 5 on children 1 to 4 and hides 5 and 6.
    const std::string text = std::to_string(fightValue);
    for (size_t k = 1; k <= static_cast<size_t>(digits->childCount()); ++k) {
        engine::Transform* digit = digits->Find(std::to_string(k));
        if (!digit) continue;
        const bool shown = k <= text.size();
        digit->gameObject()->SetActive(shown);
        if (shown)
            if (auto* sprite = digit->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(std::string("zhandouli_") + text[k - 1]);
    }
}

std::string NewEquipBuildUIPanel::FirstFoundation(const EquipInfo& row, int32_t level) const {
    const auto lines = mEquipProperyCal.ShowFoundationPro(mCurEquipInfoRe.get(), row, false, level);
    return lines.empty() ? std::string() : lines[0];
}

int32_t NewEquipBuildUIPanel::SilverPerExp() const {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition164");
    const std::optional<int32_t> amount = row ? ParseInt(row->Amount) : std::nullopt;
    if (!amount) {
        static bool logged = false;
        if (!logged) Logger::LogWarning("NewEquipBuildUIPanel: Base Condition164 is not a number; strengthening costs 0 silver");
        logged = true;
    }
    return amount.value_or(0);
}

void NewEquipBuildUIPanel::SetStrEquipInfo(Piece equipInfoRe) {
    // The attribute lines and GetNextExp read mCurEquipInfoRe, not the parameter, so callers
    // choose the piece before they draw it. This line covers the case where none is chosen.
    if (!mCurEquipInfoRe) mCurEquipInfoRe = equipInfoRe;
    if (!equipInfoRe) return;
    const EquipInfo* row = EquipRow(equipInfoRe->getEquipNo());
    if (!row) {
        // Nothing to draw from the tables: the level and the experience, full bars, no feeding.
        SetText(mStrengLV.get(), kValue + Text("StrengLevel") + std::to_string(equipInfoRe->getLevel()) + kEnd);
        SetText(mAttributeLabel.get(), "");
        SetStrEquipProgressBarTwo(0, 0);
        SetStrEquipProgressBar(equipInfoRe->getExp(), 0);
        SetConsumptioNum("0");
        SetDebrisNum();
        BoolCanSendSreReq(false);
        return;
    }
    if (mStrEquipColor) mStrEquipColor->set_spriteName("gridBg_" + std::to_string(row->Quality));
    if (mStrEquipIcon) mStrEquipIcon->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
    SetText(mStrEquipName.get(), CommonUtilsDisplay::GetEquipName(row->No, -1));
    if (mStrEquipQuality) {
        // The refine badge starts at level 4: 4 gives "jinglian-4", while 3 gives an empty sprite
        // name and so no picture.
        const bool badge = equipInfoRe->getRefineLv() >= 4;
        if (badge) mStrEquipQuality->gameObject()->SetActive(true);
        mStrEquipQuality->set_spriteName(badge ? "jinglian-" + std::to_string(equipInfoRe->getRefineLv()) : "");
    }
    SetEquipNameColor(row->Quality, mStrEquipName.get());
    ShowFightValue(mStrFightValue.get(), equipInfoRe->getFightValue());
    SetText(mStrengLV.get(), kValue + Text("StrengLevel") + std::to_string(equipInfoRe->getLevel()) + kEnd);
    const auto lines = mEquipProperyCal.ShowFoundationPro(mCurEquipInfoRe.get(), *row, false, 1);
    SetText(mAttributeLabel.get(), kValue + (lines.empty() ? std::string() : lines[0]) + kEnd);
    // The order matters because both bars write the same label. With 30 of 120 the second bar
    // first writes "0/120", then the first leaves the true "30/120".
    SetStrEquipProgressBarTwo(0, GetNextExp());
    SetStrEquipProgressBar(equipInfoRe->getExp(), GetNextExp());
    SetConsumptioNum("0");
    SetDebrisNum();
    std::string query = Text("StrengActivate") + ":0";
    // The last step not above the piece's level wins, which relies on the steps rising: with steps
    // 10, 20, 30 and level 25 the text ends in ":20", below level 10 in ":0".
    for (const EquipInfo::EquipStrengthen& step : row->EquipStrengthenList)
        if (step.Lv <= equipInfoRe->getLevel()) query = Text("StrengActivate") + ":" + std::to_string(step.Lv);
    SetText(mStrTheQueryLabel.get(), query);
}

// A filled list feeds those pieces and an empty one feeds debris. Either way just the preview
// changes: slots, second bar, level, cost and button; nothing is sent before SendStrengReq.
void NewEquipBuildUIPanel::ShowAddItem(const std::vector<std::string>& addItemList, bool showItem) {
    m_ProIsMove = true;
    if (!mCurEquipInfoRe) {
        Logger::LogWarning("NewEquipBuildUIPanel: items fed with no piece chosen; nothing previewed");
        return;
    }
    const EquipInfo* own = EquipRow(mCurEquipInfoRe->getEquipNo());
    if (!own || !XmlFile::Instance().GetEquipStrengthenInfo(own->Quality)) {
        // Without its strengthen row the piece cannot be previewed nor strengthened.
        static std::set<int32_t> logged;
        if (logged.insert(mCurEquipInfoRe->getEquipNo()).second)
            Logger::LogWarning("NewEquipBuildUIPanel: equipment " + std::to_string(mCurEquipInfoRe->getEquipNo()) +
                               " has no strengthen row; nothing is fed");
        return;
    }
    const int32_t exp = mCurEquipInfoRe->getExp();
    if (!addItemList.empty()) {
        // The parameter must not be mAddItemList or mAllItemList itself, as the clearing here
        // would empty it before it is copied.
        mAddItemList.clear();
        mAllItemList.clear();
        ClearAddEquipList();
        for (size_t i = 0; i < addItemList.size(); ++i) {
            mAddItemList.push_back(addItemList[i]);
            // Both lists start equal. mAddItemList shrinks as pieces are taken out, while
            // mAllItemList stays as it is so that slot number k keeps pointing to its item.
            mAllItemList.push_back(addItemList[i]);
            // Items past the last slot are not drawn but still count, since the experience below
            // is summed over the whole list.
            if (!showItem || i >= static_cast<size_t>(kSlotCount)) continue;
            const std::optional<int32_t> no = FedNo(addItemList[i]);
            if (const EquipInfo* row = no ? EquipRow(*no) : nullptr)
                SetItemInfo(Slot(static_cast<int>(i)), std::to_string(row->Quality), std::to_string(row->Character),
                            CommonUtilsDisplay::GetEquipIconSpriteName(row->No), false);
        }
        const int32_t total = FedExp(addItemList);
        // With 120 owned, 300 fed and 500 needed, the bar goes to 420 of 500. The cost covers the
        // fed experience alone, here 300 times the silver rate.
        SetStrEquipProgressBarTwo(Saturate(int64_t{total} + exp), GetNextExp());
        SetConsumptioNum(std::to_string(int64_t{total} * SilverPerExp()));
        GetUpLevel(Saturate(int64_t{total} + exp));
        BoolCanSendSreReq(true);
        return;
    }
    ClearAddEquipList();
    const int32_t held = GetEquipDebrisNum();
    if (held < 1) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text("EquipType_31"), {}, {}, true);
        return;
    }
    // What is missing to the next level: 500 needed and 120 owned leave 380. With 200 debris held,
    // the whole 200 are fed; with 900 held just 380 are, and the level shows +1.
    const int32_t needed = Saturate(int64_t{GetNextExp()} - exp);
    if (needed <= 0) {
        // No next level to feed (the top of its strengthen row): no debris, no cost.
        Logger::Log("NewEquipBuildUIPanel: piece " + std::to_string(mCurEquipInfoRe->getEquipId()) + " needs no experience; no debris fed");
        mHasEquipUpExp = 0;
        SetConsumptioNum("0");
        return;
    }
    mHasEquipUpExp = needed;
    const EquipInfo* row = EquipRow(mCurEquipInfoRe->getEquipNo());
    const auto lines = row ? mEquipProperyCal.ShowFoundationPro(mCurEquipInfoRe.get(), *row, false, 1) : std::vector<std::string>{};
    const std::string first = lines.empty() ? std::string() : lines[0];
    const std::string level = kValue + Text("StrengLevel") + std::to_string(mCurEquipInfoRe->getLevel());
    if (held < needed) {
        SetText(mStrengLV.get(), level + kEnd);
        SetText(mAttributeLabel.get(), kValue + first + kEnd);
        mHasEquipUpExp = held;
    } else {
        SetText(mStrengLV.get(), level + "[-][0065c4] +" + "1" + kEnd);
        if (lines.size() >= 2) SetText(mAttributeLabel.get(), kValue + first + "[-][0065C4] +" + lines[1] + kEnd);
    }
    SetStrEquipProgressBarTwo(Saturate(int64_t{mHasEquipUpExp} + exp), GetNextExp());
    // The slot's label prints mHasEquipUpExp, so that amount must be settled before slot 0 is
    // drawn.
    SetItemInfo(Slot(0), "", "", kDebrisIcon, false);
    SetConsumptioNum(std::to_string(int64_t{needed} * SilverPerExp()));
    BoolCanSendSreReq(true);
}

// Called after a piece was taken out, with what is still fed. It works out cost, bar and level
// anew rather than subtracting; the slots are left to the caller, and an empty list turns the
// button off.
void NewEquipBuildUIPanel::ShowRemoveItem(const std::vector<std::string>& addItemList) {
    m_ProIsMove = true;
    if (!mCurEquipInfoRe) return;
    const int32_t exp = mCurEquipInfoRe->getExp();
    if (addItemList.empty()) {
        SetConsumptioNum("0");
        SetStrEquipProgressBarTwo(exp, GetNextExp());
        GetUpLevel(exp);
        BoolCanSendSreReq(false);
        return;
    }
    const int32_t total = FedExp(addItemList);
    SetConsumptioNum(std::to_string(int64_t{total} * SilverPerExp()));
    SetStrEquipProgressBarTwo(Saturate(int64_t{total} + exp), GetNextExp());
    GetUpLevel(Saturate(int64_t{total} + exp));
}

// When the bag offers no piece to feed, the list is empty and ShowAddItem falls back to debris.
void NewEquipBuildUIPanel::OnAudoAddClick(engine::GameObject*) {
    ShowAddItem(GetStrEquipList(), true);
    m_ProIsMove = true;
}

std::vector<std::string> NewEquipBuildUIPanel::GetStrEquipList() const {
    std::vector<std::string> list;
    const auto& bag = BagItemData::Instance().GetEquipDetailList();
    // Builds the same form of entry as the picker, "position,equipId,equipNo", so FedNo and
    // SendStrengReq read both. The position counts skipped bag places too: the fifth place gives
    // "4,1207,501" even if the first four were passed over.
    for (size_t position = 0; position < bag.size() && list.size() < static_cast<size_t>(kSlotCount); ++position) {
        const auto& entry = bag[position];
        const Piece piece = entry ? entry->getEquipInfo() : nullptr;
        // The chosen piece may lie in the bag as well and must not be fed to itself.
        if (!piece || (mCurEquipInfoRe && piece->getEquipId() == mCurEquipInfoRe->getEquipId())) continue;
        const EquipInfo* row = EquipRow(piece->getEquipNo());
        if (!row || row->Quality > kMostFedQuality) continue;
        list.push_back(std::to_string(position) + "," + std::to_string(piece->getEquipId()) + "," +
                       std::to_string(piece->getEquipNo()));
    }
    return list;
}

bool NewEquipBuildUIPanel::CanOpenBackpack() {
    if (!BagItemData::Instance().GetEquipDetailList().empty()) return true;
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text("EquipType_31"));
    return false;
}

void NewEquipBuildUIPanel::OnAddItem(engine::GameObject* go) {
    if (!go) return;
    auto* icon = Get<widgets::UISprite>(go->transform(), "Icon");
    // The icon's sprite name is the slot's state: empty opens the picker, the debris icon takes
    // the debris out, and any other name takes out the piece.
    const std::string iconName = icon ? icon->spriteName() : std::string();
    // With an empty bag the tap still goes on if something is fed, so that it can be taken out
    // again.
    if (!CanOpenBackpack() && mAddItemList.empty() && iconName != kDebrisIcon) return;
    if (iconName.empty()) {
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* picker = ui ? ui->OpenUI(kBackpackPanel) : nullptr;
        // The picker offers neither the current piece nor the fed ones, marks up to mAddMaxCount
        // and hands its choice back through ShowAddItem.
        if (auto* backpack = picker ? picker->gameObject()->GetComponent<NewEquipBackpackUIPanel>() : nullptr)
            backpack->CreateEquipList(EquipMeltingType::Strengthen, mAddItemList, mCurEquipInfoRe.get());
        else
            Logger::Log(std::string("NewEquipBuildUIPanel: ") + kBackpackPanel + " could not be opened");
        return;
    }
    if (iconName == kDebrisIcon) {
        if (icon) icon->set_spriteName("");
        SetText(Get<widgets::UILabel>(go->transform(), "Label"), "");
        if (mCurEquipInfoRe) {
            SetText(mStrengLV.get(), kValue + Text("StrengLevel") + std::to_string(mCurEquipInfoRe->getLevel()) + kEnd);
            if (const EquipInfo* row = EquipRow(mCurEquipInfoRe->getEquipNo()))
                SetText(mAttributeLabel.get(), kValue + FirstFoundation(*row, 1) + kEnd);
            SetStrEquipProgressBarTwo(mCurEquipInfoRe->getExp(), GetNextExp());
        }
        mHasEquipUpExp = GetEquipDebrisNum();
        SetConsumptioNum("0");
        BoolCanSendSreReq(false);
        return;
    }
    SetItemInfo(go->transform(), "", "", "", false);
    const std::optional<int32_t> k = ParseInt(go->name());
    if (!k || *k < 0 || static_cast<size_t>(*k) >= mAllItemList.size()) return;
    // The slot number indexes mAllItemList, and the text found is then searched in mAddItemList,
    // where places shift. Fed A, B, C with A taken out: slot 1 still means B, though
    // mAddItemList[1] is now C.
    const std::string entry = mAllItemList[static_cast<size_t>(*k)];
    auto at = std::find(mAddItemList.begin(), mAddItemList.end(), entry);
    if (at == mAddItemList.end()) return;
    mAddItemList.erase(at);
    ShowRemoveItem(mAddItemList);
}

engine::Transform* NewEquipBuildUIPanel::Slot(int k) const {
    return mStrGrid ? mStrGrid->Find(std::to_string(k)) : nullptr;
}

void NewEquipBuildUIPanel::GreateAddEquipList() {
    if (!mStrGrid || !mStrAddItem) return;
    for (int k = 0; k < kSlotCount; ++k) {
        engine::GameObject* slot = engine::Instantiate(mStrAddItem->gameObject(), mStrGrid.get());
        if (!slot) continue;
        // The number as name is what Slot searches for and what OnAddItem parses to find the fed
        // item.
        slot->set_name(std::to_string(k));
        slot->SetActive(true);
        SetItemInfo(slot->transform(), "", "", "", false);
        widgets::UIEventListener::Get(slot)->onClick += {this, &NewEquipBuildUIPanel::OnAddItem};
    }
    if (auto* grid = mStrGrid->gameObject()->GetComponent<widgets::UIGrid>()) grid->Reposition();
}

// Empties slots, lists and button together so they stay in step. Bars, cost and level texts are
// not touched; a caller that needs them reset draws them itself.
void NewEquipBuildUIPanel::ClearAddEquipList() {
    for (int k = 0; k < kSlotCount; ++k) SetItemInfo(Slot(k), "", "", "", false);
    mAddItemList.clear();
    mAllItemList.clear();
    BoolCanSendSreReq(false);
}

void NewEquipBuildUIPanel::SetItemInfo(engine::Transform* go, const std::string& quality, const std::string& character,
                                       const std::string& icon, bool showRef) {
    if (!go) return;
    if (auto* frame = Get<widgets::UISprite>(go, "ItemColorSprite")) {
        // An empty quality means an empty slot or debris, drawn with a plain frame at half size; a
        // real piece sets the scale back to full, as slots are reused.
        if (quality.empty()) {
            frame->set_spriteName("shenbing (1)");
            frame->transform()->set_localScale(engine::Vector3(0.5f, 0.5f, 0));
        } else {
            // Quality 5 with character 28 gets the frame of grade 6: "5" and "28" give "gridBg_6",
            // while "5" and "27" give "gridBg_5".
            frame->set_spriteName("gridBg_" + (quality == "5" && character == "28" ? std::string("6") : quality));
            frame->transform()->set_localScale(engine::Vector3(1, 1, 1));
        }
    }
    if (auto* badge = Get<widgets::UISprite>(go, "ItemColor")) {
        if (showRef && mCurEquipInfoRe)
            badge->set_spriteName(mCurEquipInfoRe->getRefineLv() >= 4 ? "jinglian-" + std::to_string(mCurEquipInfoRe->getRefineLv())
                                                                       : "Color_1");
        else
            badge->set_spriteName("grid_bg");
    }
    auto* iconSprite = Get<widgets::UISprite>(go, "Icon");
    auto* label = Get<widgets::UILabel>(go, "Label");
    if (icon.empty() && go->gameObject()->name() == "0") SetText(label, "");
    // Icon names are resolved in the sprite's atlas, so the atlas changes with the kind of icon
    // before the name is set. Only debris carries an amount in its label.
    if (icon.starts_with(kDebrisIcon)) {
        if (iconSprite) iconSprite->set_atlas(widgets::UIAtlas::Load("ItemIconAtlas/MaterialAtlas"));
        SetText(label, std::to_string(mHasEquipUpExp));
    } else {
        if (iconSprite) iconSprite->set_atlas(widgets::UIAtlas::Load("ItemIconAtlas/EquipAtlas"));
        SetText(label, "");
    }
    if (iconSprite) iconSprite->set_spriteName(icon);
}

// 0 stands for no further experience known: no piece, no row, or no step for its level. SetSlider
// turns that into a full bar, and ShowAddItem then feeds no debris.
int32_t NewEquipBuildUIPanel::GetNextExp() const {
    if (!mCurEquipInfoRe) return 0;
    const EquipInfo* row = EquipRow(mCurEquipInfoRe->getEquipNo());
    const EquipStrengthenInfo* strengthen = row ? XmlFile::Instance().GetEquipStrengthenInfo(row->Quality) : nullptr;
    if (!strengthen) return 0;
    for (const auto& child : strengthen->EquipStrengthenChildList)
        if (child.Level == mCurEquipInfoRe->getLevel()) return child.Exp;
    return 0;
}

void NewEquipBuildUIPanel::GetUpLevel(int32_t getExp) {
    if (!mCurEquipInfoRe) return;
    const EquipInfo* row = EquipRow(mCurEquipInfoRe->getEquipNo());
    const EquipStrengthenInfo* strengthen = row ? XmlFile::Instance().GetEquipStrengthenInfo(row->Quality) : nullptr;
    if (!strengthen) return;
    const auto& steps = strengthen->EquipStrengthenChildList;
    const int32_t level = mCurEquipInfoRe->getLevel();
    // The level is used as an index into the steps, so it is checked against both ends first.
    if (level < 0 || static_cast<size_t>(level) >= steps.size()) return;
    int64_t sum = 0;
    std::optional<size_t> reached;
    // getExp is the piece's own experience plus the fed one, so the sum starts at the current
    // level. At level 2 with steps of 100, 200 and 400 and getExp 250, the sum passes it at the
    // step of level 3, a gain of 1.
    for (size_t p = static_cast<size_t>(level); p < steps.size(); ++p) {
        sum += steps[p].Exp;
        if (sum >= getExp) {
            reached = p;
            break;
        }
    }
    if (!reached) return;
    const int32_t gain = steps[*reached].Level - level;
    const auto lines = mEquipProperyCal.ShowFoundationPro(mCurEquipInfoRe.get(), *row, false, gain);
    const std::string first = lines.empty() ? std::string() : lines[0];
    const std::string line = kValue + Text("StrengLevel") + std::to_string(level);
    if (gain < 1) {
        SetText(mStrengLV.get(), line + kEnd);
        SetText(mAttributeLabel.get(), kValue + first + kEnd);
        return;
    }
    SetText(mStrengLV.get(), line + "[-][0065C4] +" + std::to_string(gain) + kEnd);
    if (lines.size() < 2) return;
    SetText(mAttributeLabel.get(), kValue + first + "[-][0065C4] +" + lines[1] + kEnd);
}

void NewEquipBuildUIPanel::SetStrEquipProgressBar(int32_t curExp, int32_t nextExp) {
    SetSlider(mProgressBar.get(), curExp, nextExp, false);
    SetText(mProgressBarLabel.get(), std::to_string(curExp) + "/" + std::to_string(nextExp));
}

void NewEquipBuildUIPanel::SetStrEquipProgressBarTwo(int32_t curExp, int32_t nextExp) {
    // Slides or jumps by m_ProIsMove, which feeding sets to true and a gained level or another
    // chosen piece sets to false; the first bar jumps each time.
    SetSlider(mProgressBarTwo.get(), curExp, nextExp, m_ProIsMove);
    SetText(mProgressBarLabel.get(), std::to_string(curExp) + "/" + std::to_string(nextExp));
}

void NewEquipBuildUIPanel::SetConsumptioNum(const std::string& consumptioNum) {
    SetText(mConsumptioNumLabel.get(), consumptioNum);
    // "0" is shown but leaves mStrOrRefNeedSilver at its last value. A cost of 3000000000 does not
    // fit an int32 and is stored as INT32_MAX.
    if (consumptioNum.empty() || consumptioNum == "0") return;
    if (std::optional<int32_t> silver = ParseInt(consumptioNum)) mStrOrRefNeedSilver = *silver;
    else mStrOrRefNeedSilver = INT32_MAX;  // beyond any role's silver
}

void NewEquipBuildUIPanel::SetDebrisNum() { SetText(mDebrisNumLabel.get(), std::to_string(GetEquipDebrisNum())); }

int32_t NewEquipBuildUIPanel::GetEquipDebrisNum() {
    // Stays 0 without a bag list or a matching entry. Entries are not added up: with several of
    // the debris number, the last one counts.
    int32_t count = 0;
    if (const auto* items = BagItemData::Instance().GetBagItemList())
        for (const auto& item : *items)
            if (item && item->getItemNo() == kDebrisNo) count = item->getItemNum();
    return count;
}

// Despite the parameter's name, true switches the button on: callers pass true once something is
// fed. The label's colour is set alongside.
void NewEquipBuildUIPanel::BoolCanSendSreReq(bool isNotCan) {
    if (!mStrStrengButton) return;
    if (auto* button = mStrStrengButton->GetComponent<widgets::UIButton>()) button->set_isEnabled(isNotCan);
    if (auto* label = Get<widgets::UILabel>(mStrStrengButton->transform(), "Label")) label->set_color(isNotCan ? kButtonOn : kButtonOff);
}

void NewEquipBuildUIPanel::SetEquipNameColor(int32_t quality, widgets::UILabel* labelGradient) {
    if (!labelGradient) return;
    switch (quality) {
        case 1: labelGradient->set_color({1, 1, 1, 1}); break;
        case 2: labelGradient->set_color({0, 0.83f, 0.17f, 1}); break;
        case 3: labelGradient->set_color({0, 0.57f, 0.9f, 1}); break;
        case 4: labelGradient->set_color({0.78f, 0, 1, 1}); break;
        case 5: labelGradient->set_color({0.78f, 0.35f, 0, 1}); break;
        case 6: labelGradient->set_color({0.92f, 0, 0, 1}); break;
        default: break;
    }
}

void NewEquipBuildUIPanel::OnBelowClick(engine::GameObject* go) {
    if (!go) return;
    if (go->name() == "StrengButton") {
        SendStrengReq();
    } else if (go->name() == "OneKeyStrengButton") {
        // One-key strengthening asks first: the request goes out from the dialog's callback, for
        // the piece that is chosen at that time.
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(Text("StrengLvGo3"), {this, &NewEquipBuildUIPanel::SendOneKeyStrengReq}, {}, true);
    }
}

void NewEquipBuildUIPanel::SendStrengReq() {
    if (!mCurEquipInfoRe) return;
    std::string ids;
    for (const std::string& item : mAddItemList) {
        const auto parts = SplitStrings(item, ',');
        // Only the ids travel, each followed by a colon: "0,1207,501" and "3,1300,502" become
        // "1207:1300:".
        if (parts.size() > 1) ids += parts[1] + ":";
    }
    // Fed pieces go first and exclude debris, whose amount is then 0. Debris is sent with empty
    // ids, and with neither a piece nor an amount nothing is sent.
    if (!mAddItemList.empty()) {
        EquipMsgSender::EquipUp(mCurEquipInfoRe->getHeroId(), mCurEquipInfoRe->getEquipId(), ids, 0);
    } else if (mHasEquipUpExp >= 1) {
        m_IsUseDebris = true;
        EquipMsgSender::EquipUp(mCurEquipInfoRe->getHeroId(), mCurEquipInfoRe->getEquipId(), "", mHasEquipUpExp);
    }
}

void NewEquipBuildUIPanel::SendOneKeyStrengReq(std::any) {
    if (mCurEquipInfoRe) EquipMsgSender::EquipOneKeyStrength(mCurEquipInfoRe->getHeroId(), mCurEquipInfoRe->getEquipId());
}

// ---- the refine page --------------------------------------------------------------------------

namespace {
// Null when no step has this level. Should a level appear twice, the later step counts.
const EquipInfo::EquipRefine* LastStep(const EquipInfo& row, int32_t lv) {
    const EquipInfo::EquipRefine* found = nullptr;
    for (const auto& step : row.EquipRefineList)
        if (step.Lv == lv) found = &step;
    return found;
}
// The level of the highest step; -1 for a row without steps (so every level counts as the top).
int32_t TopLevel(const EquipInfo& row) { return row.EquipRefineList.empty() ? -1 : row.EquipRefineList.back().Lv; }
}  // namespace

widgets::UILabel* NewEquipBuildUIPanel::RefineButtonLabel() const {
    return mRefinedButton ? Get<widgets::UILabel>(mRefinedButton->transform(), "Label") : nullptr;
}

void NewEquipBuildUIPanel::SetRefineButton(bool enabled) {
    if (!mRefinedButton) return;
    if (auto* button = mRefinedButton->GetComponent<widgets::UIButton>()) button->set_isEnabled(enabled);
    if (auto* label = RefineButtonLabel()) label->set_color(enabled ? kButtonOn : kButtonOff);
}

void NewEquipBuildUIPanel::SetRefEquipInfo(const Piece& equipInfoRe) {
    if (!equipInfoRe || !mRefEquipInfo) return;
    const EquipInfo* row = EquipRow(equipInfoRe->getEquipNo());
    if (!row) return;
    const int32_t r = equipInfoRe->getRefineLv();
    engine::Transform* card = mRefEquipInfo.get();
    if (auto* s = Get<widgets::UISprite>(card, "EquipColor")) s->set_spriteName("gridBg_" + std::to_string(row->Quality));
    if (auto* s = Get<widgets::UISprite>(card, "EquipQuality")) {
        if (r >= 4) s->gameObject()->SetActive(true);
        s->set_spriteName(r >= 4 ? "jinglian-" + std::to_string(r) : "");
    }
    if (auto* s = Get<widgets::UISprite>(card, "EquipIcon")) s->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
    auto* name = Get<widgets::UILabel>(card, "EquipName");
    SetText(name, CommonUtilsDisplay::GetEquipName(row->No, -1));
    SetEquipNameColor(row->Quality, name);
    // Below the top step the label announces the next level: with a top of 5, level 3 reads 3 and
    // +1, and level 5 reads just 5.
    if (r < TopLevel(*row))
        SetText(Get<widgets::UILabel>(card, "EquipProperty"), kValue + Text("RefininfLevel") + std::to_string(r) + "[-][0065C4] +1[-]");
    else
        SetText(Get<widgets::UILabel>(card, "EquipProperty"), "[452916]" + Text("RefininfLevel") + std::to_string(r));
    ShowFightValue(Find(card, "FightValue"), equipInfoRe->getFightValue());
    SetRefiningPro(equipInfoRe);
    engine::Transform* below = Find(mEquipRefiningUI.get(), "OnBelow");
    // Both boxes describe the step to level r + 1: "EquipInfo" the copies it eats, "GenInfo" the
    // material. "GenInfo" must come last, since both set the refine button and its closing test
    // covers copies, material and hero level.
    if (engine::Transform* box = Find(below, "EquipInfo")) ShowEatEquipInfo(box, r + 1, *row);
    if (engine::Transform* box = Find(below, "GenInfo")) ShowEatEquipInfo(box, r + 1, *row);
    ShowConsumOfSilver(r, *row);
    std::string query = Text("RefiningActivate") + ":0";
    // Unlike the strengthen page, a step must match the level exactly; otherwise the text ends in
    // ":0".
    for (const EquipInfo::EquipRefine& step : row->EquipRefineList)
        if (step.Lv == r) {
            query = Text("RefiningActivate") + ":" + std::to_string(r);
            break;
        }
    SetText(mRefTheQueryLabel.get(), query);
}

void NewEquipBuildUIPanel::SetRefiningPro(const Piece& equipInfoRe) {
    if (!equipInfoRe || !mEquipRefiningUI) return;
    const EquipInfo* row = EquipRow(equipInfoRe->getEquipNo());
    engine::Transform* top = Find(mEquipRefiningUI.get(), "OnTop");
    if (!row || !top) return;
    engine::Transform* box = top->Find("RefiningPro");
    // The box is made once from its template and reused, so its old lines are removed before new
    // ones are added.
    if (box) {
        for (engine::Transform* child : box->children()) engine::Destroy(child->gameObject());
    } else if (engine::GameObject* tpl = ObjectAt(top, "RefiningProperties")) {
        if (engine::GameObject* made = engine::Instantiate(tpl, top)) {
            made->set_name("RefiningPro");
            made->SetActive(true);
            box = made->transform();
        }
    }
    if (!box) return;
    // A piece without refine steps has nothing to show in the box.
    const auto lines = row->EquipRefineList.empty()                   ? std::vector<std::string>{}
                       : equipInfoRe->getRefineLv() < TopLevel(*row) ? mEquipProperyCal.ShowRefineFoundationPro(*equipInfoRe, *row)
                                                                      : mEquipProperyCal.GetRefineFoundationPro(*equipInfoRe, *row);
    engine::GameObject* tpl = ObjectAt(top, "RefproLabel");
    if (!tpl) return;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::GameObject* line = engine::Instantiate(tpl, box);
        if (!line) continue;
        line->set_name("RefproLabel" + std::to_string(i));
        line->SetActive(true);
        line->transform()->set_localPosition(engine::Vector3(200, 135.0f - 60.0f * static_cast<float>(i), 0));
        SetText(line->GetComponent<widgets::UILabel>(), lines[i]);
    }
}

void NewEquipBuildUIPanel::ShowEatEquipInfo(engine::Transform* go, int32_t refLv, const EquipInfo& equipInfoXml) {
    if (!go || !mCurEquipInfoRe) return;
    // Counts bag pieces with the same equipment number, leaving out the chosen one by id: three in
    // the bag including the chosen piece count as 2.
    int32_t count = 0;
    for (const auto& entry : BagItemData::Instance().GetEquipDetailList())
        if (entry && entry->getEquipInfo() && entry->getEquipInfo()->getEquipNo() == equipInfoXml.No &&
            entry->getEquipInfo()->getEquipId() != mCurEquipInfoRe->getEquipId())
            ++count;
    // refLv is the level to be reached. Without such a step, need and limit are 0, so the box for
    // copies is hidden and no hero level is demanded.
    const EquipInfo::EquipRefine* step = LastStep(equipInfoXml, refLv);
    const int32_t need = step ? step->Consume : 0;
    const int32_t limit = step ? step->LimitLv : 0;
    engine::Transform* below = Find(mEquipRefiningUI.get(), "OnBelow");
    auto* level = Get<widgets::UILabel>(below, "RefinedNeedevelLabel");
    SetText(level, Text("EquipType_35") + std::to_string(limit));
    const int32_t heroLevel = HeroData::Instance().GetMainHeroLevel();
    if (heroLevel < limit) {
        SetRefineButton(false);
        if (level) level->set_color({1, 0, 0, 1});
    } else if (level) {
        level->set_color({0.27f, 0.16f, 0.086f, 1});
    }
    auto sprite = [go](const char* path) { return Get<widgets::UISprite>(go, path); };
    if (go->gameObject()->name() == "EquipInfo") {
        if (need == 0) {
            go->gameObject()->SetActive(false);
            return;
        }
        go->gameObject()->SetActive(true);
        const bool grade6 = equipInfoXml.Quality == 5 && equipInfoXml.Character == 28;
        if (auto* s = sprite("EquipColor")) s->set_spriteName("gridBg_" + std::to_string(grade6 ? 6 : equipInfoXml.Quality));
        if (auto* s = sprite("EquipColor_2")) s->set_spriteName("Color_" + std::to_string(equipInfoXml.Quality));
        if (auto* s = sprite("EquipIcon")) s->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(equipInfoXml.No));
        auto* name = Get<widgets::UILabel>(go, "EquipName");
        SetText(name, CommonUtilsDisplay::GetEquipName(equipInfoXml.No, -1));
        SetEquipNameColor(equipInfoXml.Quality, name);
        SetText(Get<widgets::UILabel>(go, "SparLabel"), std::to_string(count) + "/" + std::to_string(need));
        SetRefineButton(count >= need);
        return;
    }
    if (refLv == 0) {
        if (auto* s = sprite("EquipIcon")) s->set_spriteName("");
    } else if (!step) {
        go->gameObject()->SetActive(false);
    } else {
        go->gameObject()->SetActive(true);
        if (const PropInfo* prop = XmlFile::Instance().GetPropInfo(step->prop)) {
            if (auto* s = sprite("EquipIcon")) {
                // The special atlas names its sprites by icon, not by item number: a number
                // there would draw no picture.
                s->set_atlas(widgets::UIAtlas::Load(prop->icon.starts_with("Special") ? "ItemIconAtlas/SpecialItemAtlas"
                                                                                        : "ItemIconAtlas/MaterialAtlas"));
                s->set_spriteName(prop->icon.starts_with("Special") ? prop->icon : std::to_string(prop->no));
            }
            SetText(Get<widgets::UILabel>(go, "EquipName"), prop->name);
            SetText(Get<widgets::UILabel>(go, "SparLabel"), std::to_string(GetPropNum(step->prop)) + "/" + std::to_string(step->Num));
            SetRefineButton(GetPropNum(step->prop) >= step->Num);
        } else {
            SetRefineButton(false);
            if (auto* s = sprite("EquipIcon")) s->set_spriteName("");
        }
    }
    // This closing test overrides the button settings made above. For a step with 2 copies, 5 of
    // the material and hero level 30, two copies and five held turn the button on at level 30 and
    // off at 29.
    if (count < need || !step) {
        SetRefineButton(false);
        return;
    }
    SetRefineButton(GetPropNum(step->prop) >= step->Num && heroLevel >= step->LimitLv);
}

void NewEquipBuildUIPanel::ShowConsumOfSilver(int32_t refineLv, const EquipInfo& equipInfoXml) {
    engine::GameObject* condition = ObjectAt(mEquipRefiningUI.get(), "OnBelow/Condition");
    if (!condition) return;
    // The price belongs to the next level's step. At the top, or without a step for the next
    // level, the whole line is hidden.
    const EquipInfo::EquipRefine* step = refineLv == TopLevel(equipInfoXml) ? nullptr : LastStep(equipInfoXml, refineLv + 1);
    condition->SetActive(step != nullptr);
    if (!step) return;
    const QueryRoleInfoResp* role = RoleData::Instance().get_RoleInfoResp().get();
    const int64_t silver = role ? role->getMoney() : 0;
    std::string text;
    if (silver < step->Demoney) {
        text = "[ef2200]";
        if (auto* label = RefineButtonLabel()) label->set_color(kButtonOff);
        mStrOrRefNeedSilver = step->Demoney;
    } else {
        text = "[ffffff]";
        if (auto* label = RefineButtonLabel()) label->set_color(kButtonOn);
    }
    // From 100000 on the silver is shown in units of 10000 with the rest cut off: 1234567 reads
    // 123万, while 99999 is written out.
    text += silver >= 100000 ? std::to_string(silver / 10000) + "万" : std::to_string(silver);
    text += "[-][f5d5a4] / " + std::to_string(step->Demoney);
    SetText(Get<widgets::UILabel>(condition->transform(), "Cost"), text);
}

int32_t NewEquipBuildUIPanel::GetPropNum(int32_t propNum) {
    if (const auto* items = BagItemData::Instance().GetBagItemList())
        for (const auto& item : *items)
            if (item && item->getItemNo() == propNum) return item->getItemNum();
    return 0;
}

void NewEquipBuildUIPanel::OnSendRefining(engine::GameObject*) {
    if (mCurEquipInfoRe) EquipMsgSender::RefiningEquip(mCurEquipInfoRe->getHeroId(), mCurEquipInfoRe->getEquipId());
}

// ---- effects --------------------------------------------------------------------------------

// The melting screen's restart: each child's effect animations from the start, else its particles.
void NewEquipBuildUIPanel::ShowEffect(engine::Transform* effect) { EquipMeltingUIPanel::ShowEffect(effect); }

namespace {
// An instance of the UI effect under `parent` at `position`, its direct children drawn at
// `renderQueue`; nullptr (logged by the loader) when the effect is missing.
engine::GameObject* PlaceEffect(const char* name, engine::Transform* parent, const engine::Vector3& position, int renderQueue) {
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(name);
    if (!prefab || !parent) return nullptr;
    engine::GameObject* effect = engine::Instantiate(prefab, parent);
    if (!effect) return nullptr;
    effect->set_name(name);
    effect->transform()->set_localPosition(position);
    effect->transform()->set_localScale(engine::Vector3(1, 1, 1));
    for (engine::Transform* child : effect->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = renderQueue;
    return effect;
}
constexpr int kEffectQueue = 90000;
}  // namespace

void NewEquipBuildUIPanel::CreateEffect(engine::GameObject* go) {
    for (const char* name : {"effect_ui_qianghua_1", "effect_ui_tuowei1", "effect_ui_tuowei2"})
        if (engine::GameObject* effect = PlaceEffect(name, transform(), engine::Vector3(0, 0, 0), kEffectQueue))
            mEffects.emplace_back(effect);
    PlaySound(AudioType_ChiCaiLiao);
    // Held by Ref because the card may be destroyed in the half second before the frame effect is
    // placed on it. The page is chosen then too, so the effect follows the tab open at that
    // moment.
    engine::Ref<engine::GameObject> card = go;
    UnityTimer::Start(this, 0.5f, Later(this, [this, card] {
                          if (card)
                              if (engine::GameObject* frame = PlaceEffect("effect_ui_kuangtexiao", card->transform(),
                                                                          engine::Vector3(-170, -248, 0), kEffectQueue))
                                  mEffects.emplace_back(frame);
                          ShowEffect(mEquipType == EquipChoose::Strengthen ? mStrengEffect.get() : mRefEffect.get());
                      }));
    UnityTimer::Start(this, 4.0f, Later(this, [this] {
                          for (const auto& effect : mEffects)
                              if (effect) engine::Destroy(effect.get());
                          mEffects.clear();
                      }));
}

// ---- the equipment replies ------------------------------------------------------------------

void NewEquipBuildUIPanel::EquipStrengSucess(int32_t equipId, int32_t equipFightValue, int16_t equipLevel,
                                             int32_t exp, bool oneKey) {
    // The reply is kept and celebrated whichever piece it names. For the chosen piece the values
    // go into its record and the page is redrawn; for another listed piece just its record and its
    // entry change.
    lastStrengthened = Strengthened{equipId, equipFightValue, equipLevel, exp, oneKey};
    PlaySound(AudioType_Equip_QiangHua);
    CreateEffect(mStrEquipInfo ? mStrEquipInfo->gameObject() : nullptr);
    if (mCurEquipInfoRe && mCurEquipInfoRe->getEquipId() == equipId) {
        // A level gained makes the bar jump. Only the strengthened piece takes the level: the
        // chosen one is the model's own record and keeps its level when another piece rose.
        if (mCurEquipInfoRe->getLevel() < equipLevel) m_ProIsMove = false;
        // The level was compared above before being overwritten here; afterwards a rise could no
        // longer be seen.
        mCurEquipInfoRe->setFightValue(equipFightValue);
        mCurEquipInfoRe->setLevel(equipLevel);
        mCurEquipInfoRe->setExp(exp);
        SetStrEquipInfo(mCurEquipInfoRe);
    } else if (const Piece piece = GetEquipInfoByID(equipId)) {
        piece->setFightValue(equipFightValue);
        piece->setLevel(equipLevel);
        piece->setExp(exp);
        ReSetTheSelectedEquipInfo(piece);
    }
    // The fed items are used up by now, so slots and lists are emptied and the button goes off
    // until something is fed again.
    ClearAddEquipList();
    m_IsUseDebris = false;
    // The chosen piece's entry shows its new level whatever was fed (debris, pieces, one key).
    ReSetTheSelectedEquipInfo(mCurEquipInfoRe);
}

void NewEquipBuildUIPanel::EquipRefSucess(int32_t refineLevel, int32_t equipFightValue) {
    lastRefined = Refined{refineLevel, equipFightValue};
    PlaySound(AudioType_Equip_JingLian);
    CreateEffect(mRefEquipInfo ? mRefEquipInfo->gameObject() : nullptr);
    if (!mCurEquipInfoRe) return;
    // The record changes only when the level rises: from 3 a reply of 4 is written and redrawn, a
    // second reply of 4 is not. The silver line below is refreshed either way.
    if (mCurEquipInfoRe->getRefineLv() < refineLevel) {
        mCurEquipInfoRe->setRefineLv(refineLevel);
        mCurEquipInfoRe->setFightValue(equipFightValue);
        SetRefEquipInfo(mCurEquipInfoRe);
        ReSetTheSelectedEquipInfo(nullptr);
    }
    if (const EquipInfo* row = EquipRow(mCurEquipInfoRe->getEquipNo())) ShowConsumOfSilver(mCurEquipInfoRe->getRefineLv(), *row);
}

void NewEquipBuildUIPanel::RefreshEquipInfo() {
    SetDebrisNum();
    const EquipInfo* row = mCurEquipInfoRe ? EquipRow(mCurEquipInfoRe->getEquipNo()) : nullptr;
    // row is set only when a piece is chosen, so the piece can be dereferenced inside. This
    // redraws the box for copies, and RefreshGemItemInfo its counterpart for the material.
    if (engine::Transform* box = row ? Find(mEquipRefiningUI.get(), "OnBelow/EquipInfo") : nullptr)
        ShowEatEquipInfo(box, mCurEquipInfoRe->getRefineLv() + 1, *row);
}

void NewEquipBuildUIPanel::RefreshGemItemInfo() {
    SetDebrisNum();
    const EquipInfo* row = mCurEquipInfoRe ? EquipRow(mCurEquipInfoRe->getEquipNo()) : nullptr;
    if (engine::Transform* box = row ? Find(mEquipRefiningUI.get(), "OnBelow/GenInfo") : nullptr)
        ShowEatEquipInfo(box, mCurEquipInfoRe->getRefineLv() + 1, *row);
}

// ---- EquipInfoChild -------------------------------------------------------------------------

void EquipInfoChild::Awake() {
    myTransform = transform();
    engine::Transform* t = transform();
    mEquipQuality = Get<widgets::UISprite>(t, "EquipQuality");
    mEquipColor = Get<widgets::UISprite>(t, "EquipColor");
    mEquipIcon = Get<widgets::UISprite>(t, "EquipIcon");
    mEquipName = Get<widgets::UILabel>(t, "EquipName");
    mEquipProperty = Get<widgets::UILabel>(t, "EquipProperty");
    mReEquip = ObjectAt(t, "ReEquip");
    mFightValue = Find(t, "FightValue");
}

void EquipInfoChild::SetEquipInfo(const std::shared_ptr<EquipInfoRe>& equipInfoRe) {
    if (!equipInfoRe) return;
    const EquipInfo* row = EquipRow(equipInfoRe->getEquipNo());
    // A hero id of 0 means nobody wears the piece, so the worn mark is hidden.
    if (mReEquip) mReEquip->SetActive(equipInfoRe->getHeroId() != 0);
    if (mEquipQuality) {
        const bool badge = equipInfoRe->getRefineLv() >= 4;
        mEquipQuality->gameObject()->SetActive(badge);
        if (badge) mEquipQuality->set_spriteName("jinglian-" + std::to_string(equipInfoRe->getRefineLv()));
    }
    // Without a table row, frame, icon and name keep what they had, while level and fight value
    // below are still drawn from the record.
    if (row) {
        if (mEquipColor) mEquipColor->set_spriteName("gridBg_" + std::to_string(row->Quality));
        if (mEquipIcon) mEquipIcon->set_spriteName(CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
        SetText(mEquipName.get(), CommonUtilsDisplay::GetEquipName(row->No, -1));
        NewEquipBuildUIPanel::SetEquipNameColor(row->Quality, mEquipName.get());
    }
    // The entry shows the level that belongs to the open tab; with no forge instance it falls back
    // to the strengthen level.
    const NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance();
    if (forge && forge->mEquipType == EquipChoose::Refining)
        SetText(mEquipProperty.get(), Text("RefininfLevel") + std::to_string(equipInfoRe->getRefineLv()));
    else
        SetText(mEquipProperty.get(), Text("StrengLevel") + std::to_string(equipInfoRe->getLevel()));
    if (mFightValue) {
        const std::string text = std::to_string(equipInfoRe->getFightValue());
        for (size_t k = 1; k <= static_cast<size_t>(mFightValue->childCount()); ++k) {
            engine::Transform* digit = mFightValue->Find(std::to_string(k));
            if (!digit) continue;
            const bool shown = k <= text.size();
            digit->gameObject()->SetActive(shown);
            if (shown)
                if (auto* sprite = digit->gameObject()->GetComponent<widgets::UISprite>())
                    sprite->set_spriteName(std::string("zhandouli_") + text[k - 1]);
        }
    }
}

}  // namespace game
