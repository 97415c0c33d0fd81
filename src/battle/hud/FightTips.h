#pragma once
// The battle panel's floating tips: damage and heal numbers (HPTips, with BloodFlyText on each
// number), buff icons (BuffTips), picked silver (PickTips) and the kill-count banner (KillTips).
// All but the banner are pooled copies of the panel's templates, given back to their pools by
// PoolAutoRecycle after a fixed time, so a stream of hits creates nothing once pools are warm.
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UISprite;
class TweenPosition;
class TweenScale;
}  // namespace widgets
namespace kits {
class SpawnPool;
}

namespace game {

class Warrior;

// Every label of one number instance, with its tweens; added once per instance and reused.
class BloodFlyText : public engine::Behaviour {
public:
    std::vector<engine::Ref<widgets::UILabel>> uiLabels;
    engine::Ref<widgets::TweenPosition> tweenPosition;
    engine::Ref<widgets::TweenScale> tweenScale;
    void SetText(const std::string& text);
    void SetFontSize(int size);
};

class HPTips {
public:
    static constexpr float kLifeTime = 0.7f;
    explicit HPTips(engine::GameObject* kObj);
    // The number label 1..5 a hit of this kind uses, or 0 for none (side SIDE_None).
    static int LabelIndex(const Warrior* attack, float hpChange, uint8_t flag, ESide eSide);
    void SetHpTipsText(Warrior* attack, Warrior* defend, engine::Vector3 position, float hpChange, uint8_t flag,
                       bool isMiss, bool isCrit, bool isParry, bool isBackAttack, bool isFlankAttack, ESide eSide);
    void clean();

private:
    engine::Ref<engine::Transform> m_kLabelObj[5];
    engine::Ref<kits::SpawnPool> m_kLabelPool[5];
};

class BuffTips {
public:
    static constexpr float kLifeTime = 0.7f;
    explicit BuffTips(engine::GameObject* kObj);
    void show(const std::string& buffType, engine::Vector3 position);
    void clean();

private:
    engine::Ref<engine::GameObject> m_kBuffTipObj;
    engine::Ref<kits::SpawnPool> pool;
    float lastTipTime = -1e9f;
};

class PickTips {
public:
    explicit PickTips(engine::GameObject* kObj);
    void show(engine::Vector3 position, int32_t num);
    void clean();

private:
    engine::Ref<engine::GameObject> m_PickTipObj;
    engine::Ref<kits::SpawnPool> pool;
    float lastTipTime = 0;
};

class KillTips {
public:
    explicit KillTips(engine::GameObject* kObj);
    void show(int32_t killNum);
    void RefreshSpriteValue(float val);
    void Hide();
    void ShowParent();
    void clean();

private:
    engine::Ref<engine::GameObject> m_kKillTipObj;
    engine::Ref<widgets::UILabel> hitlabel;
    engine::Ref<widgets::TweenScale> tweenScale;
    engine::Ref<engine::GameObject> bgEffect;
    engine::Ref<widgets::UISprite> whiteBg;
    engine::Ref<engine::Transform> spriteBg;
};

}  // namespace game
