#pragma once
// The legion guild's management, reached from the hall by the leader and the elders (the
// server decides what each may do): the menu GuildMgrPanel ("GuildMgrPanel"), the members
// GuildMemberPanel ("GuildMemberPanel": make leader, make elder, expel), the applications
// GuildApplyPanel ("GuildApplyPanel": agree, refuse), the notice GuildInfoPanel
// ("GuildInfoPanel") and the settings GuildSettingPanel ("GuildSettingPanel": icon, guild type
// 1 to 3, required level 0 to 100, edited in the player's guild record). Main thread only.
//
// Prefab "GuildMgrPanel": "CloseButton", "MemberMgrButton", "ApplyButton", "ChangeInfoButton",
// "SettingButton", "DismissButton".
// Prefab "GuildMemberPanel": "CloseButton", the idle "HyButton", "LastOnlineTimeButton",
// "FBTimesButton", "SetMgr" (with the idle "SetHuiZhangButton", "SetZhangLaoButton",
// "SetOutButton"), "Grid" (UIGrid) and the hidden row template "PlayList" with "NameLabel",
// "CountLabel", "IconSprite", "SetHuizhangBtb", "SetZhanglaoBtb", "SetOutBtb".
// Prefab "GuildApplyPanel": "CloseButton", the idle "AgreeButton" and "CancelButton",
// "CountLabel", "ApplyCountLabel", "Grid" (UIGrid) and the hidden row template "PlayerList" with
// "LVLabel", "NameLabel", "IconSprite", "AgreeButton", "CancelButton".
// Prefab "GuildInfoPanel": "Input" (UIInput, label "Input/Label"), "ConfirmButton",
// "CloseButton".
// Prefab "GuildSettingPanel": "ConfirmButton", the idle "ControlButton" and "ChangeButton",
// "CloseButton", "Icon_Button" (UISprite), "GuildType" ("RequiredLabel", "Left", "Right", each
// arrow with "Open" and "Close") and "Check" ("LVLabel", "Left/Open", "Right/Open").
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIGrid;
class UIInput;
class UILabel;
}  // namespace widgets

namespace game {
class GuildApplyRe;
class PlayerGuildData;
}  // namespace game

namespace game::legion {

#define LEGION_PANEL_COPY(Name)                     \
    Name() = default;                               \
    Name& operator=(const Name& other) {            \
        engine::Behaviour::operator=(other);        \
        return *this;                               \
    }

class GuildMgrPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildMgrPanel";
    static GuildMgrPanel* get_Instance();

    void Close(engine::GameObject* go);
    void OpenMemberMgr(engine::GameObject* go);
    // Asks for the applications and opens their panel.
    void OpenApply(engine::GameObject* go);
    void OpenInformation(engine::GameObject* go);
    void OpenSetting(engine::GameObject* go);
    // Sends the dismissal at once; the reply reaches the hall.
    void DestroyGuild(engine::GameObject* go);

    LEGION_PANEL_COPY(GuildMgrPanel)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<widgets::UIEventListener> close_Button, memberMgr_Button, apply_Button, changeInfo_Button,
        setting_Button, disMiss_Button;
};

class GuildMemberPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildMemberPanel";
    static GuildMemberPanel* get_Instance();

    // The rows again from the model's member list, in its order.
    void SetPlayerInfo();
    void RefreshGuildMemberInfo(PlayerGuildData& data);
    void Close(engine::GameObject* go);
    void SetHuiZhang(engine::GameObject* go);
    void SetZhangLao(engine::GameObject* go);
    void SetOut(engine::GameObject* go);

    LEGION_PANEL_COPY(GuildMemberPanel)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Manage(engine::GameObject* go, int32_t action);

    engine::Ref<widgets::UIEventListener> close_Button, hy_Button, lastOnlineTime_Button, FBTimes_Button,
        setHuiZhang_Button, setZhangLao_Button, setOut_Button;
    engine::Ref<engine::Transform> playList;
    engine::Ref<engine::GameObject> setMgr;
    engine::Ref<widgets::UIGrid> grid;
};

class GuildApplyPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildApplyPanel";
    static GuildApplyPanel* get_Instance();

    // Adds the row of one application.
    void ShowList(const GuildApplyRe& apply);
    void ApplyCount(const std::string& count);
    // Agree (1) or refuse (2), and the row goes before any reply.
    void OnAgree(engine::GameObject* go);
    void OnCancel(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);

    LEGION_PANEL_COPY(GuildApplyPanel)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Answer(engine::GameObject* go, int32_t action);

    engine::Ref<widgets::UIEventListener> close_Button, agree_Button, cancel_Button;
    engine::Ref<widgets::UILabel> countLabel, applyCountLabel;
    engine::Ref<engine::Transform> playerList;
    engine::Ref<widgets::UIGrid> grid;
};

class GuildInfoPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildInfoPanel";
    static GuildInfoPanel* get_Instance();

    // Sends the new notice ("no_Name" for an empty one) and goes back to the hall.
    void OpenMain(engine::GameObject* go);
    void Close(engine::GameObject* go);

    LEGION_PANEL_COPY(GuildInfoPanel)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<widgets::UIInput> input;
    engine::Ref<widgets::UIEventListener> confirm_Button, close_Button;
};

class GuildSettingPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildSettingPanel";
    // The guild types.
    enum class GuildType { NOREQUIRED = 1, NEEDREQUIRED = 2, CANNOTJOIN = 3 };
    static constexpr int32_t kMaxLevel = 100;
    static GuildSettingPanel* get_Instance();

    void Init();
    void Confirm(engine::GameObject* go);
    void Close(engine::GameObject* go);
    void SetIcon(engine::GameObject* go);
    void OnGUIldTypeLeft(engine::GameObject* go);
    void OnGUIldTypeRight(engine::GameObject* go);
    void OnNeedLVLeft(engine::GameObject* go);
    void OnNeedLVRight(engine::GameObject* go);
    void TypeArrowShow(int32_t type);
    void LVArrowShow(int32_t lv);
    // The icon picker's choice on the icon button.
    void ShowIcon(const std::string& spriteName);

    bool isOpen = false;

    LEGION_PANEL_COPY(GuildSettingPanel)
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void NeedLV(int32_t level);

    engine::Ref<widgets::UIEventListener> confirm_Button, control_Button, change_Button, close_Button, Icon_Button;
    engine::Ref<engine::Transform> guildTypeTrans, check;
};

#undef LEGION_PANEL_COPY

}  // namespace game::legion
