// The escort's handlers of SceneMsgReceiver: the escort window's replies, the start and end on
// the map, the help asked of a friend (the dialog with its time limit) and its answer, the
// robbery notices and outcomes, and another player's cart.
#include <optional>
#include <string>
#include <vector>

#include "battle/flow/FightMain.h"
#include "city/SceneData.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/worldmap/EscortPanels.h"
#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/Client.h"
#include "net/records/EscortRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/scene/SceneMsgReceiver.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/SystemInfoPanel.h"
#include "uibase/SystemInfoTipsPanel.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Source types for RoleData::UpdateSourceNum, which takes a change and not a new total: the end of
// an escort adds its silver under the first and -1 under the second.
constexpr uint8_t kMoney = 1, kEscortsLeft = 93;

// Casts the body to the record a handler expects. A null body and a body of another class both
// give null and the same log line. The result code is not looked at here; that is left to Failed.
template <class T>
std::shared_ptr<T> Ok(const std::shared_ptr<MessageBody>& body, int32_t id) {
    auto record = std::dynamic_pointer_cast<T>(body);
    if (!record) {
        Logger::LogError("SceneMsgReceiver: message " + std::to_string(id) + " came without its body");
        return nullptr;
    }
    return record;
}

// Shows the error text as a side effect, so call it once per reply. Handlers write it after the
// null test in one condition, and the short circuit keeps a null record from being read.
bool Failed(int32_t result) {
    if (result == 1) return false;
    ClientErrors::ResultError(result);
    return true;
}

// A dialog with the captions given (null keeps the panel's), its text white.
void Dialog(const std::string& text, UIMgr::PromptHandler ok = {}, std::any param = {}, bool cancel = false,
            UIMgr::PromptHandler onCancel = {}, std::optional<std::string> okStr = std::nullopt,
            std::optional<std::string> cancelStr = std::nullopt) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->ShowDialog(text, ok, std::move(param), cancel, onCancel, std::move(okStr), std::move(cancelStr), false, false, 0);
    // Asked for after ShowDialog, so the colour goes to the panel now showing the text.
    if (SystemInfoPanel* panel = SystemInfoPanel::get_Instance()) panel->SetContentLabelColor(engine::Color::white);
}

// Null when the own role has no object on the map or the object carries no walk controller, so
// callers must test it. The robbery handlers ask only while the world map is up.
WorldMapSelfMoveController* OwnWalker() {
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    return own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
}

}  // namespace

// Changes the own role's status in the map cache and then redraws it from the updated record. The
// position is passed back unchanged, so this never moves the role. Callers here use 4 for an
// escort under way, 5 for a cart being robbed and 0 for none, and they ignore the returned false,
// which means the role is not cached.
bool SceneMsgReceiver::SetOwnStatus(uint8_t status, int cart) {
    WorldMapData& data = WorldMapData::Instance();
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    if (!own) {
        Logger::LogWarning("SceneMsgReceiver: the own role " + std::to_string(ownId) + " is not on the map; status " +
                           std::to_string(status) + " not set");
        return false;
    }
    // A negative cart keeps the type already cached. Zero is a real value: SetOwnStatus(0, 0) at
    // the end of an escort overwrites the type with 0.
    const uint8_t kind = cart < 0 ? own->getBiaocheType() : static_cast<uint8_t>(cart);
    WorldMapData::Role updated = WorldMapDataScreens::UpdateRoleCache(data, ownId, own->getPointX(), own->getPointZ(), status, kind);
    // The cache is updated even when no map is up to redraw.
    if (WorldMapMain* map = WorldMapMain::Instance()) map->UpdateRole(updated);
    return true;
}

void SceneMsgReceiver::OnRespQueryEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheQueryResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    // The reply is of use only to the open escort window; with it closed the data is dropped.
    if (EscortPanel* panel = EscortPanel::Instance()) panel->Init(*resp);
}

void SceneMsgReceiver::OnRespRefreshEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheRefResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    // The cost is applied before the window is looked for, so the role's totals stay right when
    // the player has closed it.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (EscortPanel* panel = EscortPanel::Instance())
        panel->RefreshEscortSuccess(resp->getBiaocheType(), resp->getBiaocheFreeRefNum(), resp->getBiaocheRefNum(), false);
}

