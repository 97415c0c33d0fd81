#pragma once
// SweepResultPanel (panel "SweepResultPanel"): the result window of a multi-sweep. The sweep
// reply hands it every run's prizes at once (`BattlePrize.sweep` names the 1-based run a prize
// belongs to) and the number of runs; a new reply closes the window and opens a fresh one, so
// nothing carries over between sweeps.
//
// The runs appear one block at a time from Update: a block ("prizeItem_<n>", from the template
// "Item") pops in with its title ("sweep_times_title"), silver and experience (the template's
// texts when the run has none), then, after 0.3 s, its item prizes pop in one by one every 0.1 s
// (at most the first eight entries of the run, silver and experience counting toward them);
// only then does the next block start. A prize named neither "exp", "money" nor an item number
// is skipped, logged, and the reveal goes on. A tap on the backdrop or a block switches to quick
// display: no more pops or waits. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace widgets {
class UIGrid;
class UIScrollView;
class UICenterOnChild;
}  // namespace widgets

namespace game {

class BattlePrize;

class SweepResultPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SweepResultPanel";
    static constexpr int32_t kMaxItems = 8;
    using PrizeList = std::vector<std::shared_ptr<BattlePrize>>;

    // Keeps the prizes and the number of runs and plays the window's opening sound.
    void ShowSweepResult(PrizeList prizes, int32_t times);
    // The prizes of run n, in the reply's order; empty when it has none.
    PrizeList getBattlePrizeBySweepTimes(int32_t n) const;
    // The first prize of the list with that item type (1 silver, 2 experience); null when none.
    static std::shared_ptr<BattlePrize> getPrizeByType(const PrizeList& list, int32_t itemType);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Creates and fills block n and starts revealing its items.
    void ShowPrizes(int32_t n);
    void OnBgClick(engine::GameObject* go);
    void OnCloseUI(engine::GameObject* go);

    SweepResultPanel() = default;
    SweepResultPanel& operator=(const SweepResultPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    std::optional<PrizeList> prizelist;  // unset until ShowSweepResult
    int32_t sweepTimes = 0;
    int32_t sweepCount = 0;  // blocks fully shown
    bool isQuickShow = false;
    int32_t prizeIndex = 0;
    bool isPrizeScaleComplete = true;
    bool isItemPrizeShowComplete = true;

private:
    engine::Coroutine delayShow(PrizeList prizes, engine::Ref<engine::Transform> grid);

    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<widgets::UIGrid> grid;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<widgets::UICenterOnChild> centerOnChild;
    engine::Ref<widgets::UIScrollView> scrollView;
    engine::Ref<engine::GameObject> bg;
};

}  // namespace game
