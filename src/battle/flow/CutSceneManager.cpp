#include "battle/flow/CutSceneManager.h"

#include "battle/flow/FightMain.h"
#include "battle/hud/FightPanel.h"
#include "battle/render/GraphicsQualityManager.h"
#include "core/Logger.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/stages/PassManager.h"
#include "platform/engine/GameObject.h"
#include "platform/kits/Tween.h"
#include "startup/ResourcesManager.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

bool FightPanelOpen() {
    UIMgr* ui = UIMgr::Instance();
    return ui && ui->GetOpenUI("FightPanel") && FightPanel::Instance();
}

}  // namespace

CutSceneManager& CutSceneManager::Instance() {
    static CutSceneManager instance;
    return instance;
}

void CutSceneManager::playCutScene(const std::string& cutSceneName, OnCutSceneEnd onEnd, std::any parameter,
                                   bool hideAllWarrior, bool hideAllObstacle, bool isCameraFade) {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    if (quality && !quality->cutScene()) {
        if (onEnd) onEnd(parameter);
        return;
    }
    if (sequencer) {
        Logger::LogError("The current Sequencer " + sequencer->gameObject()->name() + " is played, not more!");
        // The refused scene's caller still goes on: a stage wave or a tutorial step that waits for
        // its end callback would otherwise wait for ever.
        if (onEnd) onEnd(parameter);
        return;
    }
    if (isCameraFade) {
        kits::Tween::CameraFadeAdd();
        kits::Tween::CameraFadeFrom(1.0f, 1.0f);
    }
    engine::GameObject* prefab = ResourcesManager::get_Instance().LoadCutSceneSequence(cutSceneName);
    kits::USSequencer* template_ = prefab ? prefab->GetComponent<kits::USSequencer>() : nullptr;
    if (!template_) {
        Logger::LogError("Play cut scene Error! " + cutSceneName + " is not found.");
        // A missing scene neither leaves the screen under its fade nor stalls the caller waiting
        // for its end: the fight goes on as if the scene had been switched off.
        if (isCameraFade) kits::Tween::CameraFadeDestroy();
        if (onEnd) onEnd(parameter);
        return;
    }
    MessageDispatcher::Instance().FirePauseOrResumeFight(1);
    if (FightPanelOpen()) FightPanel::Instance()->Hide();
    FightMain* root = FightMain::s_instance();
    if (hideAllWarrior && root) root->getBattleWarriors().hideAllWarrior();
    if (hideAllObstacle) PassManager::Instance().HideAllObstacle();
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("CutSceneUIPanel");
    engine::GameObject* go = engine::Instantiate(prefab);
    kits::USSequencer* seq = go ? go->GetComponent<kits::USSequencer>() : nullptr;
    if (!seq) {  // a clone keeps its template's sequence; never leave the fight paused
        if (go) engine::Destroy(go);
        Restore();
        if (onEnd) onEnd(parameter);
        return;
    }
    sequencer = seq;
    onCutSceneEnd = std::move(onEnd);
    param = std::move(parameter);
    seq->Play();
    seq->PlaybackFinished = kits::USSequencer::PlaybackDelegate(this, [this](kits::USSequencer* s) { finished(s); });
}

void CutSceneManager::Restore() {
    if (FightMain* root = FightMain::s_instance()) {
        if (FightPanelOpen()) FightPanel::Instance()->Show();
        root->getBattleWarriors().showAllWarrior();
    }
    PassManager::Instance().ShowAllObstacle();
    MessageDispatcher::Instance().FirePauseOrResumeFight(2);
}

void CutSceneManager::finished(kits::USSequencer* /*ended*/) {
    if (!sequencer) return;
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI("CutSceneUIPanel");
        ui->CloseUI("StoryPanel");
    }
    engine::Destroy(sequencer->gameObject());
    sequencer = nullptr;
    Restore();
    OnCutSceneEnd callback = std::move(onCutSceneEnd);
    std::any parameter = std::move(param);
    onCutSceneEnd = nullptr;
    param.reset();
    if (callback) callback(parameter);
}

}  // namespace game