void SceneMsgReceiver::OnRespBuyOrangeEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheVipBuyResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    // As with a refresh, the payment is booked whether or not the window is still open.
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (EscortPanel* panel = EscortPanel::Instance()) panel->BuyOrangeEscortSuccess();
}

void SceneMsgReceiver::OnRespStartEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheStartResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    if (EscortPanel* panel = EscortPanel::Instance()) panel->StartEscortSuccess();
    WorldMapMain* map = WorldMapMain::Instance();
    // Off the world map only the window is told of the start; neither the status nor the cart is
    // set.
    if (!map) return;
    // Set before StartEscort, so the cached role already carries status 4 and the cart type when
    // the map begins the escort.
    SetOwnStatus(4, resp->getBiaocheType());
    map->StartEscort(resp->getBiaocheType());
}

void SceneMsgReceiver::OnRespHelpEscortNotify(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheHelpNotifyResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    // Stamped before the dialog opens, because AgreeHelpEscort measures the player's answer time
    // from this moment.
    escortHelpReqTime = engine::Time::time();
    XmlFile& xml = XmlFile::Instance();
    // The asking friend's id travels to both buttons as text inside the dialog's parameter: role
    // 1234 is sent as "1234" and AskingRole turns it back into a number. The parameter must stay a
    // std::string, since the cast there accepts that exact type only.
    Dialog(xml.GetText("escort_help_req", {resp->getFriendRoleName(), std::to_string(resp->getGetSilver())}),
           UIMgr::PromptHandler(&AgreeHelpEscort), std::to_string(resp->getFriendRoleId()), true,
           UIMgr::PromptHandler(&RefuseHelpEscort), xml.GetFixedText("FriendsPanel_6"), xml.GetFixedText("FriendsPanel_7"));
}

namespace {
std::optional<int32_t> AskingRole(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // parameter and text that is no number end in the same log line. Both button handlers then
    // send nothing.
    const std::string* text = std::any_cast<std::string>(&param);
    std::optional<int32_t> id = text ? ParseInt32(*text) : std::nullopt;
    if (!id) Logger::LogError("SceneMsgReceiver: the escort help dialog carries no role id");
    return id;
}
}  // namespace

void SceneMsgReceiver::AgreeHelpEscort(std::any param) {
    std::optional<int32_t> asking = AskingRole(param);
    if (!asking) return;
    // The limit is inclusive: an answer at exactly kEscortHelpSeconds still goes out. A later one
    // sends nothing to the server and only shows the time-out text.
    if (engine::Time::time() - escortHelpReqTime <= kEscortHelpSeconds) {
        SceneMsgSender::ExecEscortHelpReq(*asking, true);
        return;
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("escort_help_req_timeout"));
}

// A refusal has no time limit, so it is sent however long the dialog was open.
void SceneMsgReceiver::RefuseHelpEscort(std::any param) {
    if (std::optional<int32_t> asking = AskingRole(param)) SceneMsgSender::ExecEscortHelpReq(*asking, false);
}

void SceneMsgReceiver::OnRespExecEscortHelp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheHelpExecResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    // An id of 0 leaves the flag as it stands and does not clear it. Clearing is done by
    // OnRespEndEscort.
    if (resp->getHelpRoleId() != 0) SceneData::Instance().isHelpEscorting = true;
}

void SceneMsgReceiver::OnRespHelpEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheHelpResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    XmlFile& xml = XmlFile::Instance();
    // Only type 1 counts as agreement; every other value falls through to the refusal dialog
    // below.
    if (resp->getHelpType() == 1) {
        if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetOpenUI("FriendsPanel")) ui->CloseUI("FriendsPanel");
        Dialog(xml.GetText("escort_help_req_agree", {resp->getFriendRoleName(), std::to_string(resp->getGetSilver())}), {},
               {}, false, {}, xml.GetFixedText("Common_Ok"));
        // Sent at once, without waiting for the dialog's button, which has no handler. The escort
        // itself begins when OnRespStartEscort gets the reply.
        SceneMsgSender::StartEscort();
        return;
    }
    Dialog(xml.GetText("escort_help_req_refuse", {resp->getFriendRoleName()}), {}, {}, false, {},
           xml.GetFixedText("Common_Ok"));
}

