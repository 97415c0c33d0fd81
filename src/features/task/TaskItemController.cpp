/*
 * Shows one task as a row of the main tab and carries out the go-to behind its button.
 * UpdateWithData takes the task record, fills the fixed parts once, then picks the display by
 * type, writes the progress and renames the object for sorting. A click passes the row's record
 * and condition to Go2FinishTask, which uses nothing of the row itself and so also serves callers
 * that have none. ShowMain picks the caption and Go2FinishTask the action from the same status,
 * talk order and condition, so a change to one has to be weighed against the other.
 */
#include "features/task/TaskItemController.h"

#include <string>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "core/AudioType.h"
#include "core/TextParse.h"
#include "features/task/TaskScreens.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "protocol/task/TaskMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskItemController);

namespace {

using tasks::kActive;
using tasks::kInactive;
using tasks::kTalkCondition;

// A type outside these four makes UpdateWithData return before it writes the progress or the
// object name.
constexpr int32_t kRecord = 1, kDaily = 2, kMain = 3, kSubMain = 5;
constexpr int32_t kConditionMet = 2;

void CloseTaskPanel() {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("TaskPanel");
}

// Only sends the request: neither the task record nor the row changes here.
void Claim(const TaskInfo& task, bool isAutoPathOnly) {
    if (!isAutoPathOnly) TaskMsgSender::FinishTask(task.No);
}

void WalkToTaskNpc(const TaskInfo& task) {
    if (RoleController* role = RoleController::Instance()) role->AutoPathToMissionNpc(task);
    CloseTaskPanel();
}

// The stage NPC of the stage the condition names: in its city, or through the gate to it.
void WalkToStageNpc(const TaskCondition& condition) {
    XmlFile& xml = XmlFile::Instance();
    // GetChapterInfo takes an 8-bit number, so the range is checked before the cast; otherwise 257
    // would wrap to 1 and find the chapter of another stage.
    const NewChapterInfo* chapter =
        condition.No >= 0 && condition.No <= 255 ? xml.GetChapterInfo(static_cast<uint8_t>(condition.No), condition.Chapter)
                                                 : nullptr;
    // The city is stored as text. Without a chapter or a readable number there is nowhere to walk,
    // and the window stays open.
    const std::optional<int32_t> city = chapter ? ParseInt32(chapter->city) : std::nullopt;
    if (!city) return;
    // No 1, Chapter 3, Battle 5 gives "1_3_5".
    const std::string attach =
        std::to_string(condition.No) + "_" + std::to_string(condition.Chapter) + "_" + std::to_string(condition.Battle);
    RoleController* role = RoleController::Instance();
    // For another city the NPC is asked for by function; in the current one its number is looked
    // up first, and a city without such an NPC leaves the window open.
    if (*city != SceneData::Instance().GetCurSceneNo()) {
        if (role) role->AutoPathToOtherCityNpc(*city, SceneNpcInfo::Function::Pve, attach);
    } else {
        const SceneNpcInfo* npc = xml.GetSceneNpcInfo(*city, SceneNpcInfo::Function::Pve);
        if (!npc) return;
        if (role) role->AutoPathToNpc(npc->no, attach);
    }
    CloseTaskPanel();
}

}  // namespace

// Each string is the key of a value stored in the row template, so a member can be renamed freely
// but its key cannot.
void TaskItemController::Deserialize(const engine::Properties& p) {
    m_FlagMain = p.GetGameObject("m_FlagMain");
    m_FlagRecord = p.GetGameObject("m_FlagRecord");
    m_FlagSubMain = p.GetGameObject("m_FlagSubMain");
    m_TitleLabel = p.GetComponent<widgets::UILabel>("m_TitleLabel");
    m_DescLabel = p.GetComponent<widgets::UILabel>("m_DescLabel");
    m_NPCLabel = p.GetComponent<widgets::UILabel>("m_NPCLabel");
    m_BtnLabel = p.GetComponent<widgets::UILabel>("m_BtnLabel");
    m_ProgressLabel = p.GetComponent<widgets::UILabel>("m_ProgressLabel");
    m_NPCRoot = p.GetGameObject("m_NPCRoot");
    m_RewardRoot = p.GetGameObject("m_RewardRoot");
    m_GetBtn = p.GetGameObject("m_GetBtn");
    m_RewardItemPrefab = p.GetGameObject("m_RewardItemPrefab");
    m_RewardItemGrid = p.GetComponent<widgets::UIGrid>("m_RewardItemGrid");
}

