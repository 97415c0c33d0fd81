#include "login/SystemNoticePanel.h"

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

constexpr int kCloseSound = 200068;
constexpr const char* kRoot = "Public/AnchorCenter/Root/";

using Listener = widgets::UIEventListener;

template <class T>
engine::Ref<T> Find(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

// ---- SystemNoticeItem ----

void SystemNoticeItem::Init(const SystemNoticeInfo* info) {
    engine::Transform* root = transform();
    m_BoderSprite = Find<widgets::UISprite>(root, "BG");
    m_TypeSprite = Find<widgets::UISprite>(root, "TYPE");
    m_StateSprite = Find<widgets::UISprite>(root, "STATE");
    m_TitleLabel = Find<widgets::UILabel>(root, "TITLE");
    if (!info) return;
    m_Info = *info;
    gameObject()->set_name(info->id);
    gameObject()->SetActive(true);
    if (m_BoderSprite) m_BoderSprite->set_spriteName(m_BoderSpriteNames[0]);
    const bool typeKnown = info->type >= 1 && info->type <= 4;
    const bool stateKnown = info->state >= 1 && info->state <= 2;
    if (!typeKnown || !stateKnown)
        Logger::LogWarning("SystemNoticeItem: notice " + info->id + " has a type or state without a badge");
    if (m_TypeSprite) m_TypeSprite->set_spriteName(typeKnown ? m_TypeSpriteNames[static_cast<size_t>(info->type - 1)] : "");
    if (m_StateSprite)
        m_StateSprite->set_spriteName(stateKnown ? m_StateSpriteNames[static_cast<size_t>(info->state - 1)] : "");
    if (m_TitleLabel) m_TitleLabel->set_text(info->name);
}

void SystemNoticeItem::set_Selected(bool value) {
    m_IsSelected = value;
    if (m_BoderSprite) m_BoderSprite->set_spriteName(m_BoderSpriteNames[value ? 1 : 0]);
}

// ---- SystemNoticePanel ----

void SystemNoticePanel::Awake() {
    engine::Transform* root = transform();
    const std::string base = kRoot;
    if (engine::Transform* t = root->Find(base + "ConfirmButton")) m_BgObject = t->gameObject();
    m_ScrollLabel = Find<widgets::UILabel>(root, base + "RightPanel/Label");
    m_LeftGrid = Find<widgets::UIGrid>(root, base + "LeftPanel/Grid");
    if (engine::Transform* t = root->Find(base + "LeftPanel/Item")) m_LeftCloneItem = t->gameObject();
    m_RightPanel = Find<widgets::UIPanel>(root, base + "RightPanel");
    if (m_BgObject) Listener::Get(m_BgObject.get())->onClick += Listener::VoidDelegate::Handler(&SystemNoticePanel::ClosePanel);
}

void SystemNoticePanel::Start() {
    if (m_ScrollLabel) m_ScrollLabel->set_text("");
    m_ItemList.clear();
    InitLeftZone();
}

void SystemNoticePanel::InitLeftZone() {
    const auto* notices = XmlFile::Instance().get_SystemNoticeMap();
    if (!notices) {
        Logger::LogError("system notice map is null");
        ClosePanel(nullptr);
        return;
    }
    if (!m_LeftCloneItem || !m_LeftGrid) {
        Logger::LogError("lost gird or clone item");
        ClosePanel(nullptr);
        return;
    }
    for (const auto& [id, notice] : *notices) {
        engine::GameObject* row = widgets::NGUITools::AddChild(m_LeftGrid->gameObject(), m_LeftCloneItem.get());
        row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        row->transform()->set_localScale(engine::Vector3(1, 1, 1));
        SystemNoticeItem* item = row->GetComponent<SystemNoticeItem>();
        if (!item) item = row->AddComponent<SystemNoticeItem>();
        item->Init(&notice);
        Listener::Get(row)->onClick += Listener::VoidDelegate::Handler(this, &SystemNoticePanel::OnSelected);
        m_ItemList.emplace_back(item);
    }
    m_LeftGrid->Reposition();
    engine::Transform* grid = m_LeftGrid->transform();
    if (grid->childCount() > 0) {
        if (auto* first = grid->GetChild(0)->gameObject()->GetComponent<SystemNoticeItem>()) SetSlected(first);
    }
}

void SystemNoticePanel::OnSelected(engine::GameObject* row) {
    if (!row) return;
    if (auto* item = row->GetComponent<SystemNoticeItem>()) SetSlected(item);
}

void SystemNoticePanel::SetSlected(SystemNoticeItem* chosen) {
    if (!chosen || !chosen->m_Info) return;
    for (const engine::Ref<SystemNoticeItem>& item : m_ItemList) {
        if (!item || !item->m_Info) continue;
        if (item->m_Info->id != chosen->m_Info->id) {
            item->set_Selected(false);
        } else {
            item->set_Selected(true);
            ApplyRightZone(item->m_Info->content);
        }
    }
}

void SystemNoticePanel::ApplyRightZone(const std::string& content) {
    if (m_ScrollLabel) m_ScrollLabel->set_text(content);
    if (!m_RightPanel) return;
    m_RightPanel->set_clipOffset(m_Offset);
    m_RightPanel->transform()->set_localPosition(m_Posistion);
    if (auto* spring = m_RightPanel->gameObject()->GetComponent<widgets::SpringPanel>()) spring->set_enabled(false);
}

void SystemNoticePanel::ClosePanel(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("SystemNoticePanel");
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
}

void SystemNoticePanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_BgObject = nullptr;
}

}  // namespace game

ENGINE_REGISTER_COMPONENT(game::SystemNoticePanel)
ENGINE_REGISTER_COMPONENT(game::SystemNoticeItem)
