// RoleMsgReceiver: the reply to the reconnection notice. The game connection reconnected and
// the server accepted the role again: the connection state is restored, the kept request goes
// out again, and the role resumes where it was (a world-map fight, or the city joined anew).
#include "battle/flow/FightMain.h"
#include "bridge/DataCollectionManager.h"
#include "city/SceneData.h"
#include "city/SceneMain.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/worldmap/WorldMapMain.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/fight/PVPMsgSender.h"
#include "protocol/scene/SceneMsgSender.h"
#include "uibase/UIMgr.h"

namespace game {

void RoleMsgReceiver::OnReconnectServerResp(int32_t, const void*, std::shared_ptr<MessageBody>) {
    UnitySocket& socket = Client::GameSocket();
    socket.MarkReceivedNow();
    socket._tryConnectMaxNum = GlobalConfig::NETWORK_RECONNECT_MAX_NUM;  // the budget is full again
    socket._isTryConnecting = false;
    socket.isSendReconnect = false;
    socket.sendReconnectTime = UnitySocket::NowMs();
    if (FightMain* fight = FightMain::s_instance()) fight->set_m_bFightingIsPausing(false);
    UIMgr* mgr = UIMgr::Instance();
    if (mgr) mgr->CloseUI("ReconnectingPanel");
    DataCollectionManager::Instance().SubmitCollect(DataCollectType::DIS_CONNECT);
    Client::ReSend();

    SceneMain* city = SceneMain::Instance();
    if (!city) {
        if (WorldMapMain::Instance()) PVPMsgSender::ReconnectFightReq();
        return;
    }
    if (HeroDetailPanel* detail = HeroDetailPanel::Instance()) detail->OnCloseHandler(nullptr);
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::Instance()) detail->OnCloseHandle(nullptr);
    // Without a tutorial object there is no tutorial step to check; the city is joined anyway.
    UserGuide* guide = UserGuide::Instance();
    if (guide && guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd)) {
        if (UG_Main* main = UG_Main::Instance()) main->ResetAll();
        if (mgr) mgr->CloseAllUI();
    }
    city->DisableControl();
    SceneData::Instance().ClearRoles();
    SceneMsgSender::JoinScene(true, 0);
}

}  // namespace game
