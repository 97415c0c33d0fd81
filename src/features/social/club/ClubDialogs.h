#pragma once
// The club window's six dialogs, each a behaviour on the prefab of its name ("UI/Panel/<Name>")
// with its widgets under "RealPanel", opened by UIMgr::OpenUI and closed by UIMgr::CloseUI with
// that name. Main thread only.
//
//   GuildCreatePanel      name, icon and price of a new club; 0xBB25 (closed by the reply)
//   GuildIconChoosePanel  the icons "Club_<n>" of "RealPanel/Grid" and their marker "Choose"
//   GuildSearchPanel      0xBB33 with flag 1 and the text as typed, then closes
//   GuildFunctionPanel    another member: view (CheckOtherRole), kick (0xBB31 action 2, confirmed),
//                         appoint (opens GuildAppointPanel), laid out by the two posts
//   GuildAppointPanel     the posts the own post may give (0xBB43), with the free places
//   GuildQuitPanel        leaving the club (0xBB29 action 1, confirmed)
//
// Posts: 1 president, 2 vice-president, 3 official, 0 member. The dialogs read the open club
// window (GuildUIPanel::Instance()); an action that finds no live window sends nothing, logged.
// Instance() of the four dialogs that have one is the open dialog, null once it is destroyed or
// closing. Children are found by path when the dialog wakes; the first missing one is logged and
// the rest are not looked up.
#include <any>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIEventListener;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class GuildUIPanel;

// What every club dialog shares: its panel name, its close handler and the dropped references.
class ClubDialog : public engine::Behaviour {
public:
    // The icon number of an icon or sprite name: the text after its first "_" ("" without one).
    static std::string IconNumber(const std::string& name);
    // The close button's handler: closes the dialog's own panel.
    void Close(engine::GameObject* go);

protected:
    virtual const char* PanelName() const = 0;
    // The live club window, or null with the action's refusal logged.
    GuildUIPanel* Window(const char* action) const;
};

#define GAME_CLUB_DIALOG(Name)                                                     \
public:                                                                            \
    static constexpr const char* kPanelName = #Name;                              \
                                                                                   \
protected:                                                                         \
    const char* PanelName() const override { return kPanelName; }

#define GAME_CLUB_DIALOG_INSTANCE(Name)                                            \
public:                                                                            \
    static Name* Instance() { return slot_ && !slot_->IsPendingDestroy() ? slot_ : nullptr; } \
                                                                                   \
private:                                                                           \
    static inline Name* slot_ = nullptr;

class GuildCreatePanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildCreatePanel)
    GAME_CLUB_DIALOG_INSTANCE(GuildCreatePanel)
public:
    // The icon becomes the sprite "club_" + imageId, pixel-perfect.
    void SetIcon(const std::string& imageId);
    // One or more Unicode decimal digits (UTF-8; full-width and Arabic-Indic ones too) and
    // nothing else: a name the client refuses.
    static bool isNumberic(const std::string& message);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Create(engine::GameObject* go);
    void ChooseIcon(engine::GameObject* go);
    // The name input lost the focus: the tips of an empty or digits-only name.
    void SelectEvent(engine::GameObject* sender, bool secected);
    std::string Name() const;

    engine::Ref<widgets::UIEventListener> mCloseBtn, mCreateBtn, mIconBtn, mInput;
    engine::Ref<widgets::UIInput> mInputField;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UILabel> mCost;
};

class GuildIconChoosePanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildIconChoosePanel)
    GAME_CLUB_DIALOG_INSTANCE(GuildIconChoosePanel)
public:
    // The picked icon number; at first that of the icon the marker starts under.
    std::string iconId;
    // The marker goes to the first icon of that number (stays put when none has it).
    void SetCurrentIcon(const std::string& imageId);

    void Awake() override;
    void OnDestroy() override;

private:
    void ChooseIcon(engine::GameObject* go);
    // The club window's settings icon and an open create dialog's icon take the pick; closes.
    void Sure(engine::GameObject* go);
    void Mark(engine::GameObject* icon);

    engine::Ref<widgets::UIEventListener> mCloseBtn, mSureBtn;
    engine::Ref<widgets::UIGrid> mGrid;
    engine::Ref<engine::GameObject> mChoose;
};

class GuildSearchPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildSearchPanel)
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void Search(engine::GameObject* go);

    engine::Ref<widgets::UIEventListener> mCloseBtn, mSearchBtn;
    engine::Ref<widgets::UIInput> mInput;
};

class GuildFunctionPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildFunctionPanel)
    GAME_CLUB_DIALOG_INSTANCE(GuildFunctionPanel)
public:
    // The member's club, role and post, and the own post (the club window's isPresident).
    int32_t clubId = 0, roleId = 0, clubPosition = 0, selfPosition = 0;
    // Called by the member row right after opening; lays the buttons out by the two posts.
    void InitInfo(int32_t club, int32_t role, int32_t position);
    // The kick confirmation's OK: 0xBB31 action 2, then closes.
    void okHandler(std::any param);

    void Awake() override;
    void OnDestroy() override;

private:
    void Check(engine::GameObject* go);
    void KickTiShi(engine::GameObject* go);
    void Appoint(engine::GameObject* go);

    engine::Ref<widgets::UIEventListener> mCloseBtn, mCheckBtn, mKickBtn, mAppointBtn;
};

class GuildAppointPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildAppointPanel)
    GAME_CLUB_DIALOG_INSTANCE(GuildAppointPanel)
public:
    int32_t mRoleId = 0;
    // Called by GuildFunctionPanel right after opening: the post buttons the own post may give
    // and the free places of the club level's "GuildUpgrade" row.
    void InitInfo(int32_t roleId);

    void Awake() override;
    void OnDestroy() override;

private:
    void Zhang(engine::GameObject* go);
    void Fu(engine::GameObject* go);
    void Guan(engine::GameObject* go);
    void Yuan(engine::GameObject* go);
    void Send(int32_t flag) const;

    engine::Ref<widgets::UIEventListener> mCloseBtn, mZhangBtn, mFuBtn, mGuanBtn, mYuanBtn;
    engine::Ref<widgets::UISprite> mBg;
};

class GuildQuitPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildQuitPanel)
public:
    // The confirmation's OK: 0xBB29 action 1 for the club window's club, then closes.
    void okHandler(std::any param);

    void Awake() override;
    void OnDestroy() override;

private:
    void QuitTiShi(engine::GameObject* go);

    engine::Ref<widgets::UIEventListener> mCloseBtn, mQuitBtn;
};

#undef GAME_CLUB_DIALOG_INSTANCE
#undef GAME_CLUB_DIALOG

}  // namespace game
