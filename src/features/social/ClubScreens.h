#pragma once
// The least forms of the club windows the club receiver calls: "GuildUIPanel" (the club window,
// a content-only prefab with a "ButtonClose") keeps the last club reply and its members and
// records each of its fourteen calls in `calls`; "GuildCreatePanel" (the creation pop-up, a
// content-only prefab) is closed by a created club. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "features/social/SocialScreens.h"

namespace game {

class ClubEveInfoMsgResp;
class ClubJoinRequestInfoMsgResp;
class ClubRoleMemberInfoMsgResp;
class GetClubInfoResp;
class SearchClubResp;
class UpdateClubInfoResp;

class GuildUIPanel : public RecordedScreen {
public:
    static constexpr const char* kPanelName = "GuildUIPanel";
    static GuildUIPanel* Instance();

    // The role's club as last shown (null before the first), with its members.
    std::shared_ptr<GetClubInfoResp> club;

    void ShowGuildInfo(std::shared_ptr<GetClubInfoResp> info);
    void ShowGuildList(const SearchClubResp& list);
    void SearchGuildShow(const SearchClubResp& list);
    void UpdateEventInfo(const ClubEveInfoMsgResp& events);
    void AddRequestInfo(const ClubJoinRequestInfoMsgResp& requests);
    void DeleteRequestInfo(const ClubJoinRequestInfoMsgResp& requests);
    void UpdateMemberInfo(const ClubRoleMemberInfoMsgResp& members);
    void UpdateClubList(int32_t clubId);
    void UpdateApplication(int32_t roleId);
    // The member's row goes and the club is asked again.
    void KickSomebody(const std::string& roleId);
    // Copies the settings (`flag` into `approve`) into the kept club.
    void UpdateClubInfo(const UpdateClubInfoResp& info);
    void GuildAppiontResult();
    void GuildDevResult(int32_t build);
    void GuildUpgradeResult();

    void Awake() override;
    void OnDestroy() override;
};

class GuildCreatePanel : public RecordedScreen {
public:
    static constexpr const char* kPanelName = "GuildCreatePanel";
    static GuildCreatePanel* Instance();
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
