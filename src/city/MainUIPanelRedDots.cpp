// The HUD's red dots: each kind lights its button's "Prompt"; the kinds behind the three menu
// roots also update the root's combined dot.
#include <vector>

#include "city/MainUIPanel.h"
#include "features/task/TaskPanel.h"
#include "model/MailData.h"
#include "model/RedDotData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

namespace {

using engine::GameObject;
using T = RedDotType;

// Names the combined dot a kind feeds. None means PopRedPoint is finished once the kind's own
// button is updated.
enum class Root { None, Bottom, Function, Training };

// These lists and the switch in PopRedPoint have to agree. A kind given Root::Bottom there but
// missing here would trigger a refresh of the root's dot without being counted in it.
const std::vector<RedDotType> kBottomGroup{T::BOTTOMLEFT_CHARACTER_SUIPIAN, T::ROLE_SKILL_LEVELUP,
                                           T::ROLE_EQUIP_QIANGHUA,          T::HERO_ICON,
                                           T::SOLDIER_UPGRADE_ONCE,         T::GEM_NOTIFY_ONCE};
const std::vector<RedDotType> kFunctionGroup{T::FRIEND_REQ, T::FRIEND_PRESENT_ENERGY, T::MAIL_UNREAD,
                                             T::RIGHT_GLUB_JOIN_REQ};
// These kinds get no button of their own in PopRedPoint, so the combined dot on m_btnTraing is the
// only prompt they change.
const std::vector<RedDotType> kTrainingGroup{T::RIGHT_EXPERIENCE_MISSION_5, T::VS_JJC_RANK_DOWN, T::VS_KFJJC_AWARD,
                                             T::ACTIVITY_MINE_REWARD, T::ACTIVITY_MINE_LOG};

void ShowPrompt(GameObject* button, bool shown) {
    if (!button || button->IsDestroyed()) return;  // a destroyed button is skipped
    engine::Transform* prompt = button->transform()->Find("Prompt");
    if (prompt) prompt->gameObject()->SetActive(shown);
}

}  // namespace

void MainUIPanel::RefreshRedPoint() {
    RedDotData* model = get_RDD();
    // The entries are copied before the loop, which therefore does not depend on the dictionary
    // staying unchanged while PopRedPoint calls into the model and TaskPanel.
    std::vector<std::pair<uint8_t, uint8_t>> states(model->GetRedDotDict().begin(), model->GetRedDotDict().end());
    for (const auto& [type, state] : states) PopRedPoint(type, state);
}

void MainUIPanel::ShowChestRedPoint(bool open) {
    // Only the model is told here and no button is touched, so later queries by kind read the same
    // state as the dot.
    get_RDD()->UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(T::BOX_FREE), open ? 1 : 0);
}

void MainUIPanel::ShowMailState() {
    get_RDD()->UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(T::MAIL_UNREAD),
                                                    MailData::Instance().HasUnReadMail() ? 1 : 0);
}

