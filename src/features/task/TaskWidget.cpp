/*
 * Drives the HUD's task box from the task model and the panel manager. Start finds the elements
 * and, when all are there, subscribes to the list event and then asks for the list; each list that
 * arrives is searched for its first main task, which RefreshUIWithData draws. The depth event is
 * bound separately, on enable and disable, and switches the highlight alone. The task and its
 * condition are stored as a pair, both set or both empty, and a click acts on that pair.
 */
#include "features/task/TaskWidget.h"

#include "features/stages/UG_Main.h"
#include "features/task/TaskDataScreens.h"
#include "features/task/TaskItemController.h"
#include "features/task/TaskScreens.h"
#include "net/records/TaskRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskWidget);

namespace {

constexpr int32_t kMainTask = 3;
constexpr int32_t kConditionMet = 2, kRunning = 1;

// Null when the child or the component is missing; Start folds these results into one readiness
// flag.
template <class T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TaskWidget::Start() {
    m_Trans = transform();
    engine::Transform* root = m_Trans->Find("Root");
    engine::Transform* effect = m_Trans->Find("Root/effect_UI_renwutixingkuang");
    m_UIRoot = root ? root->gameObject() : nullptr;
    m_BgSprite = At<widgets::UISprite>(m_Trans.get(), "Root/bg");
    m_TitleLable = At<widgets::UILabel>(m_Trans.get(), "Root/Title");
    m_ContentLabel = At<widgets::UILabel>(m_Trans.get(), "Root/Content");
    m_StatusLabel = At<widgets::UILabel>(m_Trans.get(), "Root/Status");
    m_ProgressLabel = At<widgets::UILabel>(m_Trans.get(), "Root/Progress");
    m_EffectObject = effect ? effect->gameObject() : nullptr;
    m_IsUIElemetsReady = m_UIRoot && m_BgSprite && m_TitleLable && m_ContentLabel && m_StatusLabel && m_ProgressLabel &&
                         m_EffectObject;
    if (!m_IsUIElemetsReady) return;
    widgets::UIEventListener::Get(m_BgSprite->gameObject())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, &TaskWidget::OnClickEvent);
    // Subscribed before the request goes out, so a list event raised while the request is being
    // made is not missed.
    TaskData::Instance().UpdateTaskDataListEvent += TaskData::UpdateTaskDataList::Handler(this, &TaskWidget::UpdateTaskDataList);
    listening_ = true;
    TaskDataScreens::RequestTaskDataList(TaskData::Instance());
}

void TaskWidget::Listen(bool on) {
    // Makes repeated calls harmless: OnDisable followed by OnDestroy removes the handler once.
    if (on == isEventOn) return;
    UIMgr* ui = UIMgr::Instance();
    // isEventOn stays as it was without a panel manager, so a later call can still bind or unbind.
    if (!ui) return;
    const UIMgr::OnPanelDepthChanged::Handler handler(this, &TaskWidget::OnUIDepthChangedEvent);
    if (on)
        ui->m_OnPanelDepthChanged += handler;
    else
        ui->m_OnPanelDepthChanged -= handler;
    isEventOn = on;
}

void TaskWidget::OnEnable() {
    Listen(true);
}

void TaskWidget::OnDisable() {
    Listen(false);
}

void TaskWidget::OnDestroy() {
    // While the application quits, the other singletons are left alone.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    Listen(false);
    // A widget whose Start stopped at a missing element has not subscribed, so there is nothing to
    // remove.
    if (listening_)
        TaskData::Instance().UpdateTaskDataListEvent -= TaskData::UpdateTaskDataList::Handler(this, &TaskWidget::UpdateTaskDataList);
    listening_ = false;
    m_UIRoot = nullptr;
    m_BgSprite = nullptr;
    m_TitleLable = m_ContentLabel = m_StatusLabel = m_ProgressLabel = nullptr;
    m_EffectObject = nullptr;
    m_TaskInfo.reset();
}

