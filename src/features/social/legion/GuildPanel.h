#pragma once
// The legion guild screens of a role without a guild: GuildPanel ("GuildPanel": the pages
// "Show/Join", "Show/Search" and "Show/Create"), its row lists GuildListBox and rows GuildBar,
// and the icon picker GuildIconPanel ("GuildIconPanel", also used by the guild settings).
// Opening "GuildPanel" asks for the joinable guilds of the role's race; a guild reply that shows
// the role in a guild closes it and opens the hall "GuildMainPanel". Main thread only.
//
// Prefab "GuildPanel": "CloseButton"; page buttons "ButtonManager/Join_Button",
// "ButtonManager/Search_Button", "ButtonManager/Create_Button" (the name before "_" is the page);
// "Show/Join/List" (UIGrid) with the row template "Row"; "Show/Search" with "SearchInput"
// (UIInput, label "SearchInput/Label"), "FindButton" and "List" (UIGrid, template "Row");
// "Show/Create" with "NameInput" (label "NameInput/Label"), "Icon_Button" (UISprite: the icon
// number), "ChangeButton", "IconList", "CostLabel", "ConfirmButton", "CreateInput",
// "BuildButton". A row: "Icon_Sprite", "NameLabel", "CountLabel", "need_level/level_num",
// "NoticeLabel", "JoinButton" (collider) and "JoinButton/Label".
// Prefab "GuildIconPanel": "CloseButton" and the hidden icon template "Grid/IconList" with its
// "Icon" (UISprite, collider); one clone per Prop row of type 2, named by its icon number.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIInput;
class UILabel;
}  // namespace widgets

namespace game {
class GuildRe;
struct PropInfo;
}  // namespace game

namespace game::legion {

// One row of a guild list: a clone of the template, named by the guild id, with its join button.
class GuildBar {
public:
    GuildBar(std::shared_ptr<GuildRe> guildRe, engine::Transform* proto);
    GuildBar(const GuildBar&) = delete;
    GuildBar& operator=(const GuildBar&) = delete;

    const std::shared_ptr<GuildRe>& guildRe() const { return _guildRe; }
    engine::GameObject* row() const;
    // Destroys the row object at once and drops the guild.
    void Release();

    // Type 1: joins; type 2: applies ("wait_handler" first). Both check the race, then the level.
    void OnJoinGuild(engine::GameObject* go);
    void OnApplyGuild(engine::GameObject* go);

private:
    bool MayJoin() const;
    std::shared_ptr<GuildRe> _guildRe;
    engine::Ref<engine::GameObject> clone;
};

// The rows of one list, in the order they were added, on one template.
class GuildListBox {
public:
    explicit GuildListBox(engine::Transform* proto) : _proto(proto) {}
    // Appends a row per guild (the rows already there stay), then lays the grid out.
    void InitListBox(const std::vector<std::shared_ptr<GuildRe>>& list);
    void ClearListBox();
    const std::vector<std::unique_ptr<GuildBar>>& GuildBarList() const { return _lsGuildBar; }

private:
    std::vector<std::unique_ptr<GuildBar>> _lsGuildBar;
    engine::Ref<engine::Transform> _proto;
};

class GuildPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildPanel";
    // The live panel, or null.
    static GuildPanel* get_Instance();

    // The unfiltered search's guilds (the join page) and a search by name's (the search page).
    void ShowJoinGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list);
    void ShowSearchGuildListBox(const std::vector<std::shared_ptr<GuildRe>>& list);
    // After a guild information reply: when the role is in a guild, this panel gives way to
    // the hall.
    void UpdatePlayerGuildInfo();

    void Close(engine::GameObject* go);
    void OnCreate(engine::GameObject* go);
    void OnJoin(engine::GameObject* go);
    void OnSearch(engine::GameObject* go);
    void OnCreateGuild(engine::GameObject* go);
    void OnChangeIcon(engine::GameObject* go);
    void OnSearchGuild(engine::GameObject* go);
    void OnSetIcon(engine::GameObject* go);

    const GuildListBox* joinList() const { return joinGuildListBox.get(); }
    const GuildListBox* searchList() const { return searchGuildListBox.get(); }
    widgets::UIEventListener* iconButton() const;

    GuildPanel() = default;
    GuildPanel& operator=(const GuildPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Init();
    void AddEventListener();
    void OnExite();
    void ShowPage(const char* shown);
    int32_t IconNumber() const;

    engine::Ref<widgets::UIEventListener> close_Button, create_Button, join_Button, search_Button,
        createConfirm_Button, create_Input, build_Button, change_Button, find_Button, Icon_Button;
    engine::Ref<widgets::UIInput> guildeNameInput, search_Input;
    engine::Ref<engine::Transform> iconList, show, buttonManager, joinGuildProto, searchGuildProto;
    engine::Ref<widgets::UILabel> costLabel;
    std::unique_ptr<GuildListBox> joinGuildListBox, searchGuildListBox;
};

class GuildIconPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GuildIconPanel";
    static GuildIconPanel* get_Instance();

    // One icon per Prop row of type 2 (one whose icon is no number is skipped, logged).
    void ShowIconList();
    // The clicked icon into the working copy and the live icon buttons, then closes.
    void OnChange(engine::GameObject* go);
    void Close(engine::GameObject* go);

    GuildIconPanel() = default;
    GuildIconPanel& operator=(const GuildIconPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    void Start() override;

private:
    engine::Ref<widgets::UIEventListener> close_Button;
    engine::Ref<engine::Transform> IconList;
    std::vector<const PropInfo*> test;
};

}  // namespace game::legion
