#pragma once
// SnatchTreasureUI (panel "SnatchTreasureUI"): the treasure snatching screen. Page 1 lists the
// items of the table "Snatch" by category (one cell per table item, built once per opening) and
// the fragments of the selected item with the counts the bag holds; a full set is mixed (or
// fast-mixed) into the item. Page 2 lists the rivals who can be snatched for a fragment. The
// paid safe mode's button, label and count-down live here too.
//
// The screen keeps its selection in object names, split at "_" when read back:
//   item cell       "Item_<category>_<index>_T" (offered) or "..._F" (not offered)
//   centre cell     "Item_<category>_<index>"
//   fragment cell   "SnatchPatch_<fragment item number>_<count held>"
//   mix buttons     "ButtonMix_<category>_<index>_<item number>", "ButtonFastMix_..."
//   rival row       "Player_<row>_<fragment item number>"
// A name that does not parse changes nothing (logged).
//
// Other code calls in only while Instance() is set: the snatch and bag receivers, the item
// detail pop-up (GetPlayers), the item-got panel (RefreshItemList), the result panel (Back,
// Refresh, RefreshMagicChip), the duel panel (DestroyObj) and the tutorial. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/pvp/SafeModeCountDown.h"
#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace widgets

namespace game {

class GetRivalListResp;
class LootResp;
class RivalListRe;
class SafeModeResp;
struct SnatchInfo;

class SnatchTreasureUI : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SnatchTreasureUI";
    static constexpr int kToggleGroup = 7;        // the item cells' selection group
    static constexpr int32_t kToggleSound = 200005;
    static constexpr int kSilentToggleChanges = 5;  // those fired while the screen starts

    // The open snatch screen, or nullptr.
    static SnatchTreasureUI* Instance();

    // ---- life cycle ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- page 1: items and fragments ----
    // Builds every item cell (hidden unless offered), the red dots, selects category 1 and
    // sets the page 2 hint.
    void InitSnatch();
    // {offered, complete} of item `itemNo` of category `snatchNo` from the bag's chips; an item
    // the table does not hold is offered only as item 1 and counts as complete.
    std::vector<bool> GetPatchNum(int32_t snatchNo, int32_t itemNo) const;
    // Category buttons: shows the category named by go ("Snatch_<n>") and selects its item 1.
    void ChooseSnatch(engine::GameObject* go);
    // Item cells: selects the item named by go ("Item_<category>_<index>...").
    void ChooseItem(engine::GameObject* go);
    // Builds the centre cell, the fragment cells with their frames and the mix buttons.
    void GetPatch(int32_t snatchNo, int32_t itemNo);
    // Rebuilds the selected item (the mix button's name) from the bag.
    void Refresh();
    // After the item-got panel: an item above index 1 whose fragments are all used up leaves
    // the list and item 1 of its category is selected.
    void RefreshItemList();
    int32_t refreshCount() const { return refreshCount_; }  // RefreshItemList calls so far
    // Each icon name unlocks (turns to "_T") the first item cell showing that icon.
    void RefreshMagicChip(std::vector<std::string> icons);

    // ---- page 2: rivals ----
    // Asks the server for the rivals holding the fragment `stoneNo` (the item detail pop-up).
    void GetPlayers(int32_t stoneNo);
    // go's name is the fragment's item number.
    void GetRivalList(engine::GameObject* go);
    // No rival: the word tip "snatch_player0" on page 1. Otherwise page 2 with one row per rival.
    void GetRivalListResp(const game::GetRivalListResp& resp);
    // Removes the rows and asks again for the same fragment.
    void Change(engine::GameObject* go);
    // Page 2 back to page 1, the rival view reset, the selected item rebuilt.
    void Back(engine::GameObject* go);
    // Closes "SnatchVSPanel" and opens "SnatchResultPanel" with the reply, the fragment and the
    // rival of the last snatch.
    void GetLootResp(std::shared_ptr<LootResp> resp);
    // The "ButtonOne" of the first rival row, or an empty placeholder object without one.
    engine::GameObject* GetButtonForUserGuide();

