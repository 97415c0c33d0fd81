#pragma once
// SnatchResultPanel (panel "SnatchResultPanel"): the card prizes at the end of a battle. So far
// the battle side: InitResult(cardPrize, battlePrizeList) shows the victory header with three
// stars, the money and experience lines, the energy line by fight type and three face-down
// cards; a tap on a card turns all three (the tapped one shows the first prize, the next ones
// the second and third) and shows the confirm button; confirming leaves the fight for the city.
// ShowRewardMid switches the header to the plain reward view first (stages). The treasure
// snatch's own result (the snatch reply overload, the five-fold list) comes with the snatch
// screen. Main thread only.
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

class SnatchResultPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "SnatchResultPanel";
    using PrizeList = std::vector<std::shared_ptr<BattlePrize>>;

    static SnatchResultPanel* Instance();

    void Awake() override;
    void OnDestroy() override;

    // battlePrizeList may be null.
    void InitResult(const PrizeList& cardPrize, const PrizeList* battlePrizeList);
    void ShowRewardMid();
    void ChooseCard(engine::GameObject* go);
    void MakeSure(engine::GameObject* go);

    engine::Coroutine ShowStarFlareEffect(int32_t count);
    engine::Coroutine ShowChooseCardResult(int32_t no);

    PrizeList singleCardPrizeList;
    bool cardChosen = false;

private:
    engine::GameObject* Child(const char* path) const;
    static engine::Ref<SnatchResultPanel> _instance;
};

}  // namespace game
