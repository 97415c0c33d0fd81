/*
 * Sells silver for gold, singly or in a repeated purchase, and lists the results. Start finds the
 * widgets, wires the buttons and sends a query; RefreshGoldInfo stores the reply in resp, and the
 * click handlers take limits and prices from it. A purchase reply goes to RefreshBuyGoldInfo,
 * which adds result lines and queries again, so resp follows what was bought. Until the first
 * query reply arrives, the purchase buttons do nothing.
 */
#include "features/shop/AddSilverUIPanel.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "core/Logger.h"
#include "core/NumberFormat.h"
#include "features/shop/GoldBuySender.h"
#include "features/shop/VIPPrivilegeTip.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/GoldBuyRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AddSilverUIPanel);

namespace {

using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

engine::Ref<AddSilverUIPanel> gInstance;
// The same kind is sent with the query and the purchase and handed to the VIP tip, so the three
// have to agree.
constexpr uint8_t kBuySilver = 1;
constexpr int32_t kCloseSound = 200004;
constexpr const char* kPanelName = "AddSilverUIPanel";
// The gap that replaces a word in a result line to leave room for its icon.
const std::string kEightSpaces(8, ' ');

// Counts as 0 while the role data is absent, so a purchase with a price is refused rather than
// sent.
int64_t RoleGold() {
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    return info ? info->getCoin() : 0;
}

void WordTip(const std::string& text) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(text);
}

void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

AddSilverUIPanel* AddSilverUIPanel::Instance() { return gInstance.get(); }

void AddSilverUIPanel::Awake() { gInstance = this; }

void AddSilverUIPanel::OnDestroy() {
    // Clears the reference only if it still names this panel, and leaves it alone while the
    // application is quitting.
    if (!GlobalData::get_Instance().get_ApplicationIsQuit() && gInstance.get() == this) gInstance = nullptr;
}

// Called from Start and from both reply handlers, so the widgets are bound whichever runs first.
// The flag is set before the lookups: a path missing from the prefab is logged once and not
// searched again.
void AddSilverUIPanel::FindChildObjs() {
    if (found_) return;
    found_ = true;
    engine::Transform* t = transform();
    auto go = [t](const char* path) -> engine::GameObject* {
        engine::Transform* c = t->Find(path);
        if (!c) Logger::LogWarning(std::string("AddSilverUIPanel: the prefab lacks ") + path);
        return c ? c->gameObject() : nullptr;
    };
    auto label = [&go](const char* path) -> widgets::UILabel* {
        engine::GameObject* o = go(path);
        return o ? o->GetComponent<widgets::UILabel>() : nullptr;
    };
    conUseBtn = go("RealPanel/BtnContinueUse");
    useBtn = go("RealPanel/BtnUse");
    closeBtn = go("RealPanel/BtnClose");
    numLabel = label("RealPanel/Info/LabelNum");
    goldNumLabel = label("RealPanel/Info/GoldNum");
    moneyNumLabel = label("RealPanel/Info/MoneyNum");
    infoObj = go("RealPanel/UseInfo");
    engine::GameObject* grid = go("RealPanel/UseInfo/UseInfoArea/Grid");
    infoGrid = grid ? grid->GetComponent<widgets::UIGrid>() : nullptr;
    infoItem = go("RealPanel/UseInfo/Item");
    infoTempLabel = label("RealPanel/UseInfo/TempLabel");
    conUseDialog = go("RealPanel/ContinueUseDialog");
    conUseNumLabel = label("RealPanel/ContinueUseDialog/Num");
    conUseGoldLabel = label("RealPanel/ContinueUseDialog/GoldNum");
    conUseMoneyLabel = label("RealPanel/ContinueUseDialog/MoneyNum");
    conUseOkBtn = go("RealPanel/ContinueUseDialog/BtnOk");
    conUseCancelBtn = go("RealPanel/ContinueUseDialog/BtnCancel");
    showMoneyPanel = go("RealPanel/UseInfo/Bk");
}

// Adds handlers with +=, so it must run only once, and after FindChildObjs, because buttons not
// yet found are skipped.
void AddSilverUIPanel::AddClickEvent() {
    auto wire = [this](engine::GameObject* button, void (AddSilverUIPanel::*handler)(engine::GameObject*)) {
        if (button) Listener::Get(button)->onClick += Click(this, handler);
    };
    wire(useBtn.get(), &AddSilverUIPanel::ClickUse);
    wire(conUseBtn.get(), &AddSilverUIPanel::ClickConUse);
    wire(closeBtn.get(), &AddSilverUIPanel::CloseUI);
    wire(conUseOkBtn.get(), &AddSilverUIPanel::ConUseOk);
    wire(conUseCancelBtn.get(), &AddSilverUIPanel::ConUseCancel);
}

