/*
 * Opens and closes the network wait panel through UIMgr, optionally setting its timing, and ties a
 * connection's close to the same CloseLoadingUI.
 */
#include "uibase/NetDelayMgr.h"

#include "net/UnitySocket.h"
#include "platform/engine/Transform.h"
#include "uibase/ReconnectingPanel.h"
#include "uibase/UIMgr.h"

namespace game {
namespace {
constexpr const char* kPanel = ReconnectingPanel::kPanelName;

// A connection's close hides the wait panel (net/UnitySocket.h).
[[maybe_unused]] const bool kCloseHookInstalled =
    (UnitySocket::SetCloseWaitPanelHook([] { NetDelayMgr::Instance().CloseLoadingUI(); }), true);
}  // namespace

NetDelayMgr& NetDelayMgr::Instance() {
    // Built on the first call, so the close hook, installed during static initialisation, does not
    // depend on initialisation order.
    static NetDelayMgr mInstance;
    return mInstance;
}

void NetDelayMgr::OpenLoadingUI() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(kPanel, false, "", false, 0);
}

void NetDelayMgr::OpenLoadingUI(float delayTime, float autoCloseTime) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    engine::Transform* panel = mgr->OpenUI(kPanel, false, "", false, 0);
    if (!panel) return;  // missing prefab or a lock: already reported
    if (auto* wait = panel->gameObject()->GetComponent<ReconnectingPanel>()) {
        // The timing lives on the panel's component, so it can be written only once OpenUI has
        // returned the panel.
        wait->delayTime = delayTime;
        wait->autoCloseTime = autoCloseTime;
    }
}

void NetDelayMgr::CloseLoadingUI() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanel);
}

}  // namespace game
