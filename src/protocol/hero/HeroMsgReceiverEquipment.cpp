// HeroMsgReceiver: the hero equipment reply (pieces and awakening materials on and off) and the
// two gem replies. Pieces move between the hero's list and the bag as the records themselves,
// never as copies.
#include <string>

#include "city/SceneMain.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/hero/AdvancedEquipPanel.h"
#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/magic/GemPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/SceneRecords.h"
#include "protocol/ModeReply.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "tables/XmlFile.h"
#include "ui/FightValueChangePanel.h"

namespace game {

namespace {

// Action of a reply whose up and down texts are comma-separated id lists; with any other action
// each text holds one id or is empty.
constexpr uint8_t kOneKey = 3;
// Deploy status that decides two things below: an equipped piece comes straight from the bag
// without a material lookup, and the city avatar is refreshed.
constexpr int16_t kMainHero = 1;

std::string Where(int32_t id) { return "message " + std::to_string(id) + ": "; }

// The piece `equipId` off the hero into the bag; the entry moved, or null (logged) when the hero
// holds no such piece.
std::shared_ptr<EquipDetailRe> TakeOff(int32_t id, HeroDetailRe& hero, int32_t equipId) {
    // The edit is made on a local list and written back with setEquipList, and the count is then
    // taken from the stored list so that the two agree.
    RecordList<EquipDetailRe> list = hero.getEquipList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (!*it || (*it)->getEquipId() != equipId) continue;
        // Keeps the record alive and reachable: erase invalidates the iterator, and the same
        // record goes to the bag and back to the caller.
        std::shared_ptr<EquipDetailRe> entry = *it;
        list.erase(it);
        hero.setEquipList(std::move(list));
        hero.setEquipCount(static_cast<int32_t>(hero.getEquipList().size()));
        // Hero id 0 marks the piece as worn by nobody; PutOn sets the wearer's id in the same
        // field.
        if (const auto& info = entry->getEquipInfo()) info->setHeroId(0);
        BagItemData::Instance().ChangeBagEquip(entry);
        return entry;
    }
    Logger::LogError(Where(id) + "hero " + std::to_string(hero.getHeroId()) + " holds no piece " +
                     std::to_string(equipId) + ", skipped");
    return nullptr;
}

// The bag's piece `equipId` onto the hero; the entry moved, or null (logged) when the bag lacks
// it.
std::shared_ptr<EquipDetailRe> PutOn(int32_t id, HeroDetailRe& hero, int32_t equipId) {
    // The reverse of TakeOff: the bag's record gets the hero's id, joins the hero's list, and only
    // then is the bag told that it is gone. A piece the bag lacks leaves both sides unchanged.
    BagItemData& bag = BagItemData::Instance();
    std::shared_ptr<EquipDetailRe> entry = bag.GetEquipDetailById(equipId);
    if (!entry) {
        Logger::LogError(Where(id) + "the bag holds no piece " + std::to_string(equipId) + ", skipped");
        return nullptr;
    }
    if (const auto& info = entry->getEquipInfo()) info->setHeroId(hero.getHeroId());
    RecordList<EquipDetailRe> list = hero.getEquipList();
    list.push_back(entry);
    hero.setEquipList(std::move(list));
    hero.setEquipCount(static_cast<int32_t>(hero.getEquipList().size()));
    // The bag is told through a separate record with the same id and count 0. Setting the count to
    // 0 on the entry itself would also change the piece now on the hero's list, since it is the
    // same record.
    auto gone = std::make_shared<EquipDetailRe>();
    gone->setEquipId(equipId);
    gone->setEquipNum(0);
    bag.ChangeBagEquip(gone);
    return entry;
}

// Accepts null, so the result of TakeOff or PutOn can be passed in directly; a missing entry or
// missing piece information gives 0.
int32_t EquipNoOf(const std::shared_ptr<EquipDetailRe>& entry) {
    return entry && entry->getEquipInfo() ? entry->getEquipInfo()->getEquipNo() : 0;
}

// One id of a reply's text: 0 for "", nullopt (logged) for a text that is no number.
std::optional<int32_t> OneId(int32_t id, const std::string& text) {
    // Empty text means that no piece moves in that direction, which the caller tests as id 0. It
    // is not an error and is not logged.
    if (text.empty()) return 0;
    std::optional<int32_t> value = ParseInt32(text);
    if (!value) Logger::LogError(Where(id) + "\"" + text + "\" is not a piece id, skipped");
    return value;
}

// Each id of a one-key text, in order; a part that is no number is logged and skipped.
template <class Step>
void EachId(int32_t id, const std::string& text, Step step) {
    if (text.empty()) return;
    for (const std::string& part : SplitStrings(text, ',')) {
        // Without this check OneId would turn an empty part into 0 and the step would run for
        // piece 0. For "12,,ab,7" the step runs with 12 and 7, the empty part is passed over
        // silently and "ab" is logged.
        if (part.empty()) continue;
        if (std::optional<int32_t> equipId = OneId(id, part)) step(*equipId);
    }
}

}  // namespace

