/*
 * Runs the two-page snatch screen: page 1 shows items by category with the fragments of the
 * selected one, page 2 the rivals who may hold a fragment. Object names carry the state between
 * methods: clicks, refreshes and mixing split names such as "Item_2_3_T" or "ButtonMix_2_3_<prop>"
 * at "_" and read the numbers back. Start builds the cells and selects category 1, which selects
 * its item 1, and GetPatch then draws the fragments and renames the mix buttons. A mix finishes
 * only after both the mix answer and the bag update have arrived. Update drives the safe-mode
 * countdown.
 */
#include "features/pvp/SnatchTreasureUI.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "audio/AudioManager.h"
#include "features/pvp/SnatchManager.h"
#include "features/pvp/SnatchPlayerItem.h"
#include "features/pvp/SnatchVSPanel.h"
#include "features/snatch/SnatchResultPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/BagItemData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/RoleRecords.h"
#include "net/records/SnatchRecords.h"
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
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIToggledObjects.h"
#include "platform/widgets/Tweens.h"
#include "protocol/snatch/SnatchMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemGetPanel.h"
#include "ui/CommonItemShow.h"
#include "ui/GameRulesUI.h"
#include "ui/QLXJoystick.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchTreasureUI);

namespace {

// Set in Awake and cleared in OnDestroy, so Instance() gives null while no screen is open.
engine::Ref<SnatchTreasureUI> gInstance;

// Category numbers run from 1 to 5, while mPromptGroup is indexed from 0, so category 3 has its
// dot at index 2. Check the range before indexing.
constexpr int kCategories = 5;
constexpr int32_t kTutorialStep = 44;
constexpr float kMixFlight = 0.5f;       // the fragment copies' flight to the centre
constexpr float kGetPanelDelay = 1.0f;   // the item-got panel after both mix arrivals
// Position and clip offset of a scroll view belong together. ChooseSnatch and Back set both,
// because scrolling moves them together and resetting just one would shift the visible window off
// the content.
const engine::Vector3 kItemViewPos{-365, 103, 0};
const engine::Vector2 kItemViewOffset{0, -143};
const engine::Vector3 kRivalViewPos{-11, 13, 0};
const engine::Vector2 kRivalViewOffset{0, -20};
const engine::Vector3 kPromptPos{29, 29, 0};
constexpr float kPromptScale = 0.7f;
constexpr int kCellSize = 94;
// Label colours of the mix buttons, grey for disabled and brown for enabled. The channels are 0 to
// 255 values scaled to 0 to 1, and the float divisor matters, since 78 / 255 in integers would be
// 0.
const engine::Color kGrey{78 / 255.0f, 78 / 255.0f, 78 / 255.0f, 1};
const engine::Color kBrown{110 / 255.0f, 62 / 255.0f, 32 / 255.0f, 1};

// Keeps empty parts and returns at least one part: "Item_2_3_T" gives four parts, "a_" gives "a"
// and an empty one, and a text without "_" comes back whole. Callers still have to check the size
// before they index.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Strict parse: the whole text must be one decimal number in the int32 range. "-5" works, while
// "12a" stops before the end, "2147483648" is out of range and " 7" starts with a space, so all
// three give nullopt.
std::optional<int32_t> Int(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// The integer parts [first, first + count) of a name split at "_", or nullopt (logged).
std::optional<std::vector<int32_t>> NameNumbers(const std::string& name, size_t first, size_t count) {
    // For "ButtonMix_2_3_501", first 1 and count 2 give {2, 3}, and first 3 and count 1 give
    // {501}. One missing or non-numeric part fails the whole call, so a caller never gets a
    // shorter vector and may index up to count - 1.
    const std::vector<std::string> parts = Split(name);
    std::vector<int32_t> numbers;
    for (size_t i = first; i < first + count; ++i) {
        std::optional<int32_t> n = i < parts.size() ? Int(parts[i]) : std::nullopt;
        if (!n) {
            engine::Debug::LogWarning("SnatchTreasureUI: the name \"" + name + "\" does not parse");
            return std::nullopt;
        }
        numbers.push_back(*n);
    }
    return numbers;
}

// Accepts null, so callers can pass the result of a failed lookup straight in.
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::GameObject* Child(engine::Transform* t, const char* path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}

// Children marked here can still be met in the parent's list for a while, which is why the loops
// over patches and rival rows test IsPendingDestroy.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (engine::Transform* child : parent->children()) engine::Destroy(child->gameObject());
}

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

// Calls `use` with a temporary object of that name (the name is the argument), then destroys it.
template <class F>
void WithNamed(const std::string& name, F use) {
    // The object lives only during the call, so `use` must not keep the pointer. This lets code
    // take the same path as a click, whose handlers read their arguments from the name of the
    // clicked object.
    engine::GameObject* temp = engine::GameObject::Create(name);
    use(temp);
    engine::DestroyImmediate(temp);
}

// Gives 0 both for a missing row and for an amount that is not a plain number.
int32_t BaseAmount(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    std::optional<int32_t> n = row ? Int(row->Amount) : std::nullopt;
    return n.value_or(0);
}

}  // namespace

SnatchTreasureUI* SnatchTreasureUI::Instance() {
    return gInstance.get();
}

