/*
 * Builds the battle camera rig and turns battle events into changes on it. Two separate things
 * move the picture: the BattleCamera behaviour, which gets its state, offsets, close-up points and
 * zoom values from here and acts on them frame by frame, and object tweens, which shift the camera
 * object locally on the rig. createBattleCamera has to run first; without a camera the methods
 * skip their camera work. A close-up also lowers the game's time scale, which goes back to 1 when
 * the behaviour arrives, or through endCloseUp or changeMode.
 */
#include "battle/flow/BattleCameraManager.h"

#include <charconv>
#include <vector>

#include "battle/flow/FightMain.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/render/GraphicsInfoApply.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/kits/Tween.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

void BattleCameraManager::Create(BattleCameraMode startMode) {
    // This value lasts only when no GraphicsQualityManager exists, since createBattleCamera
    // replaces it with that manager's mode.
    mode = startMode;
    createBattleCamera();
}

void BattleCameraManager::createBattleCamera() {
    engine::GameObject* root = engine::GameObject::Create("BattleCameraRoot");
    engine::GameObject* camera = ResourcesManager::get_Instance().InstantiateUnitPrefab("BattleCamera");
    if (!camera) {
        Logger::LogError("no battle camera prefab \"BattleCamera\"");
        camera = engine::GameObject::Create("BattleCamera");
    }
    battleCameraGO = camera;
    // The manager is a static object that outlives a battle, so the state the last one left is
    // reset with each new camera.
    tweensPaused = false;
    unsavedViewLogged = false;
    shakes_.clear();
    camera->transform()->SetParent(root->transform(), false);
    // Zero is the rest position on the rig, the same one StopTweens returns to after a shake.
    camera->transform()->set_localPosition(engine::Vector3::zero);
    battleCamera = camera->AddComponent<BattleCamera>();
    if (FightMain* fight = FightMain::s_instance())
        if (Warrior* selected = fight->getBattleWarriors().get_SelectedWarrior()) battleCamera->setFollowWarrior(selected);
    // Found by name; the cast gives null both when the component is absent and when it is no
    // Behaviour, and then nothing is switched off.
    if (!GlobalData::debug)
        if (auto* fps = dynamic_cast<engine::Behaviour*>(camera->GetComponent("ShowFps"))) fps->set_enabled(false);
    if (GraphicsQualityManager* quality = GraphicsQualityManager::instance())
        mode = static_cast<BattleCameraMode>(quality->battleCameraMode());
    // Comes last because it needs both the final mode and the BattleCamera component.
    SetOffsets();
}

// Writes the offsets only; the rig takes them up in its follow or view-change step. With them the
// camera looks down about 17 degrees in Feature (9 down over 18 + 11 = 29 ahead) and about 30
// degrees in Global (13 down over 21 + 1.5 = 22.5).
void BattleCameraManager::SetOffsets() {
    if (!battleCamera) return;
    if (mode == BattleCameraMode::Feature) {
        battleCamera->positionOffset = engine::Vector3(0, 9, -18);
        battleCamera->lookAtOffset = engine::Vector3(0, 0, 11);
    } else {
        battleCamera->positionOffset = engine::Vector3(0, 13, -21);
        battleCamera->lookAtOffset = engine::Vector3(0, 0, 1.5f);
    }
}

void BattleCameraManager::changeMode() {
    mode = mode == BattleCameraMode::Feature ? BattleCameraMode::Global : BattleCameraMode::Feature;
    SetOffsets();
    engine::RenderSettings::fog = mode == BattleCameraMode::Feature;
    // Leaving a close-up here means its arrival, which would have reset the time scale, no longer
    // comes.
    engine::Time::set_timeScale(1.0f);
    if (BattleCamera* camera = battleCamera.get()) {
        // A kill close-up left for the view change ends its after-images too.
        if (camera->state == BattleCameraState::KillCloseUp) MessageDispatcher::Instance().FireGhostShadow(false);
        // Set after the test above, which needs the old state. ChangeView eases to the new
        // offsets, where CameraFollow would jump to them.
        camera->state = BattleCameraState::ChangeView;
    }
    if (const GraphicsInfo* saved = CommonData::Instance().get_m_nGraphicsInfo()) {
        // The saved settings are const, so a copy is changed; all fields but viewNear keep their
        // saved values.
        GraphicsInfo info = *saved;
        info.viewNear = mode == BattleCameraMode::Global;
        GraphicsInfoApply::SaveAndApply(info);
    } else {
        if (!unsavedViewLogged) {
            unsavedViewLogged = true;
            Logger::LogWarning("no graphics settings saved yet: the battle view switches without being saved");
        }
    }
}

engine::Quaternion BattleCameraManager::getScreenMovementSpace() const {
    engine::GameObject* camera = battleCameraGO.get();
    if (!camera) return engine::Quaternion::identity;
    // Pitch and roll are dropped: the camera looks down at the field, and turning by its full
    // rotation would tilt a flat direction out of the ground plane.
    return engine::Quaternion::Euler(0, camera->transform()->eulerAngles().y, 0);
}

void BattleCameraManager::StopTweens() {
    engine::GameObject* camera = battleCameraGO.get();
    if (!camera) return;
    kits::Tween::Stop(camera);
    camera->transform()->set_localPosition(engine::Vector3::zero);
}

