/*
 * Runs the hero stage of the role scene: it decides which hero to present, sends the camera to
 * that hero's stand and plays the entrance with its voice, effects and model animation. Init
 * chooses the hero from the saved role list and hands the camera a callback; when the camera
 * arrives, that callback opens the panel and enters the hero. An entrance is a clip and a position
 * tween of equal length, and the tween's end sends a message by name to this object, which
 * switches the model to its idle clip. Tarvik and Morwen share stand 1, its positions and one idle
 * effect, so showing either means hiding the other. RoleChange repeats the hide, fly, enter
 * sequence when another card is picked, and Update fades in the shared idle effect.
 */
#include "login/CreateSelectRoleMgr.h"

#include "battle/render/AnimationSpeed.h"
#include "bridge/VeskoPluginsUtils.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "model/RoleData.h"
#include "login/CreateSelectRolePanel.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"
#include "platform/widgets/Tweens.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CreateSelectRoleMgr);

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using State = CreateSelectRoleCamera::CameraMoveState;

// The material colour that carries the fade: Start reads its initial value, and the SetIdle
// methods write it.
constexpr const char* kTint = "_TintColor";
// Paths below shuIdleEffectTra of the renderers that fade together. The first one found supplies
// the colour for all of them.
constexpr const char* kIdleChildren[] = {"di1/6", "di1/7", "di2/6", "di2/7"};

// A function-local static, so the reference is constructed on first use, whatever order other
// static objects are built in.
Ref<CreateSelectRoleMgr>& Current() {
    static Ref<CreateSelectRoleMgr> instance;
    return instance;
}

// The UI sound played with each hero's voice.
int32_t UiSoundOf(int32_t heroNo) {
    switch (static_cast<CreateSelectRoleMgr::HeroJob>(heroNo)) {
        case CreateSelectRoleMgr::HeroJob::Tarvik: return 200040;
        case CreateSelectRoleMgr::HeroJob::Morwen: return 200010;
        case CreateSelectRoleMgr::HeroJob::Kessaly: return 200011;
        case CreateSelectRoleMgr::HeroJob::Dovran: return 200012;
    }
    // Zero means no sound; PlayAuido tests for it and skips PlayUIAudio.
    return 0;
}

// Restarts an effect object: every effect-kit animation below it, inactive ones included.
// Returns whether it had any.
bool ResetEffectAnimations(Transform* t) {
    // The true argument takes in inactive objects, so parts that are switched off at this moment
    // are rewound as well.
    auto anims = t->gameObject()->GetComponentsInChildren<kits::NcEffectAniBehaviour>(true);
    for (kits::NcEffectAniBehaviour* a : anims) a->ResetAnimation();
    return !anims.empty();
}

}  // namespace

// One hero's pieces of the stage.
struct CreateSelectRoleMgr::Hero {
    HeroJob job;
    const char* name;
    GameObject* model = nullptr;
    Transform* inEffect = nullptr;     // the hero's own entrance effect
    Transform* standEffect = nullptr;  // the stand's entrance effect
    Transform* startPos = nullptr;
    // Local position where the entrance tween ends, recorded by Start from the placed models.
    engine::Vector3 standPos;
    // Message sent to this object when the entrance ends. It must match a name registered in the
    // constructor exactly.
    const char* idleMessage;
    // True for Tarvik and Morwen, the two heroes whose entrance and idle also drive the shared
    // idle effect.
    bool standOne;
};

// Null until Awake has run, and again after the current manager is destroyed.
CreateSelectRoleMgr* CreateSelectRoleMgr::Instance() { return Current().get(); }

