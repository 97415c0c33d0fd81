/*
 * Puts a guided step's pointer, highlight and tips on screen and reports when the step ends. A
 * click item's Init runs Begin, places the new pointer, then calls Finish; a click notifies the
 * UG_Base root and destroys the component, whose OnDestroy removes the pointer and gives the list
 * its drag back. The tip and the audio component report through a stored UGStateEnd, taken out of
 * its field before the call so that it runs at most once per setting. The highlight has to be
 * applied before it is reverted, because applying it records the layer to go back to.
 */
#include "features/stages/UGWidgets.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/Logger.h"
#include "features/stages/UG_Base.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonCardShow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DelayActive);
ENGINE_REGISTER_COMPONENT(AnimationInOut);
ENGINE_REGISTER_COMPONENT(UGNotifyClickItem);
ENGINE_REGISTER_COMPONENT(UGHighlightItem);
ENGINE_REGISTER_COMPONENT(UserGuideHandWithText);
ENGINE_REGISTER_COMPONENT(UserGuideTips);
ENGINE_REGISTER_COMPONENT(UGAudioPlayer);

namespace {
// Both OnDestroy handlers return early on this, so quitting neither touches other objects nor
// reports a step as ended.
bool ApplicationIsQuitting() {
    return GlobalData::get_Instance().get_ApplicationIsQuit();
}
}  // namespace

// ---- DelayActive ---------------------------------------------------------------------------

void DelayActive::SetDelay(float sec) {
    // The effect shows only on an object that is inactive until then, so the timer has to run
    // while its object is switched off.
    Invoke(&DelayActive::DoActive, sec);
}

void DelayActive::DoActive() {
    gameObject()->SetActive(true);
}

// ---- AnimationInOut ------------------------------------------------------------------------

void AnimationInOut::Update() {
    // Moves by StepY per Update call, not per second, so the speed follows the frame rate. The
    // direction turns only after a limit is passed: with StepY 2 and OffsetY 5, rising from 0, y
    // goes 2, 4, 6, then 4, 2, 0, -2, then up again. The range is absolute local y, whatever
    // height the object was placed at.
    if (!on) return;
    engine::Vector3 p = transform()->localPosition();
    if (up) {
        p.y += StepY;
        if (p.y > OffsetY) up = false;
    } else {
        p.y -= StepY;
        if (p.y < 0.0f) up = true;
    }
    transform()->set_localPosition(p);
}

// ---- UGNotifyClickItem ---------------------------------------------------------------------

engine::GameObject* UGNotifyClickItem::Begin(UG_Base* root, int32_t iState, engine::GameObject* prefab,
                                             engine::Transform* arrowRoot, bool needClickEnd) {
    Root = root;
    state = iState;
    // A second Init on the same component replaces its pointer instead of leaving two on screen.
    if (arrow) engine::Destroy(arrow.get());
    arrow = nullptr;
    bNeedClickEnd = needClickEnd;
    // A pointer that waits for a click keeps the target clickable; any other makes it not.
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(needClickEnd);
    // Without a prefab the root, state and collider are already set, so a click can still end the
    // step; there is just no pointer to show.
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, arrowRoot);
    arrow = go;
    return go;
}

// Runs after the pointer is placed, so the delayed activation finds it in position. With no
// pointer, only the scroll handling is done.
void UGNotifyClickItem::Finish(engine::Transform* arrowRoot, float delaySec) {
    if (arrow) arrow->AddComponent<DelayActive>()->SetDelay(delaySec);
    // Dragging the target no longer scrolls its list while the pointer lives; the drag is
    // given back when the pointer goes, so the list scrolls after the tutorial.
    if (arrowRoot) {
        if (auto* drag = arrowRoot->gameObject()->GetComponent<widgets::UIDragScrollView>()) {
            drag->set_enabled(false);
            disabledScroll_ = drag;
        }
    }
}