void AddSilverUIPanel::Start() {
    FindChildObjs();
    // The result area's backing stays hidden until the first purchase reply shows it.
    if (showMoneyPanel) showMoneyPanel->SetActive(false);
    AddClickEvent();
    GoldBuySender::QueryGoldBuy(kBuySilver);
}

void AddSilverUIPanel::RefreshGoldInfo(std::shared_ptr<QueryGoldBuyResp> reply) {
    if (!reply) return;
    FindChildObjs();
    resp = std::move(reply);
    const std::string made = std::to_string(resp->getBuyNum());
    const std::string most = std::to_string(resp->getMaxBuyNum());
    // The bracketed codes are label colours. With 3 of 10 made, the text "3/10" has one colour; at
    // 10 of 10 the made count switches to the second colour, "[-]" ends it, and "/10" returns to
    // the first.
    SetText(numLabel.get(), resp->getBuyNum() < resp->getMaxBuyNum() ? "[452916]" + made + "/" + most
                                                                      : "[ca1616]" + made + "[-][452916]/" + most);
    SetText(goldNumLabel.get(), std::to_string(resp->getCostGold()));
    SetText(moneyNumLabel.get(), std::to_string(resp->getGain()));
}

void AddSilverUIPanel::ClickUse(engine::GameObject*) {
    if (!resp) return;
    // The limit is tested before the gold, so a player with no purchases left gets the VIP tip or
    // the limit text, not the message about gold. Gold equal to the price is enough.
    if (resp->getBuyNum() < resp->getMaxBuyNum()) {
        if (RoleGold() >= resp->getCostGold())
            GoldBuySender::GoldBuy(kBuySilver, 0);
        else
            WordTip(XmlFile::Instance().GetText("gold_not_enough"));
        return;
    }
    NoPurchaseLeft();
}

// Only opens the confirmation with the repeat count, price and gain; nothing is sent before
// ConUseOk.
void AddSilverUIPanel::ClickConUse(engine::GameObject*) {
    if (!resp) return;
    if (resp->getRepeatNum() <= 0) return NoPurchaseLeft();
    if (conUseDialog) conUseDialog->SetActive(true);
    SetText(conUseNumLabel.get(), XmlFile::Instance().GetText("buy_Silver_string2", {std::to_string(resp->getRepeatNum())}));
    SetText(conUseGoldLabel.get(), std::to_string(resp->getCostGoldRepeat()));
    SetText(conUseMoneyLabel.get(), std::to_string(resp->getGainRepeat()));
}

// Checks against the price of the whole repeat and sends 1 where a single purchase sends 0. The
// dialog stays open here; it closes on the purchase reply or on cancel.
void AddSilverUIPanel::ConUseOk(engine::GameObject*) {
    if (!resp) return;
    if (RoleGold() >= resp->getCostGoldRepeat())
        GoldBuySender::GoldBuy(kBuySilver, 1);
    else
        WordTip(XmlFile::Instance().GetText("gold_not_enough"));
}

void AddSilverUIPanel::ConUseCancel(engine::GameObject*) {
    if (conUseDialog) conUseDialog->SetActive(false);
}

void AddSilverUIPanel::NoPurchaseLeft() {
    UIMgr* ui = UIMgr::Instance();
    if (!ui || !resp) return;
    // Below the highest VIP level the player is shown the privilege tip; at the highest level only
    // a text is left to show.
    if (ShopPaymentData::get_CURRENT_VIP_LEVEL() < XmlFile::Instance().GetMaxVipLevel()) {
        ui->OpenUI("VIPPrivilegeTip", true, "", false, 0);
        // Init has to follow OpenUI, since the tip is reached through its own instance, which may
        // still be null if the window did not open.
        if (VIPPrivilegeTip* tip = VIPPrivilegeTip::Instance()) tip->Init(resp->getBuyNum(), kBuySilver);
    } else {
        WordTip(XmlFile::Instance().GetText("buy_Silver_string1"));
    }
}

