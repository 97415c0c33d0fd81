/*
 * Offers better equipment one card at a time, walking m_cursor from the end of the list down to
 * -1. Init stores the pieces and their ids as parallel lists, and ShowCursor draws the piece at
 * the cursor or steps past those no longer in the bag. Tapping the equip button sends the request,
 * lowers the cursor and slides the card out; SetNextAdvancedEquip then draws whatever the cursor
 * points at, or closes the panel once it is below 0.
 */
#include "features/hero/AdvancedEquipPanel.h"

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/equip/EquipDetailShow.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/hero/HeroMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdvancedEquipPanel);

namespace {

constexpr uint8_t kPutOn = 1;
constexpr const char* kInfo = "BottomRight/RealPanel/Info/";

engine::Ref<AdvancedEquipPanel> _instance;

engine::GameObject* Child(engine::Transform* t, const std::string& path) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    return c ? c->gameObject() : nullptr;
}

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AdvancedEquipPanel::kClickSound);
}

}  // namespace

AdvancedEquipPanel* AdvancedEquipPanel::get_Instance() {
    if (!_instance) _instance = engine::FindObjectOfType<AdvancedEquipPanel>();
    return _instance.get();
}

void AdvancedEquipPanel::OnDestroy() {
    // On application quit the panel returns before touching its references or the cached instance.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    fbItemObj = nullptr;
    m_equipList.clear();
    m_equipIdList.clear();
    m_Trans = nullptr;
    if (_instance.get() == this) _instance = nullptr;
}

void AdvancedEquipPanel::FindChildObjs() {
    // m_Trans doubles as the mark that the lookup has been done, so a second Init keeps the
    // widgets found the first time.
    if (m_Trans) return;
    m_Trans = transform();
    const std::string info = kInfo;
    if (engine::GameObject* go = Child(transform(), info + "LabelName")) labelName = go->GetComponent<widgets::UILabel>();
    fbItemObj = Child(transform(), info + "Item");
    if (engine::GameObject* go = Child(transform(), info + "ScrollView/Grid")) fbItemParent = go->transform();
    if (engine::GameObject* go = Child(transform(), info + "ScrollView")) scrollView = go->GetComponent<widgets::UIScrollView>();
    if (engine::GameObject* go = Child(transform(), info + "BtnBack")) {
        btnBack = widgets::UIEventListener::Get(go);
        btnBack->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &AdvancedEquipPanel::OnCloseUI);
    }
    if (!fbItemObj || !fbItemParent) Logger::LogError("AdvancedEquipPanel: the card template or its grid is missing");
}

void AdvancedEquipPanel::Init(std::vector<std::shared_ptr<EquipDetailRe>> equipList,
                              std::vector<std::string> equipIdList) {
    if (equipList.empty()) return;
    FindChildObjs();
    // The two lists are matched by index: ShowCursor checks the piece at m_cursor, and
    // OnEquipBtnClick sends the id at the same position.
    m_equipList = std::move(equipList);
    m_equipIdList = std::move(equipIdList);
    if (labelName) labelName->set_text(XmlFile::Instance().GetText("AdvancedEquip_Title"));
    // Starts at the last piece: with three pieces the cursor runs 2, 1, 0 and the panel is
    // finished at -1.
    m_cursor = static_cast<int>(m_equipList.size()) - 1;
    ShowCursor();
    // One card is shown at a time, so the list has nothing to scroll.
    if (scrollView) scrollView->set_enabled(false);
}

void AdvancedEquipPanel::ShowCursor() {
    BagItemData& bag = BagItemData::Instance();
    while (m_cursor >= 0) {
        const auto& edr = static_cast<size_t>(m_cursor) < m_equipList.size() ? m_equipList[static_cast<size_t>(m_cursor)]
                                                                             : nullptr;
        // The list was filled earlier, so each piece is looked up in the bag again before it is
        // offered; one sold or used since then is passed over.
        if (edr && bag.GetEquipDetailById(edr->getEquipId())) {
            SetAdvancedEquipInfo(edr);
            return;
        }
        Logger::LogWarning("AdvancedEquipPanel: suggestion " +
                           (static_cast<size_t>(m_cursor) < m_equipIdList.size() ? m_equipIdList[static_cast<size_t>(m_cursor)]
                                                                                 : std::to_string(m_cursor)) +
                           " is no longer in the bag, skipped");
        --m_cursor;
    }
    // Reached when the remaining entries were all skipped. closeUISound still decides whether this
    // close is heard.
    OnCloseUI(nullptr);
}