engine::GameObject* UGNotifyClickItem::Init(UG_Base* root, int32_t iState, engine::GameObject* pArrow,
                                            engine::Transform* arrowRoot, const engine::Vector3& pos,
                                            const engine::Vector3& ang, const engine::Vector3& scale, float delaySec,
                                            bool needClickEnd) {
    engine::GameObject* go = Begin(root, iState, pArrow, arrowRoot, needClickEnd);
    if (go) {
        go->transform()->set_localPosition(pos);
        go->transform()->set_localEulerAngles(ang);
        go->transform()->set_localScale(scale);
    }
    Finish(arrowRoot, delaySec);
    return go;
}

engine::GameObject* UGNotifyClickItem::Init(UG_Base* root, int32_t iState, engine::GameObject* pArrowText,
                                            engine::Transform* arrowRoot, const engine::Vector3& arrowPos,
                                            const engine::Vector3& arrowAng, const engine::Vector3& arrowScale,
                                            const engine::Vector3& textPos, const engine::Vector3& textAng,
                                            const engine::Vector3& textScale, float delaySec,
                                            const std::string& text, bool needClickEnd) {
    engine::GameObject* go = Begin(root, iState, pArrowText, arrowRoot, needClickEnd);
    if (go) {
        // The instance itself stays neutral under arrowRoot; the hand and the bubble are placed
        // separately inside it, so arrowPos and textPos are both offsets from arrowRoot.
        go->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        go->transform()->set_localEulerAngles(engine::Vector3(0, 0, 0));
        go->transform()->set_localScale(engine::Vector3(1, 1, 1));
        if (auto* hand = go->GetComponent<UserGuideHandWithText>())
            hand->Init(arrowPos, arrowAng, arrowScale, textPos, textAng, textScale, text);
    }
    Finish(arrowRoot, delaySec);
    return go;
}

void UGNotifyClickItem::OnClick() {
    if (!bNeedClickEnd || !Root) return;
    // Notify comes before ClearAll, which drops Root. With bNeedClickEnd false the click is
    // ignored and the pointer stays.
    Root->NotifyOnClick(gameObject(), state);
    ClearAll();
}

// Gives the target its collider back and removes this component only, not the target. Root is
// cleared at once, so a further click before the destruction takes effect does nothing.
void UGNotifyClickItem::ClearAll() {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    Root = nullptr;
    engine::Destroy(this);
}

void UGNotifyClickItem::OnDestroy() {
    if (ApplicationIsQuitting()) return;
    // The pointer hangs under arrowRoot, which need not be the target, so it has to be destroyed
    // explicitly when the target goes away without a click.
    if (arrow) engine::Destroy(arrow.get());
    if (disabledScroll_) disabledScroll_->set_enabled(true);
    disabledScroll_ = nullptr;
    Root = nullptr;
    arrow = nullptr;
}

// ---- UGHighlightItem -----------------------------------------------------------------------

void UGHighlightItem::DoSetLayer(int32_t layer, int32_t depth) {
    // Read before the layer changes. Calling this twice without a revert between would record the
    // highlight layer as the normal one.
    m_NormalLayer = gameObject()->layer();
    m_SettedLayer = layer;
    if (!mUIPanel) {
        mUIPanel = gameObject()->AddComponent<widgets::UIPanel>();
    } else {
        mUIPanel->set_enabled(true);
    }
    mUIPanel->set_depth(depth);
    SetLayer(transform(), layer);
}

void UGHighlightItem::DoRevertLayerToNormal() {
    if (mUIPanel) {
        // Destroyed immediately rather than at the end of the frame, so a highlight set again in
        // the same frame adds a fresh panel instead of meeting one about to go.
        engine::DestroyImmediate(mUIPanel.get());
        mUIPanel = nullptr;
    }
    // One layer is remembered for the whole subtree: every child gets the root's old layer, so the
    // children are expected to share it.
    SetLayer(transform(), m_NormalLayer);
}

