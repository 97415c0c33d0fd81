/*
 * Opens and closes the reconnecting panel by name through UIMgr; without a UIMgr the calls do
 * nothing.
 */
#include "core/NetDelayMgr.h"

#include "platform/engine/Transform.h"
#include "ui/ReconnectingPanel.h"
#include "ui/UIMgr.h"

namespace game {
namespace {
constexpr const char* kPanel = "ReconnectingPanel";
}

NetDelayMgr& NetDelayMgr::Instance() {
    static NetDelayMgr mInstance;
    return mInstance;
}

void NetDelayMgr::OpenLoadingUI() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->OpenUI(kPanel, false, "", false, 0);
}

// The panel has to be opened first, because the times are fields of the component found on it; the
// overload without arguments leaves both untouched.
void NetDelayMgr::OpenLoadingUI(float delayTime, float autoCloseTime) {
    UIMgr* mgr = UIMgr::Instance();
    if (!mgr) return;
    engine::Transform* panel = mgr->OpenUI(kPanel, false, "", false, 0);
    if (!panel) return;  // missing prefab or a lock: already reported
    if (auto* wait = panel->gameObject()->GetComponent<ReconnectingPanel>()) {
        wait->delayTime = delayTime;
        wait->autoCloseTime = autoCloseTime;
    }
}

void NetDelayMgr::CloseLoadingUI() {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanel);
}

}  // namespace game
