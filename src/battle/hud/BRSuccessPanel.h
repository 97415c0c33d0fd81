#pragma once
// BRSuccessPanel (panel "BRSuccessPanel"): the victory screen after a won game-server fight and
// after a single sweep. Three coroutines run side by side, started by name: the star effect
// with its punches (fixed timing), the star conditions (reached first) with the fight time, and
// the prize cells. `showAnim` goes from true to false once: at the first tap, at the end of the
// conditions (fight types 1, 10, 13 with at most 7 prizes) or at the end of the prizes; from
// then on a tap leads on after 0.3 s to the battle report (type 14: straight back), or after a
// sweep to the better-equipment offer. Leaving starts once; later taps are ignored.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class BattlePrize;
class FightEndResp;

class BRSuccessPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "BRSuccessPanel";
    using PrizeList = std::vector<std::shared_ptr<BattlePrize>>;

    // The open panel, else the first found in the scene; null when none.
    static BRSuccessPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A single sweep: called right after opening, before Start.
    void ShowSweepResult(PrizeList prizes);
    void OnNextBRPanel(engine::GameObject* tapped);
    void UIClickEventHandle();

    engine::Coroutine ShowStarFlareEffect();
    engine::Coroutine ShowConditions();
    engine::Coroutine ShowPrizes();
    engine::Coroutine DelayNextPanel();

    std::shared_ptr<FightEndResp> fightEndData;
    bool showAnim = true;
    std::optional<PrizeList> sweepPrizes;
    engine::Ref<engine::GameObject> nguiStars;
    engine::Ref<engine::GameObject> starsGo;
    int32_t starNum = 0;

    bool leaving() const { return leaving_; }

private:
    engine::GameObject* Child(const char* path) const;
    void SetTexClick();
    static int32_t FightTypeNumber();

    bool subscribed_ = false;
    bool leaving_ = false;
    static engine::Ref<BRSuccessPanel> _instance;
};

}  // namespace game
