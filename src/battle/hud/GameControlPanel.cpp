/*
 * Connects the pause menu's two buttons to their handlers for as long as the panel lives. Continue
 * sets the stopped battle going again on the spot, while Back only closes panels and sends a
 * request.
 */
#include "battle/hud/GameControlPanel.h"

#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/FightMain.h"
#include "audio/AudioManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "protocol/pve/PVEMsgSender.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameControlPanel);

namespace {
using Click = engine::Delegate<void(engine::GameObject*)>;

// Gives null when the path or the button component is missing; Start and OnDestroy both test for
// it, so the other button still works.
widgets::UIButton* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<widgets::UIButton>() : nullptr;
}
}  // namespace

void GameControlPanel::Start() {
    backButton = ButtonAt(transform(), "GameControl/BackButton");
    continueButton = ButtonAt(transform(), "GameControl/ContinueButton");
    if (backButton)
        widgets::UIEventListener::Get(backButton->gameObject())->onClick += Click(this, &GameControlPanel::OnBtnBackGame);
    if (continueButton)
        widgets::UIEventListener::Get(continueButton->gameObject())->onClick +=
            Click(this, &GameControlPanel::OnBtnContinueGame);
}

void GameControlPanel::OnDestroy() {
    // While the application quits, the method leaves before it touches any widget.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Removal needs a delegate equal to the one Start added: same object, same method.
    if (backButton)
        widgets::UIEventListener::Get(backButton->gameObject())->onClick -= Click(this, &GameControlPanel::OnBtnBackGame);
    if (continueButton)
        widgets::UIEventListener::Get(continueButton->gameObject())->onClick -=
            Click(this, &GameControlPanel::OnBtnContinueGame);
}

void GameControlPanel::OnBtnContinueGame(engine::GameObject*) {
    engine::Time::set_timeScale(1);
    if (FightMain* root = FightMain::s_instance(); root && root->getBattleCameraManager())
        root->getBattleCameraManager()->resume();
    // This event is a toggle, so it must fire once per pause; a second one would stop the battle
    // again.
    MessageDispatcher::Instance().FirePauseOrResumeFight(0);
    // The pause button paused the music and the army sounds: the fight goes on with them.
    if (AudioManager* audio = AudioManager::Instance()) audio->PauseBGMAndAudio(false);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void GameControlPanel::OnBtnBackGame(engine::GameObject*) {
    // Without a UI manager no panel is closed, but the request still goes out.
    if (UIMgr* ui = UIMgr::Instance()) {
        ui->CloseUI("FloatStoryPanel");
        ui->CloseUI("GameCountDownPanel");
        ui->CloseUI(kPanelName);
    }
    PVEMsgSender::ReqBreakFight();
}

}  // namespace game