// Binds the names that tweens and SendMessage use to reach this object. The strings here, in
// HeroOf and in Exit must agree letter for letter, "ShowMorwenIle" included. Only the two stand-1
// heroes need hide messages, because Exit serves just those two.
CreateSelectRoleMgr::CreateSelectRoleMgr() {
    RegisterMessage("ShowTarvikIdle", &CreateSelectRoleMgr::MsgShowTarvikIdle);
    RegisterMessage("ShowMorwenIle", &CreateSelectRoleMgr::MsgShowMorwenIle);
    RegisterMessage("ShowKessalyIdle", &CreateSelectRoleMgr::MsgShowKessalyIdle);
    RegisterMessage("ShowDovranIdle", &CreateSelectRoleMgr::MsgShowDovranIdle);
    RegisterMessage("HideTarvikRole", &CreateSelectRoleMgr::MsgHideTarvikRole);
    RegisterMessage("HideMorwenRole", &CreateSelectRoleMgr::MsgHideMorwenRole);
}

void CreateSelectRoleMgr::LogMissing(const char* field) {
    // insert reports true only for a new entry, so a step repeated at each hero change logs its
    // missing field once.
    if (logged_.insert(field).second)
        engine::Debug::LogWarning(std::string("Role scene: \"") + field + "\" is not set; the step that needs it is skipped");
}

void CreateSelectRoleMgr::Awake() { Current() = this; }

void CreateSelectRoleMgr::OnDestroy() {
    // Clears the reference only while it still points here; if a newer manager's Awake has already
    // replaced it, that one stays current.
    if (!applicationIsQuitting_ && Current() == this) Current().reset();
}

// Runs once: the engine's start and Init both call it.
void CreateSelectRoleMgr::Start() {
    // The controller doubles as the "already started" mark. When Init comes first, it starts the
    // manager and then switches the camera on; the engine's later Start returns here and so does
    // not switch it off again.
    if (cameraController) return;
    cameraController = gameObject()->GetComponent<CreateSelectRoleCamera>();
    if (!cameraController) {
        LogMissing("cameraController");
    } else if (engine::Camera* cam = cameraController->GetCamera()) {
        cam->set_enabled(false);
    }
    // If no camera controller was found, the guard above stays open and this code can run again;
    // clearing keeps the materials from being listed twice.
    shuIdleEffectMats.clear();
    if (shuIdleEffectTra) {
        for (const char* child : kIdleChildren) {
            Transform* t = shuIdleEffectTra->Find(child);
            engine::Renderer* r = t ? t->gameObject()->GetComponent<engine::Renderer>() : nullptr;
            std::shared_ptr<engine::Material> m = r ? r->material() : nullptr;
            if (!m) {
                LogMissing((std::string("shuIdleEffectTra/") + child).c_str());
                continue;
            }
            shuIdleEffectMats.push_back(m);
        }
        // Must be read before an entrance sets the alpha to 0, as this colour is the one the fade
        // ends on.
        if (!shuIdleEffectMats.empty()) shuIdleEffectInitColor = shuIdleEffectMats.front()->GetColor(kTint);
    } else {
        LogMissing("shuIdleEffectTra");
    }
    // The stand positions are taken before any entrance moves a model. Tarvik has none of his own:
    // HeroOf gives him shuPos, which comes from Morwen's model.
    if (modelMorwen) shuPos = modelMorwen->transform()->localPosition(); else LogMissing("modelMorwen");
    if (modelKessaly) wuPos = modelKessaly->transform()->localPosition(); else LogMissing("modelKessaly");
    if (modelDovran) weiPos = modelDovran->transform()->localPosition(); else LogMissing("modelDovran");
}

// Call before Init, which takes the returning-player or the new-account branch according to
// whether this list is empty. The panel later receives the same list.
void CreateSelectRoleMgr::SaveData(std::vector<std::shared_ptr<UserRoleRe>> roles, std::string password) {
    roleList = std::move(roles);
    password_ = std::move(password);
}

