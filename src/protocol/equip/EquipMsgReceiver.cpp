/*
 * Applies the game server's forge replies to the role and hero models and to whichever screens are
 * open. Each handler gets its record through Reply and turns away failed results before it changes
 * any model value. Strengthen and merge find the worn piece with FindWornPiece and write both hero
 * and piece, while refine and one-key strengthen write only the hero's fight value through
 * SetHeroFightValue. The melting handler writes no model and only feeds its two screens. New
 * values go into the model before FightValueChangePanel is asked to check for a change, so a
 * further write belongs ahead of that call.
 */
#include "protocol/equip/EquipMsgReceiver.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/MeltAndRecastSucUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/ModeReply.h"
#include "protocol/connection/ClientErrors.h"
#include "ui/CommonUtilsPrompts.h"
#include "ui/FightValueChangePanel.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipMsgReceiver);

namespace {

constexpr int32_t kSuccess = 1;

// The wait indicator closed, then the body as T (null, logged with the id, for another class).
template <class T>
std::shared_ptr<T> Reply(int32_t id, const std::shared_ptr<MessageBody>& body) {
    // Closed ahead of the cast, so a body of the wrong class still ends the wait. Handlers that
    // get null just return.
    NetDelayMgr::Instance().CloseLoadingUI();
    return ModeReply<T>(id, body);
}

// The silver shortage of a strengthen or a refine: the buy-silver offer when the role's silver
// is below what the open forge showed last; nothing with the forge closed.
void OfferSilverForForge() {
    // The price comes from the open forge, because the shortage branches pass nothing from the
    // reply.
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance())
        CommonUtilsPrompts::CheckMoneyWhetherEnough(forge->mStrOrRefNeedSilver);
}

void RefreshHeroScreen() {
    if (HeroDetailPanel* screen = HeroDetailPanel::Instance()) screen->UpdateHeroDetails(false);
}

// The worn piece `equipId` of hero `heroId` and the hero's record, for a strengthen or a merge.
// No such piece on the hero (a piece in the bag, or a hero the model lacks): only the fight
// value is checked again. A hero whose record lacks its hero info: logged, nothing more (what
// was applied before stays).
struct WornPiece {
    HeroInfoRe* hero = nullptr;
    EquipInfoRe* piece = nullptr;
};
// The two pointers own nothing: the shared pointers they were taken from are released on return.
// Callers use them at once and must not keep them.
std::optional<WornPiece> FindWornPiece(int32_t id, int32_t heroId, int32_t equipId) {
    HeroData& heroes = HeroData::Instance();
    std::shared_ptr<HeroDetailRe> detail = heroes.GetDetailHeroInfo(heroId);
    // This only logs; the piece lookup below decides what happens next. Hero id 0 passes in
    // silence, since it names no hero.
    if (heroId != 0 && !detail)
        Logger::LogError("message " + std::to_string(id) + ": hero " + std::to_string(heroId) +
                         " is not in the hero list, its fight value is left");
    std::shared_ptr<EquipDetailRe> entry = heroes.getEquipDetailReById(equipId, heroId);
    if (!entry || !entry->getEquipInfo()) {
        FightValueChangePanel::ShowIfChange();
        return std::nullopt;
    }
    // Both pointers of a WornPiece are set whenever one is returned, so callers test only the
    // optional and not its members.
    if (!detail || !detail->getHeroInfo()) {
        Logger::LogError("message " + std::to_string(id) + ": hero " + std::to_string(heroId) +
                         " has no hero info, its fight value is left");
        return std::nullopt;
    }
    return WornPiece{detail->getHeroInfo().get(), entry->getEquipInfo().get()};
}

// A hero the model does not hold is passed over without a log, and the fight value check is
// skipped too, as nothing was written.
void SetHeroFightValue(int32_t heroId, int32_t fightValue) {
    if (std::shared_ptr<HeroInfoRe> hero = HeroData::Instance().GetHeroInfoRe(heroId)) {
        hero->setFightValue(fightValue);
        FightValueChangePanel::ShowIfChange();
    }
}

}  // namespace

// The handlers are static functions, so a registration holds no pointer to this component and a
// reply needs no live instance.
void EquipMsgReceiver::Awake() {
    Client::NetMessageRegist(ServerMessage::SERVER_UP_EQUIP_RESP, &EquipMsgReceiver::OnEquipUpResp);
    Client::NetMessageRegist(ServerMessage::SERVER_MERGE_EQUIP_RESP, &EquipMsgReceiver::OnMergeEquipResp);
    Client::NetMessageRegist(ServerMessage::SERVER_MELTING_EQUIP_RESP, &EquipMsgReceiver::OnEquipMeltingResp);
    Client::NetMessageRegist(ServerMessage::SERVER_EQUIPREFINE_RESP, &EquipMsgReceiver::OnEquipRefineResp);
    Client::NetMessageRegist(ServerMessage::SERVER_EQUIP_ONEKEYSTRENGTH_RESP, &EquipMsgReceiver::OnEquipOneKeyStrResp);
}