// Updates the hero's record and the bag first and redraws afterwards, so the screens are refreshed
// from the new state. The one-key action walks two id lists; other actions handle at most one
// piece off and one piece on. An unknown hero ends the handler before any piece is moved.
void HeroMsgReceiver::OnOperateEquipResp(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<OperateEquipResp>(id, body);
    // A refused operation changes nothing: the suggestion is moved on only by a success.
    if (!resp) return;
    std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(resp->getHeroId());
    const std::shared_ptr<HeroInfoRe> info = hero ? hero->getHeroInfo() : nullptr;
    if (!info) {
        Logger::LogError(Where(id) + "hero " + std::to_string(resp->getHeroId()) + " is not in the hero list, no hero changed");
        return;
    }
    info->setFightValue(resp->getFightValue());
    HeroDetailPanel* tabbed = HeroDetailPanel::Instance();
    if (resp->getAction() == kOneKey) {
        // Pieces come off before the new ones go on, the same order as in the single-piece case.
        // An id that cannot be moved is logged by the helper and the rest of the list still runs.
        EachId(id, resp->getDownEquipId(), [&](int32_t equipId) { TakeOff(id, *hero, equipId); });
        EachId(id, resp->getUpEquipId(), [&](int32_t equipId) { PutOn(id, *hero, equipId); });
        if (tabbed && tabbed->herosProp)
            tabbed->herosProp->RefreshBagItemAfterOnekeyEquip(resp->getUpEquipId(), resp->getDownEquipId());
    } else {
        // Text that is not a number is logged by OneId and then treated like empty text, as id 0,
        // so that side of the operation is skipped.
        const int32_t downId = OneId(id, resp->getDownEquipId()).value_or(0);
        const int32_t upId = OneId(id, resp->getUpEquipId()).value_or(0);
        // Equipment number handed to the bag redraw. It starts as that of the piece taken off and
        // is replaced when a piece is put on from the bag.
        int32_t concernedNo = 0;
        if (downId != 0) concernedNo = EquipNoOf(TakeOff(id, *hero, downId));
        if (upId != 0) {
            if (info->getDeployStatus() == kMainHero) {
                if (auto entry = PutOn(id, *hero, upId)) concernedNo = EquipNoOf(entry);
            } else {
                // For a hero of another deploy status the reply's equipment type is looked up
                // among the materials for this hero number at its current quality. The material
                // found decides whether a bag piece is moved or a new record is built.
                const auto* materials =
                    XmlFile::Instance().GetHeroUpCostMaterialListByHeroNo(info->getQuality(), info->getHeroNo());
                const HeroUpCostInfo::NeedMaterial* material = nullptr;
                if (materials)
                    for (const auto& m : *materials)
                        if (m.Type == resp->getEquipType()) {
                            material = &m;
                            break;
                        }
                // The first two digits of the material number choose the branch: 3605 would move a
                // piece from the bag, 3805 would build a record. With no matching material the
                // text stays empty, fits neither prefix and reaches the log line.
                const std::string number = material ? std::to_string(material->No) : std::string();
                if (number.starts_with("36")) {
                    if (auto entry = PutOn(id, *hero, upId)) {
                        // The type from the reply is written to the moved piece so that its record
                        // carries the type this material was matched by.
                        if (const auto& piece = entry->getEquipInfo()) piece->setEquipType(resp->getEquipType());
                        concernedNo = EquipNoOf(entry);
                    }
                } else if (number.starts_with("38")) {
                    // No bag entry is looked up for this kind of material. A piece and its list
                    // entry are built from the reply and the table row: the id is the reply's, the
                    // number and count are the material's, and the hero is set as wearer.
                    auto piece = std::make_shared<EquipInfoRe>();
                    piece->setEquipId(upId);
                    piece->setEquipNo(material->No);
                    piece->setEquipType(resp->getEquipType());
                    piece->setHeroId(hero->getHeroId());
                    auto chip = std::make_shared<EquipDetailRe>();
                    chip->setEquipId(upId);
                    chip->setEquipNum(static_cast<int16_t>(material->Count));
                    chip->setEquipInfo(piece);
                    RecordList<EquipDetailRe> list = hero->getEquipList();
                    list.push_back(chip);
                    hero->setEquipList(std::move(list));
                    hero->setEquipCount(static_cast<int32_t>(hero->getEquipList().size()));
                    // No piece is concerned: the redraw gets the chip's number.
                    if (downId == 0) concernedNo = material->No;
                } else {
                    Logger::LogError(Where(id) + "hero " + std::to_string(hero->getHeroId()) +
                                     " has no awakening material of type " + std::to_string(resp->getEquipType()) +
                                     ", nothing set");
                }
            }
        }
        if (tabbed && tabbed->herosProp) {
            // The first argument tells the screen what happened: 4 for one piece replacing
            // another, 3 for a piece put on, 2 for a piece taken off. Only the replacement passes
            // both ids. With both ids 0 no item is refreshed.
            if (upId != 0 && downId != 0)
                tabbed->herosProp->RefreshBagItem(4, upId, concernedNo, 1, 0, "", downId);
            else if (upId != 0)
                tabbed->herosProp->RefreshBagItem(3, upId, concernedNo, 0, 0, "", 0);
            else if (downId != 0)
                tabbed->herosProp->RefreshBagItem(2, downId, concernedNo, 1, 0, "", 0);
        }
    }
    if (AwakenComposeUIPanel* compose = AwakenComposeUIPanel::Instance()) compose->OnCloseHandle(nullptr);
    if (tabbed) {
        tabbed->UpdateHeroDetails(false);
        tabbed->InitTab(true, false, false);
    }
    if (NewHeroDetailUIlPanel* detail = NewHeroDetailUIlPanel::get_Instance()) {
        // The screen gets the hero's record before the redraw calls that follow. The detail data
        // is redrawn only if that panel has already been set up.
        detail->SetHeroInfoRe(info);
        if (detail->GetIsDetailPanleInit()) detail->InitDetailData();
        detail->InitAwakeMateral();
        detail->InitAwakeData();
        detail->SetAwakenButton();
        detail->RefreshFightValue();
    }
    if (AdvancedEquipPanel* offer = AdvancedEquipPanel::Instance()) offer->SetNextAdvancedEquip();
    // Only a hero with the main deploy status changes the avatar in the city. The notice is filled
    // in locally with the player's own role id and the equipment list as it stands after the
    // moves.
    if (SceneMain* city = SceneMain::Instance(); city && info->getDeployStatus() == kMainHero) {
        NotifyUpdateEquipResp avatar;
        avatar.setRoleId(RoleData::Instance().GetRoleId());
        avatar.setHeroNo(info->getHeroNo());
        avatar.setEquipNoStr(HeroAvatarMgr::GetAvatarEquipInfo(hero->getEquipList()));
        city->HeroAvatar(avatar);
    }
    FightValueNotice();
}

