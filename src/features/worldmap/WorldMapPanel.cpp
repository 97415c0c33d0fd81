/*
 * Runs the world map's HUD: its buttons, the chat reminder, the mine red dot and the count-down of
 * a daily period. Awake publishes the panel and subscribes to events; Start then looks up the
 * child objects, binds their clicks and decides whether the count-down shows now, later or not at
 * all. Later changes come in through events, the start timer and calls from outside, and each
 * handler copes with child objects that were not found. Buttons that act on the map first ask
 * WorldMapMain whether the player may operate it, and pausing or leaving is also refused during an
 * escort. OnDestroy undoes the subscriptions that point at this panel.
 */
#include "features/worldmap/WorldMapPanel.h"

#include <optional>
#include <vector>

#include "city/SceneData.h"
#include "core/Callback.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimeRecount.h"
#include "core/TimerManager.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/scene/SceneMsgSender.h"
#include "protocol/social/ChatMsgReceiver.h"
#include "protocol/task/TaskMsgReceiver.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapPanel);

namespace {

// The current panel, set in Awake and cleared in OnDestroy. Outside callers go through
// get_Instance, which also turns away an object already marked destroyed.
WorldMapPanel* gInstance = nullptr;
constexpr const char* kSpriteDown = "message_down";
constexpr const char* kSpriteUp = "message_up";

void Tip(const std::string& key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowWordTips(XmlFile::Instance().GetText(key));
}

// A time of day "h:m" or "h:m:s" as seconds from midnight; nullopt when it is not one.
std::optional<int64_t> TimeOfDay(std::string_view text) {
    const std::vector<std::string> parts = SplitStrings(text, ':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    int64_t seconds = 0;
    // Weights by position, so the seconds part may be left out: "12:30" gives 12 * 3600 + 30 * 60
    // = 45000 and "12:30:15" gives 45015. One part that is no number voids the whole text.
    const int64_t scale[] = {3600, 60, 1};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int32_t> n = ParseInt32(parts[i]);
        if (!n) return std::nullopt;
        seconds += *n * scale[i];
    }
    return seconds;
}

// A free function rather than a method: it looks the panel up when the count ends, so it may stay
// registered after a panel is gone and then serves the next one.
void OnEscortCountOver() {
    if (WorldMapPanel* hud = WorldMapPanel::get_Instance()) hud->HideTimeRecount();
}

}  // namespace

WorldMapPanel* WorldMapPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WorldMapPanel::Awake() {
    gInstance = this;
    Callback<>& over = TimeRecount::OnTimeOver(TimeRecount::TimeType::ESCORT);
    // This handler is not removed in OnDestroy, so without the Contains test each newly opened
    // panel would add it once more.
    if (const Callback<>::Handler handler(&OnEscortCountOver); !over.Contains(handler)) over += handler;
    RedDotData::Instance().OnRedDotsUpdatedEvent += RedDotData::OnRedDotsUpdated(this, &WorldMapPanel::RefreshRedPoint);
}

void WorldMapPanel::Start() {
    engine::Transform* chat = transform()->Find("Left/Message");
    m_buttonChat = chat ? chat->gameObject() : nullptr;
    if (m_buttonChat)
        widgets::UIEventListener::Get(m_buttonChat.get())->onClick +=
            widgets::UIEventListener::VoidDelegate::Handler(this, &WorldMapPanel::OnChatHandler);
    // The lookup has to come before the three calls that need its results: click binding and the
    // red dot use the buttons, and the count-down uses timeLabel.
    FindChildObjs();
    AddClickEvent();
    RefreshRedPoint();
    if (btnPause) btnPause->SetActive(true);
    JudgeTimeRecount();
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::set_IsChangeCity(true);
    UG_Main* guide = UG_Main::Instance();
    UserGuide* steps = UserGuide::Instance();
    // The guide check comes last, when the buttons are found and bound and the count-down is
    // decided.
    if (guide && steps &&
        (steps->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd) || steps->needCheckFunctionGuide))
        guide->CheckAfterEnterWorldMapPanel();
}

