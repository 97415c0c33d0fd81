/*
 * Shows one rival in the snatch list and takes a press on its one-loot or five-loot button through
 * to the loot request. A press stores the count, then passes the safe-mode question, for five
 * loots the VIP check, and the energy check. After that the versus panel opens and a coroutine
 * sends the request once a delay has passed. The count stays in mRivaCount across the safe-mode
 * dialog, whose OK resumes the same path in CloseSafe. The treasure to loot is read from the row's
 * object name, the rival from mInfo.
 */
#include "features/pvp/SnatchPlayerItem.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/CommonUtils.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/pvp/SnatchVSPanel.h"
#include "features/shop/VIP.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "net/records/SnatchRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/snatch/SnatchMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsPrompts.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchPlayerItem);

namespace {

constexpr uint8_t kEndSafeMode = 2;
constexpr int32_t kEnergyShortage = 4;

// Accepts a number only when it fills the whole text: "12" gives 12, while "12a", an empty text
// and a value beyond 32 bits give none.
std::optional<int32_t> Int(std::string_view text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class W>
W* Widget(engine::Transform* row, const char* name) {
    engine::Transform* t = row->Find(name);
    return t ? t->gameObject()->GetComponent<W>() : nullptr;
}

void WordTip(const char* key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText(key));
}

}  // namespace

// Has to run before Start, which binds clicks only to the buttons found here. The widgets are
// looked up even without a rival record; the row then keeps its texts.
void SnatchPlayerItem::InitInfo(std::shared_ptr<RivalListRe> info) {
    engine::Transform* row = transform();
    mName = Widget<widgets::UILabel>(row, "Name");
    mLv = Widget<widgets::UILabel>(row, "Lv");
    mProbability = Widget<widgets::UISprite>(row, "Probability");
    mIcon = Widget<widgets::UITexture>(row, "Icon");
    if (engine::Transform* t = row->Find("ButtonOne")) mButtonOne = t->gameObject();
    if (engine::Transform* t = row->Find("ButtonFive")) mButtonFive = t->gameObject();
    mInfo = std::move(info);
    if (!mInfo) return;
    if (mIcon)
        mIcon->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(std::to_string(mInfo->getHeroNo()) + "_t", false));
    if (mName) mName->set_text(mInfo->getRoleName());
    if (mLv) mLv->set_text("LV." + std::to_string(mInfo->getRoleLevel()));
    if (mProbability) {
        mProbability->set_spriteName(std::string("p").append(std::to_string(mInfo->getProbability())));
        // Comes after the sprite name, because the size is taken from the sprite now set.
        mProbability->MakePixelPerfect();
    }
}

void SnatchPlayerItem::Start() {
    if (mButtonOne) widgets::UIEventListener::Get(mButtonOne.get())->onClick = {this, &SnatchPlayerItem::LootOne};
    if (mButtonFive) widgets::UIEventListener::Get(mButtonFive.get())->onClick = {this, &SnatchPlayerItem::LootFive};
}

void SnatchPlayerItem::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    mName = nullptr;
    mLv = nullptr;
    mProbability = nullptr;
    mIcon = nullptr;
    mButtonOne = nullptr;
    mButtonFive = nullptr;
}

// Only a rival who is not an NPC raises the question, and only while the open snatch screen still
// shows time left. Without that screen the answer is no.
bool SnatchPlayerItem::PlayerInSafeMode() const {
    const SnatchTreasureUI* screen = SnatchTreasureUI::Instance();
    return mInfo && mInfo->getIsNPC() == 0 && screen && screen->mSafeModeLeftTime() != 0;
}

// The button travels inside the std::any as an engine::Ref, and CloseSafe must cast to exactly
// that type; a raw pointer put in here would not be recognised there.
void SnatchPlayerItem::AskToEndSafeMode(engine::GameObject* go) {
    if (UIMgr* ui = UIMgr::Instance())
        ui->ShowDialog(XmlFile::Instance().GetText("snatch_rival"), {this, &SnatchPlayerItem::CloseSafe},
                       std::any(engine::Ref<engine::GameObject>(go)), true, {this, &SnatchPlayerItem::CancelHandler});
}