// TaskPanel makes rows by cloning a template. Each reference is mapped from the template's object
// to the clone's own, so a new reference field needs a line here as well as in Deserialize.
void TaskItemController::OnCloned(const engine::CloneContext& c) {
    m_FlagMain = c.Map(m_FlagMain);
    m_FlagRecord = c.Map(m_FlagRecord);
    m_FlagSubMain = c.Map(m_FlagSubMain);
    m_TitleLabel = c.Map(m_TitleLabel);
    m_DescLabel = c.Map(m_DescLabel);
    m_NPCLabel = c.Map(m_NPCLabel);
    m_BtnLabel = c.Map(m_BtnLabel);
    m_ProgressLabel = c.Map(m_ProgressLabel);
    m_NPCRoot = c.Map(m_NPCRoot);
    m_RewardRoot = c.Map(m_RewardRoot);
    m_GetBtn = c.Map(m_GetBtn);
    m_RewardItemPrefab = c.Map(m_RewardItemPrefab);
    m_RewardItemGrid = c.Map(m_RewardItemGrid);
}

void TaskItemController::Awake() {
    if (m_GetBtn)
        widgets::UIEventListener::Get(m_GetBtn.get())->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &TaskItemController::OnGetBtnClick);
}

void TaskItemController::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    m_FlagMain = m_FlagRecord = m_FlagSubMain = nullptr;
    m_TitleLabel = m_DescLabel = m_NPCLabel = m_BtnLabel = m_ProgressLabel = nullptr;
    m_NPCRoot = m_RewardRoot = m_GetBtn = m_RewardItemPrefab = nullptr;
    m_RewardItemGrid = nullptr;
    m_TaskInfo.reset();
    m_TaskCondition.reset();
}

void TaskItemController::SetLabelWithText(widgets::UILabel* target, const std::string& strText) {
    tasks::SetText(target, strText);
}

void TaskItemController::SetGameObjectVisible(engine::GameObject* go, bool visible) {
    tasks::SetActive(go, visible);
}

// The record is shared: TaskPanel changes its fields in place and calls this again to redraw. A
// row stays with one task, because a different record passed later would still show the first
// one's title, condition and rewards.
void TaskItemController::UpdateWithData(std::shared_ptr<TaskInfo> ti) {
    m_TaskInfo = std::move(ti);
    if (!m_TaskInfo) return;
    const TaskInfo& task = *m_TaskInfo;
    // The condition has to be set in this block, before ShowMain and ShowProgress read it below.
    if (!m_HasInit) {
        SetLabelWithText(m_TitleLabel.get(), task.Name);
        SetLabelWithText(m_DescLabel.get(), task.Spec);
        m_TaskCondition = tasks::ConditionOf(task);
        ShowRewards();
        m_HasInit = true;
    }
    switch (task.Type) {
        case kRecord: ShowRecord(); break;
        case kMain: ShowMain(); break;
        case kSubMain: ShowSubMain(); break;
        // A daily task has no type display here but still gets its progress and name.
        case kDaily: break;
        default: return;
    }
    ShowProgress();
    const bool met = task.m_Status == kConditionMet;
    // Names compare as text, so one leading digit decides the order: claimable tasks take 0, 3 and
    // 4, the others 5, 8 and 9. Main task 1203 is "5_1203" while unfinished and "0_1203" once its
    // condition is met, ahead of every unfinished row.
    int digit = 0;
    switch (task.Type) {
        case kMain: digit = met ? 0 : 5; break;
        case kSubMain: digit = met ? 3 : 8; break;
        case kRecord: digit = met ? 4 : 9; break;
        default: digit = 0; break;
    }
    gameObject()->set_name(std::to_string(digit).append("_").append(std::to_string(task.No)));
}