void UGHighlightItem::SetLayer(engine::Transform* trans, int32_t layer) {
    if (!trans) return;
    trans->gameObject()->set_layer(layer);
    for (engine::Transform* child : trans->children()) SetLayer(child, layer);
}

// ---- UserGuideHandWithText -----------------------------------------------------------------

void UserGuideHandWithText::PreInit() {
    // Has to run before the first reparenting, otherwise the borrowed parent would be recorded as
    // home; both reparenting methods therefore check m_bHasInit first.
    m_Trans = transform();
    m_Parent = transform()->parent();
    m_bHasInit = true;
}

// Looks up only the parts still missing, so repeated calls are cheap. False makes Init leave the
// hand and bubble untouched.
bool UserGuideHandWithText::IsAllElementsReady() {
    if (!m_bHasInit) PreInit();
    if (!m_HandTrans) m_HandTrans = transform()->Find("Hand");
    if (!m_TextBgSprite) {
        if (engine::Transform* t = transform()->Find("Tips")) m_TextBgSprite = t->gameObject()->GetComponent<widgets::UISprite>();
    }
    if (!m_TextLabel) {
        if (engine::Transform* t = transform()->Find("Tips/Label"))
            m_TextLabel = t->gameObject()->GetComponent<widgets::UILabel>();
    }
    return m_HandTrans && m_TextBgSprite && m_TextLabel;
}

void UserGuideHandWithText::Init(const engine::Vector3& arrowPos, const engine::Vector3& arrowAng,
                                 const engine::Vector3& arrowScale, const engine::Vector3& textPos,
                                 const engine::Vector3& textAng, const engine::Vector3& textScale,
                                 const std::string& text) {
    if (!IsAllElementsReady()) return;
    m_TextLabel->set_text(text);
    const engine::Vector2 printed = m_TextLabel->printedSize();
    // The label's text is set first because the bubble is sized from its printed size plus
    // padding, with a minimum of 209 by 67. A 200 by 60 text gives 250 by 80; a 100 by 30 text
    // gives 150 by 50, raised to 209 by 67.
    m_TextBgSprite->set_width(static_cast<int>(std::floor(std::max(209.0f, printed.x + 50.0f))));
    m_TextBgSprite->set_height(static_cast<int>(std::floor(std::max(67.0f, printed.y + 20.0f))));
    m_HandTrans->set_localPosition(arrowPos);
    m_HandTrans->set_localEulerAngles(arrowAng);
    m_HandTrans->set_localScale(arrowScale);
    engine::Transform* bubble = m_TextBgSprite->transform();
    bubble->set_localPosition(textPos);
    bubble->set_localEulerAngles(textAng);
    bubble->set_localScale(textScale);
}

void UserGuideHandWithText::SendOut2CurrentParent(engine::Transform* currentParent) {
    if (!currentParent) return;
    if (!m_bHasInit) PreInit();
    m_CurrentParent = currentParent;
    // False keeps the local position, rotation and scale, so the hand sits at the same offsets
    // under the new parent.
    transform()->SetParent(currentParent, false);
}

void UserGuideHandWithText::ReturnBack2ParentAndDeactive() {
    if (!m_bHasInit) PreInit();
    transform()->SetParent(m_Parent.get(), false);
    m_CurrentParent = nullptr;
    gameObject()->SetActive(false);
}

// ---- UserGuideTips -------------------------------------------------------------------------