void WorldMapPanel::FindChildObjs() {
    // A missing child is logged and yields null; the members stay empty and their users test for
    // that, so an incomplete prefab costs single functions and not the whole panel.
    auto object = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = transform()->Find(path);
        if (!t) Logger::LogWarning(std::string("WorldMapPanel: no \"") + path + "\"");
        return t ? t->gameObject() : nullptr;
    };
    btnPause = object("BottomLeft/Pause");
    btnLookSelf = object("BottomLeft/LookSelf");
    btnRefresh = object("TopLeft/Refresh");
    btnBack = object("TopRight/Back");
    btnRoleList = object("TopLeft/RoleList");
    btnMine = object("TopLeft/Mine");
    engine::GameObject* time = object("Top/Time");
    timeLabel = time ? time->GetComponent<widgets::UILabel>() : nullptr;
}

void WorldMapPanel::AddClickEvent() {
    using widgets::UIEventListener;
    auto bind = [&](engine::GameObject* go, void (WorldMapPanel::*handler)(engine::GameObject*)) {
        // Plain assignment leaves one handler per button, even if this method runs twice. The chat
        // button differs: its handler is added in Start and taken off in OnDestroy.
        if (go) UIEventListener::Get(go)->onClick = UIEventListener::VoidDelegate::Handler(this, handler);
    };
    bind(btnPause.get(), &WorldMapPanel::PauseMove);
    bind(btnLookSelf.get(), &WorldMapPanel::LookSelf);
    bind(btnRefresh.get(), &WorldMapPanel::RefreshScene);
    bind(btnBack.get(), &WorldMapPanel::BackCity);
    bind(btnRoleList.get(), &WorldMapPanel::ShowRoleList);
    bind(btnMine.get(), &WorldMapPanel::ShowMine);
}

void WorldMapPanel::RefreshRedPoint() {
    engine::Transform* prompt = btnMine ? btnMine->transform()->Find("Prompt") : nullptr;
    // Also covers the time between Awake, which subscribes this method, and Start, which finds
    // btnMine: an event arriving then does nothing, and Start refreshes the dot itself.
    if (!prompt) return;
    const RedDotData& dots = RedDotData::Instance();
    prompt->gameObject()->SetActive(dots.GetRedDotDataByType(RedDotType::ACTIVITY_MINE_REWARD) != 0 ||
                                    dots.GetRedDotDataByType(RedDotType::ACTIVITY_MINE_LOG) != 0);
}

// ---- the double-reward count-down ----------------------------------------------------------------

void WorldMapPanel::JudgeTimeRecount() {
    // The row's Amount has to be two times joined by a hyphen, such as "12:00-14:00". With any
    // other form neither the timer nor the label is touched.
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition255");
    const std::vector<std::string> ends = row ? SplitStrings(row->Amount, '-') : std::vector<std::string>{};
    const std::optional<int64_t> from = ends.size() == 2 ? TimeOfDay(ends[0]) : std::nullopt;
    const std::optional<int64_t> to = ends.size() == 2 ? TimeOfDay(ends[1]) : std::nullopt;
    if (!from || !to) {
        Logger::LogWarning("WorldMapPanel: Base \"Condition255\" is no period of two times of day (" +
                           (row ? "\"" + row->Amount + "\"" : std::string("missing")) + "); no count-down");
        return;
    }
    const DateTime now = GlobalData::get_Instance().GetSystemTimeDate();
    // Both ends are laid on the current day of the system time, so a period has to start and end
    // on the same day.
    const DateTime midnight = DateTime::FromParts(now.Year(), now.Month(), now.Day());
    escortStartTime = midnight.AddMilliseconds(*from * 1000);
    escortEndTime = midnight.AddMilliseconds(*to * 1000);
    if (now > escortEndTime) return;
    if (now < escortStartTime) {
        // Whole seconds, the fraction dropped. For "12:00-14:00" at 11:30:00 the timer gets 1800
        // and ShowTimeRecount follows when it ends.
        const int64_t wait = (escortStartTime.Ticks() - now.Ticks()) / DateTime::TicksPerSecond;
        if (engine::Ref<TimerManager> timers = TimerManager::Instance())
            timers->AddTimer(kTimer, static_cast<float>(wait),
                             TimerManager::TimerManagerHandler(this, &WorldMapPanel::ShowTimeRecount));
        return;
    }
    if (!timeLabel) return;
    // The label sits at "Top/Time", so its parent "Top" is what gets switched, together with
    // everything else under it.
    timeLabel->transform()->parent()->gameObject()->SetActive(true);
    if (auto* recount = timeLabel->gameObject()->GetComponent<TimeRecount>())
        recount->set_timeInSecond((escortEndTime.Ticks() - now.Ticks()) / DateTime::TicksPerMillisecond);
}

