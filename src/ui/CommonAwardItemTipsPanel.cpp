/*
 * Fills a tips panel from one prop row: its name, type name, explanation and an item cell. Awake
 * publishes the panel through a weak handle and looks up the children, init writes into those that
 * were found, and the button leads to OnClose, which asks UIMgr to close the panel. Awake must run
 * before init, because until then there are no widgets to fill.
 */
#include "ui/CommonAwardItemTipsPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonAwardItemTipsPanel);

namespace {
constexpr int32_t kCellDepth = 2;
// A weak handle: once the panel is destroyed it reads as none.
engine::Ref<CommonAwardItemTipsPanel> mInstance;

using Handler = widgets::UIEventListener::VoidDelegate::Handler;
}  // namespace

CommonAwardItemTipsPanel* CommonAwardItemTipsPanel::Instance() {
    return mInstance.get();
}

void CommonAwardItemTipsPanel::Awake() {
    // The latest panel to awake takes over the handle, so Instance() gives that one.
    mInstance = this;
    engine::Transform* root = transform();
    // Paths are relative to "RealPanel/". A missing child gives nullptr, which leaves its member
    // unset, and the later methods test for that.
    auto go = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(std::string("RealPanel/") + path);
        return t ? t->gameObject() : nullptr;
    };
    if (engine::GameObject* g = go("title")) m_propNameLabel = g->GetComponent<widgets::UILabel>();
    if (engine::GameObject* g = go("fun")) m_funLabel = g->GetComponent<widgets::UILabel>();
    m_itemParent = go("Content/Item");
    if (engine::GameObject* g = go("Content/des")) m_desLabel = g->GetComponent<widgets::UILabel>();
    if (engine::GameObject* g = go("Button")) {
        m_closeButton = g->GetComponent<widgets::UIButton>();
        widgets::UIEventListener::Get(g)->onClick += Handler(this, &CommonAwardItemTipsPanel::OnClose);
    }
}

void CommonAwardItemTipsPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // The handler removed must name the same object and method as the one added in Awake.
    if (m_closeButton)
        widgets::UIEventListener::Get(m_closeButton->gameObject())->onClick -=
            Handler(this, &CommonAwardItemTipsPanel::OnClose);
}

void CommonAwardItemTipsPanel::init(const PropInfo* info) {
    // Runs before the null test, so init(nullptr) removes the old cell but leaves the label texts
    // as they were. Only the first child is removed, so m_itemParent should hold nothing but the
    // cell.
    if (m_itemParent && m_itemParent->transform()->childCount() > 0)
        engine::Destroy(m_itemParent->transform()->GetChild(0)->gameObject());
    if (!info) return;
    if (m_propNameLabel) m_propNameLabel->set_text(info->name);
    if (m_funLabel) m_funLabel->set_text(info->getPropTypeName());
    if (m_itemParent)
        CommonItemShow::Create(m_itemParent->transform(), kCellDepth, info->no, 0, -1, true, -1, false, false,
                               nullptr);
    if (m_desLabel) m_desLabel->set_text(info->explain);
}

void CommonAwardItemTipsPanel::OnClose(engine::GameObject*) {
    // Closing goes through the manager by panel name; without a manager the click does nothing.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