    // ---- mix ----
    void Mix(engine::GameObject* go);
    void FastMix(engine::GameObject* go);
    // The mix reply: the fragment copies fly to the centre, the mix effect plays.
    void GetMixResp(int32_t num);
    // Finishes a mix once both the reply and a bag change are in (either order).
    void RefreshAfterMix();
    // The item-got panel 1 s later; opens the mix guard again.
    engine::Coroutine ShowGetPanel(int32_t num);
    // Removes the flying fragment copies ("obj" under page 1).
    void DestroyObj();

    // ---- rules, toggles, closing ----
    void Question(engine::GameObject* go);
    void Sure(engine::GameObject* go);
    void Close(engine::GameObject* go);
    void OnToggleChange();

    // ---- safe mode ----
    // At opening: the manager's remaining seconds; with some left the button is disabled and the
    // label counts down.
    void GetSnatchInfoResp();
    // Asks the player to confirm the price ("Condition172").
    void TryToOpenSafe(engine::GameObject* go);
    // Too little gold: the word tip "snatch_coin"; otherwise 0xCC11 {1}.
    void OpenSafe(const std::string& cost);
    // Applies a safe-mode reply: off below 1000 ms; on: the gold set to remainGold, the button
    // disabled, the label counting.
    void GetSaveModeResp(const SafeModeResp& resp);
    // One tick of the label's count-down.
    void SetTime();
    // hh:mm:ss, each part at least two digits.
    static std::string CalculateTime(int64_t time);

    // ---- state the other snatch parts read ----
    int64_t mSafeModeLeftTime() const { return countDown.secondsLeft; }
    std::shared_ptr<RivalListRe> mPlayerInfo;  // the rival of the last snatch request
    int32_t mRivalStoneNo = 0;                 // the fragment of the last rival request
    RecordList<RivalListRe> rivals;            // the last rival list shown
    std::shared_ptr<LootResp> lastLoot;        // the last snatch reply shown
    SafeModeCountDown countDown;
    bool safeButtonEnabled = true;

    // Mix flow: the guard, both arrivals and the count of the last reply.
    bool canMix = true;
    bool mixReceive = false;
    bool bagReceive = false;
    int32_t numReceive = 0;

    // Found in Awake.
    engine::Ref<engine::GameObject> mPage1, mPage2, mRule, mPrompt, player0, mPatchKuang, safeBtn, mixBtn, fastMixBtn;
    engine::Ref<engine::Transform> mPatchList, mPatchKuangList, myTransform;
    engine::Ref<widgets::UIGrid> mItemList, grid;
    engine::Ref<widgets::UIScrollView> mScrollView, mPlayerScrollView;
    engine::Ref<widgets::UILabel> mTishi, mSafeTime;
    std::vector<engine::Ref<engine::GameObject>> mSnatch;       // "Snatch_1" ... "Snatch_5"
    std::vector<engine::Ref<engine::GameObject>> mPromptGroup;  // their red dots

    static inline const engine::Vector3 centerPos{53, -34, 0};
    static const std::vector<engine::Vector3>& SlotPositions(size_t fragments);

private:
    const SnatchInfo* Category(int32_t snatchNo) const;
    int32_t HeldCount(const std::string& fragmentProp) const;
    void StartMix(engine::GameObject* go, uint8_t mixType);
    void SetMixButtons(bool enabled);
    void ClearRivalRows();
    void SelectItem(const std::string& name);
    void ShowSafeMode(bool on);
    void OnOpenSafeOk(std::any param);  // the price text
    void OnOpenSafeCancel(std::any param);

    int mOpenToggleSound = 0;
    int32_t refreshCount_ = 0;
    bool loggedBadFragments_ = false;
    bool loggedBadCategory_ = false;
    engine::Ref<engine::GameObject> guidePlaceholder_;
};

}  // namespace game
