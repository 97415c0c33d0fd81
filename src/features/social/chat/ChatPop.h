#pragma once
// ChatPop: the behaviour of one speech bubble (the templates "PopLeft" and "PopRight" of the
// chat window). Init fills the name, the text and the portrait and sizes the balloon and the
// touch box to the text. A bubble of another player also keeps who sent it (id, name, channel
// and the line's action tag) as typed fields: a tap reads those, never the displayed texts or
// the object's name. Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class BoxCollider;
}  // namespace engine
namespace widgets {
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class ChatResp;
class PersonalChatResp;

class ChatPop : public engine::Behaviour {
public:
    static constexpr int32_t kServicePortrait = 30000001;  // the agent's portrait

    engine::Ref<widgets::UILabel> nameLabel, contentLabel;
    engine::Ref<widgets::UISprite> contentSprite;
    engine::Ref<widgets::UITexture> icon;
    engine::Ref<engine::BoxCollider> contenBoxColl;
    engine::Ref<engine::GameObject> vip;

    // The sender, as a tap needs it (0 / empty on own and customer-service bubbles).
    int64_t senderId = 0;
    std::string senderName;
    int32_t channel = 0;  // 1, 2, 6, or 5 for a private line
    std::string tag;      // the line's action tag ("mine,<mine>,<role>")

    void Init(const ChatResp& line, bool isRight);
    void Init(const PersonalChatResp& line, bool isRight);
    // A customer-service line: own portrait on the right, the agent's on the left.
    void Init(bool isRight, const std::string& name, const std::string& content);

    void OnDestroy() override;

private:
    void Find();
    void SetVip(int32_t level);
    void SetPortrait(int32_t heroNo);
    void Layout(bool isRight);
};

}  // namespace game