void EquipMsgReceiver::OnEquipUpResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Reply<EquipUpResp>(id, body);
    if (!resp) return;
    // Tested before the general failure, otherwise ResultError would show its text in place of the
    // buy offer.
    if (resp->getResult() == kNotEnoughSilver) return OfferSilverForForge();
    if (resp->getResult() != kSuccess) return ClientErrors::ResultError(resp->getResult());
    // The forge is told before the silver and the worn piece are updated, so it gets the new
    // numbers as arguments; anything it reads from the models during this call is still the old
    // value. The last argument is false here and true for a one-key strengthen.
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance())
        forge->EquipStrengSucess(resp->getEquipId(), resp->getEquipFightValue(), resp->getEquipLevel(), resp->getExp(),
                                 false);
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    std::optional<WornPiece> worn = FindWornPiece(id, resp->getHeroId(), resp->getEquipId());
    // For a piece that is not worn the handler ends here, with the silver change already applied
    // and the forge already told.
    if (!worn) return;
    // All three values are written before the screen refresh and the fight value check, so both
    // work from the new state.
    worn->hero->setFightValue(resp->getFightValue());
    worn->piece->setFightValue(resp->getEquipFightValue());
    worn->piece->setLevel(resp->getEquipLevel());
    RefreshHeroScreen();
    FightValueChangePanel::ShowIfChange();
}

void EquipMsgReceiver::OnEquipOneKeyStrResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Reply<EquipOneKeyStrengthResp>(id, body);
    if (!resp) return;
    if (resp->getResult() == kNotEnoughSilverOneKey) {
        // The offer whatever the silver: one more than the role has (held at the largest silver,
        // where no purchase could help).
        if (NewEquipBuildUIPanel::get_Instance()) {
            const QueryRoleInfoResp* info = RoleData::Instance().get_RoleInfoResp().get();
            // Held in 64 bits so that adding one cannot overflow. A role with 500 silver asks for
            // 501 and is one short; with no role info the silver counts as 0 and the request is
            // for 1; at 2147483647 the sum 2147483648 is cut back to 2147483647.
            const int64_t silver = info ? info->getMoney() : 0;
            CommonUtilsPrompts::CheckMoneyWhetherEnough(
                static_cast<int32_t>(std::min<int64_t>(silver + 1, std::numeric_limits<int32_t>::max())));
        }
        // Leaves with the forge closed as well: the shortage then shows neither an offer nor an
        // error text.
        return;
    }
    if (resp->getResult() != kSuccess) return ClientErrors::ResultError(resp->getResult());
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance())
        forge->EquipStrengSucess(resp->getEquipId(), resp->getEquipFightValue(), resp->getEquipLevel(), resp->getExp(),
                                 true);
    // Only the hero's total is written to the model here; the piece's new level and fight value go
    // to the forge alone.
    SetHeroFightValue(resp->getHeroId(), resp->getFightValue());
}

void EquipMsgReceiver::OnEquipRefineResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Reply<EquipRefineResp>(id, body);
    if (!resp) return;
    if (resp->getResult() == kNotEnoughSilver) return OfferSilverForForge();
    if (resp->getResult() != kSuccess) return ClientErrors::ResultError(resp->getResult());
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    SetHeroFightValue(resp->getHeroId(), resp->getFightValue());
    // Runs after the silver and the hero's value are in the models. The forge receives the refine
    // level and the piece's fight value but no piece id.
    if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance())
        forge->EquipRefSucess(resp->getRefineLevel(), resp->getEquipFightValue());
}

void EquipMsgReceiver::OnMergeEquipResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Reply<MergeEquipResp>(id, body);
    if (!resp) return;
    // A merge has no silver offer of its own, so any result but success ends in the error text.
    if (resp->getResult() != kSuccess) return ClientErrors::ResultError(resp->getResult());
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    std::optional<WornPiece> worn = FindWornPiece(id, resp->getHeroId(), resp->getEquipId());
    if (!worn) return;
    worn->hero->setFightValue(resp->getFightValue());
    // The piece is found by its id, which stays, while its equip number is replaced by the merged
    // one. The hero screen is refreshed afterwards to pick up the change.
    worn->piece->setEquipNo(resp->getEquipNo());
    worn->piece->setFightValue(resp->getEquipFightValue());
    RefreshHeroScreen();
    FightValueChangePanel::ShowIfChange();
}

void EquipMsgReceiver::OnEquipMeltingResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Reply<EquipResolveResp>(id, body);
    if (!resp) return;
    // The reply carries no kind of its own that is read here, so it is told from the content:
    // empty reset info means a melt, anything in it means a recast. The value is used only for the
    // result window at the end.
    const EquipMeltingType kind =
        resp->getResetEquipInfo().empty() ? EquipMeltingType::Melting : EquipMeltingType::Recasting;
    if (resp->getResult() != kSuccess) return ClientErrors::ResultError(resp->getResult());
    // A success without items opens no result window and leaves the melting screen as it was.
    if (resp->getResolveItems().empty()) return;
    EquipMeltingUIPanel* screen = EquipMeltingUIPanel::get_Instance();
    if (!screen) return;
    // The melting screen takes the outcome before the result window is opened. With the melting
    // screen closed, neither step happens.
    screen->ReceiveMelting(resp->getResolveItems(), resp->getResetEquipInfo());
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* shown = ui ? ui->OpenUI(MeltAndRecastSucUIPanel::kPanelName) : nullptr;
    // Each step of this chain may give null, and then the item list is simply not shown; the
    // melting screen has been updated by then.
    MeltAndRecastSucUIPanel* result = shown ? shown->gameObject()->GetComponent<MeltAndRecastSucUIPanel>() : nullptr;
    if (result) result->GreateItemList(resp->getResolveItems(), kind);
}

}  // namespace game
