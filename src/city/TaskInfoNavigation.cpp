// The task shortcut ("go" button) of a task row: opens the panel or walks to the character where
// the task's condition is met.
#include "city/TaskInfoNavigation.h"

#include <string>
#include <vector>

#include "city/MainUIPanel.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/pve/CampaignUIPanel.h"
#include "features/stages/TrainingPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/training/TrainingMsgSender.h"
#include "core/TextParse.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

engine::Transform* Open(std::string_view uiName, bool effect = true, std::string_view style = {}) {
    UIMgr* mgr = UIMgr::Instance();
    return mgr ? mgr->OpenUI(uiName, effect, style, false, 0) : nullptr;
}

// The screen component of a panel that opened, or null.
template <class T>
T* Opened(engine::Transform* panel) {
    return panel ? panel->gameObject()->GetComponent<T>() : nullptr;
}

void Close(std::string_view uiName) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(uiName);
}

// Walks the role to the current city's character of that function; a city without one (or no
// such city in the tables) walks nowhere.
void WalkTo(SceneNpcInfo::Function function) {
    const SceneNpcInfo* npc = XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), function);
    if (!npc) return;
    if (RoleController* role = RoleController::Instance()) role->AutoPathToNpc(npc->no, {});
}

// Runs one of the main panel's own button handlers, given as a pointer to member function, with
// null in place of the clicked object. Without a main panel nothing happens.
template <class Handler>
void MainScreen(Handler handler) {
    if (MainUIPanel* main = MainUIPanel::get_Instance()) (main->*handler)(nullptr);
}

}  // namespace

// The text before the first '-' selects the destination and must match exactly. An empty condition
// returns at once and leaves "TaskPanel" open, while every other one, unknown kinds included,
// reaches the closing call at the end.
void TaskInfoNavigation::GoToComplete(std::string_view condition) {
    if (condition.empty()) return;
    const std::vector<std::string_view> parts = SplitText(condition, '-');
    const std::string_view kind = parts[0];
    using F = SceneNpcInfo::Function;
    if (kind == "nzwd") {
        Open("SnatchTreasureUI", true, "LeftToCenter");
    } else if (kind == "arena") {
        WalkTo(F::Sports);
    } else if (kind == "sport") {
        WalkTo(F::KFSports);
    } else if (kind == "jnup") {
        // "jnup-1" opens the hero details and "jnup-2" goes through the main panel's heroes
        // handler. A bare "jnup" yields an empty view, matches neither and only closes the task
        // list.
        const std::string_view which = parts.size() > 1 ? parts[1] : std::string_view{};
        if (which == "1")
            Open("HeroDetailPanel");
        else if (which == "2")
            MainScreen(&MainUIPanel::OnHerosHandler);
    } else if (kind == "yxup") {
        // Init runs only if the panel opened and carries this component; Opened returns null in
        // both other cases.
        if (auto* screen = Opened<NewHerosUIPanel>(Open("NewHerosUIPanel"))) screen->Init();
    } else if (kind == "zbup") {
        MainScreen(&MainUIPanel::OnForgingHandler);
    } else if (kind == "xlxf") {
        Open("AttackMutualChoosePanel", true, "LeftToCenter");
    } else if (kind == "bljd") {
        // No screen is opened in this branch; it only sends the request. The list is closed
        // beforehand, and the call at the end of the method then runs a second time, as it does
        // for "jtcl".
        Close("TaskPanel");
        TrainingMsgSender::DefendReq();
    } else if (kind == "jtcl") {
        Close("TaskPanel");
        if (auto* screen = Opened<TrainingPanel>(Open("TrainingPanel", true, "LeftToCenter"))) screen->Init();
    } else if (kind == "shjw") {
        CampaignUIPanel::OpenAndInit(false);
    } else if (kind == "chouka") {
        Open("NewChestUIPanel");
    } else if (kind == "fbNum") {
        WalkTo(F::Pve);
    } else if (kind == "qiandao") {
        Open("SignInUI");
    } else if (kind == "timeCard" || kind == "fuliCard") {
        Open("ShopUIPanel");
    } else if (kind == "changbanpo") {
        Open("AttackMutualPvpPanel", true, "LeftToCenter");
    } else if (kind == "worldboss" || kind == "yabiao") {
        SceneData& scene = SceneData::Instance();
        // Both values are written before the walk starts, so they are in place when the role
        // arrives. "worldboss" writes 0 to clear a 7 left by an earlier "yabiao". They stay set
        // even if the city has no such character and WalkTo does nothing.
        scene.scTargetCityNo = 0;
        scene.worldMapTaskNpcCityNo = kind == "yabiao" ? 7 : 0;
        WalkTo(F::Outside);
    } else if (kind == "wearHeroEquip") {
        MainScreen(&MainUIPanel::OnHerosHandler);
    } else if (kind == "buyMoney") {
        // This handler and the one for "buySp" are static, so they cannot go through MainScreen,
        // which needs a member pointer. The check repeats its rule that nothing happens without a
        // main panel.
        if (MainUIPanel::get_Instance()) MainUIPanel::OnAddSilverHandler(nullptr);
    } else if (kind == "buySp") {
        if (MainUIPanel::get_Instance()) MainUIPanel::OnAddSpHandler(nullptr);
    } else if (kind == "upWeapon") {
        MainScreen(&MainUIPanel::OnMagicHandler);
    }
    // "taskTime", "ggzj", "guandu" and unknown kinds take the player nowhere.
    Close("TaskPanel");
}

}  // namespace game