void AddSilverUIPanel::CloseUI(engine::GameObject* go) {
    // The sound belongs to a click; a call with null closes the panel silently.
    if (go)
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

// Swaps the word for a gap and moves the icon there. In "Spent gold 20" the word starts at 6, so
// the printed width of "Spent " is added to the icon's x, and the text becomes "Spent ", eight
// spaces, " 20". The shift is relative to the icon's present position, so it must be applied once
// per freshly cloned line.
bool AddSilverUIPanel::PlaceIcon(engine::Transform* line, std::string& text, const std::string& word, const char* child) {
    const size_t at = text.find(word);
    if (at == std::string::npos) return false;
    engine::Transform* icon = line->Find(child);
    if (icon && infoTempLabel) {
        // The temporary label serves as a ruler: it is given the text before the word only to read
        // its printed width.
        infoTempLabel->set_text(text.substr(0, at));
        const float width = infoTempLabel->printedSize().x;
        const engine::Vector3 p = icon->localPosition();
        icon->set_localPosition({p.x + width, p.y, p.z});
    }
    text.replace(at, word.size(), kEightSpaces);
    return true;
}

void AddSilverUIPanel::AddResultLine(const std::string& result) {
    if (!infoGrid || !infoItem) return;
    engine::Transform* gridAt = infoGrid->transform();
    const float cell = infoGrid->cellHeight;
    // Older lines move down one cell before the new one is cloned, so the new line is not shifted
    // itself. With a cell height of 30, lines at 0 and -30 go to -30 and -60, and the newest takes
    // 0.
    for (int i = 0; i < gridAt->childCount(); ++i) {
        engine::Transform* line = gridAt->GetChild(i);
        const engine::Vector3 p = line->localPosition();
        line->set_localPosition({p.x, p.y - cell, p.z});
    }
    engine::GameObject* line = engine::Instantiate(infoItem.get(), gridAt);
    line->transform()->set_localPosition({0, 0, 0});
    line->transform()->set_localScale({1, 1, 1});
    line->SetActive(true);
    engine::Transform* labelAt = line->transform()->Find("Label");
    auto* label = labelAt ? labelAt->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
    if (!label) return;
    // The template's own label text is kept as a prefix to the result.
    std::string text = label->text() + result;
    // A text without one of the words keeps its line; only that icon stays where it was.
    const bool gold = PlaceIcon(line->transform(), text, "gold", "Gold");
    // Runs after the gold word has been replaced, so a money word further along is measured with
    // the gap included. Both calls are made before the test below, so a missing first word does
    // not skip the second.
    const bool money = PlaceIcon(line->transform(), text, "money", "Money");
    if ((!gold || !money) && !loggedMissingWord_) {
        loggedMissingWord_ = true;
        Logger::LogWarning("AddSilverUIPanel: the result text \"" + result + "\" lacks \"gold\" or \"money\"");
    }
    label->set_text(text);
    // Newest first, matching the order on screen, and stored with the gaps in place of the words.
    resultLines_.insert(resultLines_.begin(), text);
}

void AddSilverUIPanel::RefreshBuyGoldInfo(const GoldBuyResp& reply) {
    FindChildObjs();
    const XmlFile& texts = XmlFile::Instance();
    if (showMoneyPanel) showMoneyPanel->SetActive(true);
    if (infoObj) infoObj->SetActive(true);
    // The reply ends a repeated purchase, so its confirmation closes here.
    if (conUseDialog) conUseDialog->SetActive(false);
    // A count beyond the list shows the entries present.
    const size_t shown = std::min(static_cast<size_t>(std::max(reply.getCount(), 0)), reply.getList().size());
    for (size_t i = 0; i < shown; ++i) {
        const auto& entry = reply.getList()[i];
        if (!entry) continue;
        const float mul = entry->getMul();
        // Shows the gain after the multiplier: 2000 at 1.5 reads as 3000. The multiplier itself is
        // named only when it is above 1.
        const std::string gained = FormatFloat(static_cast<float>(entry->getGain()) * mul);
        const std::string gold = std::to_string(entry->getCostGold());
        AddResultLine(mul <= 1.0f ? texts.GetText("buy_Silver", {gold, gained})
                                  : texts.GetText("buy_Silver_mul", {gold, gained, FormatFloat(mul)}));
    }
    // The purchase changed the counts and perhaps the prices, so a new query refreshes resp and
    // the labels.
    GoldBuySender::QueryGoldBuy(kBuySilver);
}

}  // namespace game
