#pragma once
// The tab framework of the tabbed economy windows (the gift packages window, the shop window).
// Each tab is a BasePackage on its own child object two levels below the window's anchor (for
// the gift window "RealPanel/Common/<tab>"), bound to a tab button at a path under that anchor
// ("TypeBtns/<tab>") whose children "BtnDown" and "BtnUp" are its pressed and released looks.
// PackagesUIPanel knows the tab shown and switches tabs: entering a tab shows it, adds its
// model handlers and asks for its data; leaving it hides it and removes the handlers. Main
// thread only.
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class PackagesUIPanel;

class BasePackage : public engine::Behaviour {
public:
    // Shows the tab: the pressed look, the tab object active, its handlers, its query.
    virtual void Enter();
    // Hides the tab and removes its handlers.
    virtual void Exit();
    // Binds the tab to its window and its button (the path under the anchor, the tab object's
    // grandparent). Flags already set stay; the button's click becomes OnTabsClick.
    virtual void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath);
    virtual void RegisterEventHandler() {}
    virtual void UnRegisterEventHandler() {}
    virtual void SendQueryMsgToServer() {}

    // The tab button's click: the sign-in tab ("0_QianDao") below function 14's open level
    // shows "FunctionOpen_Prompt" and keeps the tab; otherwise the host enters this tab.
    void OnTabsClick(engine::GameObject* go);
    void ApplyTabsActiveFlag(bool isActive);

    PackagesUIPanel* host() const { return m_Host.get(); }

protected:
    engine::Ref<PackagesUIPanel> m_Host;
    engine::Ref<engine::GameObject> m_TabsActiveFlag;
    engine::Ref<engine::GameObject> m_TabsInactiveFlag;
    std::string m_TabsActiveFlagPath;
    std::string m_TabsInactiveFlagPath;
};

class PackagesUIPanel : public engine::Behaviour {
public:
    // Switches to `package`: nothing for null or the tab shown; sound 200005 unless isDefault.
    virtual void EnterPackage(BasePackage* package, bool isDefault);
    // Run when the window is destroyed, after its tab was left.
    virtual void OnDestroyEvent() {}

    BasePackage* currentPackage() const { return m_CurrentPackage.get(); }

    // Leaves the tab shown, then OnDestroyEvent; nothing while the application quits.
    void OnDestroy() override;

protected:
    engine::Ref<BasePackage> m_CurrentPackage;
};

}  // namespace game
