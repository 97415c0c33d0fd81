/*
 * Decides what a tap on a city NPC does and what opens once its function is called. Start ties the
 * object to its table row through the number in its name and the current city. ClickNpc then
 * either asks RoleController for an automatic walk or, for a plain NPC close by, calls
 * OpenNpcFunction directly. That static method looks the row up again and branches to a panel, a
 * dialog or a message sender. A task conversation gets OnNPCTalkFinished as its close handler,
 * which advances the talk step and passes the task on to TaskItemController.
 */
#include "city/NpcClick.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/RoleController.h"
#include "city/SceneData.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/NPCStoryPanel.h"
#include "features/stages/PassEntryUtil.h"
#include "features/task/TaskDataScreens.h"
#include "features/task/TaskItemController.h"
#include "features/task/TaskScreens.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/TaskData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/hero/HeroMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/task/TaskMsgSender.h"
#include "net/records/TaskRecords.h"
#include "tables/XmlFile.h"
#include "ui/NpcTalkPanel.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NpcClick);

namespace {

using Function = SceneNpcInfo::Function;

// The number after the first "_" of an object's name; false when there is none or it does not
// parse as a 32-bit decimal.
bool NumberAfterUnderscore(const std::string& name, int32_t& out) {
    // For "npc_12" cut is 3 and the text from index 4, "12", is parsed. On failure out keeps the
    // caller's value.
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return false;
    const std::optional<int32_t> no = ParseInt32(std::string_view(name).substr(cut + 1));
    if (no) out = *no;
    return no.has_value();
}

bool Parse(std::string_view text, int32_t& out) {
    const std::optional<int32_t> no = ParseInt32(text);
    if (no) out = *no;
    return no.has_value();
}

void Dialog(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text, {}, {}, false);
}

// Opens the panel of the level-locked function when the main hero has its level.
void OpenFromLevel(uint8_t functionNo, const char* panel, const char* style) {
    const int32_t need = XmlFile::Instance().GetFunctionOpenLv(functionNo);
    // A level equal to the requirement is enough. With need 20, a level 20 hero gets the panel,
    // while level 19 gets the prompt text with 20 filled in.
    if (HeroData::Instance().GetMainHeroLevel() >= need) {
        if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI(panel, true, style);
    } else {
        Dialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(need)}));
    }
}

void OpenShop(int shopType) {
    // The type is set only after the panel has opened, so a failed opening leaves the previous
    // shop type in place.
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->OpenUI("ShopPanel", true, "RightToCenter")) {
        // The window reads its type when it starts, the frame after.
        ShopPanel::SetShopType(shopType);
        Logger::Log("NpcClick: shop type " + std::to_string(shopType));
    }
}

void OpenTalk(const SceneNpcInfo& row) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI("NpcTalkPanel") : nullptr;
    if (NpcTalkPanel* talk = panel ? panel->gameObject()->GetComponent<NpcTalkPanel>() : nullptr)
        talk->Init(row.name, row.talk);
}

// The stage NPC: "a_b" is chapter a, stage b of challenge type 1; "t_a_b" names the type.
void OpenStage(const std::any& param) {
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // holds another type, such as the bool of a tap. Those cases take the else branch below.
    if (const std::string* text = std::any_cast<std::string>(&param)) {
        const std::vector<std::string_view> parts = SplitText(*text, '_');
        // The type starts at 1 for texts that leave it out: "3_7" gives t 1, a 3, b 7, while
        // "2_3_7" gives t 2. The range check on t matters because of the cast to uint8_t, which
        // would turn 256 into 0.
        int32_t t = 1, a = 0, b = 0;
        bool ok = false;
        if (parts.size() == 2) ok = Parse(parts[0], a) && Parse(parts[1], b);
        else if (parts.size() == 3)
            ok = Parse(parts[0], t) && Parse(parts[1], a) &&
                 Parse(parts[2], b) && t >= 0 && t <= 255;
        if (ok) PassEntryUtil::ShowPassPanel(static_cast<uint8_t>(t), a, b, true);
        else Logger::LogWarning("NpcClick: stage parameter \"" + *text + "\" names no stage");
    } else {
        PassEntryUtil::ShowPassPanelInMaxPass();
    }
    if (AdvancedEquipTipData::get_IsGetRouseItem() && AdvancedEquipTipData::get_IsChangeCity())
        AdvancedEquipTipData::set_IsChangeCity(false);
}

