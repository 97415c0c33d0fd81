#pragma once
// EquipMeltingUIPanel: the melting and recasting screen (panel "EquipMeltingUIPanel"), and
// MeltAndRecastSucUIPanel, the panel "MeltAndRecastSucUIPanel" that lists what a melt or a
// recast gave. Not drawn yet: what the melting reply and the store receiver hand them (the
// yields, the exchange store's currency, refresh time and slots, the exchanges made) is kept as
// given.
#include <cstdint>
#include <string>

#include "net/RecordClass.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/Behaviour.h"

namespace game {

class StoreItemRe;

class EquipMeltingUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipMeltingUIPanel";

    // The open screen, or nullptr.
    static EquipMeltingUIPanel* get_Instance();

    // A melt or recast succeeded: the yields and the recast piece ("" after a melt), as the
    // reply gave them.
    void ReceiveMelting(const std::string& resolveItems, const std::string& resetEquipInfo);
    int32_t meltingsReceived = 0;
    // The bag changed: the counts of what melting needs redrawn (counted).
    void ReSetBlackNum() { ++blackNumResets; }
    int32_t blackNumResets = 0;
    std::string lastResolveItems, lastResetEquipInfo;

    // The crystal exchange store's offer and a purchase made in it.
    void SetShopInfo(int64_t currencyNum, int64_t refreshTime, const RecordList<StoreItemRe>& list);
    void ExchangeSuc() { ++exchanges; }
    int64_t shopCurrency = 0;
    int64_t shopRefreshTime = 0;
    RecordList<StoreItemRe> shopItems;
    int shopInfos = 0;
    int exchanges = 0;

    void Awake() override;
    void OnDestroy() override;
};

class MeltAndRecastSucUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MeltAndRecastSucUIPanel";

    // The yields of a melt or of a recast (`kind`), as the reply gave them.
    void GreateItemList(const std::string& resolveItems, EquipMeltingType kind);
    std::string shownItems;
    EquipMeltingType shownKind = EquipMeltingType::Melting;
};

}  // namespace game