void AdvancedEquipPanel::Slide(float x) {
    // Only x is animated; the current y and z are carried over, so the card keeps its height.
    const engine::Vector3& at = transform()->localPosition();
    widgets::TweenPosition::Begin(gameObject(), kSlideSeconds, {x, at.y, at.z});
}

void AdvancedEquipPanel::SetAdvancedEquipInfo(const std::shared_ptr<EquipDetailRe>& edr) {
    if (!fbItemParent || !fbItemObj || !edr || !edr->getEquipInfo()) return;
    // Runs from the last child to the first because detaching shortens the child list; going
    // forward would shift the indices and miss cards. Each card is detached before Destroy, so the
    // grid stops counting it at once.
    for (int i = fbItemParent->childCount() - 1; i >= 0; --i) {
        engine::Transform* child = fbItemParent->GetChild(i);
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
    engine::GameObject* card = engine::Instantiate(fbItemObj.get(), fbItemParent.get());
    card->set_name("AdvancedEquip");
    card->SetActive(true);
    card->transform()->set_localPosition({0, 0, 0});
    card->transform()->set_localScale({1, 1, 1});
    const int32_t equipNo = edr->getEquipInfo()->getEquipNo();
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    // Without a table row the piece's own number is used for the icon and the name, so a card
    // still appears and the gap is logged.
    const int32_t no = row ? row->No : equipNo;
    if (!row) Logger::LogError("AdvancedEquipPanel: piece " + std::to_string(equipNo) + " has no Equip row");
    if (engine::GameObject* holder = Child(card->transform(), "Info/EquipIcon"))
        CommonItemShow::Create(holder->transform(), 1, no, 0,
                               CommonItemShow::VoidDelegate(this, &AdvancedEquipPanel::OnClickHandler), edr->getEquipId(),
                               1, false, nullptr);
    if (engine::GameObject* name = Child(card->transform(), "Info/LabelChapterName"))
        if (auto* label = name->GetComponent<widgets::UILabel>())
            label->set_text("[452916]" + CommonUtilsDisplay::GetEquipName(no, -1));
    if (engine::GameObject* button = Child(card->transform(), "Info/BtnEquip"))
        widgets::UIEventListener::Get(button)->onClick =
            widgets::UIEventListener::VoidDelegate::Handler(this, &AdvancedEquipPanel::OnEquipBtnClick);
    // Brings the panel back from kHiddenX, where OnEquipBtnClick leaves it after each request.
    Slide(kShownX);
}

// The cursor is lowered here, not in the reply, so SetNextAdvancedEquip can draw directly from it.
// With a single piece the cursor goes from 0 to -1 after the request, closeUISound turns false,
// and the reply then closes the panel without a click sound.
void AdvancedEquipPanel::OnEquipBtnClick(engine::GameObject*) {
    PlayClick();
    if (m_cursor >= 0 && static_cast<size_t>(m_cursor) < m_equipIdList.size()) {
        const auto main = HeroData::Instance().GetMainHeroInfo();
        // A missing main hero is sent as hero id 0.
        HeroMsgSender::OperateEquipReq(m_equipIdList[static_cast<size_t>(m_cursor)], main ? main->getHeroId() : 0, kPutOn, 0);
    }
    --m_cursor;
    Slide(kHiddenX);
    if (m_cursor < 0) closeUISound = false;
}

void AdvancedEquipPanel::SetNextAdvancedEquip() {
    if (m_cursor < 0) {
        OnCloseUI(nullptr);
        return;
    }
    ShowCursor();
}

void AdvancedEquipPanel::OnCloseUI(engine::GameObject*) {
    if (closeUISound) PlayClick();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void AdvancedEquipPanel::OnClickHandler(engine::GameObject* go) {
    // The bag piece is fetched afresh by the cell's id, so a card whose piece has gone opens no
    // detail screen.
    CommonItemShow* cell = go ? go->GetComponent<CommonItemShow>() : nullptr;
    if (!cell) return;
    const auto piece = BagItemData::Instance().GetEquipDetailById(cell->get_Id());
    UIMgr* mgr = UIMgr::Instance();
    if (!piece || !piece->getEquipInfo() || !mgr) return;
    engine::Transform* detail = mgr->OpenUI(EquipDetailShow::kPanelName, true);
    if (auto* show = detail ? detail->gameObject()->GetComponent<EquipDetailShow>() : nullptr)
        show->SetEquipDetailInfo(piece->getEquipId(), piece->getEquipInfo()->getEquipNo(), 3);
}

}  // namespace game
