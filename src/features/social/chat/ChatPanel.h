#pragma once
// ChatPanel: the chat window on the prefab "ChatPanel". Five tabs, each with its own area of
// speech bubbles: world (Toggle0, channel 1), customer service (Toggle1), private (Toggle2,
// channel 5), guild (Toggle3, channel 2) and team (Toggle4, channel 6, read-only here).
//
// Sections: statics that outlive every window (histories, send time, the customer-service
// form); the public operations the chat receiver and the other panels call; the handlers bound
// to the prefab's buttons and toggles; the bubble procedure shared by every area.
//
// Lines reach the window only through ChatMsgReceiver, which calls the open instance
// (get_Instance) and parks lines while no window is open; Start replays the parked lines. A
// typed line is never drawn by the window itself: it comes back through the receiver with the
// player's own role id. Every drawn line, replay included, is also noted in `shown` (kind, name,
// content, game time) so that the pacing of the receiver can be followed. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
enum class KeyCode : int32_t;
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UIInput;
class UIProgressBar;
class UIScrollView;
class UITable;
class UIToggle;
}  // namespace widgets

namespace game {

class ChatGmccMsgReq;
class ChatResp;
class PersonalChatResp;
class GMCCSelections;

// One customer-service line.
class GMChat {
public:
    GMChat() = default;
    GMChat(bool right, std::string who, std::string text)
        : isRight(right), name(std::move(who)), content(std::move(text)) {}
    bool getIsRight() const { return isRight; }
    void setIsRight(bool v) { isRight = v; }
    const std::string& getName() const { return name; }
    void setName(std::string v) { name = std::move(v); }
    const std::string& getContent() const { return content; }
    void setContent(std::string v) { content = std::move(v); }

    bool isRight = false;  // the player's own line
    std::string name;
    std::string content;
};

// State of the customer-service form; it survives closing the window.
enum class GMCCState : int32_t { NonConnecting = 0, ProblemSelection = 1, Chating = 2, VoteSelection = 3 };

class ChatPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ChatPanel";
    static constexpr size_t kHistoryMax = 10;    // channel lines, and private lines, kept
    static constexpr size_t kGMHistoryMax = 20;  // customer-service lines kept
    static constexpr int kAreaMax = 25;          // bubbles an area holds

    // ---- statics (they outlive every window; only Clear empties the histories) ----
    static inline std::vector<std::shared_ptr<ChatResp>> m_HistoryList;  // world, guild, team, system
    static inline std::vector<std::shared_ptr<PersonalChatResp>> m_PersonalHistoryList;
    static inline std::vector<GMChat> m_GMHistoryList;
    static inline float m_LastTime = 0;  // game time of the last sent line; 0 = never
    static inline GMCCState GMCC = GMCCState::NonConnecting;
    static inline std::vector<std::string> PROBLEM;  // empty until the service sent its lists
    static inline std::vector<std::string> IMPRESS;

    // The open window, or null.
    static ChatPanel* get_Instance();
    // Empties the three histories (the role's caches are dropped); GMCC and m_LastTime stay.
    static void Clear();

    // ---- instance state ----
    int32_t msgType = 1;  // channel of a typed line
    int64_t m_privateRoleId = 0;  // addressee chosen from outside; travels with the first line only
    bool m_focusInputWhenShown = false;  // the private tab gives the typing field the focus
    uint8_t mOpenToggleSound = 0;
    bool m_isShow = true;

    // A drawn line: its kind ("chat", "private", "gm"), sender, text and the game time.
    struct Shown {
        std::string kind, name, content;
        float at = 0;
    };
    std::vector<Shown> shown;

    // ---- called from outside ----
    // Right after opening: the private tab comes up with `name` as addressee and `roleId`
    // travelling with the first line.
    void AutoOpenPrivateChat(int64_t roleId, const std::string& name);
    // The player pop-up's chat button: closes the pop-up, turns to the private tab, fills the name.
    void Ok(const std::string& name);
    void Cancle(engine::GameObject* go);
    void InitHistory();
    // Sets msgType from the toggle that is on (Toggle0 1, Toggle2 5, Toggle3 2).
    void CheckToggle();
    void OnControlHandler(engine::GameObject* go);

    // Channel and private lines: recorded when `record` (before any check), then drawn.
    void UpdateChatArea(const std::shared_ptr<ChatResp>& line, bool record);
    void UpdatePersonalChatArea(const std::shared_ptr<PersonalChatResp>& line, bool record);

    // Customer service.
    void GMCCRespHandler(const std::shared_ptr<ChatGmccMsgReq>& record);
    void UpdateGMCC();
    void SelectionConfirmed(int32_t group, int32_t index);
    void UpdateGMArea(const GMChat& line, bool record);

    // ---- handlers (bound in Start) ----
    void OnSendHandler(engine::GameObject* go);
    // The return key on the typing field sends its text (markup stripped; nothing when empty)
    // on channel 1, whatever the tab; the send button's interval and commands do not apply.
    void OnKey(engine::GameObject* go, engine::KeyCode key);
    void OnCloseHandler(engine::GameObject* go);
    void OnOpenEmotions(engine::GameObject* go);
    void OnUseEmotions(engine::GameObject* go);
    void OnCloseE(engine::GameObject* go);
    void OnGMCC(engine::GameObject* go);
    void OnToggleChange();
    void OnAreaClickHandler(engine::GameObject* go);
    void CloseUI();
    void ChatChangeUI();
    void Fix();

    // ---- lifecycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Area {
        engine::Ref<widgets::UIScrollView> sv;
        engine::Ref<widgets::UIProgressBar> bar;
        engine::Ref<widgets::UITable> table;
    };
    // Copies the template under the area's table and names it "Pop" + NN + suffix; trims the
    // area to kAreaMax bubbles, renumbering the rest.
    engine::GameObject* MakeBubble(engine::GameObject* templ, const Area& area, const std::string& suffix);
    // Repositions the table, updates the scroll view and sets its vertical bar to 1.
    static void ShowNewest(const Area& area);
    void SetInputShown(bool input, bool send, bool emoticon);
    void ShowPoint(widgets::UIToggle* tab, bool shown);
    static bool IsOn(const engine::Ref<widgets::UIToggle>& tab);
    void NoteShown(const char* kind, const std::string& name, const std::string& content);

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<engine::Transform> m_Panel;
    engine::Ref<engine::GameObject> mPopLeft, mPopRight;
    Area mWorld, mGuild, mTeam, mPrivate, mGM;
    engine::Ref<engine::GameObject> mGMArea;
    engine::Ref<widgets::UIEventListener> m_buttonSend, m_buttonImg, m_buttonClose;
    engine::Ref<widgets::UIInput> m_labelInput, m_nameInput;
    engine::Ref<widgets::UIToggle> m_tabWorld, m_tabGM, m_tabPrivate, m_tabGuild, m_tabTeam;
    engine::Ref<engine::GameObject> mEmotions, mE0, mEGrid;
    engine::Ref<widgets::UIEventListener> mEBtnClose;
    engine::Ref<GMCCSelections> SELECTIONS;
    std::vector<engine::Ref<engine::GameObject>> selections;  // selection00..03, selection10..12
    bool bound_ = false;
};

// The option groups of the customer-service tab: entry 0 the problems ("GMSelection_0"),
// entry 1 the impressions ("GMSelection_1"), found among its children when it wakes.
class GMCCSelections : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> mSelections;
    // Shows entry `index`, hides every other, and shows this object.
    void ActiveSelectionByIndex(int32_t index);
    void Awake() override;

private:
    void Collect();
};

}  // namespace game
