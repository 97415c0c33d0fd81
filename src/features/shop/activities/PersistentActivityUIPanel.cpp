#include "features/shop/activities/PersistentActivityUIPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "features/shop/activities/BaseActivity.h"
#include "model/RedDotData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/GlobalData.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PersistentActivityUIPanel);

namespace {

using Listener = widgets::UIEventListener;

constexpr int32_t kCloseSound = 200004;
constexpr int32_t kTabSound = 200005;

struct Tab {
    const char* page;
    const char* button;
    RedDotType dot;
};
constexpr Tab kTabs[PersistentActivityUIPanel::kPages] = {
    {"RealPanel/Common/0_TouZi", "RealPanel/TypeBtns/0_TouZi", RedDotType::ACTIVITY_PERSISITENT_TOUZI},
    {"RealPanel/Common/1_ChongZhi", "RealPanel/TypeBtns/1_ChongZhi", RedDotType::ACTIVITY_PERSISITENT_CHONGZHI},
    {"RealPanel/Common/2_XiaoFei", "RealPanel/TypeBtns/2_XiaoFei", RedDotType::ACTIVITY_PERSISITENT_XIAOFEI},
};

void PlaySound(int32_t sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(sound);
}

}  // namespace

void PersistentActivityUIPanel::Start() {
    engine::Transform* root = transform();
    if (engine::Transform* close = root->Find("RealPanel/BtnClose")) {
        m_CloseButton = Listener::Get(close->gameObject());
        m_CloseButton->onClick = Listener::VoidDelegate::Handler(this, &PersistentActivityUIPanel::Close);
    } else {
        Logger::LogError("PersistentActivityUIPanel: missing \"RealPanel/BtnClose\"");
    }
    for (int i = 0; i < kPages; ++i) {
        engine::Transform* page = root->Find(kTabs[i].page);
        if (page) m_Pages[i] = page->gameObject()->GetComponent<BaseActivity>();
        if (!m_Pages[i]) Logger::LogError(std::string("PersistentActivityUIPanel: no page at \"") + kTabs[i].page + "\"");
        if (engine::Transform* button = root->Find(kTabs[i].button)) {
            Listener::Get(button->gameObject())->onClick =
                Listener::VoidDelegate::Handler(this, &PersistentActivityUIPanel::OnClickTab);
            if (engine::Transform* dot = button->Find("Prompt")) m_RedDots[i] = dot->gameObject();
        }
    }
    RedDotData::Instance().OnRedDotsUpdatedEvent +=
        RedDotData::OnRedDotsUpdated(this, &PersistentActivityUIPanel::RefreshRedDots);
    dotsOn_ = true;
    RefreshRedDots();
    ShowPage(0);
}

BaseActivity* PersistentActivityUIPanel::page(int index) const {
    return index >= 0 && index < kPages ? m_Pages[index].get() : nullptr;
}

void PersistentActivityUIPanel::ShowPage(int index) {
    if (index < 0 || index >= kPages || index == m_CurIndex) return;
    if (BaseActivity* current = page(m_CurIndex)) current->Exit();
    for (int i = 0; i < kPages; ++i)
        if (i != index && m_Pages[i] && m_Pages[i]->gameObject()->activeSelf()) m_Pages[i]->gameObject()->SetActive(false);
    m_CurIndex = index;
    if (BaseActivity* chosen = page(index)) chosen->Enter();
}

void PersistentActivityUIPanel::OnClickTab(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    const int index = name.empty() ? -1 : name[0] - '0';
    if (index < 0 || index >= kPages || index == m_CurIndex) return;
    PlaySound(kTabSound);
    ShowPage(index);
}

void PersistentActivityUIPanel::RefreshRedDots() {
    const RedDotData& dots = RedDotData::Instance();
    for (int i = 0; i < kPages; ++i)
        if (m_RedDots[i]) m_RedDots[i]->SetActive(dots.GetRedDotDataByType(kTabs[i].dot) == 1);
}

void PersistentActivityUIPanel::Close(engine::GameObject*) {
    PlaySound(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void PersistentActivityUIPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    if (dotsOn_)
        RedDotData::Instance().OnRedDotsUpdatedEvent -=
            RedDotData::OnRedDotsUpdated(this, &PersistentActivityUIPanel::RefreshRedDots);
    dotsOn_ = false;
    if (BaseActivity* current = page(m_CurIndex)) current->Exit();
}

}  // namespace game
