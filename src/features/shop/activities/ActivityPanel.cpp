/*
 * Switches an activity window between numbered tabs, each paired with the page of the same index.
 * Deserialize and OnCloned supply the close button and the two parents, from which Start collects
 * the tabs and pages by name. A tab click then reads the index from the tab's name, and
 * toggleIndex remembers the choice.
 */
#include "features/shop/activities/ActivityPanel.h"

#include <string>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityPanel);

namespace {

using Listener = widgets::UIEventListener;

// "Toggle" + the index: the index is the seventh character.
constexpr size_t kIndexCharacter = 6;

void ShowCheck(engine::GameObject* tab, bool shown) {
    if (!tab) return;
    if (engine::Transform* check = tab->transform()->Find("CheckBackground")) check->gameObject()->SetActive(shown);
}

}  // namespace

void ActivityPanel::Deserialize(const engine::Properties& p) {
    // A property that is absent leaves its field as it was, and Start copes with null in all
    // three.
    if (engine::GameObject* go = p.GetGameObject("buttonClose")) buttonClose = Listener::Get(go);
    if (engine::GameObject* go = p.GetGameObject("buttonToggleGrid")) buttonToggleGrid = go->transform();
    if (engine::GameObject* go = p.GetGameObject("panelParent")) panelParent = go->transform();
}

void ActivityPanel::OnCloned(const engine::CloneContext& context) {
    buttonClose = context.Map(buttonClose);
    buttonToggleGrid = context.Map(buttonToggleGrid);
    panelParent = context.Map(panelParent);
}

void ActivityPanel::Start() {
    if (buttonClose) buttonClose->onClick = Listener::VoidDelegate::Handler(this, &ActivityPanel::Close);
    for (int i = 0; i < kTabs; ++i) {
        const std::string index = std::to_string(i);
        engine::Transform* tab = buttonToggleGrid ? buttonToggleGrid->Find("Toggle" + index) : nullptr;
        engine::Transform* page = panelParent ? panelParent->Find("Panel" + index) : nullptr;
        if (!tab || !page) Logger::LogError(std::string(kPanelName) + ": missing \"Toggle" + index + "\" or \"Panel" + index + "\"");
        // A missing tab or page is stored as null rather than skipped, so that position i in both
        // lists still means index i.
        btnList.push_back(tab ? tab->gameObject() : nullptr);
        panelList.push_back(page ? page->gameObject() : nullptr);
        if (tab) Listener::Get(tab->gameObject())->onClick = Listener::VoidDelegate::Handler(this, &ActivityPanel::OnBottomButtonHandler);
    }
    ShowCheck(btnList[0].get(), true);
}

void ActivityPanel::OnBottomButtonHandler(engine::GameObject* tab) {
    if (!tab) return;
    const std::string& name = tab->name();
    // "Toggle3" has seven characters, and position 6 holds '3'. A shorter name yields '\0', which
    // fails the digit test below.
    const char c = name.size() > kIndexCharacter ? name[kIndexCharacter] : '\0';
    if (c < '0' || c > '9') {
        Logger::LogWarning(std::string(kPanelName) + ": tab \"" + name + "\" names no index");
        return;
    }
    const int32_t index = c - '0';
    // A click on the tab already chosen changes nothing.
    if (index == toggleIndex) return;
    toggleIndex = index;
    // Both lists grow together in Start, so the size of btnList is a valid limit for panelList
    // too.
    for (int i = 0; i < kTabs && i < static_cast<int>(btnList.size()); ++i) {
        ShowCheck(btnList[i].get(), i == index);
        if (panelList[i]) panelList[i]->SetActive(i == index);
    }
}

void ActivityPanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
