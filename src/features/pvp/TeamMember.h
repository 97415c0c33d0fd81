#pragma once
// TeamMember: one of the three places of the team screen, a copy of the place template. Its
// state says what its button does: Null nothing, Invite (an empty place) opens the friends
// screen in its invitation mode, Mine (the player's own place) opens the hero screen for the
// team fight, TeamMember (another member, seen by the leader) removes that member.
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UIButton;
}

namespace game {

class TeamMember {
public:
    enum class MemberState { Null = 0, Invite = 1, Mine = 2, TeamMember = 3 };

    // A copy of `member` under `memberParent`, scale 1, active, in state Invite with role id 0.
    TeamMember(engine::GameObject* member, engine::Transform* memberParent);
    ~TeamMember();
    TeamMember(const TeamMember&) = delete;
    TeamMember& operator=(const TeamMember&) = delete;

    engine::GameObject* MemberGo() const { return m_memberGo.get(); }
    MemberState State() const { return m_memberState; }
    void SetState(MemberState state) { m_memberState = state; }
    int32_t RoleId() const { return roleId; }

    // Fills an occupied place: name, level ("level"), the fight value in "zhandouli_" digits 15
    // apart, the main hero's texture "<heroId>_t" and one head per `tempHeroId` entry
    // ("<heroNo>:<colour>" separated by ","; an entry that does not read so is skipped, logged).
    void initRoleData(const std::string& roleName, int32_t roleLv, int32_t fightValue, int32_t roleId, int32_t heroId,
                      const std::string& tempHeroId);
    // The place's look and button caption: empty (invite) when not joined; otherwise the
    // remove caption for the leader, the button hidden for others, and the choose-heroes caption
    // and a shown button for the own place.
    void ChangeMemberState(bool isLeader, bool isMine, bool isJoin);
    void OnTeamHandler(engine::GameObject* go);
    // Removes the button's click handler.
    void Clear();
    // Destroys every child object of `parent`.
    static void DestroyChild(engine::Transform* parent);

    // What initRoleData last showed.
    const std::string& name() const { return m_name; }
    int32_t level() const { return m_level; }
    int32_t heroId() const { return m_heroId; }
    int32_t fightValue() const { return m_fightValue; }
    const std::string& tempHeroId() const { return m_tempHeroId; }

private:
    engine::Transform* Child(const char* path) const;
    void Show(const char* path, bool on) const;
    void SetCaption(const std::string& key) const;

    engine::Ref<engine::GameObject> m_memberGo;
    MemberState m_memberState = MemberState::Invite;
    int32_t roleId = 0;
    engine::Ref<engine::GameObject> m_btn;
    bool m_bound = false;

    std::string m_name;
    int32_t m_level = 0;
    int32_t m_heroId = 0;
    int32_t m_fightValue = 0;
    std::string m_tempHeroId;
};

}  // namespace game