// The story conversation of the current task.
void OpenTaskConversation() {
    const TaskInfo* task = TaskData::Instance().get_m_CurrentTaskInfo();
    if (!task) return;
    int32_t storyNo = task->NPCStoryNo;
    // At talk step 1 the story number comes from the finish condition instead of NPCStoryNo. A
    // condition with No 4 and Times 310 opens story 310; any other No ends the call without a
    // panel.
    if (task->m_NPCTalkSequence == 1) {
        const TaskCondition condition = TaskInfo::GetCondition(task->FinishCondition);
        if (condition.No != 4) return;
        storyNo = condition.Times;
    }
    const StoryInfo* story = XmlFile::Instance().GetStoryInfo(storyNo);
    // The check for an empty list protects the front() call further down, which is undefined on an
    // empty container.
    if (!story || story->storyPointList.empty()) {
        Logger::LogWarning("NpcClick: story " + std::to_string(storyNo) + " has no points");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* panel = ui ? ui->OpenUI(NPCStoryPanel::kPanelName) : nullptr;
    NPCStoryPanel* conversation = panel ? panel->gameObject()->GetComponent<NPCStoryPanel>() : nullptr;
    if (!conversation) return;
    // The handler is a static function, so closing the conversation does not need the NpcClick
    // object that was tapped to be alive still. It is attached before Init so that it is in place
    // when the conversation begins.
    conversation->DelegateStoryCloseHandle = NPCStoryPanel::StoryCloseHandle(&NpcClick::OnNPCTalkFinished);
    conversation->Init(story->storyPointList.front(), false, nullptr, {}, true, false, false, 0);
}

}  // namespace

void NpcClick::Start() {
    widgets::UIEventListener::Get(gameObject())->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &NpcClick::ClickNpc);
    int32_t no = 0;
    if (NumberAfterUnderscore(gameObject()->name(), no)) {
        // The same NPC number is looked up per city, so the current scene number is part of the
        // key. The row is copied into npcInfo; without a match hasInfo stays false and ClickNpc
        // ignores the object.
        if (const SceneNpcInfo* row = XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), no)) {
            npcInfo = *row;
            hasInfo = true;
        }
    }
    if (hasInfo && (npcInfo.function == Function::Outside || npcInfo.function == Function::Pve)) {
        // The flag stops ClickNpc by itself, even when the object has no collider that could be
        // disabled.
        tappable = false;
        if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->set_enabled(false);
    }
}

void NpcClick::ClickNpc(engine::GameObject* go) {
    if (!hasInfo || !tappable) return;
    // No distance check is made on this path, as the walk covers the distance. Only a plain NPC
    // goes on to the radius test, where exactly 3.0 still counts as near.
    if (npcInfo.function != Function::None) {
        if (RoleController* role = RoleController::Instance()) role->AutoPathToNpc(npcInfo.no, true);
        return;
    }
    engine::GameObject* self = SceneData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (!self || !go) return;
    if (engine::Vector3::Distance(go->transform()->position(), self->transform()->position()) <= CLICK_RADIUS)
        OpenNpcFunction(npcInfo.no, true);
}