void SnatchPlayerItem::LootOne(engine::GameObject* go) {
    mRivaCount = 1;
    if (PlayerInSafeMode()) {
        AskToEndSafeMode(go);
        return;
    }
    CheckEnergy(go);
}

void SnatchPlayerItem::LootFive(engine::GameObject* go) {
    mRivaCount = 5;
    if (PlayerInSafeMode()) {
        AskToEndSafeMode(go);
        return;
    }
    if (CheckVip()) CheckEnergy(go);
    else WordTip("snatch_vip");
}

bool SnatchPlayerItem::CheckVip() {
    return VIP::get_Instance().GetFuncNum(VIP::VipFuncType::VipFuncType_WLDB) == 1;
}

// Goes on right after sending the toggle, without waiting for a reply. It repeats the VIP check
// because LootFive returned before reaching its own.
void SnatchPlayerItem::CloseSafe(std::any param) {
    SnatchMsgSender::SafeModeToggle(kEndSafeMode);
    if (mRivaCount == 5 && !CheckVip()) {
        WordTip("snatch_vip");
        return;
    }
    const auto* go = std::any_cast<engine::Ref<engine::GameObject>>(&param);
    CheckEnergy(go ? go->get() : nullptr);
}

// Cancelling sends nothing: safe mode stays on and no loot starts.
void SnatchPlayerItem::CancelHandler(std::any) {}

void SnatchPlayerItem::CheckEnergy(engine::GameObject* go) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition174");
    // The cost grows with the count: an Amount of 2 needs 10 for five loots. A missing or
    // unreadable row makes the cost 0.
    const int32_t needed = mRivaCount * (row ? Int(row->Amount).value_or(0) : 0);
    if (!CommonUtilsPrompts::CheckEgWhetherEnough(needed)) {
        CommonUtilsPrompts::AutoOpenGoldBuyTipPanel(kEnergyShortage);
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    if (ui) ui->OpenUI(SnatchVSPanel::kPanelName, false, "", false, 0);
    if (SnatchVSPanel* panel = SnatchVSPanel::Instance()) {
        const auto main = HeroData::Instance().GetMainHeroInfo();
        const auto& info = main ? main->getHeroInfo() : nullptr;
        // Either hero number is passed as 0 when its record is absent.
        panel->Init(info ? info->getHeroNo() : 0, mInfo ? mInfo->getHeroNo() : 0);
    }
    StartCoroutine(SendLoot(engine::Ref<engine::GameObject>(go), mRivaCount));
}

// Both arguments are held by value, so a later press that changes mRivaCount does not alter a
// request already waiting.
engine::Coroutine SnatchPlayerItem::SendLoot(engine::Ref<engine::GameObject> go, int32_t count) {
    co_await engine::WaitForSeconds(kLootDelay);
    // The row "Player_<index>_<fragment>" is the button's parent.
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    // The button may be gone after the wait; the row's own name is used then.
    const std::string name = parent ? parent->gameObject()->name() : gameObject()->name();
    const size_t first = name.find('_');
    const size_t second = first == std::string::npos ? std::string::npos : name.find('_', first + 1);
    // In "Player_3_40001" the underscores are at 6 and 8, so the text from 9 on gives 40001.
    // "Player_3" has no second underscore and gives none, which ends the coroutine without a
    // request.
    std::optional<int32_t> stone = second == std::string::npos ? std::nullopt : Int(std::string_view(name).substr(second + 1));
    if (!stone || !mInfo) co_return;
    if (SnatchTreasureUI* screen = SnatchTreasureUI::Instance()) screen->mPlayerInfo = mInfo;
    // The rival's name and kind come from the server's own list, never from the row's widgets.
    SnatchMsgSender::Loot(mInfo->getRoleName(), *stone, count, mInfo->getIsNPC());
}

}  // namespace game
