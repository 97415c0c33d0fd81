#pragma once
// SnatchTreasureUI: the snatch screen. So far what other panels and the snatch replies use of
// it: the open screen (Instance), rebuilding its item and piece list from the bag
// (RefreshItemList, counted so far), the rivals of the chosen fragment, the last snatch
// outcome, the made items, and the safe-mode button with its count-down. Its art comes with
// the screen. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/pvp/SafeModeCountDown.h"
#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIGrid;
}

namespace game {

class GetRivalListResp;
class LootResp;
class RivalListRe;
class SafeModeResp;

class SnatchTreasureUI : public engine::Behaviour {
public:
    // The open snatch screen, or nullptr.
    static SnatchTreasureUI* Instance();

    void RefreshItemList();
    // Asks the server for the rivals holding the fragment `stoneNo` (their list comes back in
    // GetRivalListResp); the fragment becomes the chosen one.
    void GetPlayers(int32_t stoneNo);
    // A bag change came while the screen was open (set before RefreshAfterMix).
    bool bagReceive = false;
    // After a bag change: the item and piece list rebuilt from the bag (counted).
    void RefreshAfterMix() { ++mixRefreshes; }
    int32_t mixRefreshes = 0;
    int32_t refreshCount() const { return refreshCount_; }

    // One item per rival; an empty list shows the dialog "snatch_player0". With rivals the
    // screen turns to page 2 and adds one row per rival to the rival grid, a copy of the row
    // template named "Player_" + index + "_" + the fragment number (rows already there stay).
    void GetRivalListResp(const game::GetRivalListResp& resp);
    // The "ButtonOne" button of the first rival row (the row whose name's second part is
    // "0"); nullptr when there is no such row or button.
    engine::GameObject* GetButtonForUserGuide() const;
    // Closes "SnatchVSPanel" and keeps the outcome with the chosen fragment and rival for the
    // result screen.
    void GetLootResp(std::shared_ptr<LootResp> resp);
    // Shows the made item with its number.
    void GetMixResp(int32_t num);
    // Keeps the safe-mode time left; with at least 1000 ms left sets the role's coin to
    // remainGold, disables the safe button and runs the count-down, otherwise stops it and
    // enables the button.
    void GetSaveModeResp(const SafeModeResp& resp);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Found on Awake: the two pages, the rival grid "RealPanel/Page2/Scroll View/ItemGrid" and
    // the row template "RealPanel/Page2/Scroll View/Player_0".
    engine::Ref<engine::GameObject> mPage1, mPage2;
    engine::Ref<widgets::UIGrid> grid;
    engine::Ref<engine::GameObject> player0;

    RecordList<RivalListRe> rivals;
    int32_t chosenStone = 0;         // the fragment whose rivals are shown
    std::string chosenRival;         // the rival of the last snatch
    std::shared_ptr<LootResp> lastLoot;
    int32_t madeNum = 0;             // the last combine's count
    bool safeButtonEnabled = true;
    SafeModeCountDown countDown;

private:
    int32_t refreshCount_ = 0;
};

}  // namespace game
