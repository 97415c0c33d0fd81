#pragma once
// The tutorial's widgets, the behaviours the tutorial engine (UG_Base) puts on screens or keeps
// in its own hierarchy:
//   UGNotifyClickItem      a pointer on a target; a click on the target tells the engine
//   UGHighlightItem        lifts a widget onto the tutorial layer (drawn above the mask)
//   UserGuideHandWithText  the pointing hand with a text bubble (on its prefab)
//   UserGuideTips          the guide character's tip bubble, tapped to end its state
//   UGAudioPlayer          reports a voice clip's end when the clip's object goes
//   AnimationInOut         the pointer's bob, one step per frame
//   DelayActive            switches its object on after a delay
// A pointed target keeps its own click handling: the toolkit delivers a click to every
// component of the clicked object, so the pointer hears the same click.
#include <cstdint>
#include <string>

#include "audio/VoiceEndReport.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"
#include "platform/widgets/UIEvents.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine
namespace widgets {
class UILabel;
class UIPanel;
class UISprite;
}  // namespace widgets

namespace game {

class UG_Base;

class DelayActive : public engine::Behaviour {
public:
    // Activates this object after sec seconds of game time.
    void SetDelay(float sec);
    void DoActive();
};

class AnimationInOut : public engine::Behaviour {
public:
    float OffsetY = 0.0f;  // top of the motion
    float StepY = 0.0f;    // distance per frame
    bool on = false;
    bool up = true;

    void OnEnable() override { on = true; }
    void OnDisable() override { on = false; }
    void Update() override;
};

class UGNotifyClickItem : public engine::Behaviour, public widgets::UIEventHandler {
public:
    engine::Ref<UG_Base> Root;
    int32_t state = 0;
    engine::Ref<engine::GameObject> arrow;
    bool bNeedClickEnd = true;

    // The pointer arrow: a copy of pArrow below arrowRoot at the given local pose, switched on
    // after delaySec. The target's collider is enabled exactly when needClickEnd; a drag-scroll
    // on arrowRoot is disabled while the pointer lives (enabled again when it goes).
    engine::GameObject* Init(UG_Base* root, int32_t iState, engine::GameObject* pArrow, engine::Transform* arrowRoot,
                             const engine::Vector3& pos, const engine::Vector3& ang, const engine::Vector3& scale,
                             float delaySec, bool needClickEnd);
    // The hand with a text bubble: the copy keeps the identity pose; its hand and bubble take
    // the given poses and the bubble the text.
    engine::GameObject* Init(UG_Base* root, int32_t iState, engine::GameObject* pArrowText,
                             engine::Transform* arrowRoot, const engine::Vector3& arrowPos,
                             const engine::Vector3& arrowAng, const engine::Vector3& arrowScale,
                             const engine::Vector3& textPos, const engine::Vector3& textAng,
                             const engine::Vector3& textScale, float delaySec, const std::string& text,
                             bool needClickEnd);

    void OnClick() override;
    // Target clickable again, the item (and with it the pointer) removed.
    void ClearAll();
    void OnDestroy() override;

private:
    engine::GameObject* Begin(UG_Base* root, int32_t iState, engine::GameObject* prefab, engine::Transform* arrowRoot,
                              bool needClickEnd);
    void Finish(engine::Transform* arrowRoot, float delaySec);
    engine::Ref<engine::Behaviour> disabledScroll_;  // the drag-scroll this pointer switched off
};

class UGHighlightItem : public engine::Behaviour {
public:
    int32_t m_NormalLayer = 0;
    int32_t m_SettedLayer = 0;
    engine::Ref<widgets::UIPanel> mUIPanel;

    void DoSetLayer(int32_t layer, int32_t depth);
    void DoRevertLayerToNormal();
    static void SetLayer(engine::Transform* trans, int32_t layer);
};

class UserGuideHandWithText : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Parent;
    engine::Ref<engine::Transform> m_CurrentParent;
    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<engine::Transform> m_HandTrans;
    engine::Ref<widgets::UISprite> m_TextBgSprite;
    engine::Ref<widgets::UILabel> m_TextLabel;
    bool m_bHasInit = false;

    void Init(const engine::Vector3& arrowPos, const engine::Vector3& arrowAng, const engine::Vector3& arrowScale,
              const engine::Vector3& textPos, const engine::Vector3& textAng, const engine::Vector3& textScale,
              const std::string& text);
    void SendOut2CurrentParent(engine::Transform* currentParent);
    void ReturnBack2ParentAndDeactive();
    bool IsAllElementsReady();

private:
    void PreInit();
};

class UserGuideTips : public engine::Behaviour {
public:
    int32_t m_StateId = 0;
    UGStateEnd m_StateEndEvent;
    engine::Ref<engine::GameObject> m_Panel;
    engine::Ref<widgets::UISprite> m_PanelBg;
    engine::Ref<engine::GameObject> m_Tips;
    engine::Ref<engine::Transform> m_HeroTex;
    engine::Ref<widgets::UISprite> m_TipsBg;
    engine::Ref<engine::Transform> m_TipsArrowTrans;
    engine::Ref<widgets::UILabel> m_TipsLabel;
    engine::Ref<engine::BoxCollider> m_BoxCollider_Big;
    engine::Ref<engine::BoxCollider> m_BoxCollider_Little;
    bool m_TipsClickable = false;
    bool m_IsHeroTextureInit = false;
    float ForceShowTime = 0.3f;     // seconds of real time during which a tap is ignored
    float m_ShowStartFrame = 0.0f;  // real time when the tip was shown

    // Shows tip row tipsId for the state; a tap (when clickable) ends it through stateEnd.
    // Throws std::out_of_range when the row is missing (the tutorial operation logs it).
    void ShowTips(int32_t stateId, int32_t tipsId, bool clickable, float alpha, bool isLittleCollider,
                  UGStateEnd stateEnd);
    // Hides the tip without ending its state.
    void HideTipsWithCommand();
    void OnTipsClick(engine::GameObject* go);

private:
    void FindParts();
    void DisableBoxColliders();
};

class UGAudioPlayer : public VoiceEndReport {
public:
    UGStateEnd m_EndEvent;
    int32_t m_No = 0;

    void SetEndEvent(int32_t no, UGStateEnd end) override;
    void OnDestroy() override;
};

}  // namespace game