// Positions around the centre item, in the order of the item's patch list: fragment k sits at
// element k. Counts other than 3, 4 and 5 give an empty list, which GetPatch takes as "cannot be
// drawn". The lists are static, so the returned reference stays valid.
const std::vector<engine::Vector3>& SnatchTreasureUI::SlotPositions(size_t fragments) {
    static const std::vector<engine::Vector3> therePos{{53, 134, 0}, {-127, -127, 0}, {233, -127, 0}};
    static const std::vector<engine::Vector3> fourPos{{53, 134, 0}, {-127, -34, 0}, {53, -210, 0}, {233, -34, 0}};
    static const std::vector<engine::Vector3> fivePos{
        {53, 134, 0}, {-127, 0, 0}, {-48, -191, 0}, {158, -191, 0}, {233, 0, 0}};
    static const std::vector<engine::Vector3> none;
    switch (fragments) {
        case 3: return therePos;
        case 4: return fourPos;
        case 5: return fivePos;
        default: return none;
    }
}

// ---- life cycle ----------------------------------------------------------------------------------

void SnatchTreasureUI::Awake() {
    gInstance = this;
    myTransform = transform();
    engine::Transform* t = transform();
    // Gives null when the path is not found, so each hookup below is skipped for a part that the
    // prefab lacks.
    auto listen = [t](const char* path) -> widgets::UIEventListener* {
        engine::GameObject* go = Child(t, path);
        return go ? widgets::UIEventListener::Get(go) : nullptr;
    };
    mPage1 = Child(t, "RealPanel/Page1");
    mPage2 = Child(t, "RealPanel/Page2");
    mRule = Child(t, "RealPanel/Rule");
    mPrompt = Child(t, "RealPanel/Page1/Prompt");
    mPatchKuang = Child(t, "RealPanel/Page1/PatchKuangItem");
    if (engine::GameObject* go = Child(t, "RealPanel/Page1/PatchList")) mPatchList = go->transform();
    if (engine::GameObject* go = Child(t, "RealPanel/Page1/PatchKuangList")) mPatchKuangList = go->transform();
    if (engine::GameObject* go = Child(t, "RealPanel/Page1/ScrollView"))
        mScrollView = go->GetComponent<widgets::UIScrollView>();
    if (engine::GameObject* go = Child(t, "RealPanel/Page1/ScrollView/ItemList"))
        mItemList = go->GetComponent<widgets::UIGrid>();
    if (engine::GameObject* go = Child(t, "RealPanel/Page2/Scroll View"))
        mPlayerScrollView = go->GetComponent<widgets::UIScrollView>();
    if (engine::GameObject* go = Child(t, "RealPanel/Page2/Scroll View/ItemGrid"))
        grid = go->GetComponent<widgets::UIGrid>();
    // The template row sits beside ItemGrid and not inside it, so ClearRivalRows, which destroys
    // the grid's children, leaves it alone.
    player0 = Child(t, "RealPanel/Page2/Scroll View/Player_0");
    if (engine::GameObject* go = Child(t, "RealPanel/Page2/Tishi")) mTishi = go->GetComponent<widgets::UILabel>();
    if (engine::GameObject* go = Child(t, "RealPanel/Page1/SafeTime")) mSafeTime = go->GetComponent<widgets::UILabel>();
    mixBtn = Child(t, "RealPanel/Page1/ButtonMix");
    fastMixBtn = Child(t, "RealPanel/Page1/ButtonFastMix");
    safeBtn = Child(t, "RealPanel/Page1/ButtonSafe");

    if (auto* l = listen("RealPanel/Window/BtnClose")) l->onClick = {this, &SnatchTreasureUI::Close};
    if (auto* l = listen("RealPanel/Page1/ButtonMix")) l->onClick = {this, &SnatchTreasureUI::Mix};
    if (auto* l = listen("RealPanel/Page1/ButtonFastMix")) l->onClick = {this, &SnatchTreasureUI::FastMix};
    if (auto* l = listen("RealPanel/Page1/ButtonSafe")) l->onClick = {this, &SnatchTreasureUI::TryToOpenSafe};
    if (auto* l = listen("RealPanel/Page2/BackBtn")) l->onClick = {this, &SnatchTreasureUI::Back};
    if (auto* l = listen("RealPanel/Page2/ChangeBtn")) l->onClick = {this, &SnatchTreasureUI::Change};
    if (auto* l = listen("RealPanel/ButtonQue")) l->onClick = {this, &SnatchTreasureUI::Question};
    if (auto* l = listen("RealPanel/Rule/ButtonSure")) l->onClick = {this, &SnatchTreasureUI::Sure};
    // One entry is added for each number even when the button is not found. Otherwise a missing
    // button would shift the later entries, and index No - 1 would reach the wrong dot.
    for (int i = 1; i <= kCategories; ++i) {
        const std::string path = "RealPanel/Page1/TypeBtns/Snatch_" + std::to_string(i);
        engine::GameObject* button = Child(t, path.c_str());
        mSnatch.emplace_back(button);
        mPromptGroup.emplace_back(Child(t, (path + "/Prompt").c_str()));
        if (button) widgets::UIEventListener::Get(button)->onClick = {this, &SnatchTreasureUI::ChooseSnatch};
    }
    // The toggle sound rides on the screen's own toggles only (the category buttons), so no
    // toggle calls into a closed screen; OnDestroy takes it off again.
    for (widgets::UIToggle* toggle : t->GetComponentsInChildren<widgets::UIToggle>(true))
        widgets::EventDelegate::Add(toggle->onChange, {this, &SnatchTreasureUI::OnToggleChange});
}

