#include "protocol/role/RoleMsgReceiver.h"

#include "city/SceneData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/FriendData.h"
#include "model/GuildData.h"
#include "model/HeroData.h"
#include "model/MailData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "model/SyncPvpData.h"

namespace game {

}  // namespace game