void UserGuideTips::FindParts() {
    // Parts already assigned are kept. The panel is taken to be this object's grandparent, and the
    // background is searched from there; whatever is not found stays null for ShowTips to check.
    try {
        if (!m_Tips) m_Tips = gameObject();
        if (!m_Panel) {
            engine::Transform* p = transform()->parent();
            if (p) p = p->parent();
            if (p) m_Panel = p->gameObject();
        }
        if (!m_PanelBg && m_Panel) {
            if (engine::Transform* t = m_Panel->transform()->Find("PanelBG/Texture"))
                m_PanelBg = t->gameObject()->GetComponent<widgets::UISprite>();
        }
        if (!m_HeroTex) m_HeroTex = transform()->Find("Hero");
        if (!m_TipsBg) {
            if (engine::Transform* t = transform()->Find("Tips")) m_TipsBg = t->gameObject()->GetComponent<widgets::UISprite>();
        }
        if (!m_TipsArrowTrans) m_TipsArrowTrans = transform()->Find("Tips/Sprite");
        if (!m_TipsLabel) {
            if (engine::Transform* t = transform()->Find("Label")) m_TipsLabel = t->gameObject()->GetComponent<widgets::UILabel>();
        }
    } catch (const std::exception&) {
        Logger::LogError("界面资源查找失败");
    }
}

void UserGuideTips::ShowTips(int32_t stateId, int32_t tipsId, bool clickable, float alpha, bool isLittleCollider,
                             UGStateEnd stateEnd) {
    m_StateId = stateId;
    // Replaces the callback of an earlier tip, which is then dropped without being called.
    m_StateEndEvent = std::move(stateEnd);
    // Holds seconds of real time, despite the name; OnTipsClick measures ForceShowTime from it.
    m_ShowStartFrame = engine::Time::realtimeSinceStartup();
    Logger::Log("ID:" + std::to_string(stateId) + " tipsId:" + std::to_string(tipsId) +
                " clickable:" + (clickable ? "True" : "False") + " isLittle:" + (isLittleCollider ? "True" : "False"));
    FindParts();
    // The hero picture and the arrow are optional; without any one of these five the tip is not
    // shown.
    if (!m_Panel || !m_PanelBg || !m_Tips || !m_TipsBg || !m_TipsLabel) return;
    // A tip without its row shows nothing (the caller logs it).
    const UserGuideTipsInfo* row = XmlFile::Instance().GetUserGuideTipsInfo(tipsId);
    // Thrown before anything visible changes, so callers have to catch it.
    if (!row) throw std::out_of_range("no tip row " + std::to_string(tipsId));
    m_TipsClickable = clickable;
    m_Tips->SetActive(true);

    // Loaded once and reused by later tips; the flag is set only on success, so a missing texture
    // component is looked for again next time.
    if (!m_IsHeroTextureInit && m_HeroTex) {
        if (auto* tex = m_HeroTex->gameObject()->GetComponent<widgets::UITexture>()) {
            const std::string hero = "35000075";
            tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(hero, false));
            tex->set_material(CommonCardShow::CreateHeroImageMaterialWithAlphaChannel(hero, false));
            m_IsHeroTextureInit = true;
        }
    }

    m_TipsLabel->set_text(row->Text);
    const engine::Vector2 printed = m_TipsLabel->printedSize();
    // A 240 by 40 text gives a bubble of 310 by 100; a 100 by 40 text gives 170, raised to 209, by
    // 100.
    const int bubbleW = static_cast<int>(std::floor(std::max(209.0f, printed.x + 70.0f)));
    const int bubbleH = static_cast<int>(std::floor(printed.y + 60.0f));
    m_TipsBg->set_width(bubbleW);
    m_TipsBg->set_height(bubbleH);
    // The widget may clamp its size; the layout follows what it took.
    const float w = static_cast<float>(m_TipsBg->width());
    const float h = static_cast<float>(m_TipsBg->height());

    m_Tips->transform()->set_localPosition(row->WorldPos);
    m_TipsBg->transform()->set_localPosition(row->LocalPos);
    // The label is looked up beside the bubble, not under it, so it needs LocalPos too and is not
    // mirrored when the bubble turns. The x offset comes to minus half the text width: for 240,
    // 310 * -0.5 + 35 = -120.
    m_TipsLabel->transform()->set_localPosition(
        row->LocalPos + engine::Vector3((printed.x + 25.0f + 45.0f) * -0.5f + 35.0f, -30.0f, 0.0f));
    // Relative to the bubble, the arrow's parent in the lookup, so it turns with it. For a 310 by
    // 100 bubble this is (-120, -87).
    if (m_TipsArrowTrans) m_TipsArrowTrans->set_localPosition(engine::Vector3(w * -0.5f + 35.0f, -h + 13.0f, 0.0f));

    const engine::Vector3 facing = row->LeftRight != 0 ? engine::Vector3(0, 180, 0) : engine::Vector3(0, 0, 0);
    m_TipsBg->transform()->set_localEulerAngles(facing);
    if (m_HeroTex) m_HeroTex->set_localEulerAngles(facing);

    // Both go off first, since the previous tip may have used the other collider; a tip that is
    // not clickable leaves them off.
    DisableBoxColliders();
    if (clickable) {
        engine::GameObject* taker = nullptr;
        if (isLittleCollider) {
            if (!m_BoxCollider_Little) m_BoxCollider_Little = m_TipsBg->gameObject()->AddComponent<engine::BoxCollider>();
            m_BoxCollider_Little->set_enabled(true);
            m_BoxCollider_Little->center = engine::Vector3(w * 0.5f, 0, 0);
            m_BoxCollider_Little->size = engine::Vector3(w, h, 1);
            taker = m_TipsBg->gameObject();
        } else {
            if (!m_BoxCollider_Big) m_BoxCollider_Big = m_Tips->AddComponent<engine::BoxCollider>();
            m_BoxCollider_Big->set_enabled(true);
            m_BoxCollider_Big->center = engine::Vector3(0, 0, 0);
            // Reaches far beyond the bubble, so a tap well away from it also counts.
            m_BoxCollider_Big->size = engine::Vector3(3000, 3000, 1);
            taker = m_Tips.get();
        }
        widgets::UIEventListener::Get(taker)->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &UserGuideTips::OnTipsClick);
    }
    m_PanelBg->set_alpha(alpha);
}