// Runs when the start timer ends, so the count begins with the period's full length and not with a
// difference to the current time: "12:00-14:00" gives 7200000 milliseconds.
void WorldMapPanel::ShowTimeRecount() {
    if (!timeLabel) return;
    if (auto* recount = timeLabel->gameObject()->GetComponent<TimeRecount>())
        recount->set_timeInSecond((escortEndTime.Ticks() - escortStartTime.Ticks()) / DateTime::TicksPerMillisecond);
    timeLabel->transform()->parent()->gameObject()->SetActive(true);
}

void WorldMapPanel::HideTimeRecount() {
    if (timeLabel) timeLabel->transform()->parent()->gameObject()->SetActive(false);
}

bool WorldMapPanel::GetEscortTimeShow() const {
    // Reads the parent's own switch, the one the show and hide methods set; it does not tell
    // whether objects further up are active.
    return timeLabel && timeLabel->transform()->parent()->gameObject()->activeSelf();
}

// ---- chat ----------------------------------------------------------------------------------------

namespace {

widgets::UIButton* ChatButton(engine::GameObject* go) { return go ? go->GetComponent<widgets::UIButton>() : nullptr; }

void ShowPoint(engine::GameObject* chat, bool on) {
    engine::Transform* point = chat ? chat->transform()->Find("Point") : nullptr;
    if (point) point->gameObject()->SetActive(on);
}

}  // namespace

// Brings the chat button in line with the receiver's flags and may be called repeatedly. The
// blinking icon follows hasNew, while the "Point" mark depends only on hasNewP and hasNewGM, so
// either can show without the other.
void WorldMapPanel::ShowChat() {
    if (ChatMsgReceiver::hasNew) {
        // A blink already running is left alone; starting it again on each new message would flip
        // the icon out of rhythm and push back the next flip.
        if (!IsInvoking(&WorldMapPanel::ChangeChatIcon)) {
            ChangeChatIcon();  // the first flip at once
            InvokeRepeating(&WorldMapPanel::ChangeChatIcon, kBlinkSeconds, kBlinkSeconds);
        }
    } else {
        if (IsInvoking(&WorldMapPanel::ChangeChatIcon)) CancelInvoke(&WorldMapPanel::ChangeChatIcon);
        // The blink may have stopped on the "up" sprite, so the resting one is set explicitly.
        if (widgets::UIButton* button = ChatButton(m_buttonChat.get())) button->set_normalSprite(kSpriteDown);
    }
    ShowPoint(m_buttonChat.get(), ChatMsgReceiver::hasNewP || ChatMsgReceiver::hasNewGM);
}

void WorldMapPanel::ChangeChatIcon() {
    widgets::UIButton* button = ChatButton(m_buttonChat.get());
    if (!button) return;
    // Flips between the two known sprites only; a button showing some other sprite keeps it.
    if (button->normalSprite() == kSpriteDown)
        button->set_normalSprite(kSpriteUp);
    else if (button->normalSprite() == kSpriteUp)
        button->set_normalSprite(kSpriteDown);
}

// Clears the display but not the receiver's flags, so if hasNew is still set, the next ShowChat
// starts the blinking again.
void WorldMapPanel::CloseChatRemind() {
    CancelInvoke(&WorldMapPanel::ChangeChatIcon);
    if (widgets::UIButton* button = ChatButton(m_buttonChat.get())) button->set_normalSprite(kSpriteDown);
    ShowPoint(m_buttonChat.get(), false);
}

