/*
 * Switches a window's tabs so that the old one is hidden and no longer listening before the new
 * one starts. A click goes from the tab's button to OnTabsClick and on to the host's EnterPackage,
 * which calls Exit on the current tab and Enter on the next. Enter and Exit mirror each other, so
 * each Enter needs its Exit before the next one, or handlers would be registered twice.
 */
#include "features/shop/packages/PackagesUIPanel.h"

#include "audio/AudioManager.h"
#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int32_t kTabSound = 200005;
constexpr uint8_t kSignInFunction = 14;
constexpr const char* kSignInTab = "0_QianDao";

}  // namespace

void BasePackage::Enter() {
    ApplyTabsActiveFlag(true);
    gameObject()->SetActive(true);
    // The handlers go in before the query, so the answer finds them in place.
    RegisterEventHandler();
    SendQueryMsgToServer();
}

void BasePackage::Exit() {
    ApplyTabsActiveFlag(false);
    gameObject()->SetActive(false);
    UnRegisterEventHandler();
}

void BasePackage::Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) {
    m_Host = host;
    m_TabsActiveFlagPath = strTabsBtnPath + "/BtnDown";
    m_TabsInactiveFlagPath = strTabsBtnPath + "/BtnUp";
    engine::Transform* parent = transform()->parent();
    engine::Transform* anchor = parent ? parent->parent() : nullptr;
    // Without a grandparent the host and the paths are set, but neither the button's looks nor its
    // click are bound.
    if (!anchor) return;
    auto find = [anchor](const std::string& path) -> engine::GameObject* {
        engine::Transform* t = anchor->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    if (!m_TabsActiveFlag) m_TabsActiveFlag = find(m_TabsActiveFlagPath);
    if (!m_TabsInactiveFlag) m_TabsInactiveFlag = find(m_TabsInactiveFlagPath);
    if (engine::GameObject* button = find(strTabsBtnPath)) {
        widgets::UIEventListener::Get(button)->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &BasePackage::OnTabsClick);
    }
}

void BasePackage::OnTabsClick(engine::GameObject* go) {
    if (!m_Host) return;
    if (go && go->name() == kSignInTab) {
        const int32_t open = XmlFile::Instance().GetFunctionOpenLv(kSignInFunction);
        if (HeroData::Instance().GetMainHeroLevel() < open) {
            if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("FunctionOpen_Prompt", {std::to_string(open)}));
            return;
        }
    }
    m_Host->EnterPackage(this, false);
}

void BasePackage::ApplyTabsActiveFlag(bool isActive) {
    if (!m_TabsActiveFlag || !m_TabsInactiveFlag) return;
    m_TabsActiveFlag->SetActive(isActive);
    m_TabsInactiveFlag->SetActive(!isActive);
}

void PackagesUIPanel::EnterPackage(BasePackage* package, bool isDefault) {
    // Refusing the current tab also keeps its handlers from being registered a second time.
    if (!package || package == m_CurrentPackage.get()) return;
    if (!isDefault) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(kTabSound);
    }
    if (m_CurrentPackage) m_CurrentPackage->Exit();
    m_CurrentPackage = package;
    package->Enter();
}

void PackagesUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // The tab drops its handlers first, so OnDestroyEvent runs with no tab listening.
    if (m_CurrentPackage) m_CurrentPackage->Exit();
    OnDestroyEvent();
}

}  // namespace game