void TaskItemController::ShowRewards() {
    tasks::RewardCellLook look;
    look.cellScale = 0.6f;
    look.headAt = engine::Vector3(0, 10, 0);
    look.itemAt = engine::Vector3(0, 5, 0);
    look.headScale = 0.5f;
    look.itemScale = 0.6f;
    look.countAsFixedText = true;
    look.headLevelAsCount = true;
    tasks::AddRewardCells(*m_TaskInfo, m_RewardItemGrid ? m_RewardItemGrid->transform() : nullptr,
                          m_RewardItemPrefab.get(), look);
    // This only flags the grid, which places the new cells together on a later update.
    if (m_RewardItemGrid) m_RewardItemGrid->set_repositionNow(true);
}

// ShowMain does not come through here: it sets the caption alone and leaves the button's enabled
// state as it is.
void TaskItemController::SetButton(bool enabled, const char* colour, const char* key) {
    SetLabelWithText(m_BtnLabel.get(), tasks::Caption(colour, key));
    if (widgets::UIButton* button = m_GetBtn ? m_GetBtn->GetComponent<widgets::UIButton>() : nullptr)
        button->set_isEnabled(enabled);
}

// The reward group and the NPC line exclude each other, so both roots are set on every switch.
void TaskItemController::ShowRewardGroup() {
    SetGameObjectVisible(m_NPCRoot.get(), false);
    SetGameObjectVisible(m_RewardRoot.get(), true);
}

void TaskItemController::ShowNpcLine() {
    const TaskInfo& task = *m_TaskInfo;
    // With no NPC to name, both groups keep their present state; ShowMain still changes the
    // caption afterwards.
    if (task.GetNpcNo() == 0) return;
    SetGameObjectVisible(m_NPCRoot.get(), true);
    SetGameObjectVisible(m_RewardRoot.get(), false);
    SetLabelWithText(m_NPCLabel.get(), XmlFile::Instance().GetFixedText("TaskPanel_8", {tasks::NpcName(task)}));
}

void TaskItemController::ShowRecord() {
    SetGameObjectVisible(m_FlagRecord.get(), true);
    SetGameObjectVisible(m_FlagMain.get(), false);
    SetGameObjectVisible(m_FlagSubMain.get(), false);
    if (m_TaskInfo->m_Status == kConditionMet)
        SetButton(true, kActive, "TaskPanel_11");
    else
        SetButton(false, kInactive, "TaskPanel_15");
    ShowRewardGroup();
}

void TaskItemController::ShowSubMain() {
    SetGameObjectVisible(m_FlagSubMain.get(), true);
    SetGameObjectVisible(m_FlagMain.get(), false);
    SetGameObjectVisible(m_FlagRecord.get(), false);
    // The button works in both states, since before the condition is met a click leads to the NPC
    // or the stage.
    SetButton(true, kActive, m_TaskInfo->m_Status == kConditionMet ? "TaskPanel_11" : "TaskPanel_1");
    ShowRewardGroup();
}

