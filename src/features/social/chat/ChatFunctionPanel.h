#pragma once
// ChatFunctionPanel: the pop-up of another player's chat bubble ("ChatFunctionPanel"): the
// player's name and four actions: their information, a private chat, blocking them and asking
// them to be a friend (from the open level of function 19). Main thread only.
#include <any>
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
class UILabel;
}  // namespace widgets

namespace game {

class ChatFunctionPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ChatFunctionPanel";
    static constexpr uint8_t kFriendFunction = 19;

    static ChatFunctionPanel* Instance();

    engine::Ref<engine::Transform> myTransform;
    engine::Ref<widgets::UILabel> mNameLab;
    engine::Ref<widgets::UIEventListener> mCloseBtn, mInfoBtn, mChatBtn, mShieldBtn, mAddBtn;
    int64_t mRoleId = 0;
    std::string mRoleName;

    // "<name>_<id>": the id is what follows the last "_", so a name holding "_" keeps its id.
    // A text without a numeric id after a "_" is logged and leaves the pop-up as it was.
    void Init(const std::string& text);

    void Close(engine::GameObject* go);
    void GetInfo(engine::GameObject* go);
    void Chat(engine::GameObject* go);
    void Shield(engine::GameObject* go);
    void AddFriend(engine::GameObject* go);
    void OkHandler(std::any param);
    void CancelHandler(std::any param);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