// The tutorial check comes after InitSnatch, so the cells and the first selection already exist
// when the guide looks at the screen.
void SnatchTreasureUI::Start() {
    InitSnatch();
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    if (tutorial && guide && (guide->NeedShowOut(kTutorialStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterSnatchTreasureUI();
}

void SnatchTreasureUI::Update() {
    // Unscaled time keeps the countdown going when the game's time scale is changed or zero. Tick
    // tells how many display steps are due, and SetTime also handles the step on which the
    // countdown has stopped.
    const int steps = countDown.running ? countDown.Tick(engine::Time::unscaledDeltaTime()) : 0;
    for (int i = 0; i < steps; ++i) SetTime();
}

void SnatchTreasureUI::OnDestroy() {
    // While the application quits, the other objects may already be gone, so nothing is touched.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    for (widgets::UIToggle* toggle : transform()->GetComponentsInChildren<widgets::UIToggle>(true))
        widgets::EventDelegate::Remove(toggle->onChange, {this, &SnatchTreasureUI::OnToggleChange});
    // Another screen's Awake may have taken over the instance by now, and its entry must not be
    // cleared.
    if (gInstance.get() == this) gInstance = nullptr;
}

// ---- page 1 --------------------------------------------------------------------------------------

const SnatchInfo* SnatchTreasureUI::Category(int32_t snatchNo) const {
    // A linear search by number, as the table order need not match the numbers. The pointer goes
    // into the XmlFile table, and null means that the category is unknown.
    for (const SnatchInfo& row : XmlFile::Instance().get_SnatchItemInfoList())
        if (row.No == snatchNo) return &row;
    return nullptr;
}

// The bag lists only what the player has, so a fragment that is not found counts as 0, and so does
// a property text that is not a number.
int32_t SnatchTreasureUI::HeldCount(const std::string& fragmentProp) const {
    std::optional<int32_t> no = Int(fragmentProp);
    const BagItemRe* chip = no ? BagItemData::Instance().GetChipByNo(*no) : nullptr;
    return chip ? chip->getItemNum() : 0;
}

// Returns two flags: [0] whether the cell is shown, [1] whether every fragment is held. With held
// counts 0, 2, 0 the result is {true, false}; with 1, 2, 1 it is {true, true}. Item 1 is shown
// even with no fragment at all, because selecting a category falls back on it.
std::vector<bool> SnatchTreasureUI::GetPatchNum(int32_t snatchNo, int32_t itemNo) const {
    const SnatchInfo* category = Category(snatchNo);
    const SnatchInfo::Item* item = nullptr;
    if (category)
        for (const SnatchInfo::Item& i : category->ItemList)
            if (i.No == itemNo) item = &i;
    if (!item) return {itemNo == 1, true};
    bool some = false, every = true;
    for (const SnatchInfo::Item::Patch& patch : item->PatchList) {
        const bool held = HeldCount(patch.Prop) != 0;
        some = some || held;
        every = every && held;
    }
    return {some || itemNo == 1, every};
}

// Builds the cells of all categories once, under one grid; ChooseSnatch later only switches them
// on and off. It needs the references and the five dots from Awake. The dots start hidden, and one
// complete item is enough to light its category's dot.
void SnatchTreasureUI::InitSnatch() {
    GetSnatchInfoResp();
    for (const auto& dot : mPromptGroup) Show(dot.get(), false);
    if (mItemList) {
        for (const SnatchInfo& category : XmlFile::Instance().get_SnatchItemInfoList()) {
            const bool known = category.No >= 1 && category.No <= kCategories;
            if (!known && !loggedBadCategory_) {
                engine::Debug::LogWarning("SnatchTreasureUI: category " + std::to_string(category.No) +
                                          " has no button (1 to 5)");
                // Logged once per screen. Cells of such a category are still made, but no dot is
                // touched, since the index would lie outside mPromptGroup.
                loggedBadCategory_ = true;
            }
            for (const SnatchInfo::Item& item : category.ItemList) {
                CommonItemShow* cell = CommonItemShow::Create(mItemList->transform(), 2, Int(item.Prop).value_or(0), 0,
                                                              -1, true, -1, false, false, nullptr);
                if (!cell) continue;
                engine::GameObject* go = cell->gameObject();
                cell->SetOnClickEvent({this, &SnatchTreasureUI::ChooseItem});
                engine::GameObject* prompt = nullptr;
                if (mPrompt) {
                    prompt = engine::Instantiate(mPrompt.get(), go->transform());
                    prompt->set_name("Prompt");
                    prompt->transform()->set_localPosition(kPromptPos);
                    prompt->transform()->set_localScale(engine::Vector3(kPromptScale, kPromptScale, kPromptScale));
                }
                // The cell's own widget is resized if it has one, else the one on its "Bg" child.
                widgets::UIWidget* widget = go->GetComponent<widgets::UIWidget>();
                if (!widget)
                    if (engine::GameObject* bg = Child(go->transform(), "Bg")) widget = bg->GetComponent<widgets::UIWidget>();
                if (widget) widget->SetDimensions(kCellSize, kCellSize);
                auto* drag = go->AddComponent<widgets::UIDragScrollView>();
                drag->scrollView = mScrollView.get();
                // The shared group makes the cells exclude one another, so switching one on
                // switches the last one off. UIToggledObjects ties the "Kuang" child to that
                // state, which marks the selected cell.
                auto* toggle = go->AddComponent<widgets::UIToggle>();
                toggle->group = kToggleGroup;
                auto* toggled = go->AddComponent<widgets::UIToggledObjects>();
                if (engine::GameObject* kuang = Child(go->transform(), "Kuang")) toggled->activate.emplace_back(kuang);

                const std::string name = "Item_" + std::to_string(category.No) + "_" + std::to_string(item.No);
                const std::vector<bool> state = GetPatchNum(category.No, item.No);
                // The last letter stores whether the cell may be shown: "Item_2_3_T" for item 3 of
                // category 2 with a fragment held, "Item_2_3_F" with none. ChooseSnatch filters by
                // this letter, so a change of state has to rename the cell as well as switch it.
                go->set_name(name + (state[0] ? "_T" : "_F"));
                go->SetActive(state[0]);
                if (state[1]) {
                    Show(prompt, true);
                    if (known) Show(mPromptGroup[static_cast<size_t>(category.No - 1)].get(), true);
                } else {
                    Show(prompt, false);
                }
                mItemList->Reposition();
            }
        }
    }
    // Has to follow the loop, because it filters the finished cells and selects one of them.
    WithNamed("Snatch_1", [this](engine::GameObject* go) { ChooseSnatch(go); });
    if (mTishi) mTishi->set_text(XmlFile::Instance().GetText("snatch_tishi", {std::to_string(BaseAmount("Condition174"))}));
}

// Works for a clicked category button and for the temporary "Snatch_1" alike, as only the second
// part of the name counts. Cells of other categories and "_F" cells are hidden, the scroll
// position goes back to the start, and item 1 of the category is selected.
void SnatchTreasureUI::ChooseSnatch(engine::GameObject* go) {
    if (!go) return;
    const std::vector<std::string> parts = Split(go->name());
    if (parts.size() < 2 || !Int(parts[1])) {
        engine::Debug::LogWarning("SnatchTreasureUI: the name \"" + go->name() + "\" does not parse");
        return;
    }
    const std::string& category = parts[1];
    if (mItemList) {
        for (engine::Transform* cell : mItemList->transform()->children()) {
            const std::vector<std::string> p = Split(cell->gameObject()->name());
            // Size 4 guards p[3]. For category "2", "Item_2_3_T" is shown, while "Item_2_4_F" and
            // "Item_1_3_T" are hidden.
            cell->gameObject()->SetActive(p.size() >= 4 && p[1] == category && p[3] == "T");
        }
        mItemList->Reposition();
    }
    if (mScrollView) {
        mScrollView->transform()->set_localPosition(kItemViewPos);
        if (widgets::UIPanel* panel = mScrollView->panel()) panel->set_clipOffset(kItemViewOffset);
    }
    WithNamed("Item_" + category + "_1", [this](engine::GameObject* go) { ChooseItem(go); });
}

// Reads only the category and item number, so "Item_2_3", "Item_2_3_T" and "Item_2_3_F" select the
// same cell. The patches are drawn even when no cell matches.
void SnatchTreasureUI::ChooseItem(engine::GameObject* go) {
    if (!go) return;
    std::optional<std::vector<int32_t>> n = NameNumbers(go->name(), 1, 2);
    if (!n) return;
    GetPatch((*n)[0], (*n)[1]);
    if (!mItemList) return;
    const std::string name = "Item_" + std::to_string((*n)[0]) + "_" + std::to_string((*n)[1]);
    for (engine::Transform* cell : mItemList->transform()->children()) {
        const std::string& cellName = cell->gameObject()->name();
        // The caller's name may lack the state letter or carry an outdated one, so both forms are
        // compared. Comparing whole names also keeps "Item_2_1" from matching "Item_2_10_T".
        if (cellName != name + "_T" && cellName != name + "_F") continue;
        if (auto* toggle = cell->gameObject()->GetComponent<widgets::UIToggle>()) toggle->set_value(true);
        break;
    }
}

// Keeps the clickable state and the label colour in step on both buttons. They stay visible in
// either state.
void SnatchTreasureUI::SetMixButtons(bool enabled) {
    for (engine::GameObject* button : {mixBtn.get(), fastMixBtn.get()}) {
        if (!button) continue;
        button->SetActive(true);
        if (auto* b = button->GetComponent<widgets::UIButton>()) b->set_isEnabled(enabled);
        if (engine::GameObject* label = Child(button->transform(), "Label"))
            if (auto* l = label->GetComponent<widgets::UILabel>()) l->set_color(enabled ? kBrown : kGrey);
    }
}

// Rebuilds the view of one item: centre icon, fragments with their frames, mix buttons and the two
// dots. The buttons are disabled first, so every early return leaves them disabled, and only a
// complete set enables them at the end.
void SnatchTreasureUI::GetPatch(int32_t snatchNo, int32_t itemNo) {
    DestroyChildren(mPatchList.get());
    DestroyChildren(mPatchKuangList.get());
    SetMixButtons(false);
    const SnatchInfo* category = Category(snatchNo);
    const SnatchInfo::Item* item = nullptr;
    if (category)
        for (const SnatchInfo::Item& i : category->ItemList)
            if (i.No == itemNo) item = &i;
    if (!item || !mPatchList) return;

    const std::string key = std::to_string(snatchNo) + "_" + std::to_string(itemNo);
    if (CommonItemShow* centre = CommonItemShow::Create(mPatchList.get(), 2, Int(item->Prop).value_or(0), 0, -1, true,
                                                        -1, false, false, nullptr)) {
        centre->gameObject()->set_name("Item_" + key);
        centre->transform()->set_localPosition(centerPos);
    }
    // These names are the screen's record of the selection. Refresh, RefreshItemList and
    // RefreshMagicChip read the category and item from them, and StartMix and ShowGetPanel take
    // the property from the fourth part. They are set before the slot check, so an item that
    // cannot be drawn is recorded too.
    if (mixBtn) mixBtn->set_name("ButtonMix_" + key + "_" + item->Prop);
    if (fastMixBtn) fastMixBtn->set_name("ButtonFastMix_" + key + "_" + item->Prop);

    const std::vector<engine::Vector3>& slots = SlotPositions(item->PatchList.size());
    if (slots.empty()) {
        if (!loggedBadFragments_) {
            engine::Debug::LogWarning("SnatchTreasureUI: item " + key + " has " + std::to_string(item->PatchList.size()) +
                                      " fragments (3, 4 or 5 expected)");
            loggedBadFragments_ = true;
        }
        return;
    }
    bool complete = true;
    for (size_t k = 0; k < item->PatchList.size(); ++k) {
        const SnatchInfo::Item::Patch& patch = item->PatchList[k];
        const int32_t held = HeldCount(patch.Prop);
        CommonItemShow* cell =
            CommonItemShow::Create(mPatchList.get(), 3, Int(patch.Prop).value_or(0), held, -1, true, -1, true, false, nullptr);
        if (cell) {
            cell->transform()->set_localPosition(slots[k]);
            // The held count goes into the name, for example "SnatchPatch_501_2" for two pieces of
            // 501. RefreshItemList reads it from there, and GetMixResp recognises fragments by the
            // "Snatch" in it.
            cell->gameObject()->set_name("SnatchPatch_" + patch.Prop + "_" + std::to_string(held));
        }
        if (mPatchKuang && mPatchKuangList) {
            engine::GameObject* frame = engine::Instantiate(mPatchKuang.get(), mPatchKuangList.get());
            frame->transform()->set_localPosition(slots[k]);
            frame->transform()->set_localScale(engine::Vector3(1, 1, 1));
            frame->SetActive(true);
        }
        complete = complete && held > 0;
    }
    engine::GameObject* itemDot = nullptr;
    if (mItemList)
        itemDot = Child(mItemList->transform(), ("Item_" + key + "_T/Prompt").c_str());
    engine::GameObject* categoryDot =
        snatchNo >= 1 && snatchNo <= kCategories ? mPromptGroup[static_cast<size_t>(snatchNo - 1)].get() : nullptr;
    if (complete) {
        SetMixButtons(true);
        Show(itemDot, true);
        Show(categoryDot, true);
        return;
    }
    // This dot must go off before the scan, or the item would count its own old dot and keep the
    // category lit. The scan looks at active cells only, so another complete item on display keeps
    // the category's dot on.
    Show(itemDot, false);
    bool anyDot = false;
    if (mItemList)
        for (engine::Transform* cell : mItemList->transform()->children()) {
            if (!cell->gameObject()->activeSelf()) continue;
            engine::GameObject* dot = Child(cell, "Prompt");
            anyDot = anyDot || (dot && dot->activeSelf());
        }
    Show(categoryDot, anyDot);
}

void SnatchTreasureUI::SelectItem(const std::string& name) {
    WithNamed(name, [this](engine::GameObject* go) { ChooseItem(go); });
}

// Draws the current selection again with fresh bag counts. Before GetPatch has named the mix
// button there are no numbers in its name, and the call only logs.
void SnatchTreasureUI::Refresh() {
    if (!mixBtn) return;
    std::optional<std::vector<int32_t>> n = NameNumbers(mixBtn->name(), 1, 2);
    if (!n) return;
    SelectItem("Item_" + std::to_string((*n)[0]) + "_" + std::to_string((*n)[1]) + "_T");
}

// Drops the selected item from the list once none of its fragments is left, then falls back on
// item 1. Item 1 itself is never dropped. The counts come from the fragment names written by the
// last GetPatch and not from the bag, so a bag change shows here only after a Refresh.
void SnatchTreasureUI::RefreshItemList() {
    ++refreshCount_;
    if (!mixBtn || !mItemList) return;
    std::optional<std::vector<int32_t>> n = NameNumbers(mixBtn->name(), 1, 2);
    if (!n) return;
    const int32_t category = (*n)[0], index = (*n)[1];
    if (index == 1) return;
    if (mPatchList)
        for (engine::Transform* child : mPatchList->children()) {
            const std::vector<std::string> parts = Split(child->gameObject()->name());
            // Skips the centre item and patches of an earlier drawing that are already marked for
            // destruction; their old counts would distort the result.
            if (parts.empty() || parts[0] != "SnatchPatch" || child->gameObject()->IsPendingDestroy()) continue;
            std::optional<int32_t> count = parts.size() >= 3 ? Int(parts[2]) : std::nullopt;
            if (!count) {
                engine::Debug::LogWarning("SnatchTreasureUI: the name \"" + child->gameObject()->name() + "\" does not parse");
                return;
            }
            // One fragment still held is enough to keep the item.
            if (*count > 0) return;
        }
    const std::string name = "Item_" + std::to_string(category) + "_" + std::to_string(index);
    for (engine::Transform* cell : mItemList->transform()->children()) {
        if (cell->gameObject()->name() != name + "_T" && cell->gameObject()->name() != name + "_F") continue;
        // Hiding alone would not last: with "_T" in the name, the next ChooseSnatch of this
        // category would show the cell again.
        cell->gameObject()->set_name(name + "_F");
        cell->gameObject()->SetActive(false);
    }
    mItemList->Reposition();
    SelectItem("Item_" + std::to_string(category) + "_1");
}

// Turns cells on for newly gained fragments, matching by the sprite name of the cell's icon. The
// list is taken by value because each match is erased from it, so one entry switches one cell and
// the loop ends once all are used.
void SnatchTreasureUI::RefreshMagicChip(std::vector<std::string> icons) {
    if (!mItemList || icons.empty()) return;
    std::string selected;
    if (mixBtn) {
        const std::vector<std::string> parts = Split(mixBtn->name());
        if (parts.size() >= 2) selected = parts[1];
    }
    bool moved = false;
    for (engine::Transform* cell : mItemList->transform()->children()) {
        if (icons.empty()) break;
        engine::GameObject* icon = Child(cell, "Icon");
        auto* sprite = icon ? icon->GetComponent<widgets::UISprite>() : nullptr;
        if (!sprite) continue;
        auto it = std::find(icons.begin(), icons.end(), sprite->spriteName());
        if (it == icons.end()) continue;
        std::string name = cell->gameObject()->name();
        const std::vector<std::string> parts = Split(name);
        if (!name.empty() && name.back() == 'F') name.back() = 'T';
        cell->gameObject()->set_name(name);
        // Cells of other categories only get their new name here; ChooseSnatch shows them when
        // their category is opened. Showing them now would mix categories in the grid.
        if (parts.size() >= 2 && parts[1] == selected) {
            cell->gameObject()->SetActive(true);
            moved = true;
        }
        icons.erase(it);
    }
    if (moved) mItemList->Reposition();
}

// ---- page 2 --------------------------------------------------------------------------------------

void SnatchTreasureUI::GetPlayers(int32_t stoneNo) {
    WithNamed(std::to_string(stoneNo), [this](engine::GameObject* go) { GetRivalList(go); });
}

// The name of the object is the bare fragment number, without any "_" parts. The number is kept
// for Change, for the row names and for the result panel.
void SnatchTreasureUI::GetRivalList(engine::GameObject* go) {
    std::optional<int32_t> stone = go ? Int(go->name()) : std::nullopt;
    if (!stone) return;
    mRivalStoneNo = *stone;
    SnatchMsgSender::GetRivalList(mRivalStoneNo);
}

void SnatchTreasureUI::GetRivalListResp(const game::GetRivalListResp& resp) {
    // The list is kept because the row number in "Player_<row>_<fragment>" is an index into it.
    // With an empty list only the dialog comes up and the pages stay as they are. Rows are added
    // and never replaced here, so old ones must be gone already; Change and Back clear them.
    rivals = resp.getRivalList();
    if (rivals.empty()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("snatch_player0"));
        return;
    }
    Show(mPage1.get(), false);
    Show(mPage2.get(), true);
    if (!grid || !player0) return;
    for (size_t i = 0; i < rivals.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(player0.get(), grid->transform());
        row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        row->transform()->set_localScale(engine::Vector3(1, 1, 1));
        // The name has to be set before InitInfo, and for row 0 and fragment 501 it is
        // "Player_0_501". A null entry still gets a row, which keeps the row numbers equal to the
        // list indexes, but it is not filled.
        row->set_name("Player_" + std::to_string(i) + "_" + std::to_string(mRivalStoneNo));
        row->SetActive(true);
        grid->Reposition();
        if (auto* item = row->GetComponent<SnatchPlayerItem>(); item && rivals[i]) item->InitInfo(rivals[i]);
    }
}

void SnatchTreasureUI::ClearRivalRows() {
    if (!grid) return;
    for (engine::Transform* row : grid->transform()->children()) engine::DestroyImmediate(row->gameObject());
}

void SnatchTreasureUI::Change(engine::GameObject*) {
    ClearRivalRows();
    SnatchMsgSender::GetRivalList(mRivalStoneNo);
}

// Clears the rows and resets the scroll position, so the next rival list starts at the top.
// Refresh then redraws the fragments, as a snatch may have changed the counts.
void SnatchTreasureUI::Back(engine::GameObject*) {
    Show(mPage2.get(), false);
    ClearRivalRows();
    if (mPlayerScrollView) {
        mPlayerScrollView->transform()->set_localPosition(kRivalViewPos);
        if (widgets::UIPanel* panel = mPlayerScrollView->panel()) panel->set_clipOffset(kRivalViewOffset);
    }
    Show(mPage1.get(), true);
    Refresh();
}

void SnatchTreasureUI::GetLootResp(std::shared_ptr<LootResp> resp) {
    // Stored before the UI check, so the answer is kept even when no panel can be opened.
    lastLoot = resp;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->CloseUI(SnatchVSPanel::kPanelName);
    ui->OpenUI(SnatchResultPanel::kPanelName, true, "", false, 0);
    // The instance is fetched after OpenUI, because the panel has to be open before it can be
    // filled. A null answer leaves it open but not filled.
    if (SnatchResultPanel* result = SnatchResultPanel::Instance(); result && resp)
        result->InitResult(resp, mRivalStoneNo, mPlayerInfo);
}

engine::GameObject* SnatchTreasureUI::GetButtonForUserGuide() {
    if (grid)
        for (engine::Transform* row : grid->transform()->children()) {
            const std::vector<std::string> parts = Split(row->gameObject()->name());
            // Row "0" is the first rival. Rows already marked for destruction are passed over, so
            // the guide does not point at a button that is about to vanish.
            if (parts.size() < 2 || parts[1] != "0" || row->gameObject()->IsPendingDestroy()) continue;
            if (engine::GameObject* button = Child(row, "ButtonOne")) return button;
        }
    // The tutorial highlights something in any case: an empty object of the screen's own.
    if (!guidePlaceholder_) {
        // Made once and then reused. As a child of the screen it goes away together with it.
        engine::GameObject* placeholder = engine::GameObject::Create("UserGuidePlaceholder");
        placeholder->transform()->SetParent(transform(), false);
        guidePlaceholder_ = placeholder;
    }
    return guidePlaceholder_.get();
}

// ---- mix -----------------------------------------------------------------------------------------

void SnatchTreasureUI::Mix(engine::GameObject* go) { StartMix(go, 0); }
void SnatchTreasureUI::FastMix(engine::GameObject* go) { StartMix(go, 1); }

// canMix lets one mix run at a time: clicks are ignored from here until ShowGetPanel sets it
// again. bagReceive is cleared before the request goes out, so a bag update from before this mix
// cannot count as its own.
void SnatchTreasureUI::StartMix(engine::GameObject* go, uint8_t mixType) {
    if (!canMix || !go) return;
    std::optional<std::vector<int32_t>> n = NameNumbers(go->name(), 3, 1);
    if (!n) return;
    canMix = false;
    bagReceive = false;
    SnatchMsgSender::SnatchMix((*n)[0], mixType);
}

void SnatchTreasureUI::GetMixResp(int32_t num) {
    // The amount is stored because the bag update may come later, and RefreshAfterMix needs it
    // then.
    mixReceive = true;
    numReceive = num;
    if (mPatchList && mPage1) {
        for (engine::Transform* child : mPatchList->children()) {
            if (child->gameObject()->name().find("Snatch") == std::string::npos || child->gameObject()->IsPendingDestroy())
                continue;
            // The copies hang under page 1 and not under the patch list, because the Refresh at
            // the end of a mix destroys that list's children while the copies are still flying.
            // The name "obj" is how DestroyObj finds them.
            engine::GameObject* copy = engine::Instantiate(child->gameObject(), mPage1->transform());
            copy->transform()->set_localPosition(child->localPosition());
            copy->transform()->set_localScale(child->localScale());
            copy->set_name("obj");
            if (engine::GameObject* numLabel = Child(copy->transform(), "Num"))
                if (auto* l = numLabel->GetComponent<widgets::UILabel>()) l->set_text(std::to_string(num));
            widgets::TweenPosition::Begin(copy, kMixFlight, centerPos);
        }
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(SnatchVSPanel::kPanelName, false);
    if (SnatchVSPanel* panel = SnatchVSPanel::Instance()) panel->InitMix();
    RefreshAfterMix();
}

// Can be called on either arrival, in any order: the first call finds one flag missing and
// returns, the second does the work. Both flags are then cleared, so the panel opens once per mix.
void SnatchTreasureUI::RefreshAfterMix() {
    if (!mixReceive || !bagReceive) return;
    Refresh();
    mixReceive = false;
    bagReceive = false;
    StartCoroutine(ShowGetPanel(numReceive));
}

// The wait leaves time for the 0.5 s flight of the copies before the panel covers it. canMix is
// set even if the name gives no item number, or mixing would stay blocked.
engine::Coroutine SnatchTreasureUI::ShowGetPanel(int32_t num) {
    co_await engine::WaitForSeconds(kGetPanelDelay);
    std::optional<std::vector<int32_t>> n = mixBtn ? NameNumbers(mixBtn->name(), 3, 1) : std::nullopt;
    if (n) CommonItemGetPanel::Create((*n)[0], num);
    canMix = true;
}

void SnatchTreasureUI::DestroyObj() {
    if (!mPage1) return;
    for (engine::Transform* child : mPage1->transform()->children()) {
        if (child->gameObject()->name() != "obj") continue;
        // Hidden first, so the copies disappear at once even if the destruction itself comes
        // later.
        child->gameObject()->SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

// ---- rules, toggles, closing ---------------------------------------------------------------------

void SnatchTreasureUI::Question(engine::GameObject*) {
    GameRulesUI::ShowRules(XmlFile::Instance().GetFixedText("SnatchPanel_13"),
                           XmlFile::Instance().GetFixedText("SnatchPanel_14"));
}

void SnatchTreasureUI::Sure(engine::GameObject*) {
    Show(mRule.get(), false);
}

// The joystick is enabled again even when there is no UIMgr, so the player does not stay without
// control.
void SnatchTreasureUI::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    if (QLXJoystick* stick = QLXJoystick::instance()) stick->SetEnabled(true);
}

void SnatchTreasureUI::OnToggleChange() {
    // The first kSilentToggleChanges changes are counted and stay silent; from then on each one
    // plays the sound.
    if (mOpenToggleSound < kSilentToggleChanges) {
        ++mOpenToggleSound;
        return;
    }
    PlaySound(kToggleSound);
}

// ---- safe mode -----------------------------------------------------------------------------------

void SnatchTreasureUI::ShowSafeMode(bool on) {
    // The button and the time label are opposites: while the mode runs, the label shows and the
    // button is disabled, so the mode cannot be bought a second time.
    safeButtonEnabled = !on;
    if (safeBtn)
        if (auto* b = safeBtn->GetComponent<widgets::UIButton>()) b->set_isEnabled(!on);
    if (mSafeTime) mSafeTime->gameObject()->SetActive(on);
}

// Takes over the remaining time that SnatchManager holds. Zero, or no manager, resets the
// countdown and offers the button again.
void SnatchTreasureUI::GetSnatchInfoResp() {
    const int64_t seconds = SnatchManager::Instance() ? SnatchManager::Instance()->countDown.secondsLeft : 0;
    if (seconds == 0) {
        countDown = SafeModeCountDown{};
        ShowSafeMode(false);
        return;
    }
    countDown.StartSeconds(seconds);
    if (!countDown.running) {  // no whole second left (a negative time): the first tick ends the mode
        ShowSafeMode(false);
        return;
    }
    ShowSafeMode(true);
    if (mSafeTime) mSafeTime->set_text(XmlFile::Instance().GetText("snatch_peace") + CalculateTime(countDown.secondsLeft));
}

void SnatchTreasureUI::TryToOpenSafe(engine::GameObject*) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition172");
    const std::string cost = row ? row->Amount : "0";
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    // The price travels as a std::string inside the std::any, and OnOpenSafeOk must cast to
    // exactly that type. So the price checked on OK is the one the dialog showed.
    ui->ShowDialog(XmlFile::Instance().GetText("snatch_open_safe", {cost}), {this, &SnatchTreasureUI::OnOpenSafeOk},
                   std::any(cost), true, {this, &SnatchTreasureUI::OnOpenSafeCancel});
}

void SnatchTreasureUI::OnOpenSafeOk(std::any param) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const std::string* cost = std::any_cast<std::string>(&param);
    OpenSafe(cost ? *cost : std::string());
}

void SnatchTreasureUI::OnOpenSafeCancel(std::any) {}

// Checks the gold on the client before sending the request. Gold equal to the price is enough, and
// without role data the gold counts as 0.
void SnatchTreasureUI::OpenSafe(const std::string& cost) {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    const int64_t gold = info ? info->getCoin() : 0;
    // A price that does not read as a number buys nothing (no request on an unknown price).
    if (gold < Int(cost).value_or(std::numeric_limits<int32_t>::max())) {
        if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("snatch_coin"));
        return;
    }
    SnatchMsgSender::SafeModeToggle(1);
}

// Below kMinRunningMillis the mode counts as over: the countdown stops and the button comes back.
// Otherwise the gold is adjusted and the countdown starts with the server's time.
void SnatchTreasureUI::GetSaveModeResp(const SafeModeResp& resp) {
    const int64_t millis = resp.getSafeModeLeftTimeMillie();
    if (millis < SafeModeCountDown::kMinRunningMillis) {
        countDown.Set(millis);
        countDown.Stop();
        ShowSafeMode(false);
        return;
    }
    if (const auto& info = RoleData::Instance().get_RoleInfoResp()) {
        // The gold difference in 64 bits, clamped to the 32 bits the change carries.
        const int64_t diff = resp.getRemainGold() - static_cast<int64_t>(info->getCoin());
        const int64_t clamped = std::clamp<int64_t>(diff, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max());
        // UpdateSourceNum gets a difference and not the new total: with 1000 gold known and 900
        // remaining, -100 is passed.
        RoleData::Instance().UpdateSourceNum(2, static_cast<int32_t>(clamped));
    }
    ShowSafeMode(true);
    // Must come before the text, which is made from the secondsLeft set here.
    countDown.Set(millis);
    if (mSafeTime) mSafeTime->set_text(XmlFile::Instance().GetText("snatch_peace") + CalculateTime(countDown.secondsLeft));
}

// Called once per step from Update. When the countdown has stopped, the last step hides the time
// and enables the button.
void SnatchTreasureUI::SetTime() {
    if (countDown.running) {
        if (mSafeTime) mSafeTime->set_text(XmlFile::Instance().GetText("snatch_peace") + CalculateTime(countDown.secondsLeft));
        return;
    }
    ShowSafeMode(false);
}

// Formats seconds as hours, minutes and seconds with at least two digits each: 3725 gives 1, 62 %
// 60 = 2 and 5, so "01:02:05". Hours do not wrap at a day, so 360000 gives "100:00:00".
std::string SnatchTreasureUI::CalculateTime(int64_t time) {
    auto two = [](int64_t v) {
        std::string s = std::to_string(v);
        return s.size() < 2 ? "0" + s : s;
    };
    return two(time / 3600) + ":" + two((time / 60) % 60) + ":" + two(time % 60);
}

}  // namespace game
