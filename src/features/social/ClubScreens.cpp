/*
 * Stands in for the two club windows by logging the calls made on them. Awake stores each window
 * in a file-level pointer, Instance returns it while the window is alive, and OnDestroy clears it.
 * Most calls just add a line of text to `calls`; ShowGuildInfo also keeps the club, which
 * UpdateClubInfo later edits, and KickSomebody asks for the club again.
 */
#include "features/social/ClubScreens.h"

#include "net/records/ClubRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/social/ClubMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildUIPanel);
ENGINE_REGISTER_COMPONENT(GuildCreatePanel);

namespace {
GuildUIPanel* gClubWindow = nullptr;
GuildCreatePanel* gCreatePanel = nullptr;

// Gives null for a window that is already destroyed though its pointer is still set, so callers
// need a single null check.
template <class T>
T* Alive(T* p) {
    return p && !p->IsDestroyed() ? p : nullptr;
}
}  // namespace

GuildUIPanel* GuildUIPanel::Instance() { return Alive(gClubWindow); }
void GuildUIPanel::Awake() {
    gClubWindow = this;
    BindClose(kPanelName);
}
void GuildUIPanel::OnDestroy() {
    // The comparison keeps a newer window registered when an older one is destroyed after it.
    if (gClubWindow == this) gClubWindow = nullptr;
}

void GuildUIPanel::ShowGuildInfo(std::shared_ptr<GetClubInfoResp> info) {
    // The reply is moved into `club` first, so the text below must read `club` and not `info`. The
    // pointer is used without a check: callers must pass a reply that is not null.
    club = std::move(info);
    Record("ShowGuildInfo " + std::to_string(club->getClubId()) + " " + std::to_string(club->getList().size()) + " members");
}
void GuildUIPanel::ShowGuildList(const SearchClubResp& list) { Record("ShowGuildList " + std::to_string(list.getList().size())); }
void GuildUIPanel::SearchGuildShow(const SearchClubResp& list) { Record("SearchGuildShow " + std::to_string(list.getList().size())); }
void GuildUIPanel::UpdateEventInfo(const ClubEveInfoMsgResp& events) {
    Record("UpdateEventInfo " + std::to_string(events.getEveList().size()));
}
void GuildUIPanel::AddRequestInfo(const ClubJoinRequestInfoMsgResp& r) { Record("AddRequestInfo " + std::to_string(r.getRequestList().size())); }
void GuildUIPanel::DeleteRequestInfo(const ClubJoinRequestInfoMsgResp& r) {
    Record("DeleteRequestInfo " + std::to_string(r.getRequestList().size()));
}
void GuildUIPanel::UpdateMemberInfo(const ClubRoleMemberInfoMsgResp& m) { Record("UpdateMemberInfo " + std::to_string(m.getList().size())); }
void GuildUIPanel::UpdateClubList(int32_t clubId) { Record("UpdateClubList " + std::to_string(clubId)); }
void GuildUIPanel::UpdateApplication(int32_t roleId) { Record("UpdateApplication " + std::to_string(roleId)); }
void GuildUIPanel::KickSomebody(const std::string& roleId) {
    Record("KickSomebody " + roleId);
    ClubMsgSender::GetClubInfo();
}
void GuildUIPanel::UpdateClubInfo(const UpdateClubInfoResp& info) {
    Record("UpdateClubInfo");
    // The call is logged even when no club has been shown yet, but then there is nothing to edit.
    // Otherwise the kept object is changed in place, so other holders of the same shared pointer
    // see the new settings.
    if (!club) return;
    club->setApprove(info.getFlag());
    club->setDeclaration(info.getDeclaration());
    club->setDescription(info.getDescription());
    club->setImageId(info.getImageId());
    club->setLevelLimit(info.getLevelLimit());
}
void GuildUIPanel::GuildAppiontResult() { Record("GuildAppiontResult"); }
void GuildUIPanel::GuildDevResult(int32_t build) { Record("GuildDevResult " + std::to_string(build)); }
void GuildUIPanel::GuildUpgradeResult() { Record("GuildUpgradeResult"); }

GuildCreatePanel* GuildCreatePanel::Instance() { return Alive(gCreatePanel); }
void GuildCreatePanel::Awake() { gCreatePanel = this; }
void GuildCreatePanel::OnDestroy() {
    if (gCreatePanel == this) gCreatePanel = nullptr;
}

}  // namespace game