void MainUIPanel::PopRedPoint(uint8_t remindType, uint8_t light) {
    RedDotData* model = get_RDD();
    auto anyOf = [&](std::vector<RedDotType> kinds) { return model->GetRedDotDataByType(kinds) == 1; };
    GameObject* button = nullptr;
    // The kind's own light is the starting value. Cases whose button serves several kinds replace
    // it with the model's answer for all of them, since one kind going out must not hide another's
    // dot. For example, FRIEND_REQ arrives with light 0 while FRIEND_PRESENT_ENERGY is still lit:
    // shown starts false, and the query over both kinds decides the final value.
    bool shown = light == 1;
    Root root = Root::None;
    switch (static_cast<RedDotType>(remindType)) {
        case T::ROLE_SKILL_LEVELUP:
        case T::BOTTOMLEFT_CHARACTER_SUIPIAN:
            button = m_btnRole.get(), shown = anyOf({T::BOTTOMLEFT_CHARACTER_SUIPIAN, T::ROLE_SKILL_LEVELUP});
            root = Root::Bottom;
            break;
        case T::ROLE_EQUIP_QIANGHUA: button = m_btnForging.get(), root = Root::Bottom; break;
        case T::HERO_ICON: button = m_btnHeros.get(), root = Root::Bottom; break;
        case T::SOLDIER_UPGRADE_ONCE: button = m_btnSoldier.get(), root = Root::Bottom; break;
        case T::GEM_NOTIFY_ONCE: button = m_btnMagic.get(), root = Root::Bottom; break;
        case T::VS_JJC_RANK_DOWN:
        case T::VS_KFJJC_AWARD:
        case T::RIGHT_EXPERIENCE_MISSION_5:
        case T::ACTIVITY_MINE_REWARD:
        case T::ACTIVITY_MINE_LOG: root = Root::Training; break;
        case T::GIFTPACKAGE_SIGNIN:
        case T::GIFTPACKAGE_LOGIN:
        case T::GIFTPACKAGE_LEVEL:
        case T::GIFTPACKAGE_ONLINE:
            button = m_btnCimelia.get();
            shown = anyOf({T::GIFTPACKAGE_SIGNIN, T::GIFTPACKAGE_LOGIN, T::GIFTPACKAGE_LEVEL, T::GIFTPACKAGE_ONLINE});
            break;
        case T::BOX_FREE: button = m_btnChest.get(); break;
        case T::LEFT_TASK_1:
        case T::LEFT_TASK_2:
        case T::LEFT_TASK_3:
            button = m_btnTask.get(), shown = anyOf({T::LEFT_TASK_1, T::LEFT_TASK_2, T::LEFT_TASK_3});
            // The task panel receives the single kind and its raw light, not the combined value,
            // because it is told about each of the three kinds separately.
            if (TaskPanel* tasks = TaskPanel::get_Instance()) tasks->UpdateRedDotsStatus(remindType, light);
            break;
        case T::BATTLE_AWARD: button = m_btnFight.get(); break;
        case T::FRIEND_REQ:
        case T::FRIEND_PRESENT_ENERGY:
            button = m_btnFriend.get(), shown = anyOf({T::FRIEND_REQ, T::FRIEND_PRESENT_ENERGY});
            root = Root::Function;
            break;
        case T::RIGHT_GLUB_JOIN_REQ: button = m_btnGuild.get(), root = Root::Function; break;
        case T::MAIL_UNREAD: button = m_btnMail.get(), root = Root::Function; break;
        case T::GIFPACKAGE_FIRSTCHARGE: button = m_btnActive_0.get(); break;
        case T::GIFTPACKAGE_CELLPHONE: button = m_btnActive_1.get(); break;
        case T::ACTIVITY_PERSISITENT_CHONGZHI:
        case T::ACTIVITY_PERSISITENT_XIAOFEI:
        case T::ACTIVITY_PERSISITENT_TOUZI:
            button = m_btnActive_2.get();
            shown = anyOf({T::ACTIVITY_PERSISITENT_CHONGZHI, T::ACTIVITY_PERSISITENT_XIAOFEI, T::ACTIVITY_PERSISITENT_TOUZI});
            break;
        case T::ACTIVITY_TIMELIMIT:
            button = m_btnActive.get(), shown = model->GetRedDotDataByType(T::ACTIVITY_TIMELIMIT) == 1;
            break;
        case T::ACTIVITY_SEVENDAYS: button = m_btnActive_3.get(); break;
        case T::SHOP_VIP_PACKAGE: button = m_btnStore.get(); break;
        // Leaving here also skips the root refresh below, so a new kind needs a case above before
        // it can light anything.
        default: return;  // a kind without a button of the HUD
    }
    // For the training kinds button is still null at this point; ShowPrompt accepts that and does
    // nothing.
    ShowPrompt(button, shown);
    switch (root) {
        case Root::Bottom:
            HandleRootRedDot(m_shrinkBtn.get(), m_ShrinkRootVisible, anyOf(kBottomGroup), m_isShowBottom);
            break;
        case Root::Function:
            HandleRootRedDot(m_btnFunction.get(), m_FunctionRootVisible, anyOf(kFunctionGroup), m_isShowFunc);
            break;
        case Root::Training:
            HandleRootRedDot(m_btnTraing.get(), m_OnTrainingRootVisible, anyOf(kTrainingGroup), m_isShowTraining);
            break;
        case Root::None: break;
    }
}

// The flag is written through the reference before the checks, so it stays current even when the
// prompt is not redrawn. With the sub bar open and state true, stored becomes true while the
// root's prompt keeps its present look; code that closes the bar can draw from the flag.
void MainUIPanel::HandleRootRedDot(GameObject* root, bool& stored, bool state, bool isSubBarVisible) {
    stored = state;
    if (!root || root->IsDestroyed() || isSubBarVisible) return;
    ShowPrompt(root, stored);
}

}  // namespace game
