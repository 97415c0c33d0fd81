/*
 * Runs the task window from a queue: task lists and removals are copied into entries, and Update
 * applies one entry per frame so that a long list is not built all at once. UpdateOneItemByFrame
 * looks the task up in m_MyTaskDict to tell an addition from a refresh or removal, and its type
 * decides which tab receives it. Main-tab rows share the TaskInfo record held in the dictionary,
 * while the daily tab is handed copies of the entry. Start has to find the widgets before
 * UpdateData accepts a list. The reward checks and red dots work directly, outside the queue.
 */
#include "features/task/TaskPanel.h"

#include <algorithm>
#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/stages/UG_Main.h"
#include "features/task/TaskEveryDay.h"
#include "features/task/TaskItemController.h"
#include "features/task/TaskScreens.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "model/RedDotData.h"
#include "model/TaskData.h"
#include "net/records/TaskRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIToggle.h"
#include "startup/GlobalData.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskPanel);

namespace {

// Does not own the panel. Awake sets it and OnDestroy clears it; get_Instance also turns away a
// panel already destroyed.
TaskPanel* gInstance = nullptr;

constexpr const char* kClosePath = "RealPanel/Window/BtnClose";
constexpr const char* kItemPath = "RealPanel/TaskInfo/Scroll View/Item";
constexpr const char* kGridPath = "RealPanel/TaskInfo/Scroll View/Grid";
constexpr const char* kMainDotPath = "RealPanel/TypeBtns/Main/Prompt";
constexpr const char* kDailyDotPath = "RealPanel/TypeBtns/EveryDay/Prompt";
constexpr const char* kMainTabPath = "RealPanel/TypeBtns/Main";
constexpr const char* kDailyTabPath = "RealPanel/TypeBtns/EveryDay";
// GetRewardByNo leaves the row of a task of this type in place after its reward.
constexpr int32_t kKeptWhenRewarded = 7;

// Types that fail this test are sent to the daily tab.
bool OnMainTab(int32_t type) {
    return type == 1 || type == 3 || type == 5;
}

// An entry may wait many frames in the queue, so it carries its own values and later changes to
// the caller's object do not reach it. The fields are copied one by one; a further field the rows
// come to need has to be added here.
std::shared_ptr<QuestInfoRe> CopyOf(const QuestInfoRe& re) {
    auto copy = std::make_shared<QuestInfoRe>();
    copy->setQuestProtoNo(re.getQuestProtoNo());
    copy->setStatus(re.getStatus());
    copy->setValue(re.getValue());
    copy->setNpcTalkOrder(re.getNpcTalkOrder());
    copy->setIsEffect(re.getIsEffect());
    copy->setCurRunQuestSeq(re.getCurRunQuestSeq());
    copy->setDailyMaxRunNum(re.getDailyMaxRunNum());
    return copy;
}

widgets::UIToggle* ToggleAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<widgets::UIToggle>() : nullptr;
}

// The reward items of a task's bag, with the two messages of the reward checks.
const std::vector<PropBagInfo::Item>* RewardItems(int32_t no, const TaskInfo** rowOut) {
    XmlFile& xml = XmlFile::Instance();
    // The row is handed back before any return, because a null result alone does not tell a
    // missing task from a missing bag, and CheckIfNeedShowAdvancedEquip treats the two
    // differently.
    const TaskInfo* row = xml.GetTaskInfo(no);
    *rowOut = row;
    if (!row) {
        Logger::LogError("XXX");
        return nullptr;
    }
    const std::vector<PropBagInfo::Item>* items = xml.GetPropBagItemList(row->PrizeNo);
    if (!items) Logger::LogError("PropBag " + row->PrizeNo + " is not exsit");
    return items;
}

}  // namespace

TaskPanel* TaskPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void TaskPanel::Awake() {
    gInstance = this;
    m_FirstInit = true;
    m_MyTaskDict.clear();
    m_MyTaskList.clear();
}

