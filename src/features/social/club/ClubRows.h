#pragma once
// The rows of the club window (GuildUIPanel): a club to join (GuildItem), a member (MemberItem),
// a join application (ApplicationItem), an event of the log (EventItem) and a way of donating
// (DevItem), with the two list orders (GuildCompare, GuildMemberCompare). The window clones a
// row's hidden template, names and places it and calls InitInfo before the row's Start, so
// InitInfo finds the row's children itself (GoToFind). The window finds rows again by the
// records they keep (club id, role id), not by their names. Main thread only.
//
// Children of a row (below the row object): GuildItem "Name", "Lv", "Count", "Content",
// "LvLimit", "Approve" (labels), "Scale/Icon" (sprite), "ButtonJoin" (button, collider) with
// "ButtonJoin/Label"; MemberItem "Name", "Lv", "Count", "Time" (labels), "Icon" (texture),
// "QiZi", "Position", "Status" (sprites), "Kuang" (the selection frame); ApplicationItem "Name",
// "Lv", "Fight" (labels), "Icon" (texture), "RefuseBtn", "PassBtn"; EventItem "Name", "Lv",
// "Position", "Content", "Time" (labels), "Icon" (texture); DevItem "Label1", "Label2", "Label3",
// "Title", "Item/Num" (labels), "Item/Icon" (sprite), "BtnDev".
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "tables/ActivityRows.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIButton;
class UIEventListener;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace widgets

namespace game {

class ClubEveInfoRe;
class ClubInfoRe;
class ClubRequestInfoRe;
class ClubRoleInfoRe;

// A club of the list to join, with its join button: applicable ("guildApply"), applied
// ("guildAlready", disabled) or full ("guildFull", disabled).
class GuildItem : public engine::Behaviour {
public:
    std::shared_ptr<ClubInfoRe> info;

    void InitInfo(std::shared_ptr<ClubInfoRe> clubInfo);
    // The join request was recorded: the button reads "guildAlready" and is disabled.
    void ChangeState();
    // Below the club's level limit: the tip "guildJoinLvLimit", nothing sent; else 0xBB29 (join).
    void JoinGuild(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

private:
    void GoToFind();
    void AddClickEvent();
    void SetJoinButton(bool enabled);

    engine::Ref<widgets::UILabel> mName, mLv, mCount, mContent, mLvLimit, mApprove, mJoinLabel;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UIEventListener> mButtonJoin;
    engine::Ref<widgets::UIButton> mJoinButton;
};

// A member of the own club: post badges, online state, and a selection frame that one row of
// the list shows (a toggle of group 77 made in InitInfo; the own row starts selected).
class MemberItem : public engine::Behaviour {
public:
    static constexpr int kSelectionGroup = 77;
    std::shared_ptr<ClubRoleInfoRe> info;

    void InitInfo(std::shared_ptr<ClubRoleInfoRe> roleInfo);
    // Selects the row, then by the own post: manage the member ("GuildFunctionPanel"), view the
    // role (SceneMsgSender::CheckOtherRole), leave the club ("GuildQuitPanel", the own row of any post but president).
    void OnMemberClickHandler(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

private:
    void GoToFind();
    void AddClickEvent();

    engine::Ref<widgets::UILabel> mName, mLv, mCount, mTime;
    engine::Ref<widgets::UITexture> mIcon;
    engine::Ref<widgets::UISprite> mQiZi, mPosition, mStatus;
    engine::Ref<engine::GameObject> mKuang;
    engine::Ref<widgets::UIToggle> mToggle;
};

// A join application with its refuse and accept buttons (0xBB31 actions 1 and 0).
class ApplicationItem : public engine::Behaviour {
public:
    std::shared_ptr<ClubRequestInfoRe> info;

    void InitInfo(std::shared_ptr<ClubRequestInfoRe> requestInfo);
    void Refuse(engine::GameObject* go);
    void Pass(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

private:
    void GoToFind();
    void AddClickEvent();

    engine::Ref<widgets::UILabel> mName, mLv, mFight;
    engine::Ref<widgets::UITexture> mIcon;
    engine::Ref<widgets::UIEventListener> mRefuseBtn, mPassBtn;
};

// One line of the event log; an event of kind -1 is kind 3, in the record too.
class EventItem : public engine::Behaviour {
public:
    void InitInfo(const std::shared_ptr<ClubEveInfoRe>& info);
    void OnDestroy() override;

private:
    void GoToFind();

    engine::Ref<widgets::UILabel> mName, mLv, mPosition, mContent, mTime;
    engine::Ref<widgets::UITexture> mIcon;
};

// A way of donating (a "GuildConstruction" row): its price, gains and the VIP gate of 0xBB45.
class DevItem : public engine::Behaviour {
public:
    GuildConstructionInfo mInfo;

    void InitInfo(const GuildConstructionInfo& info);
    // At the row's VIP level or above 0xBB45 with No - 1; below it the tip "guildDevTishi1".
    void Construction(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

private:
    void GoToFind();
    void AddClickEvent();

    engine::Ref<widgets::UILabel> mLabel1, mLabel2, mLabel3, mTitle, mNum;
    engine::Ref<widgets::UISprite> mIcon;
    engine::Ref<widgets::UIEventListener> mBtnDev;
};

// The order of the clubs to join: asked-to-join first, then higher level, more construction
// points, older. Negative puts `a` first; ties are 0 (a strict weak order, no stable sort).
struct GuildCompare {
    static int Compare(const ClubInfoRe& a, const ClubInfoRe& b);
    bool operator()(const std::shared_ptr<ClubInfoRe>& a, const std::shared_ptr<ClubInfoRe>& b) const;
};

// The order of the members: the own role, the president, online before offline, any post
// before none, then the higher post (the smaller number).
struct GuildMemberCompare {
    static int Compare(const ClubRoleInfoRe& a, const ClubRoleInfoRe& b);
    bool operator()(const std::shared_ptr<ClubRoleInfoRe>& a, const std::shared_ptr<ClubRoleInfoRe>& b) const;
};

}  // namespace game
