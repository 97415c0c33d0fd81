#pragma once
// The least forms of the club's dialogs that the club window and its rows open: each a
// behaviour on a content-only prefab of its name whose live instance (Instance(), null once
// destroyed or closing) keeps what it was handed, and whose child "ButtonClose" closes it.
// "GuildCreatePanel" (creating a club; closed by the creation reply), "GuildSearchPanel",
// "GuildIconChoosePanel" (the icon being edited), "GuildFunctionPanel" (the member to manage)
// and "GuildQuitPanel" (leaving the club). Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

// What every least club dialog does: its instance slot and its close button.
class ClubDialog : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual const char* PanelName() const = 0;
    virtual ClubDialog*& Slot() const = 0;
    void Close(engine::GameObject* go);
    template <class T>
    static T* Live(ClubDialog* slot) {
        return slot && !slot->IsPendingDestroy() ? static_cast<T*>(slot) : nullptr;
    }
};

#define GAME_CLUB_DIALOG(Name)                                                     \
public:                                                                            \
    static constexpr const char* kPanelName = #Name;                              \
    static Name* Instance() { return Live<Name>(slot_); }                         \
                                                                                   \
protected:                                                                         \
    const char* PanelName() const override { return kPanelName; }                 \
    ClubDialog*& Slot() const override { return slot_; }                          \
                                                                                   \
private:                                                                           \
    static inline ClubDialog* slot_ = nullptr;

class GuildCreatePanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildCreatePanel)
};

class GuildSearchPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildSearchPanel)
};

class GuildQuitPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildQuitPanel)
};

class GuildIconChoosePanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildIconChoosePanel)
public:
    // The icon number the picker starts on.
    std::string currentIcon;
    void SetCurrentIcon(const std::string& iconId) { currentIcon = iconId; }
};

class GuildFunctionPanel : public ClubDialog {
    GAME_CLUB_DIALOG(GuildFunctionPanel)
public:
    // The club, the member to manage and the member's post.
    int32_t clubId = 0, roleId = 0, flag = 0;
    void InitInfo(int32_t club, int32_t role, int32_t post) { clubId = club, roleId = role, flag = post; }
};

#undef GAME_CLUB_DIALOG

}  // namespace game
