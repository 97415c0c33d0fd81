#pragma once
// AsyncPvpUIPanel: the arena screen: the card (place, settlement count-down, arena currency) and
// three tabs, the match tab (the offered opponents), the rank tab (one page of the ranking) and
// the arena store (AsyncPvpShop, store type 1). It asks for the store and the arena data when
// it wakes. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/pvp/AsyncPvpShop.h"
#include "net/RecordClass.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIEventListener.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ArenaRe;
class FightDeployDetailRe;
namespace rankpage {
struct Pane;
}
class QueryArenaResp;
class QueryStoreResp;
class BuyResp;
class FightDeployRe;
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

// The match tab: the offered opponents as items reused by position (named roleId "_" arenaId,
// their fight button's first child named arenaId), the fight value as digit sprites, the prizes
// of each place, the energy line or the challenge cool-down with its paid reset, the refresh and
// the challenge. Items beyond a shorter list are hidden.
class AsyncPvpMatch {
public:
    explicit AsyncPvpMatch(AsyncPvpUIPanel& screen) : screen_(screen) {}
    // Finds the widgets under the match pane and hooks the refresh and reset buttons.
    void Init(engine::Transform* tran);
    // One item per entry, in list order; then SetLabelData. An empty list keeps the items shown.
    void SetAsyncMatchData(const RecordList<ArenaRe>& list);
    // [0] the fight value summed over positions 1 to 5; from the leader (position 1): [1] heroNo,
    // [2] quality, [3] star, [4] heroLevel (0 without one).
    static std::array<int32_t, 5> GetFightValue(const RecordList<FightDeployDetailRe>& heros);
    // "[b03500]" cost "[-][51320f]/" energy, or while the shown reply's resetTime lies after the
    // server clock, the cool-down count-down with the reset button.
    void SetLabelData();
    void OnRefreshHandler(engine::GameObject* go = nullptr);   // a new set of opponents
    void OnResetCDHandler(engine::GameObject* go = nullptr);   // the reset dialog
    void DoResetCD();                                          // Base "Condition244" gold, then 0xA707
    void OnFightHandler(engine::GameObject* go);               // the button's name is the arenaId
    // The energy check (Base "Condition141"), then the arena fight (type 2) against `arenaId`.
    void OnFightHandler(int32_t arenaId);
    void OnHeadClickHandler(engine::GameObject* go);           // the item's roleId and arenaId: 0xAB07

    std::vector<ArenaEntryView> cards;
    RecordList<ArenaRe> matchList;
    bool showsCoolDown = false;
    int64_t coolDownEnd = 0;      // server milliseconds, while showsCoolDown
    std::string energyCost;       // Base "Condition141", while not showsCoolDown

private:
    engine::Transform* Find(const char* path) const;
    AsyncPvpUIPanel& screen_;
    engine::Ref<engine::Transform> root_;
};

// The rank tab: one page of the arena ranking on the rank pane, rows reused by position and
// named by place, the prizes of each place, the player's own row, the page buttons and a look
// at another player. Pages count from 1.
class AsyncPvpRank {
public:
    explicit AsyncPvpRank(engine::Transform* tran = nullptr);
    ~AsyncPvpRank();
    AsyncPvpRank(const AsyncPvpRank&) = delete;
    AsyncPvpRank& operator=(const AsyncPvpRank&) = delete;

    // Shows one page; an empty list keeps the page on screen.
    void SetRanksData(const RecordList<ArenaRe>& list);
    // (first row's place - 1) / numInPage + 1; 1 without rows, a page size of 0 or a first row
    // not named by a place (logged).
    int32_t GetCurPage() const;
    static std::shared_ptr<FightDeployDetailRe> GetMainHero(const RecordList<FightDeployDetailRe>& list);
    static int CompareList(const ArenaRe& a, const ArenaRe& b);
    void ShowLastPage(engine::GameObject* go = nullptr);  // asks for GetCurPage() - 1
    void ShowNextPage(engine::GameObject* go = nullptr);  // asks for GetCurPage() + 1
    void OnBtnClickHandler(engine::GameObject* go);       // a row's "ButtonCheck"
    void OnHeadClickHandler(engine::GameObject* go);      // a row's "Head/Icon"
    // The first shown row of that place: its player's details (0xAB07); nothing without one.
    void QueryOtherInfo(int32_t place);

    int32_t numInPage = 0;
    bool showSelf = false;  // the next page shown scrolls to the player's own row
    RecordList<ArenaRe> rankList;

private:
    void ScrollToRow(int index, int count);
    std::unique_ptr<rankpage::Pane> pane_;
};

class AsyncPvpUIPanel : public engine::Behaviour {
public:
    static constexpr int kTabs = 3;

    // The arena screen while it exists, or nullptr.
    static AsyncPvpUIPanel* get_Instance();

    // Keeps `resp` as the shown query reply and shows its place.
    void InitCard(std::shared_ptr<QueryArenaResp> resp);
    const std::shared_ptr<QueryArenaResp>& GetQueryResp() const { return queryResp_; }
    // A tab button: the index after the button name's first six characters.
    void OnTabHandler(engine::GameObject* go);
    // The tab buttons' looks (the chosen one cannot be pressed again), then its pane.
    void InitTab(const std::vector<bool>& flag);
    // Shows the pane of tab `index`: 0 match, 1 rank (page 1 asked for), 2 shop (store 1
    // asked for); any other shows the match pane only.
    void InitFunctionPanel(int index = 1);
    // Nothing before the arena data; then the rank tab's page holding the player's place:
    // (place - 1) / n + 1, n = Base "Condition177" (0 gives page 1), scrolled to the own row.
    void ShowMyRank(engine::GameObject* go = nullptr);
    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go);

    // A store reply of type 1: kept as the shown reply, its currency on the card, then the
    // store tab redrawn.
    void RefreshShopData(std::shared_ptr<QueryStoreResp> reply);
    const std::shared_ptr<QueryStoreResp>& GetShopResp() const { return shopResp_; }
    // The card's arena currency label.
    void SetCourage(const std::string& text) const;

    // A row of four hero heads for positions 2 to 5 under the grid's children named "2" to "5"
    // (made when missing, named by position and hooked to handler when one is given): the
    // deployed hero of that position, or an empty head. Position 1 never counts. The grid is
    // then scaled to 0.65 and laid out again.
    using HeadHandler = widgets::UIEventListener::VoidDelegate::Handler;
    static void InitFightHeros(const RecordList<FightDeployRe>& list, engine::Transform* fightHerosGrid,
                               const HeadHandler& handler = {});

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    AsyncPvpShop shop{1};
    AsyncPvpMatch match{*this};
    std::unique_ptr<AsyncPvpRank> rank = std::make_unique<AsyncPvpRank>();
    int32_t shownPlace = 0;

private:
    engine::Transform* Real(const char* path) const;
    void SetShown(const char* path, bool shown) const;

    std::shared_ptr<QueryArenaResp> queryResp_;
    std::shared_ptr<QueryStoreResp> shopResp_;
    std::vector<engine::Ref<engine::GameObject>> tabEventList_;
};

}  // namespace game