void SceneMsgReceiver::OnRespEndEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    // Cleared before the body is checked, so a failed or unreadable end message still ends the
    // helping state.
    SceneData::Instance().isHelpEscorting = false;
    auto resp = Ok<BiaocheEndResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    RoleData& role = RoleData::Instance();
    // The silver is added wherever the player is, while the count of escorts, the status and the
    // route change only with the world map up.
    role.UpdateSourceNum(kMoney, resp->getSilverNum());
    if (WorldMapMain::Instance()) {
        role.UpdateSourceNum(kEscortsLeft, -1);
        SetOwnStatus(0, 0);
        // The escort is over, so its route goes too: a cart still on its way stops at its next
        // point and asks no second end.
        WorldMapSelfMoveController::SetEscorting(false);
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel") : nullptr;
    PackageGainPanel* panel = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr;
    // The silver is already booked at this point, so without the window only its display is lost.
    if (!panel) {
        Logger::LogWarning("SceneMsgReceiver: no reward window for the escort's " + std::to_string(resp->getSilverNum()) +
                           " silver");
        return;
    }
    PackageGainPanel::Item money;
    money.ItemName = "money";
    // Equal bounds make the amount fixed: 300 silver is given as 300 to 300.
    money.minNum = money.maxNum = resp->getSilverNum();
    XmlFile& xml = XmlFile::Instance();
    panel->Init(0, {money}, xml.GetText("escort_reward_title"), xml.GetFixedText("Common_Ok"), true, {});
}

