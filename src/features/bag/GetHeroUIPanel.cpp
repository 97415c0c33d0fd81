/*
 * Plays the reveal of a gained hero and lets the player close it. InitHero flashes over a cell and
 * then runs two independent chains: PlayEffect2, ShowAllPanel and WaitShowPanel bring up the
 * boards, while ShowHeroModle creates the model and hands over to CheckIsPlaying. Init takes a
 * shorter path, hanging a hidden card under the card effect for ShowCardData to turn on later.
 * Both paths end in Close, which the buttons reach only after EffectShowEnd has bound them.
 */
#include "features/bag/GetHeroUIPanel.h"

#include <set>
#include <string>

#include "audio/AudioManager.h"
#include "core/AudioType.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/REZIRurizoDivev.h"
#include "features/bag/NewChestUIPanel.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/engine/Collider.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonCardShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GetHeroUIPanel);

namespace {

// The panel whose Awake ran last; null until then and again once that panel is destroyed.
engine::Ref<GetHeroUIPanel> gInstance;
constexpr int kEffectQueue = 9000;
constexpr const char* kCardEffect = "effect_kapaihuode_v3";
using Click = widgets::UIEventListener::VoidDelegate;

// A missing root, child or label component makes this do nothing, so ShowAllPanel can fill the
// boards without testing each path.
void SetLabel(engine::GameObject* root, std::string_view path, const std::string& text) {
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    if (auto* label = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

}  // namespace

GetHeroUIPanel* GetHeroUIPanel::Instance() { return gInstance.get(); }

void GetHeroUIPanel::Awake() {
    gInstance = this;
    engine::Transform* t = transform();
    // A child that is not found gives null, so closeBtn, continuBtn, bg, Left and Right can stay
    // null and are tested again where they are used.
    auto object = [t](const char* path) {
        engine::Transform* found = t->Find(path);
        return found ? found->gameObject() : nullptr;
    };
    closeBtn = object("CloseBtn");
    continuBtn = object("ContinueBtn");
    bg = object("Bg");
    Left = object("Left");
    Right = object("Right");
    if (engine::GameObject* go = object("Effects")) effectParent = go->transform();
    if (engine::GameObject* go = object("Hero")) heroParent = go->transform();
    if (engine::GameObject* go = object("Title")) titleLabel = go->GetComponent<widgets::UILabel>();
}

void GetHeroUIPanel::OnDestroy() {
    // If a newer panel has already taken gInstance in its Awake, the late destruction of the old
    // one must not clear it.
    if (gInstance.get() == this) gInstance = nullptr;
}

void GetHeroUIPanel::Deserialize(const engine::Properties& p) {
    showCardDelay = p.GetFloat("showCardDelay", 0.0f);
    effectTime = p.GetFloat("effectTime", 4.0f);
}

// Cells run five to a row, 140 apart across and 130 apart downwards. Index 7 of a multiple draw is
// column 2 of row 1: x = -290 + 280 = -10, y = 105 - 130 = -25. The index is added for a single
// draw too, so only index 0 lands exactly on (3, 35).
engine::Vector3 GetHeroUIPanel::FlashPosition(int32_t index, bool single) {
    const engine::Vector3 base = single ? engine::Vector3(3, 35, 0) : engine::Vector3(-290, 105, 0);
    return engine::Vector3(base.x + 140.0f * static_cast<float>(index % 5), base.y - 130.0f * static_cast<float>(index / 5), 0);
}

void GetHeroUIPanel::ShowEffect(const char* name, bool onLeft, const engine::Vector3& at) {
    engine::Transform* parent = effectParent.get();
    // If Left exists but has no "Info" child, parent becomes null and the effect is skipped; it
    // does not fall back to effectParent.
    if (onLeft && Left) parent = Left->transform()->Find("Info");
    if (engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(name); prefab && parent) {
        engine::GameObject* fx = engine::Instantiate(prefab);
        // The parent is set before position and scale, so that both are local to the new parent.
        fx->transform()->SetParent(parent, false);
        fx->transform()->set_localPosition(at);
        fx->transform()->set_localScale(engine::Vector3(1, 1, 1));
        fx->set_name(name);
        // Drawn above the interface.
        for (engine::Transform* child : fx->transform()->children())
            child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kEffectQueue;
    }
    // A missing effect is skipped; the buttons still bind after effectTime.
    Invoke(&GetHeroUIPanel::EffectShowEnd, effectTime);
}

// The draw reveal schedules this once per ShowEffect call, so it can run several times. Assigning
// onClick instead of adding to it keeps one click from closing the panel more than once.
void GetHeroUIPanel::EffectShowEnd() {
    for (engine::GameObject* button : {closeBtn.get(), continuBtn.get()})
        if (button) widgets::UIEventListener::Get(button)->onClick = Click::Handler(this, &GetHeroUIPanel::Close);
    closeBound = true;
}

// The members are set before the coroutines start, because ShowAllPanel and ShowHeroModle read
// them after their waits. The index and single arguments only place the flash and are not kept.
void GetHeroUIPanel::InitHero(int32_t heroNo, bool star, uint8_t num, int32_t index, bool single) {
    mHeroNo = heroNo;
    mStar = star;
    mNum = num;
    ShowEffect("effect_ui_shilianchoushan1", false, FlashPosition(index, single));
    StartCoroutine(PlayEffect2());
    StartCoroutine(ShowHeroModle());
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_ChestHero);
}

engine::Coroutine GetHeroUIPanel::PlayEffect2() {
    co_await engine::WaitForSeconds(0.72f);
    ShowEffect("effect_ui_shilianchou_total", false, engine::Vector3(0, 0, 0));
    ShowAllPanel();
}

// Writes the texts first and starts WaitShowPanel last, so title and boards already carry this
// hero's data when they are turned on. Without a Hero row the board chain ends here, while the
// model chain and the binding of the buttons go on by themselves.
void GetHeroUIPanel::ShowAllPanel() {
    const XmlFile& xml = XmlFile::Instance();
    const HeroInfo* row = xml.GetHeroInfo(mHeroNo);
    if (!row) {
        Logger::LogError("GetHeroUIPanel: no Hero row " + std::to_string(mHeroNo));
        return;
    }
    const bool rare = row->Xiyou == 1;
    if (titleLabel) {
        // Two flags pick the headline: star with rare gives chest_8, star alone chest_6, rare
        // alone chest_7, neither chest_5. Only the star texts receive the count as a second
        // argument.
        if (mStar) titleLabel->set_text(xml.GetText(rare ? "chest_8" : "chest_6", {row->Name, std::to_string(mNum)}));
        else titleLabel->set_text(xml.GetText(rare ? "chest_7" : "chest_5", {row->Name}));
    }
    ShowNameBg(row->Race);
    SetLabel(Left.get(), "Info/Name", row->Name);
    SetLabel(Left.get(), "Info/Des", row->Desc);
    SetLabel(Right.get(), "Info/WuLi/Label", xml.GetText("chest_10") + "   " + std::to_string(row->Force));
    SetLabel(Right.get(), "Info/ZhiLi/Label", xml.GetText("chest_11") + "   " + std::to_string(row->Intelligence));
    SetLabel(Right.get(), "Info/TongShuai/Label", xml.GetText("chest_12") + "   " + std::to_string(row->Troops));
    if (bg) bg->SetActive(true);
    StartCoroutine(WaitShowPanel(row->Star));
}

void GetHeroUIPanel::ShowNameBg(int32_t race) {
    engine::Transform* t = Left ? Left->transform()->Find("Info/NameBg") : nullptr;
    CommonUtilsDisplay::ShowRaceNameBg(t ? t->gameObject()->GetComponent<widgets::UITexture>() : nullptr, race);
}

engine::Coroutine GetHeroUIPanel::WaitShowPanel(int stars) {
    co_await engine::WaitForSeconds(1.0f);
    ShowEffect("effect_ui_shilianchou_dovran", true, engine::Vector3(10, 80, 0));
    if (titleLabel) titleLabel->gameObject()->SetActive(true);
    if (Left) Left->SetActive(true);
    if (Right) Right->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    engine::Transform* row = Right ? Right->transform()->Find("Info/Star") : nullptr;
    // The smaller of the star count and the number of star objects ends the loop: six stars on a
    // row of five children light five.
    for (int i = 0; row && i < stars && i < row->childCount(); ++i) {
        row->GetChild(i)->gameObject()->SetActive(true);
        co_await engine::WaitForSeconds(0.1f);
    }
}

engine::Coroutine GetHeroUIPanel::ShowHeroModle() {
    co_await engine::WaitForSeconds(1.6f);
    model = CommonUtilsDisplay::CreateHeroModel(mHeroNo, heroParent.get(), true, CommonUtilsDisplay::UIPanelType::CHEST, nullptr, false);
    const UIHeroScaleXMLInfo* layout = XmlFile::Instance().GetUIHeroScaleXMLInfo(mHeroNo);
    if (model && layout) {
        // An empty HideHorse means that nothing is hidden; otherwise it is the path of the model
        // part to turn off.
        if (!layout->HideHorse.empty())
            if (engine::Transform* horse = model->transform()->Find(layout->HideHorse)) horse->gameObject()->SetActive(false);
        ani = model->GetComponent<engine::Animation>();
        action = layout->Action;
        // The clip is started only if the model has it. If not, action still keeps its name, and
        // the first CheckIsPlaying finds it not playing and goes straight on to the idle clip.
        if (ani && !action.empty() && ani->GetClip(action)) {
            ani->CrossFade(action);
            Logger::Log("GetHeroUIPanel: the model of hero " + std::to_string(mHeroNo) + " plays " + action);
        }
    } else if (model) {
        // Every revealed hero is expected to have a layout row: without one the model stands
        // without clips.
        static std::set<int32_t> logged;
        // insert reports true only for a number not seen before, and the static set is shared by
        // all panels, so each hero is logged once per run.
        if (logged.insert(mHeroNo).second)
            Logger::LogWarning("GetHeroUIPanel: hero " + std::to_string(mHeroNo) + " has no UiHeroScale row; its model shows without clips");
    }
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayHeroSpeakingByNo(std::to_string(mHeroNo));
    // ani is assigned only in the layout branch, so a model without a layout row starts no
    // polling.
    if (ani) InvokeRepeating(&GetHeroUIPanel::CheckIsPlaying, 1.0f, 0.05f);
}

void GetHeroUIPanel::CheckIsPlaying() {
    if (ani && !action.empty() && ani->IsPlaying(action)) return;
    // The polling is cancelled before the idle clip starts; otherwise each later tick, 0.05 s
    // apart, would start the fade again.
    CancelInvoke(&GetHeroUIPanel::CheckIsPlaying);
    const UIHeroScaleXMLInfo* layout = XmlFile::Instance().GetUIHeroScaleXMLInfo(mHeroNo);
    if (ani && layout && !layout->PlayAnimation.empty()) ani->CrossFade(layout->PlayAnimation);
}

// Builds the effect here instead of through ShowEffect, because the instance is needed afterwards
// to hold the card. A missing effect costs only the decoration: card, timers and sound still
// follow.
void GetHeroUIPanel::Init(int32_t heroNo, bool star, int32_t colour, int32_t) {
    mHeroNo = heroNo;
    mStar = star;
    engine::GameObject* fx = nullptr;
    if (engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(kCardEffect); prefab && effectParent) {
        fx = engine::Instantiate(prefab);
        fx->transform()->SetParent(effectParent.get(), false);
        fx->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        fx->transform()->set_localScale(engine::Vector3(1, 1, 1));
        fx->set_name(kCardEffect);
        // Drawn above the interface: the card's children (a particle holder passes it to its
        // particle system) and every other direct child.
        auto above = [](engine::Transform* t) { t->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = kEffectQueue; };
        // This must run before the hero's card is hung under "card" further down; the card would
        // otherwise be one of the parts that get the effect queue.
        for (engine::Transform* child : fx->transform()->children()) {
            if (child->gameObject()->name() != "card") {
                above(child);
                continue;
            }
            for (engine::Transform* part : child->children()) {
                engine::Transform* particles = part->gameObject()->name() == "particle_T" ? part->Find("Particle System") : nullptr;
                above(particles ? particles : part);
            }
        }
        if (engine::Transform* texture = fx->transform()->Find("Texture"))
            widgets::TweenScale::Begin(texture->gameObject(), 0.5f, engine::Vector3(-275, 275, 1));
    } else {
        Logger::LogWarning(std::string("GetHeroUIPanel: effect ") + kCardEffect + " is missing; the card shows without it");
    }
    const auto* panel = GetComponent<widgets::UIPanel>();
    CommonCardShow* card = CommonCardShow::Create(transform(), panel ? panel->depth() : 0, 0.85f, heroNo, star ? 1 : 0, colour, "");
    if (card) {
        commonCard = card->transform();
        // Without the effect or its "card" child the card hangs directly under the panel, so it
        // can still be shown and tapped.
        engine::Transform* holder = fx ? fx->transform()->Find("card") : nullptr;
        commonCard->SetParent(holder ? holder : transform(), false);
        commonCard->set_localPosition(engine::Vector3(15, -15, 0));
        commonCard->set_localScale(engine::Vector3(0.85f, 0.85f, 0.85f));
        card->gameObject()->set_name("CommonCardShow");
        // The box gives the tap an area to hit. It is in the card's own units, so at scale 0.85
        // the 375 by 494 box covers about 319 by 420 in the parent.
        auto* box = card->gameObject()->AddComponent<engine::BoxCollider>();
        box->center = engine::Vector3(0, 0, -2);
        box->size = engine::Vector3(375, 494, 1);
        widgets::UIEventListener::Get(card->gameObject())->onClick = Click::Handler(this, &GetHeroUIPanel::Close);
        // The tap handler is already bound, but a hidden card cannot be hit. The card can
        // therefore close the reveal from showCardDelay on, which with the default times is
        // earlier than the buttons at effectTime.
        card->gameObject()->SetActive(false);
    }
    Invoke(&GetHeroUIPanel::ShowCardData, showCardDelay);
    Invoke(&GetHeroUIPanel::EffectShowEnd, effectTime);
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(AudioType_ChestHero);
}

void GetHeroUIPanel::ShowCardData() {
    if (commonCard) commonCard->gameObject()->SetActive(true);
}

void GetHeroUIPanel::SetCloseEvent(ClickCloseHandle handler) {
    if (handler) clickCloseHandleEvent = std::move(handler);
}

// Shared by both buttons and the card, so the clicked object is ignored. The opener's handler runs
// last, after the panel is closed, the chest result resumed and the sound stopped.
void GetHeroUIPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    if (NewChestUIPanel* chest = NewChestUIPanel::Instance()) chest->ContinueShowResult();
    if (AudioManager* audio = AudioManager::get_Instance()) audio->StopUIAudio(AudioType_ChestHero);
    if (clickCloseHandleEvent) {
        // The handler is moved out and the member cleared before the call. A second Close then
        // finds nothing to run, and a new handler registered from inside this one is not wiped
        // afterwards.
        ClickCloseHandle handler = std::move(clickCloseHandleEvent);
        clickCloseHandleEvent = nullptr;
        handler();
    }
}

}  // namespace game
