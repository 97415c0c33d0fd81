#pragma once
// WorldMapPanel: the world map's HUD (panel "WorldMapPanel"), open while the map scene is: the
// buttons that stop the own walk ("BottomLeft/Pause"), fly the camera to the own role
// ("BottomLeft/LookSelf"), ask for the roles around the screen's middle ("TopLeft/Refresh"),
// leave for the city ("TopRight/Back"), open the nearby roles list ("TopLeft/RoleList") and the
// mine overview ("TopLeft/Mine", red point "Prompt" for the mine dots 23 and 24); the chat
// button ("Left/Message", blinking "message_down"/"message_up" every 0.7 s while unread chat
// waits, "Point" for private and service chat); and the count-down ("Top/Time", in a container
// shown only inside today's double-reward escort period, Base "Condition255" "h:m[:s]-h:m[:s]").
// The auto-walk hint of the world map is placed under it.
#include <string>

#include "core/DateTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIEventListener;
class UILabel;
}  // namespace widgets

namespace game {

class WorldMapPanel : public engine::Behaviour {
public:
    static constexpr const char* kTimer = "ShowTimeRecount";
    static constexpr float kBlinkSeconds = 0.7f;

    // The world-map HUD, or nullptr outside the world map.
    static WorldMapPanel* get_Instance();
    static WorldMapPanel* Instance() { return get_Instance(); }

    // Redraws the chat button from the chat receiver's flags: blinking while `hasNew`, "Point"
    // for `hasNewP` or `hasNewGM`.
    void ShowChat();
    // The chat window closed: the blink stops, "message_down", no "Point".
    void CloseChatRemind();
    void ChangeChatIcon();
    // Plays the task-complete effect the task receiver holds back (TaskMsgReceiver::
    // ifNeedPlayEffect), once.
    void ShowTaskComplete();
    // The double-reward count-down: hidden when it reaches zero; shown while the period runs.
    void HideTimeRecount();
    bool GetEscortTimeShow() const;

    // ---- the buttons (the clicked object is ignored) ----
    // Stops the own walk and forgets the walk targets; refused while escorting
    // ("worldmap_escort_tip_1") and below the map's level.
    void PauseMove(engine::GameObject* go);
    void LookSelf(engine::GameObject* go);
    void RefreshScene(engine::GameObject* go);
    // Back to the city (0xAB04 with scene 0); refused while escorting ("worldmap_escort_tip_2").
    void BackCity(engine::GameObject* go);
    void ShowRoleList(engine::GameObject* go);
    // The mine overview from function 23's level, else "FunctionOpen_Prompt" with that level.
    void ShowMine(engine::GameObject* go);
    void OnChatHandler(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    DateTime escortStartTime, escortEndTime;

private:
    void FindChildObjs();
    void AddClickEvent();
    void RefreshRedPoint();
    void JudgeTimeRecount();
    void ShowTimeRecount();
    static bool OwnEscorting();

    engine::Ref<engine::GameObject> m_buttonChat;
    engine::Ref<engine::GameObject> btnPause, btnLookSelf, btnRefresh, btnBack, btnRoleList, btnMine;
    engine::Ref<widgets::UILabel> timeLabel;
};

}  // namespace game