void WorldMapPanel::OnChatHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("ChatPanel");
}

// ---- the buttons ---------------------------------------------------------------------------------

bool WorldMapPanel::OwnEscorting() {
    // Without a cached own role the answer is false. Statuses 4 to 6 count, so an escort that is
    // in a fight (5 or 6) still blocks the buttons.
    WorldMapData::Role own = WorldMapData::Instance().GetRoleCache(RoleData::Instance().GetRoleId());
    return own && WorldMapMain::Escorting(own->getStatus());
}

void WorldMapPanel::PauseMove(engine::GameObject*) {
    WorldMapMain* map = WorldMapMain::Instance();
    // CanOperate shows its own tip when the level is too low, so returning silently is enough here
    // and in the other handlers.
    if (!map || !map->CanOperate()) return;
    if (OwnEscorting()) {
        Tip("worldmap_escort_tip_1");
        return;
    }
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    if (auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr) walker->StopPath(false, false);
    // Stopping also drops the pending destinations. Both numbers are cleared even when no walker
    // was found, and neither is touched if an escort refused the pause.
    SceneData::Instance().scTargetCityNo = 0;
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
}

void WorldMapPanel::LookSelf(engine::GameObject*) {
    if (WorldMapMain* map = WorldMapMain::Instance()) map->FlyCameraToSelf();
}

void WorldMapPanel::RefreshScene(engine::GameObject*) {
    if (WorldMapCamera* camera = WorldMapCamera::Instance()) {
        camera->SendScreenMiddlePos(false);
    } else {
        Logger::LogWarning("WorldMapPanel: no map camera to refresh from");
    }
}

void WorldMapPanel::BackCity(engine::GameObject*) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map || !map->CanOperate()) return;
    if (OwnEscorting()) {
        Tip("worldmap_escort_tip_2");
        return;
    }
    // The destinations are cleared before the scene change is requested, so that no earlier walk
    // target outlives the return to the city.
    SceneData::Instance().scTargetCityNo = 0;
    SceneData::Instance().worldMapTaskNpcCityNo = 0;
    SceneMsgSender::JoinScene(false, 0);
    if (AdvancedEquipTipData::get_IsGetRouseItem()) AdvancedEquipTipData::ResetGetAwakenMaterial();
}

void WorldMapPanel::ShowRoleList(engine::GameObject*) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map || !map->CanOperate()) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("WorldMapRoleListPanel");
}

void WorldMapPanel::ShowMine(engine::GameObject*) {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map || !map->CanOperate()) return;
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    const int32_t level = XmlFile::Instance().GetFunctionOpenLv(23);
    // The opening level itself is enough: with 30 in the table, a hero of level 29 gets the tip
    // naming 30 and one of level 30 gets the panel.
    if (HeroData::Instance().GetMainHeroLevel() < level) {
        ui->ShowWordTips(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(level)}));
        return;
    }
    ui->OpenUI("MineCheckPanel");
}

void WorldMapPanel::ShowTaskComplete() {
    // The flag is only read here, not reset, so as far as this method goes a second call plays the
    // effect again.
    if (!TaskMsgReceiver::ifNeedPlayEffect) return;
    if (TaskMsgReceiver* receiver = TaskMsgReceiver::Instance()) receiver->PlayEffect();
}

void WorldMapPanel::OnDestroy() {
    // While the application quits, everything below is skipped, including the access to the other
    // singletons.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        if (timers->IsRunning(kTimer)) timers->Destroy(kTimer, false);
    if (m_buttonChat)
        widgets::UIEventListener::Get(m_buttonChat.get())->onClick -=
            widgets::UIEventListener::VoidDelegate::Handler(this, &WorldMapPanel::OnChatHandler);
    RedDotData::Instance().OnRedDotsUpdatedEvent -= RedDotData::OnRedDotsUpdated(this, &WorldMapPanel::RefreshRedPoint);
    // Cleared only if it still points here: a newer panel whose Awake has already run must stay
    // published.
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
