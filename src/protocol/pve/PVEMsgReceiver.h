#pragma once
// PVEMsgReceiver: the replies of the game-server fights, a behaviour for the kept object
// "MessageReceiver". Awake registers, for the life of the process, the start reply (0xAA02),
// the into-fight reply (0xAA07), the fight-end reply (0xAA06), the stage list notice (0xA517),
// the count-down reply (0xD117), the sweep reply (0xA512), the star-box reply (0xA506), the
// break reply (0xD119) and the reset reply (0xD121), in that order.
//
// OnIntoFight stores the fight type, the battle state PVE, closes every panel, keeps the fight
// (NewPveData, and the mode's own record: arena 2, 8, 11, 13; training 4; world boss 15;
// mines 18, 19; the world map's statics for 7) and loads the battle scene its fight type names
// behind the loading panel. A
// reply that names no scene (an unknown stage row, a fight type whose scene is not known here)
// is logged with its type and text, loads nothing and returns the player to the city
// (SceneMsgSender::JoinScene(false, 0)) rather than leaving him on closed panels; so is a reply
// naming a scene that the resources do not carry (the log names the scene).
//
// OnFightEnd drops the held report (only when it is the fight-end report), dismisses an open
// pause menu, then on success keeps the reply, pauses the battle, closes the HUD and opens
// "BRSuccessPanel" or "BRFailurePanel" by the mode's outcome (the arena, type 2, opens
// "PvpResultPanel" instead; a training fight spends one of its type's counter, never below 0,
// and hands the hero back; a won mutual attack spends an attack time). A body of another class than its
// id's record is logged and ignored. Main thread only.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class PVEMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;
    static void InitNetMessage();

    static void OnRespPassStart(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnIntoFight(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnFightEnd(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA517: the complete stage list replaces the model's; a new unlocked stage is marked on
    // an open stage selection first, then stored.
    static void OnRefreshPass(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA506: the chapter's claimed boxes stored (the chapter appended when unknown), the open
    // selection's boxes redrawn, the prizes shown on "PackageGainPanel".
    static void OnGetPassPrize(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xD121: a bought reset gives the shown stage its table's challenges and the reset count;
    // 120211 offers the VIP screen.
    static void OnBuyFightNum(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA512: the swept stage's challenges left stored, the open detail panel updated, the
    // shop-open offer of the reply made. The sweep's prizes are shown by the result screens,
    // which are not part of this client yet.
    static void OnSweepPass(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xD117: drops the held count-down request (only that one); with a battle running the
    // count-down starts.
    static void OnCountDownBegin(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xD119: a granted give-up resumes time, closes the HUD and the bulletin and joins the city;
    // a refusal shows the error and reopens the pause menu over the still stopped battle.
    static void OnBreakFight(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void checkVipHandler(std::any param);
};

}  // namespace game