// The only handler here that tests no result code: once the body has the right class, the notice
// is acted on.
void SceneMsgReceiver::OnRespEscortRobNotify(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheLanjieNotifyResp>(body, id);
    if (!resp) return;
    // Taken once, so that stopping the walk and setting the status further down agree on whether
    // the map is up.
    const bool onMap = WorldMapMain::Instance() != nullptr;
    if (onMap) {
        if (WorldMapSelfMoveController* walker = OwnWalker()) {
            walker->StopPath(false, false);
        } else {
            Logger::LogWarning("SceneMsgReceiver: robbery notice without the own walker; no walk to stop");
        }
        // Both targets are cleared even when no walker was found to stop, so no earlier
        // destination stays set in SceneData.
        SceneData::Instance().scTargetCityNo = 0;
        SceneData::Instance().worldMapTaskNpcCityNo = 0;
    } else {
        Logger::Log("SceneMsgReceiver: robbery notice off the world map; its map steps are skipped");
    }
    XmlFile& xml = XmlFile::Instance();
    const std::string& attacker = resp->getAttackRoleName();
    const std::string& friendName = resp->getFriendRoleName();
    std::string text;
    // Type 1 alone changes the own status, to 5, and its text depends on whether a friend is
    // named. Types 2 and 3 choose a text only, and any other type leaves it empty.
    switch (resp->getType1()) {
        case 1:
            if (onMap) SetOwnStatus(5);
            text = friendName.empty() ? xml.GetText("escort_fight_2", {attacker})
                                      : xml.GetText("escort_fight_3", {attacker, friendName});
            break;
        case 2: text = xml.GetText("escort_fight_4", {friendName, attacker}); break;
        case 3: text = xml.GetText("escort_fight_1", {attacker}); break;
        default: break;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("SystemInfoTipsPanel") : nullptr;
    SystemInfoTipsPanel* tip = opened ? opened->gameObject()->GetComponent<SystemInfoTipsPanel>() : nullptr;
    if (tip) {
        tip->Init(text);
        tip->SetContentLabelColor(engine::Color::white);
    } else {
        Logger::LogWarning("SceneMsgReceiver: the robbery tip \"" + text + "\" has no panel to show in");
    }
    // Type 3 asks for the fight against the named attacker, even if the tip could not open, and
    // leaves the tip without a closing delay. For the other types the tip closes by itself.
    if (resp->getType1() == 3) {
        SceneMsgSender::WorldMapIntoFight(attacker);
    } else if (tip) {
        tip->DelayAutoClose();
    }
}

// Picks a text from the fight's result and the player's part in it, then either shows it at once
// and resumes the escort or stores it in SceneData. Only part 1 with a friend's name resumes. For
// example, result 1 and part 1 with no friend stores "escort_fight_5", while the same outcome with
// a friend named shows "escort_fight_6" and the cart goes on.
void SceneMsgReceiver::OnRespEscortRobEnd(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheFightEndResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    const std::string& attacker = resp->getAttackRoleName();
    const std::string& friendName = resp->getFriendRoleName();
    const std::string silver = std::to_string(resp->getSilverNum());
    Logger::Log(std::to_string(resp->getFightResult()) + "\n" + std::to_string(resp->getType1()) + "\n" + attacker + "\n" +
                friendName);
    XmlFile& xml = XmlFile::Instance();
    SceneData& scene = SceneData::Instance();
    std::string text;
    bool resume = false;  // shown at once, the escort going on
    const uint8_t part = resp->getType1();
    if (resp->getFightResult() == 1) {
        if (part == 1 && friendName.empty()) {
            text = xml.GetText("escort_fight_5", {attacker, silver});
        } else if (part == 1) {
            text = xml.GetText("escort_fight_6", {friendName, attacker, silver});
            resume = true;
        } else if (part == 2) {
            text = xml.GetText("escort_fight_7", {friendName, attacker, silver});
            // Set for part 2 under both results, so it records that the player was in a helper's
            // fight and not how the fight ended.
            scene.isHelpEscortFight = true;
        } else if (part == 3) {
            // Without a running fight the text is empty, and storing it below replaces whatever
            // tip was kept before.
            text = FightMain::s_instance() ? xml.GetText("escort_fight_12", {attacker}) : std::string();
        }
    } else if (resp->getFightResult() == 2) {
        if (part == 1 && friendName.empty()) {
            text = xml.GetText("escort_fight_9");
        } else if (part == 1) {
            text = xml.GetText("escort_fight_10", {friendName});
            resume = true;
        } else if (part == 2) {
            text = xml.GetText("escort_fight_11", {friendName});
            scene.isHelpEscortFight = true;
        } else if (part == 3) {
            text = xml.GetText("escort_fight_8", {attacker, silver});
            // The one outcome that books silver here. In the other cases the amount appears only
            // in the text, or not at all.
            RoleData::Instance().UpdateSourceNum(kMoney, resp->getSilverNum());
        }
    }
    if (!resume) {
        // Stored also when no case matched, so an unknown result or part resets the tip to empty.
        scene.escortFightEndTips = text;
        return;
    }
    // Shown before the map is checked, so the player learns the outcome off the map too.
    Dialog(text, {}, {}, false, {}, xml.GetFixedText("Common_Ok"));
    if (!WorldMapMain::Instance()) {
        Logger::Log("SceneMsgReceiver: robbery outcome off the world map; the escort resumes there later");
        return;
    }
    // Puts back the escort status that the robbery notice had changed to 5. It has to come before
    // the walk is taken up again, so that the role is marked as escorting when it moves.
    SetOwnStatus(4);
    if (WorldMapSelfMoveController* walker = OwnWalker()) {
        walker->ContinueEscortIfNotOver();
    } else {
        Logger::LogWarning("SceneMsgReceiver: robbery outcome without the own walker; no walk to resume");
    }
}

// Opens its window itself, unlike the replies for the player's own escort window, which fill it
// only if it is open already. The window is opened after the result check, so a refused query
// shows just the error text.
void SceneMsgReceiver::OnRespCheckOtherEscort(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Ok<BiaocheQueryOtherResp>(body, id);
    if (!resp || Failed(resp->getResult())) return;
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI(WorldMapEscortInfoPanel::kPanelName) : nullptr;
    auto* info = panel ? panel->gameObject()->GetComponent<WorldMapEscortInfoPanel>() : nullptr;
    if (!info) {
        Logger::LogWarning("SceneMsgReceiver: no \"WorldMapEscortInfoPanel\" to show the cart of " +
                           std::to_string(resp->getOtherRoleId()));
        return;
    }
    info->Init(*resp);
}

}  // namespace game