void BattleCameraManager::killCloseUp(Warrior* warrior) {
    // Tweens and sound are handled before the checks below, so they take effect even when the army
    // has no hero to close up on.
    StopTweens();
    playNpcDeathSound(warrior);
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    BattleCamera* camera = battleCamera.get();
    // Must come before the time scale is lowered: without a camera in the close-up state, no
    // arrival would raise it again.
    if (!hero || !camera) return;
    // The position is taken once, so the close-up aims at where the hero stood at this moment,
    // even if he moves on.
    camera->killCloseUpPos = hero->GetPos();
    camera->state = BattleCameraState::KillCloseUp;
    // The rig's easing counts scaled time and slows down too: a real frame of 1/60 s becomes about
    // 0.0033 s, a lerp factor of about 0.033 instead of 0.167.
    engine::Time::set_timeScale(kKillCloseUpTimeScale);
}

void BattleCameraManager::breakDefendCloseUp(Warrior* warrior) {
    StopTweens();
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    BattleCamera* camera = battleCamera.get();
    if (!hero || !camera) return;
    camera->breakDefendPos = hero->GetPos();
    camera->state = BattleCameraState::BreakDefend;
    engine::Time::set_timeScale(kBreakDefendTimeScale);
}

void BattleCameraManager::endCloseUp() {
    BattleCamera* camera = battleCamera.get();
    if (!camera) return;
    // Other states are left alone, so a view change under way keeps easing and a call without a
    // close-up does not touch the time scale.
    if (camera->state != BattleCameraState::KillCloseUp && camera->state != BattleCameraState::BreakDefend) return;
    if (camera->state == BattleCameraState::KillCloseUp) MessageDispatcher::Instance().FireGhostShadow(false);
    camera->state = BattleCameraState::CameraFollow;
    engine::Time::set_timeScale(1.0f);
}

void BattleCameraManager::playNpcDeathSound(Warrior* warrior) {
    if (!warrior) return;
    const std::string& sounds = warrior->getWarriorData().killNpcSound;
    if (sounds.empty() || sounds == "-1") return;
    std::vector<std::string_view> parts;
    std::string_view rest(sounds);
    // Splits at the commas without copying: "101,102" gives "101", then the rest "102" has no
    // comma and is added whole. At least one part results, and a trailing comma adds an empty one.
    for (;;) {
        size_t comma = rest.find(',');
        parts.push_back(rest.substr(0, comma));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // The draw's upper bound (excluded) is one short of the count: a single sound always plays,
    // and of two or more the last is never drawn.
    std::string_view part = parts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(parts.size()) - 1))];
    int32_t no = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), no);
    // The whole part must be a number that fits: "102x" stops early, while an empty part, a
    // leading space or an overflow fails outright. Each case is logged and plays nothing.
    if (ec != std::errc() || end != part.data() + part.size()) {
        Logger::LogError("death sound not a number: \"" + std::string(part) + "\" of \"" + sounds + "\"");
        return;
    }
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlaySlowDeathAudioBySoundNo(no);
}

void BattleCameraManager::cameraShake(engine::Vector3 dir, float time, float delay, engine::Space space) {
    // Recorded before the camera check, so a request made without a camera is counted as well.
    shakes_.push_back({dir, time, delay, space});
    engine::GameObject* camera = battleCameraGO.get();
    if (!camera) return;
    kits::Tween::ShakePosition(camera, kits::Hash("amount", dir, "time", time, "delay", delay, "space", space,
                                                  "islocal", true, "EaseType", 21));
}

void BattleCameraManager::cameraVibrate(Troops* troops, const std::string& vibrateNo, float delayTime) {
    const auto* table = XmlFile::Instance().get_CameraVibrateXmlInfoMap();
    const CameraVibrateXMLInfo* row = table ? table->Find(vibrateNo) : nullptr;
    if (!row) return;
    if (row->type == 2) {
        if (BattleCamera* camera = battleCamera.get()) {
            // The goal is measured from the rest field of view, so repeated zooms do not add up:
            // at rest 60 and z 10 it is 50. A z as large as the rest value gives 0 or less, which
            // the camera does not treat as a zoom.
            camera->updateFieldOfView = camera->fieldOfView - row->z;
            // Duration and delay both run from the zoom's start, so time 1 with delay 0.3 leaves
            // 0.7 for easing in.
            camera->durationTime = row->time;
            camera->delayTime = delayTime;
        }
    } else if (row->type == 1) {
        if (row->space == 2) {
            if (!troops || !troops->GetTransform()) return;
            engine::Transform* hero = troops->GetTransform();
            // Worked out now, not when the delay ends: a hero who turns in the meantime does not
            // change the shake's direction.
            engine::Vector3 amount = hero->forward() * row->z + hero->right() * row->x + hero->up() * row->y;
            cameraShake(amount, row->time, delayTime, engine::Space::World);
        } else {
            cameraShake(engine::Vector3(row->x, row->y, row->z), row->time, delayTime, engine::Space::Self);
        }
    }
}

// Unlike a shake, a punch is not entered in shakes_.
void BattleCameraManager::cameraPunch(float z, float time) {
    if (engine::GameObject* camera = battleCameraGO.get())
        kits::Tween::PunchPosition(camera, engine::Vector3(0, 0, z), time);
}

void BattleCameraManager::stopCameraShakeAndZoomIn() {
    StopTweens();
    // The zoom is run by BattleCamera and is no tween, so StopTweens does not reach it.
    if (BattleCamera* camera = battleCamera.get()) camera->stopZoomIn();
}

void BattleCameraManager::zoomIn(float fov, float durationTime, float delayTime) {
    if (BattleCamera* camera = battleCamera.get()) camera->zoomIn(fov, durationTime, delayTime);
}

// Stops the tweens alone; the rig's following and its zoom belong to BattleCamera and do not look
// at this flag.
void BattleCameraManager::pause() {
    tweensPaused = true;
    kits::Tween::Pause(battleCameraGO.get());
}

void BattleCameraManager::resume() {
    tweensPaused = false;
    kits::Tween::Resume(battleCameraGO.get());
}

}  // namespace game