void CreateSelectRoleMgr::Init(std::any) {
    // Init may come before the engine's own Start, and the camera controller and stand positions
    // are needed below.
    Start();
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI("LoginQueuePanel");
        ui->CloseUI("LoginUIPanel");
    }
    engine::Camera* cam = cameraController ? cameraController->GetCamera() : nullptr;
    if (cam) cam->set_enabled(true);
    engine::Delegate<void()> opened(this, &CreateSelectRoleMgr::OpenCreateSelectRolePanel);
    if (!roleList.empty()) {
        const int32_t currRoleId = engine::PlayerPrefs::GetInt("CurrRoleId", 0);
        const UserRoleRe* chosen = nullptr;
        // A stored id of 0 counts as no choice. With roles 7 and 9, a stored 9 selects role 9,
        // while a stored 5 matches nothing and falls back to role 7, the first in the list. Null
        // entries are passed over in the search.
        if (currRoleId != 0) {
            for (const auto& role : roleList) {
                if (role && role->getRoleId() == currRoleId) {
                    chosen = role.get();
                    break;
                }
            }
        }
        if (!chosen) chosen = roleList.front().get();
        defaultHeroNo = chosen ? chosen->getHeroNo() : 0;
        State state = State::NONE;
        // The hero about to enter is hidden before Move is called, because an instant placement
        // can run the callback at once and the entrance must come after the hide. Tarvik and
        // Morwen are both hidden since they occupy the same stand; heroes on the other stands are
        // left as they are.
        switch (static_cast<HeroJob>(defaultHeroNo)) {
            case HeroJob::Dovran: HideDovranRole(); state = State::SELECT_ROLE_3; break;
            case HeroJob::Kessaly: HideKessalyRole(); state = State::SELECT_ROLE_2; break;
            case HeroJob::Tarvik:
            case HeroJob::Morwen:
                HideMorwenRole();
                HideTarvikRole();
                state = State::SELECT_ROLE_1;
                break;
            default:
                // No stand shows this hero (the tables may lack it): none is shown, the camera
                // goes to the first stands, and the panel opens with the role's card drawn
                // without a model (the panel logs the number).
                HideTarvikRole();
                HideMorwenRole();
                HideKessalyRole();
                HideDovranRole();
                state = State::SELECT_ROLE_1;
                break;
        }
        if (cameraController) cameraController->Move(state, opened);
    } else {
        defaultHeroNo = 0;
        if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("CreateRoleWordShowPanel");
        if (cameraController) cameraController->Move(State::CREATE_ROLE, opened);
        HideTarvikRole();
        HideMorwenRole();
        VeskoPluginsUtils::get_getInstance().U3DCustomEvent("3", GlobalData::channelId,
                                                            RoleData::Instance().get_accoutName(), GlobalData::gameId,
                                                            GlobalData::get_Instance().get_ScreenResolution());
    }
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayBgMusic("CreateSelectRole", false);
}

// Runs as the camera's arrival callback. The hero enters even if the panel failed to open, and
// defaultHeroNo must already be set by Init.
void CreateSelectRoleMgr::OpenCreateSelectRolePanel() {
    UIMgr* ui = UIMgr::Instance();
    Transform* panel = ui ? ui->OpenUI("CreateSelectRolePanel") : nullptr;
    if (CreateSelectRolePanel* p = panel ? panel->gameObject()->GetComponent<CreateSelectRolePanel>() : nullptr)
        p->SetData(roleList);
    else
        engine::Debug::LogWarning("Role scene: \"CreateSelectRolePanel\" did not open");
    switch (static_cast<HeroJob>(defaultHeroNo)) {
        case HeroJob::Morwen: InMorwenRole(); break;
        case HeroJob::Kessaly: InKessalyRole(); break;
        case HeroJob::Dovran: InDovranRole(); break;
        case HeroJob::Tarvik: InTarvikRole(); break;
        default:
            if (defaultHeroNo == 0) InTarvikRole();  // a new account begins with Tarvik too
            break;                                   // a hero no stand shows enters no model
    }
}

// ---- heroes ----

