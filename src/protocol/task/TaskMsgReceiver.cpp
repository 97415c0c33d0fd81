/*
 * Keeps the task data and its screens in step with two server replies, the task list and the
 * hand-in of a task. A list reply updates TaskData, then the world map's NPC effects and the
 * claimable-reward flag. A hand-in reply updates TaskData, opens the reward window, informs the
 * open task screens and last decides on the completion effect. The static handlers reach the live
 * component through Instance(); without one, the data and task screens are still updated, but the
 * reward window, flag and effect are skipped.
 */
#include "protocol/task/TaskMsgReceiver.h"

#include "audio/AudioManager.h"
#include "city/MainUIPanel.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "features/task/TaskDataScreens.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapPanel.h"
#include "model/TaskData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/TaskRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UICamera.h"
#include "protocol/SucceededReply.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskMsgReceiver);

namespace {

constexpr float kEffectSeconds = 3.0f;
constexpr int kOverEveryPanel = 9000;
constexpr int32_t kKeptWhenDone = 7;  // a task type that stays in the list once handed in
constexpr uint8_t kRewardClaimable = 2;
// Borrowed pointer, set in Awake and cleared in OnDestroy; use Instance() to read it.
TaskMsgReceiver* gInstance = nullptr;

// Null when there is no main UI camera. PlayEffect parents the effect here and CloseEffect looks
// for it here, so both must use the same transform.
engine::Transform* UiCamera() {
    widgets::UICamera* camera = widgets::UICamera::mainCamera();
    return camera ? camera->transform() : nullptr;
}

}  // namespace

