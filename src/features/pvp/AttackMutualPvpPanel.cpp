/*
 * Fills the entry screen once in Start and turns its four buttons into UI calls or match requests.
 * Start keeps the buttons found under "RealPanel", writes the labels from the tables and the
 * role's data, binds one handler to each button and last lets the tutorial look at the finished
 * screen. OnDestroy takes the same four handlers off again, so a button added to one list belongs
 * in the other too. Both match handlers go through chargeEnergeEnough before they send, and the
 * match itself leaves no state here.
 */
#include "features/pvp/AttackMutualPvpPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "city/RoleController.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/pvp/RankPageRows.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/PanelChildren.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/RoleData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualPvpPanel);

namespace {

constexpr const char* kPanelName = "AttackMutualPvpPanel";
constexpr int32_t kGuideStep = 44;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

// The Base row's Amount as it is written (the rules show the tables' own texts).
std::string BaseText(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    // A missing row is logged and gives an empty text, so the rules label is still written, with a
    // blank in that row's place.
    if (!row) Logger::LogError(std::string("Base ") + no + " is missing");
    return row ? row->Amount : std::string();
}

void PlayMatch() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(AttackMutualPvpPanel::kMatchSound);
}

}  // namespace

void AttackMutualPvpPanel::Start() {
    if (RoleController* role = RoleController::Instance()) role->StopIfAutoPath();
    engine::Transform* real = transform()->Find("RealPanel");
    auto object = [real](const char* path) { return panel::Child(real, path); };
    m_closeBtn = object("Window/BtnClose");
    m_singleMatchBtn = object("SingleMatchButton");
    m_multiMatchBtn = object("MultiMatchButton");
    m_shopBtn = object("Bottom/ShopButton");
    m_countLabel = panel::ChildComponent<widgets::UILabel>(real, "LeftTimes/Count");

    const XmlFile& tables = XmlFile::Instance();
    // Worked out once per Start: a limit of 10 with 3 fights counted shows 7, and the label keeps
    // that number while the panel stays up.
    const int32_t left = rankpage::BaseNumber("Condition305") - RoleData::Instance().get_MutualFightTimes();
    if (m_countLabel) m_countLabel->set_text(std::to_string(left));
    // The four Base texts are passed by position, so swapping two of them would show each number
    // in the other's place in the rules.
    if (widgets::UILabel* rules = panel::ChildComponent<widgets::UILabel>(real, "Bottom/Label"))
        rules->set_text(tables.GetText("attackmutualPvp_tips", {BaseText("Condition306"), BaseText("Condition307"),
                                                                BaseText("Condition308"), BaseText("Condition311")}));
    if (widgets::UILabel* shop = panel::ChildComponent<widgets::UILabel>(real, "Bottom/ShopButton/Label"))
        shop->set_text(tables.GetFixedText("AttackMutualPvp_2"));

    auto bind = [this](engine::GameObject* go, void (AttackMutualPvpPanel::*handler)(engine::GameObject*)) {
        // A button absent from the prefab is skipped, and the others still get their handlers.
        if (go) Listener::Get(go)->onClick += Click(this, handler);
    };
    bind(m_closeBtn.get(), &AttackMutualPvpPanel::OnCloseHandler);
    bind(m_singleMatchBtn.get(), &AttackMutualPvpPanel::OnSingleMatchHandler);
    bind(m_multiMatchBtn.get(), &AttackMutualPvpPanel::OnMultiMatchHandler);
    bind(m_shopBtn.get(), &AttackMutualPvpPanel::OnShopHandler);

    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // Either condition is enough: step 44 is due, or a function guide check is pending. It comes
    // after the binding so that a guided click already finds its handler.
    if (tutorial && guide && (guide->NeedShowOut(kGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAttackMutualPvpPanel();
}

void AttackMutualPvpPanel::OnDestroy() {
    // When the application quits the whole scene goes down with it, so the listeners are left as
    // they are.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    auto unbind = [this](engine::GameObject* go, void (AttackMutualPvpPanel::*handler)(engine::GameObject*)) {
        // The handler is removed through a newly built Click, which has to name the same object
        // and method as the one added in Start.
        if (go) Listener::Get(go)->onClick -= Click(this, handler);
    };
    unbind(m_closeBtn.get(), &AttackMutualPvpPanel::OnCloseHandler);
    unbind(m_singleMatchBtn.get(), &AttackMutualPvpPanel::OnSingleMatchHandler);
    unbind(m_multiMatchBtn.get(), &AttackMutualPvpPanel::OnMultiMatchHandler);
    unbind(m_shopBtn.get(), &AttackMutualPvpPanel::OnShopHandler);
}

void AttackMutualPvpPanel::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void AttackMutualPvpPanel::OnSingleMatchHandler(engine::GameObject*) {
    // The sound comes before the energy check, so a refused click is heard as well.
    PlayMatch();
    if (chargeEnergeEnough()) AttackMutualPVPMsgSender::MutualMatch(AttackMutualPVPMsgSender::MatchType::Single_Match);
}

void AttackMutualPvpPanel::OnMultiMatchHandler(engine::GameObject*) {
    PlayMatch();
    if (chargeEnergeEnough()) AttackMutualPVPMsgSender::OpenMatch();
}

void AttackMutualPvpPanel::OnShopHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("ShopPanel", true, "RightToCenter", false, 0);
    // The store type is set after the open call, and through a static call, so this line runs even
    // without a UIMgr.
    ShopPanel::SetShopType(kStoreType);
}

// Not a plain query: a failed check also opens the offer, so call it only in answer to a player's
// action.
bool AttackMutualPvpPanel::chargeEnergeEnough() {
    if (CommonUtilsPrompts::CheckEgWhetherEnough(rankpage::BaseNumber("Condition304"))) return true;
    CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(kEnergyOffer);
    return false;
}

}  // namespace game