void UserGuideTips::DisableBoxColliders() {
    if (m_BoxCollider_Big) m_BoxCollider_Big->set_enabled(false);
    if (m_BoxCollider_Little) m_BoxCollider_Little->set_enabled(false);
}

void UserGuideTips::OnTipsClick(engine::GameObject*) {
    if (!m_TipsClickable) return;
    // An early tap is ignored, not remembered: the tip stays up and needs another tap once
    // ForceShowTime has passed.
    if (engine::Time::realtimeSinceStartup() - m_ShowStartFrame < ForceShowTime) return;
    m_TipsClickable = false;
    if (m_Tips) m_Tips->SetActive(false);
    // Moved out and reset before the call, because the callback may show the next tip, and
    // clearing the field afterwards would wipe that tip's callback.
    UGStateEnd end = std::move(m_StateEndEvent);
    m_StateEndEvent = {};
    if (end) end(m_StateId);
}

// Closes the tip without reporting the step's end: the callback is dropped, unlike in OnTipsClick.
void UserGuideTips::HideTipsWithCommand() {
    if (m_Tips) m_Tips->SetActive(false);
    m_StateEndEvent = {};
    m_TipsClickable = false;
    DisableBoxColliders();
}

// ---- UGAudioPlayer -------------------------------------------------------------------------

void UGAudioPlayer::SetEndEvent(int32_t no, UGStateEnd end) {
    m_No = no;
    m_EndEvent = std::move(end);
}

// Destruction itself is the end signal, whatever caused it, except when the application quits.
void UGAudioPlayer::OnDestroy() {
    if (ApplicationIsQuitting()) return;
    UGStateEnd end = std::move(m_EndEvent);
    m_EndEvent = {};
    if (end) end(m_No);
}

}  // namespace game
