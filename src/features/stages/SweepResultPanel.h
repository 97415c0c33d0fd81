#pragma once
// SweepResultPanel (panel "SweepResultPanel"): the result window of a multi-sweep. The sweep
// reply hands it every run's prizes at once (`BattlePrize.sweep` names the 1-based run a prize
// belongs to) and the number of runs; a new reply closes the window and opens a fresh one, so
// nothing carries over between sweeps. This is the window's data side: the prizes are kept and
// grouped per run for the blocks. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class BattlePrize;

class SweepResultPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SweepResultPanel";
    using PrizeList = std::vector<std::shared_ptr<BattlePrize>>;

    // Keeps the prizes and the number of runs and plays the window's opening sound.
    void ShowSweepResult(PrizeList prizes, int32_t times);
    // The prizes of run n, in the reply's order; empty when it has none.
    PrizeList getBattlePrizeBySweepTimes(int32_t n) const;
    // The first prize of the list with that item type (1 silver, 2 experience); null when none.
    static std::shared_ptr<BattlePrize> getPrizeByType(const PrizeList& list, int32_t itemType);

    std::optional<PrizeList> prizelist;  // unset until ShowSweepResult
    int32_t sweepTimes = 0;
};

}  // namespace game
