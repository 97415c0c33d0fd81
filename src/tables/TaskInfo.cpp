// Task conditions and the task shortcut ("go" button) of TaskInfo.
#include <charconv>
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
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/UIMgr.h"

namespace game {

namespace {

std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dash = text.find('-', start);
        parts.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    return parts;
}

// Part i as a decimal integer; 0 when missing or not a number.
int32_t Number(const std::vector<std::string_view>& parts, size_t i) {
    if (i >= parts.size()) return 0;
    int32_t value = 0;
    const std::string_view p = parts[i];
    const auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), value);
    return ec == std::errc() && end == p.data() + p.size() ? value : 0;
}

bool IsCountKind(std::string_view kind) {
    static constexpr std::string_view kKinds[] = {
        "arena",      "jnup",       "yxup",        "guandu",    "keji",       "lueduo",  "zbup",
        "chouka",     "qiandao",    "skillLv",     "EquipStrengthen", "MagicLv", "EquipRefine",
        "heroNum",    "herolv",     "heroQuality", "heroStar",  "rolelv",     "roleskillLv",
        "roleQuality", "roleStar"};
    for (std::string_view k : kKinds)
        if (k == kind) return true;
    return false;
}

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

template <class Handler>
void MainScreen(Handler handler) {
    if (MainUIPanel* main = MainUIPanel::get_Instance()) (main->*handler)(nullptr);
}

}  // namespace

int32_t TaskInfo::GetNpcNo() const {
    return NPCNo.empty() ? 0 : NPCNo[0];
}

int32_t TaskInfo::GetNpcCityNo() const {
    return NPCNo.size() < 2 ? 0 : NPCNo[1];
}

TaskCondition TaskInfo::GetCondition(std::string_view condition) {
    TaskCondition result;
    if (condition.empty()) return result;
    const std::vector<std::string_view> parts = Parts(condition);
    const std::string_view kind = parts[0];
    if (kind == "taskTime") {
        result.Times = 1;
    } else if (IsCountKind(kind)) {
        result.Times = Number(parts, 1);
    } else if (kind == "fbNum") {  // the second part is not read
        result.No = Number(parts, 2);
        result.Chapter = Number(parts, 3);
        result.Battle = Number(parts, 4);
        result.Times = Number(parts, 5);
    } else if (kind == "finishChallenge" || kind == "visit") {
        result.No = Number(parts, 1);
        result.Chapter = Number(parts, 2);
        result.Battle = Number(parts, 3);
        result.Times = Number(parts, 4);
    } else if (kind == "jianzhu") {
        result.No = Number(parts, 1);
        result.Times = Number(parts, 2);
    }
    return result;
}

bool TaskInfo::IsTimeTask(std::string_view condition) {
    return !condition.empty() && Parts(condition)[0] == "taskTime";
}

std::string TaskInfo::GetRewardIcon(std::string_view name) {
    if (name == "sp") return "lingpai";
    if (name == "money") return "money01";
    if (name == "gold") return "gold";
    if (name == "exp") return "exp01";
    return {};
}

void TaskInfo::GoToComplete(std::string_view condition) {
    if (condition.empty()) return;
    const std::vector<std::string_view> parts = Parts(condition);
    const std::string_view kind = parts[0];
    using F = SceneNpcInfo::Function;
    if (kind == "nzwd") {
        Open("SnatchTreasureUI", true, "LeftToCenter");
    } else if (kind == "arena") {
        WalkTo(F::Sports);
    } else if (kind == "sport") {
        WalkTo(F::KFSports);
    } else if (kind == "jnup") {
        const std::string_view which = parts.size() > 1 ? parts[1] : std::string_view{};
        if (which == "1")
            Open("HeroDetailPanel");
        else if (which == "2")
            MainScreen(&MainUIPanel::OnHerosHandler);
    } else if (kind == "yxup") {
        if (auto* screen = Opened<NewHerosUIPanel>(Open("NewHerosUIPanel"))) screen->Init();
    } else if (kind == "zbup") {
        MainScreen(&MainUIPanel::OnForgingHandler);
    } else if (kind == "xlxf") {
        Open("AttackMutualChoosePanel", true, "LeftToCenter");
    } else if (kind == "bljd") {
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
        scene.scTargetCityNo = 0;
        scene.worldMapTaskNpcCityNo = kind == "yabiao" ? 7 : 0;
        WalkTo(F::Outside);
    } else if (kind == "wearHeroEquip") {
        MainScreen(&MainUIPanel::OnHerosHandler);
    } else if (kind == "buyMoney") {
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