void TaskPanel::Start() {
    m_Trans = transform();
    struct Element {
        const char* path;
        engine::Transform* found;
    };
    // The order matters: the assignments after the check pick the elements by index.
    const Element elements[] = {{kClosePath, m_Trans->Find(kClosePath)},
                                {kItemPath, m_Trans->Find(kItemPath)},
                                {kGridPath, m_Trans->Find(kGridPath)},
                                {kMainDotPath, m_Trans->Find(kMainDotPath)},
                                {kDailyDotPath, m_Trans->Find(kDailyDotPath)}};
    for (const Element& e : elements) {
        // Comparing the pointers is enough here, as the table holds the very pointer kGridPath.
        const bool isGrid = e.path == kGridPath;
        // The first element not found ends Start with its path logged. m_UIElementsReady then
        // stays false, so UpdateData ignores every list and the queue never touches an unset
        // widget through it.
        if (!e.found || (isGrid && !e.found->gameObject()->GetComponent<widgets::UIGrid>())) {
            Logger::LogError(e.path);
            return;
        }
    }
    closeBtn = elements[0].found->gameObject();
    m_TaskItemPrefab = elements[1].found->gameObject();
    m_TaskItemGrid = elements[2].found->gameObject()->GetComponent<widgets::UIGrid>();
    m_MainTaskDot = elements[3].found->gameObject();
    m_EveryDayTaskDot = elements[4].found->gameObject();
    // Must come before the UpdateData call below, which returns at once while this is false.
    m_UIElementsReady = true;

    widgets::UIEventListener::Get(closeBtn.get())->onClick =
        widgets::UIEventListener::VoidDelegate::Handler(this, &TaskPanel::Close);
    // Unlike the five elements above, a missing toggle does not stop the setup.
    if (widgets::UIToggle* daily = ToggleAt(m_Trans.get(), kDailyTabPath))
        widgets::EventDelegate::Add(daily->onChange, widgets::EventDelegate::Callback(this, &TaskPanel::OnToggleChange));

    // Nothing is known yet, so no removals have to be worked out and a partial update is enough.
    UpdateData(&TaskData::Instance().GetTaskList(), false);
    RedDotData& dots = RedDotData::Instance();
    for (RedDotType type : {RedDotType::LEFT_TASK_1, RedDotType::LEFT_TASK_2, RedDotType::LEFT_TASK_3})
        UpdateRedDotsStatus(static_cast<uint8_t>(type), dots.GetRedDotDataByType(type));
}

void TaskPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // Another panel's Awake may already have taken over the pointer, and that one must not be
    // cleared.
    if (gInstance == this) gInstance = nullptr;
    m_MyTaskDict.clear();
    m_MyTaskList.clear();
    m_MainTaskDot = m_EveryDayTaskDot = nullptr;
    m_TaskItemGrid = nullptr;
    closeBtn = nullptr;
    m_TaskItemPrefab = nullptr;
}

void TaskPanel::Queue(const QuestInfoRe& re, std::optional<std::string> delString) {
    m_OptionList.push_back({CopyOf(re), std::move(delString)});
}

// The number goes in twice: in the entry to find the task, and as the text that marks a removal
// and is matched against it.
void TaskPanel::QueueRemoval(int32_t no) {
    QuestInfoRe re;
    re.setQuestProtoNo(no);
    Queue(re, std::to_string(no));
}

// A list that comes before Start has finished is dropped; Start reads the list from TaskData
// itself. On a full update, tasks missing from the list are queued for removal first: with 101 and
// 102 known and a list of 102 and 103, the queue gets the removal of 101, then 102 as a refresh
// and 103 as an addition.
void TaskPanel::UpdateData(const std::vector<std::shared_ptr<QuestInfoRe>>* list, bool isFullUpdate) {
    if (!m_UIElementsReady || !list) return;
    if (isFullUpdate) {
        for (const auto& [no, task] : m_MyTaskDict) {
            // The capture is written as no = no because a C++17 lambda cannot capture a structured
            // binding by its plain name.
            const bool listed = std::any_of(list->begin(), list->end(),
                                            [no = no](const auto& re) { return re && re->getQuestProtoNo() == no; });
            if (!listed) QueueRemoval(no);
        }
    }
    for (const auto& re : *list)
        if (re) Queue(*re, std::nullopt);
}