TaskMsgReceiver* TaskMsgReceiver::Instance() {
    // The second test covers an object already marked destroyed while the pointer is still set.
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void TaskMsgReceiver::Awake() {
    gInstance = this;
    Client::NetMessageRegist(ServerMessage::SERVER_QUERY_QUEST_RESP, EventDispatcher::EventHandler(&TaskMsgReceiver::OnRespQueryTask));
    Client::NetMessageRegist(ServerMessage::SERVER_FINISH_QUEST_RESP, EventDispatcher::EventHandler(&TaskMsgReceiver::OnRespFinishTask));
}

// The comparison matters if a second receiver has woken: gInstance then points to the newer one,
// and the older one's end must not clear it.
void TaskMsgReceiver::OnDestroy() {
    // Forget a receiver that is gone, so the handlers never reach a destroyed object.
    if (gInstance == this) gInstance = nullptr;
}

void TaskMsgReceiver::OnRespQueryTask(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<QueryQuestResp>(body);
    if (!resp) return;
    // The data is updated first, so the map effects are refreshed after the new list is in place.
    TaskDataScreens::UpdateTaskList(TaskData::Instance(), *resp);
    if (WorldMapMain* map = WorldMapMain::Instance()) map->ShowNpcEffect();
    if (TaskMsgReceiver* receiver = Instance()) receiver->RefreshCanGetReward(&resp->getList(), resp->getNoStr());
}

void TaskMsgReceiver::OnRespFinishTask(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = SucceededReply<FinishQuestResp>(body);
    if (!resp) return;
    const int32_t no = resp->getQuestProtoNo();
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(no);
    // Without a table row the task type is unknown, so the handler stops before changing any data
    // or screen.
    if (!row) {
        Logger::LogError("TaskMsgReceiver: handed-in task " + std::to_string(no) + " has no Task row");
        return;
    }
    // The entry as the server last listed it: whether it asked for the effect.
    TaskList handedIn;
    // Collected before the task data changes below, because the entry may no longer be in the list
    // afterwards. IfPlayEffect reads this copy at the end.
    for (const auto& quest : TaskData::Instance().GetTaskList())
        if (quest && quest->getQuestProtoNo() == no) handedIn.push_back(quest);
    // A task of type 7 is changed in place and keeps its daily row; a task of any other type is
    // finished and its daily row removed.
    const bool kept = row->Type == kKeptWhenDone;
    if (kept)
        TaskDataScreens::ChangeTask(TaskData::Instance(), no);
    else
        TaskData::Instance().FinishTask(no);
    TaskMsgReceiver* receiver = Instance();
    if (receiver) receiver->ShowGetRewardPanel(no);
    if (TaskPanel* panel = TaskPanel::get_Instance()) panel->GetRewardByNo(no);
    if (!kept)
        if (TaskEveryDay* daily = TaskEveryDay::get_Instance()) daily->RemoveTask(no);
    if (receiver) receiver->IfPlayEffect(&handedIn);
}

// Follows the task row to its reward bag by PrizeNo and hands the bag's items to the window. A
// missing bag or window is logged and only the window is lost: in the hand-in path, the task data
// has already been updated.
void TaskMsgReceiver::ShowGetRewardPanel(int32_t no) {
    XmlFile& xml = XmlFile::Instance();
    const TaskInfo* row = xml.GetTaskInfo(no);
    if (!row) return;
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(row->PrizeNo);
    if (!items) {
        Logger::LogError("TaskMsgReceiver: reward bag " + row->PrizeNo + " of task " + std::to_string(no) + " is not in PropBag");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("PackageGainPanel", false, "", false) : nullptr;
    PackageGainPanel* panel = opened ? opened->gameObject()->GetComponent<PackageGainPanel>() : nullptr;
    if (!panel) {
        Logger::LogError("TaskMsgReceiver: the reward window PackageGainPanel did not open");
        return;
    }
    panel->Init(no, *items, xml.GetFixedText("Task_Complete_Title"), xml.GetFixedText("Task_Complete_Button"), true,
                PackageGainPanel::OnConfirmBtnClick());
}

// Plays the effect at once if the main UI or the world map is present; otherwise it is remembered
// in ifNeedPlayEffect.
void TaskMsgReceiver::IfPlayEffect(const TaskList* list) {
    if (!list) return;
    for (const auto& quest : *list) {
        if (!quest || quest->getIsEffect() != 1) continue;
        if (MainUIPanel::get_Instance() || WorldMapPanel::Instance())
            PlayEffect();
        else
            ifNeedPlayEffect = true;
        // Leaves after the first entry that asks for the effect, so one call starts or remembers
        // it at most once.
        return;
    }
}

void TaskMsgReceiver::RefreshCanGetReward(const TaskList* list, const std::string& ignoreNoString) {
    if (!list) return;
    bool found = false;
    for (const auto& quest : *list) {
        if (!quest) continue;
        if (!ignoreNoString.empty() && ignoreNoString.find(std::to_string(quest->getQuestProtoNo())) != std::string::npos) continue;
        // One claimable entry is enough: with statuses 1, 2, 2 the scan stops at the second.
        if (quest->getStatus() == kRewardClaimable) {
            found = true;
            break;
        }
    }
    // Only ever raises the flag. A list without a claimable reward leaves an earlier true as it
    // was.
    bHasCanRewardItem = bHasCanRewardItem || found;
}

void TaskMsgReceiver::PlayEffect() {
    // Cleared before the lookups, so a missing camera or effect drops the request and does not
    // leave it pending.
    ifNeedPlayEffect = false;
    engine::Transform* parent = UiCamera();
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect("effect_renwuwancheng1");
    if (!parent || !prefab) {
        Logger::LogError("TaskMsgReceiver: no UI camera or no effect effect_renwuwancheng1");
        return;
    }
    engine::GameObject* effect = engine::Instantiate(prefab, parent);
    // Set after parenting, so the values are relative to the UI camera: centred on it and
    // unscaled.
    effect->transform()->set_localPosition(engine::Vector3::zero);
    effect->transform()->set_localScale(engine::Vector3::one);
    // CloseEffect finds the object by this exact name, so the two strings must change together.
    effect->set_name("Effect");
    // Only the direct children get the raised render queue; deeper objects are not visited.
    for (engine::Transform* child : effect->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kOverEveryPanel;
    effect->SetActive(true);
    Invoke(&TaskMsgReceiver::CloseEffect, kEffectSeconds);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_MissionComplete);
}

// Runs three seconds after PlayEffect and looks everything up again, so it does nothing if the
// camera or the effect has gone in the meantime.
void TaskMsgReceiver::CloseEffect() {
    engine::Transform* parent = UiCamera();
    engine::Transform* effect = parent ? parent->Find("Effect") : nullptr;
    if (effect) engine::Destroy(effect->gameObject());
}

}  // namespace game