CreateSelectRoleMgr::Hero CreateSelectRoleMgr::HeroOf(HeroJob job) {
    // Built afresh on each call, so the pointers and positions follow the current fields. Tarvik
    // and Morwen differ only in model, own effect and message; start point, stand position and
    // stand effect are the same.
    switch (job) {
        case HeroJob::Tarvik:
            return {job, "Tarvik", modelTarvik, tarvikInEffectTra, inOutEffectTra, shuInPos, shuPos, "ShowTarvikIdle", true};
        case HeroJob::Morwen:
            return {job, "Morwen", modelMorwen, morwenInEffectTra, inOutEffectTra, shuInPos, shuPos, "ShowMorwenIle", true};
        case HeroJob::Kessaly:
            return {job, "Kessaly", modelKessaly, kessalyInEffectTra, kessalyInOutEffectTra, wuInPos, wuPos,
                    "ShowKessalyIdle", false};
        case HeroJob::Dovran:
            break;
    }
    return {HeroJob::Dovran, "Dovran", modelDovran, dovranInEffectTra, dovranInOutEffectTra, weiInPos, weiPos,
            "ShowDovranIdle", false};
}

// Starts voice, stand effect, own effect and model together. The method returns at once; ShowIdle
// follows through the message sent when the tween finishes.
void CreateSelectRoleMgr::Enter(HeroJob job) {
    const Hero h = HeroOf(job);
    PlayAuido(static_cast<int32_t>(job));
    // The stand's entrance effect starts over.
    if (h.standEffect) {
        // Looks at components on the direct children only, unlike the hero's own effect below,
        // whose children are searched through their whole subtree.
        for (Transform* child : h.standEffect->children())
            for (kits::NcCurveAnimation* c : child->gameObject()->GetComponents<kits::NcCurveAnimation>())
                c->ResetAnimation();
    } else {
        LogMissing(job == HeroJob::Kessaly ? "kessalyInOutEffectTra"
                   : job == HeroJob::Dovran ? "dovranInOutEffectTra"
                                            : "inOutEffectTra");
    }
    // Only this hero's own entrance effect shows.
    for (HeroJob other : {HeroJob::Tarvik, HeroJob::Morwen, HeroJob::Kessaly, HeroJob::Dovran}) {
        Transform* effect = HeroOf(other).inEffect;
        if (effect) effect->gameObject()->SetActive(other == job);
    }
    if (!h.inEffect) {
        LogMissing((std::string(h.name) + " entrance effect").c_str());
    } else {
        for (Transform* child : h.inEffect->children()) {
            // A child with effect-kit animations is restarted through them; the particle system is
            // handled by hand only on children that have none.
            if (ResetEffectAnimations(child)) continue;
            if (auto* ps = child->gameObject()->GetComponent<engine::ParticleSystem>()) {
                // Clear drops the particles left from the last entrance and the time goes back to
                // zero, so Play begins from an empty effect.
                ps->Stop();
                ps->Clear();
                ps->set_time(0.0f);
                ps->Play();
            }
        }
    }
    try {
        if (!h.model) {
            LogMissing((std::string("model") + h.name).c_str());
        } else {
            // The Hide methods leave the model inactive, so each entrance switches it on again.
            h.model->SetActive(true);
            auto* anim = h.model->GetComponent<engine::Animation>();
            float length = 0.0f;
            if (anim) {
                anim->Play("jinru");
                if (engine::AnimationState* s = anim->GetState("jinru")) length = s->length();
            }
            // The tween must last as long as the clip really plays: a 3 second clip at speed 1.5
            // gives 2 seconds. The test for a positive speed prevents a division by zero and a
            // negative duration. Without an Animation the length stays 0 and the idle message is
            // sent directly.
            if (auto* speed = h.model->GetComponent<AnimationSpeed>(); speed && speed->speed > 0.0f)
                length /= speed->speed;
            // Begin receives only a duration and a destination, so the model has to stand at its
            // start point beforehand.
            if (h.startPos) h.model->transform()->set_localPosition(h.startPos->localPosition());
            else LogMissing(job == HeroJob::Kessaly ? "wuInPos" : job == HeroJob::Dovran ? "weiInPos" : "shuInPos");
            widgets::TweenPosition* tween = widgets::TweenPosition::Begin(h.model, length, h.standPos);
            if (length > 0.0f && tween) {
                tween->eventReceiver = gameObject();
                tween->callWhenFinished = h.idleMessage;
            } else {
                gameObject()->SendMessage(h.idleMessage);  // a clip of no length has entered already
            }
        }
        if (h.standOne) {
            // The idle effect comes back with the stand-1 hero, invisible until its fade.
            if (shuIdleEffectTra) shuIdleEffectTra->gameObject()->SetActive(true);
            SetIdleAlpha(0.0f);
        }
    } catch (const std::exception& e) {
        // The rest of the scene goes on without this hero's pose.
        engine::Debug::LogWarning(std::string("Role scene: entrance of ") + h.name + ": " + e.what());
    }
}

