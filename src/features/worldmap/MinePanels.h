#pragma once
// The mine windows beside the overview (MineCheckPanel.h).
// - MinePanel ("MinePanel"): the pop-up of a mine the own role reached and does not hold: what
//   it yields, how fast, the mine's time left (a count-down of type MINE); occupy (refused at
//   "mine_max") or look at the occupiers for a robbery.
// - MineRobPanel ("MineRobPanel"): asks for a mine's occupiers (0xB205) and lists them, the rob
//   button of those still protected greyed (decided when the rows are built).
// - MineDetailPanel ("MineDetailPanel"): one mine in its start, mining or robbery view with the
//   yields, the protection and end count-downs (types MINE_ROB_PROTECT and MINE) and the
//   occupier's and helpers' cards; starts every mine action through the mine line-up, invites
//   help, drops a mine and buys robberies.
// The start and robbery views and the pop-ups close with "mine_time_over" once their mine has
// left the map's cache. Energy, capacity, protection and robbery counts are the client's checks:
// nothing is sent on a refusal, and the server decides from its own state.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class MineInfoRe;
class MineDefendLogRe;
struct MineInfo;
class MineRoleRe;
class SceneMineRe;
class TimeRecount;

class MinePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MinePanel";
    static MinePanel* Instance();
    // The mine shown, from the map's mine cache; called right after opening, before Start.
    void SetMineId(int32_t mineId);
    // The count-down of type MINE reached zero: closes silently with "mine_time_over".
    void MineTimeOver();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    // With a button the close sound plays.
    void CloseUI(engine::GameObject* go);
    void ClickMine(engine::GameObject* go);
    void ClickRob(engine::GameObject* go);

    std::shared_ptr<SceneMineRe> curMineRe;

private:
    void Init();
    engine::GameObject* Child(const char* path) const;
    float sinceCheck = 0.0f;
};

class MineRobPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MineRobPanel";
    static MineRobPanel* Instance();
    void SetCurMineId(int32_t mineId) { curMineId = mineId; }
    // The occupiers of the reply to 0xB205, replacing the rows; an occupier is protected while
    // the server clock is before its start + the mine row's guardTime minutes.
    void Init(const std::vector<std::shared_ptr<MineRoleRe>>& list);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void CloseUI(engine::GameObject* go);
    // Closes and opens the robbery view of the row's occupier (none when it is not listed).
    void ClickRob(engine::GameObject* go);

    int32_t curMineId = 0;
    std::vector<std::shared_ptr<MineRoleRe>> roleReList;

private:
    void FindChildObjs();
    engine::GameObject* Child(const char* path) const;
    bool found = false;
    float sinceCheck = 0.0f;
};

class MineDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MineDetailPanel";
    enum class View { NONE, START, MINING, ROB };

    static MineDetailPanel* Instance();
    // Opens the window through the panel manager (or fronts the open one); null, logged, when
    // it cannot be opened.
    static MineDetailPanel* Open();

    // ---- yields (MineYields.cpp), `now` the server clock in ms ----
    // What an occupation yields from now to the mine's end: the whole periods left times the
    // amount per period; 0 for a mine past its end, a mine without its Mine row or a row whose
    // period is not positive (logged once per row).
    static int32_t CalMineReward(const SceneMineRe& mine, int64_t now);
    static int32_t CalMineReward(const SceneMineRe& mine);  // on the server clock
    // The same, shown as what a robbery wins (the occupation is not read).
    static int32_t CalRobReward(const SceneMineRe& mine, const MineRoleRe* occupier, int64_t now);
    // The role's yield so far at its own mine: every period ended since it joined (as occupier,
    // or as the helper of its role id) yields the amount once for each participant who joined
    // before the period's end (strictly), the role included; a period ending exactly now counts.
    static int32_t CalMiningReward(const MineInfo& mineInfo, const MineInfoRe& mine, int32_t roleId, int64_t now);
    // The same for the own role on the server clock.
    static int32_t CalMiningReward(const MineInfo& mineInfo, const MineInfoRe& mine);
    // Draws a mine's yield icon: the prop's icon when outType is a prop number, else the sprite
    // "SpecialItem_" + outType; then pixel-perfect.
    static void SetOutIcon(const MineInfo& mineInfo, widgets::UISprite* outIcon);

    // ---- the views ----
    // The start view of a map mine (the occupation's cost, time left and yield).
    void InitStartMine(const std::shared_ptr<SceneMineRe>& mineRe);
    // The mining view of an own mine; with none (or no occupation) the window closes, logged.
    void InitIsMinging(const std::shared_ptr<MineInfoRe>& mineInfoRe);
    void UpdateMyMine(const std::shared_ptr<MineInfoRe>& mineInfoRe) { InitIsMinging(mineInfoRe); }
    // The robbery view of that occupation at a map mine; a null occupation shows no card and no
    // reward, and robbing it sends nothing (logged).
    void InitRobMine(int32_t mineId, const std::shared_ptr<MineRoleRe>& mineRoleRe);
    // Robberies left (limit - made): the count while some are left, else the buy button.
    void UpdateCanRobNum();
    // Closes (with "mine_robbed" unless the player dropped it) when the mining view shows it.
    void CloseIfSelfRobbed(int32_t mineId);
    void MineTimeOver();
    void MineProtectTimeOver();
    int32_t GetCurMineId() const { return curMineId; }
    View GetView() const { return view; }
    // With a button the button sound plays.
    void CloseUI(engine::GameObject* go = nullptr);

    // ---- clicks ----
    void StartMine(engine::GameObject* go);
    void ChangeDeploy(engine::GameObject* go);
    void InviteHelp(engine::GameObject* go);
    void DropMine(engine::GameObject* go);
    void RobMine(engine::GameObject* go);
    void BuyRobNum(engine::GameObject* go);
    void CheckOtherDeploy(engine::GameObject* go);
    void OpenRulePanel(engine::GameObject* go);
    void CloseRulePanel(engine::GameObject* go);
    // ---- dialogs ----
    void DoDropMine(std::any param);
    void SureBuyRobNum(std::any param);
    void ShowVipEffect(std::any param);
    void InviteGuildHelp(std::any param);
    void InviteFriendHelp(std::any param);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Card {
        engine::GameObject* card = nullptr;
        engine::GameObject* startLook = nullptr;
        engine::GameObject* miningLook = nullptr;
    };
    void FindChildObjs();
    engine::GameObject* Child(const char* path) const;
    void SetLabel(const char* path, const std::string& text) const;
    TimeRecount* CountDown(const char* path) const;
    // The header (name, yield icon and speed); false, logged, without the row.
    void FillHeader(const MineInfo* mineInfo);
    void ShowView(View shown);
    void ShowCards(int count, bool miningLook);
    void BindCard(int index, void (MineDetailPanel::*handler)(engine::GameObject*));
    void FillPerson(int index, const std::string& name, int32_t heroNo, const std::string& roleName);
    void FillOccupationCards(const MineRoleRe& occupation, bool ownMine);
    std::string CostText() const;
    void StartProtection(const char* path, int64_t createTime, const MineInfo& mineInfo);
    void OpenLineUp();
    int32_t OccupierOfCard(engine::GameObject* card) const;

    bool found = false;
    View view = View::NONE;
    int32_t curMineId = 0;
    bool hasOccupation = false;  // the robbery view has an occupation to rob
    Card cards[3];
    float sinceCheck = 0.0f;
};

}  // namespace game