// The resource change is applied before the hero is looked up, so it holds even for an unknown
// hero. The reply brings the piece's whole new information record, which replaces the one held by
// the matching entry.
void HeroMsgReceiver::OnRespGemMosaic(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<InlayStoneResp>(id, body);
    if (!resp) return;
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    const std::shared_ptr<EquipInfoRe>& piece = resp->getEquipInfo();
    if (std::shared_ptr<HeroDetailRe> hero = HeroData::Instance().GetDetailHeroInfo(resp->getHeroId());
        hero && hero->getHeroInfo()) {
        hero->getHeroInfo()->setFightValue(resp->getFightValue());
        bool replaced = false;
        if (piece)
            for (const auto& entry : hero->getEquipList())
                if (entry && entry->getEquipId() == piece->getEquipId()) {
                    // Only the information record is exchanged; the list entry with its id and
                    // count stays, so neither the list nor the equipment count has to be written
                    // back.
                    entry->setEquipInfo(piece);
                    replaced = true;
                    break;
                }
        // Reached both when the reply has no piece and when the hero does not hold it; the logged
        // id then comes from the reply or from the piece.
        if (!replaced)
            Logger::LogError(Where(id) + "hero " + std::to_string(resp->getHeroId()) + " holds no piece " +
                             std::to_string(piece ? piece->getEquipId() : resp->getEquipId()) + ", no piece changed");
    } else {
        Logger::LogError(Where(id) + "hero " + std::to_string(resp->getHeroId()) + " is not in the hero list, no hero changed");
    }
    // Depends on the piece alone, not on whether the hero was found, so an open gem screen still
    // shows what the reply brought.
    if (GemPanel* screen = GemPanel::Instance(); screen && piece) screen->RefreshHeroEquip(*piece);
    FightValueChangePanel::ShowIfChange();
}

// Touches no hero and no fight value here: it applies the resource change and lets an open gem
// screen show the success.
void HeroMsgReceiver::OnRespGemCompose(int32_t id, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = ModeSucceeded<CompStoneResp>(id, body);
    if (!resp) return;
    RoleData::Instance().UpdateSourceNum(resp->getSourceType(), resp->getSourceChange());
    if (GemPanel* screen = GemPanel::Instance()) screen->ComposeSuccess();
}

}  // namespace game