void TaskPanel::Update() {
    if (!m_OptionList.empty()) {
        // The entry is taken off the queue before it is applied, so the work below never depends
        // on a reference into the deque.
        TaskOption option = std::move(m_OptionList.front());
        m_OptionList.pop_front();
        UpdateOneItemByFrame(*option.data, option.delString);
        return;
    }
    // Reached once the queue has run empty, so the tutorial check sees the window with its first
    // rows in place; it runs once per Awake.
    if (!m_FirstInit) return;
    m_FirstInit = false;
    if (tasks::TutorialHooksApply()) UG_Main::get_Instance()->CheckAfterEnterTaskPanel();
}

TaskItemController* TaskPanel::MainRowOf(int32_t no) const {
    for (const auto& row : m_MyTaskList)
        if (row && row->m_TaskInfo && row->m_TaskInfo->No == no) return row.get();
    return nullptr;
}

void TaskPanel::UpdateOneItemByFrame(const QuestInfoRe& re, const std::optional<std::string>& delMatchString) {
    const int32_t n = re.getQuestProtoNo();
    const std::string number = std::to_string(n);
    TaskEveryDay* daily = TaskEveryDay::get_Instance();
    auto known = m_MyTaskDict.find(n);
    const bool removal = delMatchString && !delMatchString->empty();
    if (known != m_MyTaskDict.end()) {
        // Held by value because the erase further down invalidates the iterator, while the type is
        // still needed after it.
        const std::shared_ptr<TaskInfo> task = known->second;
        if (!removal) {
            // The main-tab row holds this same record, so it only has to be told to redraw.
            task->m_Status = re.getStatus();
            task->m_Progress = re.getValue();
            task->m_NPCTalkSequence = re.getNpcTalkOrder();
            if (OnMainTab(task->Type)) {
                if (TaskItemController* row = MainRowOf(n)) row->UpdateWithData(task);
                // The refresh may have given the row a new name, and with it a new place in the
                // order.
                m_TaskItemGrid->set_repositionNow(true);
            } else if (daily) {
                daily->UpdateTask(n, CopyOf(re));
            }
            return;
        }
        if (delMatchString->find(number) == std::string::npos) return;
        m_MyTaskDict.erase(known);
        if (OnMainTab(task->Type)) {
            auto it = std::find_if(m_MyTaskList.begin(), m_MyTaskList.end(),
                                   [n](const auto& row) { return row && row->m_TaskInfo && row->m_TaskInfo->No == n; });
            if (it != m_MyTaskList.end()) {
                // The object is fetched before the erase invalidates the iterator, and the list
                // lets go of the row before the object is destroyed, so no dead entry stays
                // behind.
                engine::GameObject* go = (*it)->gameObject();
                m_MyTaskList.erase(it);
                engine::DestroyImmediate(go);
            }
            m_TaskItemGrid->set_repositionNow(true);
        } else if (daily) {
            daily->DeleteTask(n);
        }
        return;
    }
    // The number is not known at this point, so only an entry without removal text can add a task.
    if (delMatchString) return;  // a removal of a task the window never took in
    const std::shared_ptr<TaskInfo> task = TaskData::Instance().TakeIn(re);
    if (!task) return;  // no Task row: dropped
    m_MyTaskDict.emplace(n, task);
    if (OnMainTab(task->Type)) {
        engine::GameObject* go = engine::Instantiate(m_TaskItemPrefab.get(), m_TaskItemGrid->transform());
        // Sets the clone to plain scale and origin under the grid; the grid then gives it its real
        // position.
        go->transform()->set_localScale(engine::Vector3::one);
        go->transform()->set_localPosition(engine::Vector3::zero);
        if (TaskItemController* row = go->GetComponent<TaskItemController>()) {
            row->UpdateWithData(task);
            m_MyTaskList.emplace_back(row);
        }
        // Activated last, when the row already has its texts and the name it is sorted by.
        go->SetActive(true);
        m_TaskItemGrid->set_repositionNow(true);
    } else if (daily) {
        daily->AddTask(n, task.get(), CopyOf(re));
    }
}

