/*
 * Fills the difficulty entry screen and routes its clicks. Awake publishes the instance and looks
 * up the objects, then Start hooks the buttons, writes the remaining times, draws the prizes and
 * lets the tutorial step in. Start relies on the references Awake found, and ShowPrizes hangs its
 * cells under the same entry buttons that Fight listens to. An object that the prefab lacks leaves
 * a null reference, which the later steps skip, so the rest of the screen still comes up.
 */
#include "features/pvp/AttackMutualChoosePanel.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/shop/ShopPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "protocol/training/TrainingMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonHeadShow.h"
#include "ui/CommonItemShow.h"
#include "ui/GameRulesUI.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AttackMutualChoosePanel);

namespace {

constexpr const char* kPanelName = "AttackMutualChoosePanel";
constexpr int32_t kGuideStep = 44;
constexpr float kPrizeScale = 0.75f;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

engine::Ref<AttackMutualChoosePanel> gInstance;

// Looks up one object below root and logs the path when it is absent. A null root ends the same
// way, so callers have just the null result to check.
engine::GameObject* ObjectAt(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) Logger::LogError(std::string("AttackMutualChoosePanel: no object ") + path);
    return t ? t->gameObject() : nullptr;
}

// Puts a prize cell on the row's centre line at the given x and shrinks it to three quarters. A
// null cell is ignored.
void Place(engine::Transform* cell, float x) {
    if (!cell) return;
    cell->set_localPosition(engine::Vector3(x, 0, 0));
    cell->set_localScale(engine::Vector3(kPrizeScale, kPrizeScale, kPrizeScale));
}

}  // namespace

AttackMutualChoosePanel* AttackMutualChoosePanel::Instance() {
    return gInstance.get();
}

void AttackMutualChoosePanel::Awake() {
    // The latest screen to wake becomes the instance, replacing an earlier one that may still be
    // waiting for its OnDestroy.
    gInstance = this;
    m_Transform = transform();
    engine::Transform* root = transform();
    if (engine::GameObject* count = ObjectAt(root, "RealPanel/Count")) mCount = count->GetComponent<widgets::UILabel>();
    mBtnClose = ObjectAt(root, "RealPanel/Window/BtnClose");
    mOne = ObjectAt(root, "RealPanel/Items/ItemGrid/1/Open");
    mTwo = ObjectAt(root, "RealPanel/Items/ItemGrid/2/Open");
    mThree = ObjectAt(root, "RealPanel/Items/ItemGrid/3/Open");
    mBtnQue = ObjectAt(root, "RealPanel/Window/RulesBtn");
    m_ExchangeButton = ObjectAt(root, "RealPanel/ExchangeButton");
}

void AttackMutualChoosePanel::Start() {
    // Wraps a member function as a click handler and adds it with +=, which keeps handlers already
    // on the button. Buttons that Awake did not find are passed over.
    auto bind = [this](engine::GameObject* go, void (AttackMutualChoosePanel::*handler)(engine::GameObject*)) {
        if (go) Listener::Get(go)->onClick += Click(this, [this, handler](engine::GameObject* g) { (this->*handler)(g); });
    };
    bind(mBtnClose.get(), &AttackMutualChoosePanel::Close);
    bind(mOne.get(), &AttackMutualChoosePanel::Fight);
    bind(mTwo.get(), &AttackMutualChoosePanel::Fight);
    bind(mThree.get(), &AttackMutualChoosePanel::Fight);
    bind(mBtnQue.get(), &AttackMutualChoosePanel::Rule);
    bind(m_ExchangeButton.get(), &AttackMutualChoosePanel::OnExchange);
    // The role info can be null, in which case the label reads 0.
    const auto& info = RoleData::Instance().get_RoleInfoResp();
    if (mCount) mCount->set_text(std::to_string(info ? info->getAttackFightTimes() : 0));
    ShowPrizes();
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::get_Instance();
    // The tutorial check needs both singletons, and then either guide step 44 being due or a
    // pending function guide.
    if (tutorial && guide && (guide->NeedShowOut(kGuideStep) || guide->needCheckFunctionGuide))
        tutorial->CheckAfterEnterAttackMutualPanel();
}

