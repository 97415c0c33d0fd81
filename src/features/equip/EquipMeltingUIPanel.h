#pragma once
// EquipMeltingUIPanel: the equipment-melting screen. So far the least the store receiver calls:
// the screen while it exists, the exchange store's currency, refresh time and slots it is
// given, and the exchanges made, kept as given. Its melting and layout come with its own work.
#include <cstdint>
#include <memory>

#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class StoreItemRe;

class EquipMeltingUIPanel : public engine::Behaviour {
public:
    static EquipMeltingUIPanel* get_Instance();

    void SetShopInfo(int64_t currencyNum, int64_t refreshTime, const RecordList<StoreItemRe>& list);
    void ExchangeSuc() { ++exchanges; }

    void Awake() override;
    void OnDestroy() override;

    int64_t shopCurrency = 0;
    int64_t shopRefreshTime = 0;
    RecordList<StoreItemRe> shopItems;
    int shopInfos = 0;
    int exchanges = 0;
};

}  // namespace game
