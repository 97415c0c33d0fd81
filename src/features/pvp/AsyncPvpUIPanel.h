#pragma once
// AsyncPvpUIPanel: the arena screen with its match tab (rival cards) and rank tab (one page of
// the ranking). So far what the arena messages need of it and its requests: it asks for the
// player's arena state when it wakes, keeps the shown query reply, the rival cards, the
// cool-down label and the ranking rows as the screen shows them; its art comes with the
// screen. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/StoreShelf.h"
#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"

namespace game {

class ArenaRe;
class QueryArenaResp;
class QueryStoreResp;
class BuyResp;
class AsyncPvpUIPanel;

// What a rival card or a ranking row shows: the entry's name and place, the portrait and level
// of its hero in slot 1, the fight value summed over slots 1 to 5.
struct ArenaEntryView {
    int32_t arenaId = 0;
    int32_t roleId = 0;
    std::string roleName;
    int32_t place = 0;
    int32_t heroNo = 0;      // slot 1; 0 without one
    int32_t heroLevel = 0;   // slot 1
    int32_t fightValue = 0;  // slots 1 to 5
    bool own = false;        // the player's own row (rank tab)
};

ArenaEntryView MakeArenaEntryView(const ArenaRe& entry);

class AsyncPvpMatch {
public:
    explicit AsyncPvpMatch(AsyncPvpUIPanel& screen) : screen_(screen) {}
    // One rival card per entry, in list order.
    void SetAsyncMatchData(const RecordList<ArenaRe>& list);
    // The energy cost of a challenge (Base "Condition141"), or while the shown reply's
    // resetTime lies after the server clock, the cool-down count-down to that time.
    void SetLabelData();
    // The refresh button: a new set of rivals.
    void OnRefreshHandler();
    // A card's fight button: the arena fight (fight type 2) against that entry's arenaId.
    void OnFightHandler(int32_t arenaId);

    std::vector<ArenaEntryView> cards;
    bool showsCoolDown = false;
    int64_t coolDownEnd = 0;      // server milliseconds, while showsCoolDown
    std::string energyCost;       // Base "Condition141", while not showsCoolDown

private:
    AsyncPvpUIPanel& screen_;
};

class AsyncPvpRank {
public:
    // The entries sorted by place, ascending; the player's own row marked.
    void SetRanksData(const RecordList<ArenaRe>& list);
    void ShowLastPage();  // the shown page - 1 (not below 1)
    void ShowNextPage();  // the shown page + 1

    std::vector<ArenaEntryView> rows;
    int32_t page = 1;  // the page last asked for
};

// The store tab of the arena screen (store type 1). So far the least the store receiver calls:
// the offer, the purchases' price and the units bought, applied to the kept offer.
class AsyncPvpShop {
public:
    explicit AsyncPvpShop(uint8_t type) : storeType(type) {}
    void SetShopData(std::shared_ptr<QueryStoreResp> reply) { shelf.Keep(std::move(reply)); }
    void SetQueryResp(std::shared_ptr<BuyResp> reply);
    void BuySuccess(uint8_t type, int32_t storeItemId, int32_t buyNum);

    struct Bought {
        uint8_t storeType;
        int32_t storeItemId;
        int32_t buyNum;
    };
    uint8_t storeType;
    StoreShelf shelf;
    std::vector<Bought> bought;
};

class AsyncPvpUIPanel : public engine::Behaviour {
public:
    // The arena screen while it exists, or nullptr.
    static AsyncPvpUIPanel* get_Instance();

    // Keeps `resp` as the shown query reply and shows its place.
    void InitCard(std::shared_ptr<QueryArenaResp> resp);
    const std::shared_ptr<QueryArenaResp>& GetQueryResp() const { return queryResp_; }
    // The rank tab opened: page 1.
    void InitFunctionPanel();
    // The page holding the player's place: (place - 1) / n + 1, n = Base "Condition177".
    void ShowMyRank();

    // A store reply of type 1: kept as the shown reply and given to the store tab.
    void RefreshShopData(std::shared_ptr<QueryStoreResp> reply);
    const std::shared_ptr<QueryStoreResp>& GetShopResp() const { return shopResp_; }

    void Awake() override;
    void OnDestroy() override;

    AsyncPvpShop shop{1};
    AsyncPvpMatch match{*this};
    AsyncPvpRank rank;
    int32_t shownPlace = 0;

private:
    std::shared_ptr<QueryArenaResp> queryResp_;
    std::shared_ptr<QueryStoreResp> shopResp_;
};

}  // namespace game
