/*
 * Tells the player that a purchase allowance is used up and leads on to the recharge and VIP
 * windows. Init fills in the text and Start wires the buttons; each calls FindParts, so either may
 * run first. Both buttons share one click handler, which tells them apart by object name.
 */
#include "features/shop/VIPPrivilegeTip.h"

#include <string>

#include "audio/AudioManager.h"
#include "model/ShopPaymentData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPPrivilegeTip);

namespace {

VIPPrivilegeTip* gInstance = nullptr;
constexpr const char* kPanelName = "VIPPrivilegeTip";
constexpr int32_t kOpenSound = 200067, kClickSound = 200068, kCloseSound = 200004;

void Play(int32_t sound) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(sound);
}

// Null stands for a kind without a text; Init then leaves the label as it is but still stores both
// values.
const char* TextKey(int32_t flag) {
    switch (flag) {
        case 1: return "VIPPrivilegeTip_AddSilver";
        case 2: return "VIPPrivilegeTip_SpExplain";
        case 4: return "VIPPrivilegeTip_EgExplain";
        default: return nullptr;
    }
}

}  // namespace

VIPPrivilegeTip* VIPPrivilegeTip::Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void VIPPrivilegeTip::Awake() {
    gInstance = this;
}

void VIPPrivilegeTip::FindParts() {
    if (found_) return;
    // Set before the lookups, so they run once only and a part that is missing is not searched for
    // again.
    found_ = true;
    engine::Transform* root = transform();
    if (engine::Transform* t = root->Find("RealPanel/Info/LabelContent"))
        m_labelContent = t->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* t = root->Find("RealPanel/Info/BtnOk")) m_okBtn = t->gameObject();
    if (engine::Transform* t = root->Find("RealPanel/Info/BtnCancel")) m_cancelBtn = t->gameObject();
}

void VIPPrivilegeTip::Start() {
    Play(kOpenSound);
    FindParts();
    for (engine::GameObject* button : {m_okBtn.get(), m_cancelBtn.get()})
        if (button)
            widgets::UIEventListener::Get(button)->onClick =
                widgets::UIEventListener::VoidDelegate::Handler(this, &VIPPrivilegeTip::OnClickHandler);
}

void VIPPrivilegeTip::OnDestroy() {
    // Another tip may have registered itself since; only this tip's own entry is cleared.
    if (gInstance == this) gInstance = nullptr;
    // Only a listener already there is cleared: the buttons may be going with the tip.
    for (engine::GameObject* button : {m_okBtn.get(), m_cancelBtn.get()})
        if (auto* listener = button ? button->GetComponent<widgets::UIEventListener>() : nullptr) listener->onClick = {};
}

void VIPPrivilegeTip::Init(int32_t buyTimes, int32_t flag) {
    FindParts();
    buyTimes_ = buyTimes;
    flag_ = flag;
    const char* key = TextKey(flag);
    if (key && m_labelContent) m_labelContent->set_text(XmlFile::Instance().GetText(key, {std::to_string(buyTimes)}));
}

void VIPPrivilegeTip::OnClickHandler(engine::GameObject* go) {
    Play(kClickSound);
    UIMgr* ui = UIMgr::Instance();
    if (!go || !ui) return;
    // The names are the last parts of the paths in FindParts, so renaming a button means changing
    // both places.
    if (go->name() == "BtnOk") {
        const int32_t current = ShopPaymentData::get_CURRENT_VIP_LEVEL();
        const int32_t highest = XmlFile::Instance().GetMaxVipLevel();
        // One level up, but not past the top: with a highest level of 15, 14 gives 15 and 15 stays
        // 15.
        const int32_t next = current >= highest ? highest : current + 1;
        // Stored before the windows are opened, so the target level is already there when they
        // start.
        ShopPaymentData::set_NEXT_VIP_LEVEL(static_cast<uint8_t>(next));
        ui->OpenUI("ShopUIPanel");
        ui->OpenUI("VIPUIPanel");
        if (ui->GetOpenUI("AddSilverUIPanel")) ui->CloseUI("AddSilverUIPanel");
        if (ui->GetOpenUI("GoldBuyTip")) ui->CloseUI("GoldBuyTip");
        ui->CloseUI(kPanelName);
    } else if (go->name() == "BtnCancel") {
        ui->CloseUI(kPanelName);
    }
}

void VIPPrivilegeTip::OnCloseHandler(engine::GameObject*) {
    Play(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
