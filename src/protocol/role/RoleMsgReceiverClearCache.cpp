/*
 * Empties the role's models one after another when the player leaves a role. The log-out reply and
 * the "log in again" button both call it before they load the "Login" scene, so the next role
 * starts from empty models.
 */
#include "protocol/role/RoleMsgReceiver.h"

#include "city/SceneData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "features/social/chat/ChatPanel.h"
#include "model/ActivityData.h"
#include "model/AdvancedEquipTipData.h"
#include "model/AsyncPvpData.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/FriendData.h"
#include "model/GiftPackagesData.h"
#include "model/GuildData.h"
#include "model/HeroData.h"
#include "model/MailData.h"
#include "model/MineRobData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "model/SyncPvpData.h"
#include "model/TaskData.h"
#include "protocol/social/ChatMsgReceiver.h"

namespace game {

// Models do not sign up for clearing: one that holds role data needs its own line here, or the
// next role would see what the previous one left.
void RoleMsgReceiver::ClearCacheData() {
    BagItemData::Instance().Clear();
    GuildData::get_Instance().get_campGuildData().Clear();
    GuildData::get_Instance().get_playerGuildData().Clear();
    HeroData::Instance().Clear();
    FriendData::Instance().Clear();
    MailData::Instance().Clear();
    NewPveData::Instance().Clear();
    RoleData::Instance().Clear();
    SoldierData::Instance().Clear();
    SyncPvpData::Instance().Clear();
    CampaignData::Instance().Clear();
    AsyncPvpData::Clear();
    TaskData::Instance().Clear();
    GiftPackagesData::Instance().Clear();
    ActivityData::get_Instance().Clear();
    ShopPaymentData::Instance().Clear();
    // The tutorial objects exist only while the tutorial runs: an absent one is skipped.
    if (UserGuide* guide = UserGuide::Instance()) guide->ResetUserGuide();
    // Tested separately from the guide, since either tutorial object may be missing while the
    // other still has to be reset.
    if (UG_Main* main = UG_Main::Instance()) main->ResetAll();
    SceneData::Instance().Clear();
    ChatPanel::Clear();
    ChatMsgReceiver::Clear();
    MineRobData::Clear();
    // The hero-screen errand and offer belong to the role too.
    AdvancedEquipTipData::ResetForRoleChange();
}

}  // namespace game
