#pragma once
// SnatchResultPanel (panel "SnatchResultPanel"): the result of a treasure snatch and the card
// prizes at the end of a battle.
// - After a snatch, InitResult(reply, fragment, rival): a single snatch shows the "snatch_win" or
//   "snatch_lose" title, then the victory header with the money, experience and energy lines and
//   three face-down cards, or the defeat header with the confirm button; a five-fold snatch lists
//   one row per snatch (SnatchResultPrizeItem).
// - After a battle, InitResult(cardPrize, battlePrizeList): the victory header with three stars,
//   the money and experience lines, the energy line by fight type and the cards. ShowRewardMid
//   switches the header to the plain reward view first (stages).
// A tap on a card turns all three (the tapped one shows the first prize, the next ones the
// second and third) and shows the confirm button. Confirming takes exactly one way out, that of
// the entry that filled the panel: back to the snatching screen after a snatch, back to the city
// (one join request) after a battle. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class BattlePrize;
class LootResp;
class RivalListRe;

class SnatchResultPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SnatchResultPanel";
    using PrizeList = std::vector<std::shared_ptr<BattlePrize>>;

    static SnatchResultPanel* Instance();

    void Awake() override;
    void OnDestroy() override;

    // battlePrizeList may be null.
    void InitResult(const PrizeList& cardPrize, const PrizeList* battlePrizeList);
    // The snatch reply, the fragment's item number and the rival (may be null).
    void InitResult(std::shared_ptr<LootResp> resp, int32_t stoneNo, std::shared_ptr<RivalListRe> mPlayerInfo);
    void ShowRewardMid();
    void ChooseCard(engine::GameObject* go);
    void MakeSure(engine::GameObject* go);

    engine::Coroutine ShowStarFlareEffect(int32_t count);
    engine::Coroutine ShowChooseCardResult(int32_t no);

    PrizeList singleCardPrizeList;
    bool cardChosen = false;
    bool snatchWin = true;                // false once a snatch reply says the fragment stayed
    std::shared_ptr<LootResp> mLoopResp;  // the snatch reply shown
    // The entry operation that filled the panel: it decides the way out.
    enum class Entry { None, Snatch, Battle };
    Entry entry = Entry::None;

private:
    engine::GameObject* Child(const char* path) const;
    void SnatchExit();
    void BattleExit();
    static engine::Ref<SnatchResultPanel> _instance;
};

}  // namespace game
