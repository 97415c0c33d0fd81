#pragma once
// FriendsDisposeShow: the friend action pop-up ("UI/Panel/FriendsDisposeShow"), opened by a friend
// row's talk button, which sets m_info and calls FindChildObjs. Buttons under "RealPanel":
// "CloseBtn", "LookInfoBtn" (the other-role view), "PrivateChatBtn" (a UIButton with
// "Sprite/Label" and "Sprite/GrayLabel"; usable only for an online friend), "DelBtn" (asks first),
// "BlackBtn" (at once). A second talk while the pop-up is open only replaces m_info: the buttons
// keep the first friend's private-chat state. Main thread only.
#include <any>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class FriendDetailRe;

class FriendsDisposeShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "FriendsDisposeShow";
    // The open pop-up, or null.
    static FriendsDisposeShow* get_Instance();

    // The friend the buttons act on; set by the caller before FindChildObjs.
    std::shared_ptr<FriendDetailRe> m_info;

    // Finds and binds the buttons; nothing when a pop-up is already open.
    void FindChildObjs();
    // Plays the button sound and closes the pop-up.
    void OnCloseHandler(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

private:
    void OnLookInfoHandler(engine::GameObject* go);
    void OnPrivateChatHandler(engine::GameObject* go);
    void OnDelHandler(engine::GameObject* go);
    void OnBlackHandler(engine::GameObject* go);
    static void OkHandler(std::any param);
    static void CancelHandler(std::any param);

    engine::Ref<engine::GameObject> m_closebtn, m_lookInfoBtn, m_privateChatBtn, m_delBtn, m_blackBtn;
};

}  // namespace game