void NpcClick::OpenNpcFunction(int32_t npcId, std::any attachParam) {
    Logger::Log("NpcClick: function of NPC " + std::to_string(npcId));
    // The hero detail panel is closed and the NPC's audio requested before the row is looked up,
    // so both happen even when the city has no such NPC.
    if (HeroDetailPanel* detail = HeroDetailPanel::Instance()) detail->OnCloseHandler(nullptr);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlaySceneNpcAudio(npcId);
    const SceneNpcInfo* row = XmlFile::Instance().GetSceneNpcInfo(SceneData::Instance().GetCurSceneNo(), npcId);
    if (!row) {
        Logger::LogWarning("NpcClick: NPC " + std::to_string(npcId) + " has no row in city " +
                           std::to_string(SceneData::Instance().GetCurSceneNo()));
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    // The first cast tests the type and the second reads the value, so a text or empty parameter
    // yields false rather than an exception.
    const bool tapped = std::any_cast<bool>(&attachParam) && std::any_cast<bool>(attachParam);
    switch (row->function) {
        case Function::None: OpenTalk(*row); break;
        case Function::Recruit:
            if (ui) ui->OpenUI("HeroRecruitUI", true);
            HeroMsgSender::HeroRecruit();
            break;
        case Function::Guild: Dialog("此功能未开启，敬请期待"); break;
        case Function::Sports: OpenFromLevel(2, "AsyncPvpUIPanel", "LeftToCenter"); break;
        case Function::Rank:
            if (ui) ui->OpenUI("RankUIPanel", true, "RightToCenter");
            break;
        case Function::Outside: {
            const BaseInfo* base = XmlFile::Instance().GetBaseInfo("Condition222");
            SceneData& scene = SceneData::Instance();
            // The gate's conditions are tested in order: a missing row or an Amount other than the
            // text "1" counts as closed, then a running escort refuses the trip. Only when both
            // pass are the old escort data cleared and the map requested.
            if (!base || base->Amount != "1") Dialog(XmlFile::Instance().GetText("function_not_over"));
            else if (scene.isHelpEscorting) Dialog(XmlFile::Instance().GetText("worldmap_escort_tip_3"));
            else {
                scene.escortFightEndTips.clear();
                // A walk out through the gate starts on the map with no escort route left over.
                WorldMapSelfMoveController::ClearEscortPath();
                SceneMsgSender::WorldMapGo();
            }
            break;
        }
        case Function::Pve: OpenStage(attachParam); break;
        case Function::Store: OpenShop(4); break;
        case Function::Country:
            if (ui) ui->OpenUI("MailPanel", true, "RightToCenter");
            break;
        case Function::Exploit: OpenShop(6); break;
        case Function::BlackMarket: OpenShop(7); break;
        // One NPC has two answers: a tap shows its ordinary talk, while an arrival without the tap
        // mark continues the current task's story.
        case Function::MissionNpc:
            if (tapped) OpenTalk(*row);
            else OpenTaskConversation();
            break;
        case Function::KFSports: OpenFromLevel(3, "SyncPvpPanel", "LeftToCenter"); break;
    }
}

void NpcClick::OnNPCTalkFinished(std::any) {
    TaskData& tasks = TaskData::Instance();
    const TaskInfo* current = tasks.get_m_CurrentTaskInfo();
    if (!current) return;
    // The changes are made on a copy, so the steps below do not depend on what current points to
    // once StoreCurrentTask has run.
    TaskInfo task = *current;
    // A task at step 0 moves to 1, which makes OpenTaskConversation take its story from the finish
    // condition next time.
    task.m_NPCTalkSequence = static_cast<uint8_t>(task.m_NPCTalkSequence + 1);
    tasks.StoreCurrentTask(task);
    // The screens' shared record of the task moves on with it.
    if (auto record = tasks.RunTask(task.No)) record->m_NPCTalkSequence = task.m_NPCTalkSequence;
    // The new step goes to the stored task, the running record, the message sender and the quest
    // entry. All four need the same value, or the screens and the reported progress would disagree
    // about the next talk.
    TaskMsgSender::UpdateTaskProgress(task.No, task.m_NPCTalkSequence);
    if (auto quest = tasks.GetTask(task.No)) quest->setNpcTalkOrder(task.m_NPCTalkSequence);
    TaskDataScreens::RequestTaskDataList(tasks);
    // A talk that leads on to the next NPC walks there; nothing is claimed here.
    TaskItemController::Go2FinishTask(&task, game::tasks::ConditionOf(task), true);
}

}  // namespace game
