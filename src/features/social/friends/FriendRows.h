#pragma once
// The five rows of the friends window, plain objects that each wrap one clone of a page's row
// template: MyFriend (a friend), BeFriend (a candidate or search result), Receive (an energy
// gift received), ApplyFriend (an application), Black (a black-listed role). The window names the
// clone (FriendsPanel.h, "Row object names"); the handlers read their ids back from that name.
//
// Every row template has "Info/Head/Icon" (UITexture), "Info/FightValue/Num" (digit sprites "1",
// "2" ...), "Info/LabelLevel", "Info/LabelName", "Info/SpriteState". MyFriend: "Info/ButtonGift",
// "Info/ButtonTalk", "Info/ButtonYaBiao" (UIButton with a tween target sprite and a "Label"),
// "Info/ButtonInvite" (UIButton with a "Sprite"). BeFriend "Info/ButtonAdd"; Receive
// "Info/ButtonReceive", "Info/LabelDate"; ApplyFriend "Info/ButtonAgree", "Info/ButtonRefuse";
// Black "Info/ButtonDel". A missing path is logged with the row's name and left unused.
// Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIEventListener;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class FriendDetailRe;

// The children all five rows share, and the showing they share (head, name, level, fight value
// digits, the online looks of head and state sprite).
class FriendRowBase {
public:
    explicit FriendRowBase(engine::Transform* row);
    virtual ~FriendRowBase();
    FriendRowBase(const FriendRowBase&) = delete;
    FriendRowBase& operator=(const FriendRowBase&) = delete;

    engine::GameObject* object() const;
    virtual void SetData(const std::shared_ptr<FriendDetailRe>& info) = 0;

    // The row name's parts split at "-" (empty when the row is gone).
    std::vector<std::string> NameParts() const;
    // Part `index` of the name as an integer; false (logged) when it is missing or no number.
    bool IdFromName(size_t index, int32_t& out) const;

protected:
    void ShowCommon(const FriendDetailRe& info);
    engine::Transform* Child(const char* path) const;
    widgets::UIEventListener* Listener(const char* path) const;
    // Every click listener this row bound, emptied when the row goes.
    void Bind(widgets::UIEventListener* listener);

    engine::Ref<engine::GameObject> m_obj;
    engine::Ref<widgets::UITexture> m_heroIcon;
    engine::Ref<engine::Transform> m_traFightValue;
    engine::Ref<widgets::UILabel> m_labelLevel;
    engine::Ref<widgets::UILabel> m_labelName;
    engine::Ref<widgets::UISprite> m_spriteState;

private:
    std::vector<engine::Ref<widgets::UIEventListener>> bound_;
};

class MyFriend : public FriendRowBase {
public:
    explicit MyFriend(engine::Transform* row);
    void SetData(const std::shared_ptr<FriendDetailRe>& info) override;
    const std::shared_ptr<FriendDetailRe>& record() const { return info; }

private:
    void OnGiftHandler(engine::GameObject* go);
    void OnTalkHandler(engine::GameObject* go);
    void OnYaBiaoHandler(engine::GameObject* go);
    void OnInviteHandler(engine::GameObject* go);
    void OnInviteMineHandler(engine::GameObject* go);
    // The clicked invite button's look and collider after an invitation went out.
    static void SwitchOffInvite(engine::GameObject* go);

    engine::Ref<engine::GameObject> m_buttonGift, m_buttonTalk, m_buttonYaBiao, m_buttonInvite;
    std::shared_ptr<FriendDetailRe> info;
};

class BeFriend : public FriendRowBase {
public:
    explicit BeFriend(engine::Transform* row);
    void SetData(const std::shared_ptr<FriendDetailRe>& info) override;
    // The dialog's answers: OK asks the role (its id as text) for friendship.
    static void OkHandler(std::any param);
    static void CancelHandler(std::any param);

private:
    void OnAddHandler(engine::GameObject* go);
    engine::Ref<widgets::UIEventListener> m_buttonAdd;
};

class Receive : public FriendRowBase {
public:
    explicit Receive(engine::Transform* row);
    void SetData(const std::shared_ptr<FriendDetailRe>& info) override;

private:
    void OnReceiveHandler(engine::GameObject* go);
    engine::Ref<widgets::UIEventListener> m_buttonReceive;
    engine::Ref<widgets::UILabel> m_labelDate;
};

class ApplyFriend : public FriendRowBase {
public:
    explicit ApplyFriend(engine::Transform* row);
    void SetData(const std::shared_ptr<FriendDetailRe>& info) override;

private:
    void OnAgreeHandler(engine::GameObject* go);
    void OnRefuseHandler(engine::GameObject* go);
    engine::Ref<widgets::UIEventListener> m_buttonAgree, m_buttonRefuse;
};

class Black : public FriendRowBase {
public:
    explicit Black(engine::Transform* row);
    void SetData(const std::shared_ptr<FriendDetailRe>& info) override;

private:
    void OnDelHandler(engine::GameObject* go);
    engine::Ref<widgets::UIEventListener> m_buttonDel;
};

}  // namespace game