void CreateSelectRoleMgr::InTarvikRole() { Enter(HeroJob::Tarvik); }
void CreateSelectRoleMgr::InMorwenRole() { Enter(HeroJob::Morwen); }
void CreateSelectRoleMgr::InKessalyRole() { Enter(HeroJob::Kessaly); }
void CreateSelectRoleMgr::InDovranRole() { Enter(HeroJob::Dovran); }

// Second half of an entrance, reached by message. For a stand-1 hero, setting effectTweenTime to 0
// makes Update start the fade.
void CreateSelectRoleMgr::ShowIdle(HeroJob job) {
    const Hero h = HeroOf(job);
    if (h.model) {
        if (auto* anim = h.model->GetComponent<engine::Animation>()) anim->Play("chuangjian");
    }
    if (h.standOne) {
        // Needed although Enter switched the effect on: when RoleChange swaps Tarvik and Morwen,
        // it hides the old hero after entering the new one, and that hide turns the shared effect
        // off.
        if (shuIdleEffectTra) shuIdleEffectTra->gameObject()->SetActive(true);
        effectTweenTime = 0.0f;
    }
}

void CreateSelectRoleMgr::ShowTarvikIdle() { ShowIdle(HeroJob::Tarvik); }
void CreateSelectRoleMgr::ShowMorwenIle() { ShowIdle(HeroJob::Morwen); }
void CreateSelectRoleMgr::ShowKessalyIdle() { ShowIdle(HeroJob::Kessaly); }
void CreateSelectRoleMgr::ShowDovranIdle() { ShowIdle(HeroJob::Dovran); }

void CreateSelectRoleMgr::HideTarvikRole() {
    if (modelTarvik) modelTarvik->SetActive(false);
    if (tarvikInEffectTra) tarvikInEffectTra->gameObject()->SetActive(false);
    if (shuIdleEffectTra) shuIdleEffectTra->gameObject()->SetActive(false);
}
void CreateSelectRoleMgr::HideMorwenRole() {
    if (modelMorwen) modelMorwen->SetActive(false);
    if (morwenInEffectTra) morwenInEffectTra->gameObject()->SetActive(false);
    if (shuIdleEffectTra) shuIdleEffectTra->gameObject()->SetActive(false);
}
void CreateSelectRoleMgr::HideKessalyRole() {
    if (modelKessaly) modelKessaly->SetActive(false);
    if (kessalyInEffectTra) kessalyInEffectTra->gameObject()->SetActive(false);
}
void CreateSelectRoleMgr::HideDovranRole() {
    if (modelDovran) modelDovran->SetActive(false);
    if (dovranInEffectTra) dovranInEffectTra->gameObject()->SetActive(false);
}

// Serves Tarvik and Morwen only: it uses the positions of stand 1 and chooses between their two
// hide messages. The model stays visible while it walks out and is hidden when the tween ends.
void CreateSelectRoleMgr::Exit(HeroJob job) {
    const Hero h = HeroOf(job);
    if (!h.model) {
        LogMissing((std::string("model") + h.name).c_str());
        return;
    }
    auto* anim = h.model->GetComponent<engine::Animation>();
    float length = 0.0f;
    if (anim) {
        anim->Play("tuichu");
        if (engine::AnimationState* s = anim->GetState("tuichu")) length = s->length();
    }
    if (auto* speed = h.model->GetComponent<AnimationSpeed>(); speed && speed->speed > 0.0f) length /= speed->speed;
    // The exit begins at the stand even if the entrance tween had not yet brought the model there.
    h.model->transform()->set_localPosition(shuPos);
    if (!shuOutPos) {
        LogMissing("shuOutPos");
        return;
    }
    const char* hide = job == HeroJob::Tarvik ? "HideTarvikRole" : "HideMorwenRole";
    widgets::TweenPosition* tween = widgets::TweenPosition::Begin(h.model, length, shuOutPos->localPosition());
    if (length > 0.0f && tween) {
        tween->eventReceiver = gameObject();
        tween->callWhenFinished = hide;
    } else {
        gameObject()->SendMessage(hide);
    }
}

