#pragma once
// AttackMutualKillTipsPanel: the kill banner of the mutual-attack battles (prefab
// "AttackMutualKillTipsPanel", its position and scale tweens on the root). Tips wait in a
// first-in, first-out queue; one is shown at a time, each for the position tween's duration plus
// 1.5 s of engine time, and the panel closes itself once the queue has run empty. Kinds: 1 a
// kill (the victim's head), 2 first blood, 3 a streak, 4 a kill count (a caption and a picture);
// other kinds show the killer's head and the names only. Main thread only.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
class UITexture;
}  // namespace widgets

namespace game {

class AttackMutualKillTipsPanel : public engine::Behaviour {
public:
    struct Tips {
        uint8_t flag = 0;
        std::string myHeadIcon;     // the killer's hero head, without "_s"
        std::string myName;         // empty: no name plate
        std::string enemyHeadIcon;  // the victim's (kind 1)
        std::string enemyName;
        std::string content;        // the achievement picture (kinds 2 to 4)
    };

    static constexpr float kExtraShowTime = 1.5f;  // beyond the position tween's duration

    // Queues a copy; may come before Start.
    void AddTips(Tips tips);
    // Tweens back to their beginning, both parts hidden, heads, caption and picture emptied.
    void Clear();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool isShowing() const { return isShow; }
    // The tip on show (meaningful while isShowing) and the waiting ones, oldest first.
    const Tips& shown() const { return current; }
    const std::deque<Tips>& waiting() const { return queue; }

private:
    void Bind();
    void ShowNext();

    std::deque<Tips> queue;
    Tips current;
    bool bound = false;
    bool isShow = false;
    float time = 0;
    engine::Ref<widgets::TweenPosition> m_tweenPosition;
    engine::Ref<widgets::TweenScale> m_tweenScale;
    engine::Ref<engine::Transform> m_MyHead, m_Kill, m_Achieve;
    engine::Ref<widgets::UITexture> m_MyHeadTexture, m_EnemyHeadTexture;
    engine::Ref<widgets::UILabel> m_label;
    engine::Ref<widgets::UISprite> m_sprite;
    engine::Ref<engine::GameObject> myName, enemyName;
    engine::Ref<widgets::UILabel> myNameLabel, enemyNameLabel;
};

// Adds a tip to the open banner, opening "AttackMutualKillTipsPanel" first when it is not open
// (no effect, no open style, depth 0).
void AddKillTip(AttackMutualKillTipsPanel::Tips tips);

}  // namespace game