// Picks the lane row by the main hero's level and lays out up to three cells under each entry's
// "Prize" object. An entry without that object is skipped, and without a row no prize is drawn at
// all.
void AttackMutualChoosePanel::ShowPrizes() {
    const XmlFile& tables = XmlFile::Instance();
    const int32_t level = HeroData::Instance().GetMainHeroLevel();
    const OppositeFightInfo* row = tables.GetOppositeFightInfoByLevel(level);
    if (!row) {
        Logger::LogError("AttackMutualChoosePanel: no Duigong row covers the main hero's level " +
                         std::to_string(level) + "; no prizes shown");
        return;
    }
    // bags and entries run in parallel: index 0 pairs EasyBag with the first button, index 2 pairs
    // HardBag with the third. Reordering one alone would show prizes under the wrong difficulty.
    const std::string* bags[] = {&row->EasyBag, &row->NormalBag, &row->HardBag};
    engine::GameObject* entries[] = {mOne.get(), mTwo.get(), mThree.get()};
    for (int e = 0; e < 3; ++e) {
        engine::Transform* prize = entries[e] ? entries[e]->transform()->Find("Prize") : nullptr;
        if (!prize) continue;
        const auto* items = tables.GetPropBagItemList(*bags[e]);
        // A short or unknown bag is only logged. The items it does hold and the fixed third prize
        // are still drawn.
        if (!items || items->size() < 2)
            Logger::LogError("AttackMutualChoosePanel: the bag \"" + *bags[e] + "\" of entry " + std::to_string(e + 1) +
                             " holds " + std::to_string(items ? items->size() : 0) + " of its two items");
        for (size_t i = 0; items && i < items->size() && i < 2; ++i) {
            const PropBagInfo::Item& item = (*items)[i];
            const int32_t no = item.GetPropNo();
            // The first item lands at -90 and the second at 0, which leaves 90 for the fixed
            // prize. A prize that cannot be made leaves its place empty, as the others do not move
            // up.
            const float x = -90.0f + 90.0f * static_cast<float>(i);
            if (CommonUtils::IsHero(no)) {
                // Heroes are drawn as a head, whose colour comes from the Hero row, so a missing
                // row drops that prize. Other numbers become an item cell showing the minimum
                // count.
                const HeroInfo* hero = tables.GetHeroInfo(no);
                if (!hero) {
                    Logger::LogError("AttackMutualChoosePanel: no Hero row " + std::to_string(no) + " for a prize");
                    continue;
                }
                if (auto* head = CommonHeadShow::Create(prize, 1, CommonHeadShow::ShowType::Hero, no, hero->Color, 0, 1,
                                                        false, -1, -1))
                    Place(head->transform(), x);
            } else if (auto* cell = CommonItemShow::Create(prize, 1, no, item.minNum, -1, true, -1, false, false, nullptr)) {
                Place(cell->transform(), x);
            }
        }
        // This cell does not depend on the bag, so it appears even when items is null.
        if (auto* third = CommonItemShow::Create(prize, 1, kThirdPrize, 0, -1, true, -1, false, false, nullptr))
            Place(third->transform(), 90.0f);
    }
}

// Serves all three entry buttons and tells them apart by the parent's name: a click on
// "ItemGrid/2/Open" has the parent "2" and asks for difficulty 2. A name that is not a number
// sends nothing and keeps the previous difficulty.
void AttackMutualChoosePanel::Fight(engine::GameObject* go) {
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    const auto type = parent ? ParseInt32(parent->gameObject()->name()) : std::nullopt;
    if (!type) {
        Logger::LogError("AttackMutualChoosePanel: an entry button without a difficulty");
        return;
    }
    // Stored before the request goes out, so currentType() already gives the new difficulty when
    // the reply is handled.
    mCurrentType = *type;
    TrainingMsgSender::AttackMutualReq(mCurrentType);
}

void AttackMutualChoosePanel::Rule(engine::GameObject*) {
    const XmlFile& tables = XmlFile::Instance();
    GameRulesUI::ShowRules(tables.GetFixedText("SnatchPanel_13"), tables.GetFixedText("AttackMutual_5"));
}

void AttackMutualChoosePanel::OnExchange(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->OpenUI("ShopPanel", true, "RightToCenter", false, 0);
    ShopPanel::SetShopType(kExchangeStore);
}

void AttackMutualChoosePanel::Close(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void AttackMutualChoosePanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Clears the instance only if it is still this screen; a newer one that has taken over in
    // Awake stays registered.
    if (gInstance.get() == this) gInstance = nullptr;
    mCount = nullptr;
    mBtnClose = mBtnQue = mOne = mTwo = mThree = m_ExchangeButton = nullptr;
    m_Transform = nullptr;
}

}  // namespace game