void CreateSelectRoleMgr::OutTarvikRole() { Exit(HeroJob::Tarvik); }
void CreateSelectRoleMgr::OutMorwenRole() { Exit(HeroJob::Morwen); }

// Moves the camera and runs the given entrance on arrival. Without a camera controller the
// entrance runs immediately, so the chosen hero still appears.
void CreateSelectRoleMgr::FlyThen(CameraMoveState state, void (CreateSelectRoleMgr::*then)()) {
    if (!cameraController) {
        LogMissing("cameraController");
        (this->*then)();
        return;
    }
    cameraController->Move(state, engine::Delegate<void()>(this, then));
}

// Cards are 1 Morwen, 2 Kessaly, 3 Dovran and 4 Tarvik, whereas the camera knows three stands, so
// cards 1 and 4 both mean stand 1. RoleChange(3, 4) hides Tarvik and Morwen, flies from stand 3 to
// stand 1 and enters Tarvik on arrival. Call it while CameraIsMoving() is false: Move ignores a
// request made during a flight and drops its callback, which is what enters the hero.
void CreateSelectRoleMgr::RoleChange(int cardShown, int cardChosen) {
    if (cardShown < 1 || cardShown > 4 || cardChosen < 1 || cardChosen > 4) return;
    switch (cardChosen) {
        case 1:  // Morwen
            HideMorwenRole();
            // Morwen and Tarvik trade places on the same stand, so no flight is needed and the
            // entrance starts at once.
            if (cardShown == 4) {
                InMorwenRole();
                HideTarvikRole();
            } else if (cardShown == 2) {
                // Tarvik may still be standing on stand 1 from an earlier visit, and Morwen is
                // about to use it.
                HideTarvikRole();
                FlyThen(State::ROLE_CHANGE_2_1, &CreateSelectRoleMgr::InMorwenRole);
            } else if (cardShown == 3) {
                HideTarvikRole();
                FlyThen(State::ROLE_CHANGE_3_1, &CreateSelectRoleMgr::InMorwenRole);
            }
            return;
        case 2:  // Kessaly
            HideKessalyRole();
            // Leaving stand 1 takes the same flight for either of its heroes. The hero left behind
            // is not hidden here; that happens when the camera returns to that stand.
            if (cardShown == 4 || cardShown == 1) FlyThen(State::ROLE_CHANGE_1_2, &CreateSelectRoleMgr::InKessalyRole);
            else if (cardShown == 3) FlyThen(State::ROLE_CHANGE_3_2, &CreateSelectRoleMgr::InKessalyRole);
            return;
        case 3:  // Dovran
            HideDovranRole();
            if (cardShown == 4 || cardShown == 1) FlyThen(State::ROLE_CHANGE_1_3, &CreateSelectRoleMgr::InDovranRole);
            else if (cardShown == 2) FlyThen(State::ROLE_CHANGE_2_3, &CreateSelectRoleMgr::InDovranRole);
            return;
        default:  // 4, Tarvik
            HideTarvikRole();
            if (cardShown == 1) {
                InTarvikRole();
                HideMorwenRole();
            } else if (cardShown == 2) {
                HideMorwenRole();
                FlyThen(State::ROLE_CHANGE_2_1, &CreateSelectRoleMgr::InTarvikRole);
            } else if (cardShown == 3) {
                HideMorwenRole();
                FlyThen(State::ROLE_CHANGE_3_1, &CreateSelectRoleMgr::InTarvikRole);
            }
            return;
    }
}

bool CreateSelectRoleMgr::CameraIsMoving() const { return cameraController && cameraController->IsMoving(); }