void TaskWidget::UpdateTaskDataList(TaskData::TaskList& list) {
    if (!m_IsUIElemetsReady) return;
    m_TaskInfo.reset();
    m_TaskCondition.reset();
    std::shared_ptr<TaskInfo> shown;
    std::optional<TaskCondition> condition;
    for (const auto& re : list) {
        if (!re) continue;
        const TaskInfo* row = XmlFile::Instance().GetTaskInfo(re->getQuestProtoNo());
        if (!row || row->Type != kMainTask) continue;
        // TakeIn hands back the model's shared record, so the box shows the same object as the
        // other task screens, not a copy.
        shown = TaskData::Instance().TakeIn(*re);
        condition = tasks::ConditionOf(*shown);
        // The first main task decides. If its condition is incomplete the box is hidden; later
        // main tasks are not tried.
        break;
    }
    // Also called when no main task was found, because this is what hides the box.
    RefreshUIWithData(shown, condition);
    if (tasks::TutorialHooksApply()) UG_Main::get_Instance()->CheckAfterUpdateTaskWidget();
}

void TaskWidget::RefreshUIWithData(std::shared_ptr<TaskInfo> info, const std::optional<TaskCondition>& condition) {
    if (!m_IsUIElemetsReady) return;
    // Task and condition are kept together or not at all, so the code below may dereference the
    // condition once the task is set.
    m_TaskInfo = info && condition ? std::move(info) : nullptr;
    m_TaskCondition = m_TaskInfo ? condition : std::nullopt;
    if (m_TaskInfo) {
        const TaskInfo& task = *m_TaskInfo;
        const TaskCondition& c = *m_TaskCondition;
        XmlFile& xml = XmlFile::Instance();
        m_TitleLable->set_text(task.Name);
        m_ContentLabel->set_text(task.Spec);
        const int order = task.m_NPCTalkSequence;
        const bool talk = c.No == tasks::kTalkCondition;
        if (c.bShowProgress) {
            m_ProgressLabel->set_color(engine::Color::white);
            // A talk counts as one step that is done at sequence 2; other conditions print their
            // numbers, such as "3/5".
            if (talk)
                m_ProgressLabel->set_text(order == 2 ? "1/1" : "0/1");
            else
                m_ProgressLabel->set_text(std::to_string(task.m_Progress) + "/" + std::to_string(c.Times));
        } else {
            m_ProgressLabel->set_text("");
        }
        const char* key = nullptr;
        bool npcLine = false;
        // For a talk the sequence alone picks the status text and m_Status is not looked at. For
        // other conditions m_Status comes first, and sequence 0 leads to the NPC line, except that
        // a met condition waits for the end of the tutorial.
        if (talk) {
            if (order == 2) key = "TaskPanel_14";
            else if (order == 1) key = "TaskPanel_1";
            else if (order == 0) key = "TaskPanel_3", npcLine = true;
        } else if (task.m_Status == kConditionMet) {
            if (order == 0 && !tasks::TutorialStillRunning()) key = "TaskPanel_3", npcLine = true;
            else key = "TaskPanel_14";
        } else if (task.m_Status == kRunning) {
            if (order != 0) key = "TaskPanel_1";
            else key = "TaskPanel_3", npcLine = true;
        }
        // Replaces the description set above, so it has to come after it. A task with NPC number 0
        // keeps its description.
        if (npcLine && task.GetNpcNo() != 0)
            m_ContentLabel->set_text(xml.GetFixedText("TaskPanel_13", {tasks::NpcName(task)}));
        if (key) m_StatusLabel->set_text(xml.GetFixedText(key));
    }
    UIMgr* ui = UIMgr::Instance();
    // Here the highlight is only switched off; switching it on is left to the depth event.
    if (ui && ui->GetOpenUI("LoadingPanel")) m_EffectObject->SetActive(false);
    m_UIRoot->SetActive(m_TaskInfo != nullptr);
}

bool TaskWidget::Highlighted() const {
    UIMgr* ui = UIMgr::Instance();
    return ui && ui->IsUIInFront("MainUIPanel") && !ui->GetOpenUI("LoadingPanel");
}

void TaskWidget::OnUIDepthChangedEvent() {
    // The depth event is bound on enable, not in Start, so it does not depend on the effect having
    // been found; hence the check.
    if (m_EffectObject) m_EffectObject->SetActive(Highlighted());
}

void TaskWidget::OnClickEvent(engine::GameObject*) {
    if (!m_IsUIElemetsReady || !m_TaskInfo || !m_TaskCondition) return;
    TaskItemController::Go2FinishTask(m_TaskInfo.get(), m_TaskCondition, false);
}

}  // namespace game