// The equipment check runs first and for every type. The row does not leave here: its removal is
// queued and applied by a later Update.
void TaskPanel::GetRewardByNo(int32_t no) {
    CheckIfNeedShowAdvancedEquip(no);
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(no);
    if (!row || row->Type == kKeptWhenRewarded) return;
    QueueRemoval(no);
}

void TaskPanel::CheckIfNeedShowAdvancedEquip(int32_t no) {
    const TaskInfo* row = nullptr;
    const std::vector<PropBagInfo::Item>* items = RewardItems(no, &row);
    if (!row) return;
    // A missing bag counts as an empty one, so the flag test below is still reached.
    for (const PropBagInfo::Item& item : items ? *items : std::vector<PropBagInfo::Item>{}) {
        const std::optional<int32_t> number = ParseInt32(item.ItemName);
        if (number && CommonUtils::IsEquip(*number) && CommonUtilsEquipRules::CompareEquipVsHeroEquiped(*number))
            AdvancedEquipTipData::set_GetEquipFromTask(true);
    }
    // The flag is shared state and not the result of this loop alone: if it was already set on
    // entry, the tip is shown as well. Flag and type list are reset afterwards so that the next
    // reward starts from nothing.
    if (!AdvancedEquipTipData::get_GetEquipFromTask()) return;
    CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
    AdvancedEquipTipData::set_GetEquipFromTask(false);
    AdvancedEquipTipData::get_TypeList().clear();
}

void TaskPanel::CheckIfNeedShowGetHero(int32_t no) {
    const TaskInfo* row = nullptr;
    const std::vector<PropBagInfo::Item>* items = RewardItems(no, &row);
    if (!items) return;
    for (const PropBagInfo::Item& item : *items) {
        const std::optional<int32_t> number = ParseInt32(item.ItemName);
        // Item names that are not numbers, and numbers that are not heroes, are passed over.
        if (!number || !CommonUtils::IsHero(*number)) continue;
        const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(*number);
        if (!hero) return;
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* opened = ui ? ui->OpenUI(GetHeroUIPanel::kPanelName, false) : nullptr;
        if (GetHeroUIPanel* reveal = opened ? opened->gameObject()->GetComponent<GetHeroUIPanel>() : nullptr)
            reveal->Init(*number, false, hero->Color, 0);
        // The first hero in the bag ends the search, so one reward opens at most one reveal.
        return;
    }
}

void TaskPanel::UpdateRedDotsStatus(uint8_t remindType, uint8_t light) {
    // Other remind types have no dot in this window and are ignored, among them LEFT_TASK_2, which
    // Start also passes in.
    engine::GameObject* dot = remindType == static_cast<uint8_t>(RedDotType::LEFT_TASK_1)   ? m_MainTaskDot.get()
                              : remindType == static_cast<uint8_t>(RedDotType::LEFT_TASK_3) ? m_EveryDayTaskDot.get()
                                                                                            : nullptr;
    if (dot) dot->SetActive(light == 1);
}

void TaskPanel::OnToggleChange() {
    // A change made by code sets the flag beforehand; it silences the page sound for one call and
    // is used up by it.
    if (isAutoSwitchToggle) {
        isAutoSwitchToggle = false;
    } else if (AudioManager* audio = AudioManager::get_Instance()) {
        audio->PlayUIAudio(AudioType_ChangePage);
    }
    // The daily grid is laid out again on each change of the toggle, with or without the sound.
    if (TaskEveryDay* daily = TaskEveryDay::get_Instance())
        if (widgets::UIGrid* grid = daily->Grid()) grid->set_repositionNow(true);
}

void TaskPanel::SwitchToMainTaskTab() {
    isAutoSwitchToggle = true;
    if (widgets::UIToggle* daily = ToggleAt(transform(), kDailyTabPath)) daily->Set(false);
    // Set a second time because OnToggleChange clears the flag when the first Set changes the
    // daily toggle.
    isAutoSwitchToggle = true;
    if (widgets::UIToggle* main = ToggleAt(transform(), kMainTabPath)) main->Set(true);
}

// The argument is there only to fit the click delegate; the window is closed by name.
void TaskPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("TaskPanel");
}

}  // namespace game