void CreateSelectRoleMgr::StopCameraShake() {
    if (cameraController) cameraController->isShaking = false;
}

// Reverses what Init set up: the scene camera goes off and the login panel and music come back. A
// later Init enables the camera again.
void CreateSelectRoleMgr::GoBackToLogin() {
    if (cameraController) {
        if (engine::Camera* cam = cameraController->GetCamera()) cam->set_enabled(false);
        cameraController->Move(State::TO_INIT);
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("LoginUIPanel");
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayBgMusic("Login", true);
}

void CreateSelectRoleMgr::PlayAuido(int32_t heroNo) {
    AudioManager* audio = AudioManager::get_Instance();
    if (!audio) return;
    // The previous hero's voice is stopped first, so changing cards quickly does not make two
    // heroes speak at once.
    audio->StopCurrentHeroSpeaking();
    audio->PlayHeroSpeakingByNo(std::to_string(heroNo));
    if (int32_t sound = UiSoundOf(heroNo)) audio->PlayUIAudio(sound);
}

// ---- idle-effect fade ----

void CreateSelectRoleMgr::SetIdleColour(const engine::Color& colour) {
    for (const auto& m : shuIdleEffectMats) m->SetColor(kTint, colour);
}

void CreateSelectRoleMgr::SetIdleAlpha(float alpha) {
    if (shuIdleEffectMats.empty()) return;
    // Takes the colour of the first material and changes only its alpha, then writes the result to
    // all of them, so they share one tint.
    engine::Color c = shuIdleEffectMats.front()->GetColor(kTint);
    c.a = alpha;
    SetIdleColour(c);
}

void CreateSelectRoleMgr::Update() {
    // A negative time means no fade is running; ShowIdle starts one by setting it to 0.
    if (effectTweenTime < 0.0f) return;
    const float t = effectTweenTime + engine::Time::deltaTime();
    effectTweenTime = t;
    if (t <= shuIdleEffectTweenTime) {
        // Alpha grows linearly up to its initial value, not up to 1. With an initial alpha of 0.5
        // and a fade of 2 seconds, it is 0.125 after half a second.
        SetIdleAlpha(shuIdleEffectInitColor.a * t / shuIdleEffectTweenTime);
    } else {
        // The last frame usually oversteps the duration, so the exact initial colour is written
        // before the fade is marked as finished.
        SetIdleColour(shuIdleEffectInitColor);
        effectTweenTime = -1.0f;
    }
}

// ---- scene data ----

void CreateSelectRoleMgr::Deserialize(const engine::Properties& p) {
    // A key that is absent leaves the field as it was, while a key that is present but names no
    // object sets it to null. The steps that use these fields test for null.
    auto object = [&](const char* key, Ref<GameObject>& out) {
        if (p.Has(key)) out = p.GetGameObject(key);
    };
    auto point = [&](const char* key, Ref<Transform>& out) {
        if (!p.Has(key)) return;
        GameObject* go = p.GetGameObject(key);
        out = go ? go->transform() : nullptr;
    };
    object("modelMorwen", modelMorwen);
    object("modelTarvik", modelTarvik);
    object("modelKessaly", modelKessaly);
    object("modelDovran", modelDovran);
    point("shuInPos", shuInPos);
    point("shuOutPos", shuOutPos);
    point("wuInPos", wuInPos);
    point("weiInPos", weiInPos);
    point("shuIdleEffectTra", shuIdleEffectTra);
    // Passing the current value as the default keeps it when the key is absent.
    shuIdleEffectTweenTime = p.GetFloat("shuIdleEffectTweenTime", shuIdleEffectTweenTime);
    point("inOutEffectTra", inOutEffectTra);
    point("kessalyInOutEffectTra", kessalyInOutEffectTra);
    point("dovranInOutEffectTra", dovranInOutEffectTra);
    point("tarvikInEffectTra", tarvikInEffectTra);
    point("morwenInEffectTra", morwenInEffectTra);
    point("kessalyInEffectTra", kessalyInEffectTra);
    point("dovranInEffectTra", dovranInEffectTra);
}

}  // namespace game
