#pragma once
// ActivityPrizeUIPanel: the prize list panel (prefab "ActivityPrizeUIPanel"). So far it keeps
// the prizes it shows; their item art comes with the panel.
#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class BattlePrize;

class ActivityPrizeUIPanel : public engine::Behaviour {
public:
    void InitData(const RecordList<BattlePrize>& prizes) { shown = prizes; }

    RecordList<BattlePrize> shown;
};

}  // namespace game