void TaskItemController::ShowMain() {
    SetGameObjectVisible(m_FlagMain.get(), true);
    SetGameObjectVisible(m_FlagRecord.get(), false);
    SetGameObjectVisible(m_FlagSubMain.get(), false);
    const TaskInfo& task = *m_TaskInfo;
    const int order = task.m_NPCTalkSequence;
    const bool talk = m_TaskCondition && m_TaskCondition->No == kTalkCondition;
    // Stays null for a combination without a display of its own, such as talk order 3 or an unmet
    // non-talk task with status 0; the row then keeps its groups and caption.
    const char* key = nullptr;
    bool npcLine = false;
    // A talk condition goes by the talk order alone; the task status is not looked at.
    if (talk) {
        if (order == 2) key = "TaskPanel_11";
        else if (order == 1) key = "TaskPanel_1";
        else if (order == 0) key = "TaskPanel_3", npcLine = true;
    } else if (task.m_Status == kConditionMet) {
        // Go2FinishTask makes the same exception for the tutorial: while it runs, a met task is
        // claimed at once instead of through the NPC.
        if (order == 0 && !tasks::TutorialStillRunning()) key = "TaskPanel_3", npcLine = true;
        else key = "TaskPanel_11";
    } else if (task.m_Status == 1) {
        if (order != 0) key = "TaskPanel_1";
        else key = "TaskPanel_3", npcLine = true;
    }
    if (!key) return;  // unchanged
    if (npcLine)
        ShowNpcLine();
    else
        ShowRewardGroup();
    SetLabelWithText(m_BtnLabel.get(), tasks::Caption(kActive, key));
}

void TaskItemController::ShowProgress() {
    if (!m_TaskCondition) return;  // the label keeps what it shows
    const TaskCondition& c = *m_TaskCondition;
    if (!c.bShowProgress) {
        SetLabelWithText(m_ProgressLabel.get(), "");
        return;
    }
    if (m_ProgressLabel) m_ProgressLabel->set_color(engine::Color::white);
    const TaskInfo& task = *m_TaskInfo;
    std::string text;
    // A talk has no count of its own, so talk order 2 reads as 1/1 and anything else as 0/1. For
    // other conditions, 3 of 5 puts the 3 in the first colour and "/5" in the second, while 5 of 5
    // uses the second throughout.
    if (c.No == kTalkCondition)
        text = task.m_NPCTalkSequence == 2 ? "[63300d]1/1[-]" : "[ca3601]0[-][63300d]/1[-]";
    else if (task.m_Progress < c.Times)
        text = "[ca3601]" + std::to_string(task.m_Progress) + "[-][63300d]/" + std::to_string(c.Times);
    else
        text = "[63300d]" + std::to_string(task.m_Progress) + "/" + std::to_string(c.Times);
    SetLabelWithText(m_ProgressLabel.get(), text);
}

void TaskItemController::OnGetBtnClick(engine::GameObject*) {
    Go2FinishTask(m_TaskInfo.get(), m_TaskCondition, false);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_SecondClassUIButtonClick);
}

void TaskItemController::Go2FinishTask(const TaskInfo* taskInfo, const std::optional<TaskCondition>& taskCondition,
                                       bool isAutoPathOnly) {
    if (!taskInfo || !taskCondition) return;
    const TaskInfo& task = *taskInfo;
    const TaskCondition& c = *taskCondition;
    const int order = task.m_NPCTalkSequence;
    const bool hasNpc = task.GetNpcNo() != 0;
    // Talk orders 0 and 1 both walk to the NPC, 2 claims, and a higher order does nothing.
    if (c.No == kTalkCondition) {
        if (order == 2) Claim(task, isAutoPathOnly);
        else if (order < 2) WalkToTaskNpc(task);
        return;
    }
    if (task.m_Status == kConditionMet) {
        // The reward is collected at the NPC only when there is one, the talk order is still 0 and
        // the tutorial is over.
        if (order != 0 || !hasNpc || tasks::TutorialStillRunning())
            Claim(task, isAutoPathOnly);
        else
            WalkToTaskNpc(task);
        return;
    }
    // An unmet task visits its NPC first; once the talk order has left 0, the same button leads to
    // the stage.
    if (order == 0 && hasNpc) {
        WalkToTaskNpc(task);
        return;
    }
    // Record and daily tasks that get this far have no stage to walk to, so nothing happens.
    if (task.Type == kMain || task.Type == kSubMain) WalkToStageNpc(c);
}

}  // namespace game
