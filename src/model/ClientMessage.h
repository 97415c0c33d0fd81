#pragma once
// ClientMessage: the hub of role events. Screens that show the role's currencies, name,
// stamina or main hero subscribe; code that changes those values raises the event afterwards.
// The events carry nothing: handlers re-read RoleData and HeroData. Handlers run at once, in the
// order they were added (one added twice runs twice); removing one that is absent changes
// nothing. Static lists for the whole run; main thread only. Network messages do not pass here.
#include "platform/engine/Delegate.h"

namespace game {

class ClientMessage {
public:
    using UpdateRoleDataHandler = engine::Delegate<void()>;
    using UpdateMainHeroDataHandler = engine::Delegate<void()>;
    using MainHeroUpgradeHandler = engine::Delegate<void()>;

    // The role's data changed (currencies, stamina, energy, counters, name).
    static void add_UpdateRoleDataEvent(const UpdateRoleDataHandler& handler);
    static void remove_UpdateRoleDataEvent(const UpdateRoleDataHandler& handler);
    // The main hero's data changed.
    static void add_UpdateMainHeroDataEvent(const UpdateMainHeroDataHandler& handler);
    static void remove_UpdateMainHeroDataEvent(const UpdateMainHeroDataHandler& handler);
    // The main hero reached a higher level.
    static void add_MainHeroUpgradeEvent(const MainHeroUpgradeHandler& handler);
    static void remove_MainHeroUpgradeEvent(const MainHeroUpgradeHandler& handler);

    // Raise one event; with no handler they do nothing.
    static void DispatchRefreshRoleData();
    static void DispatchRefreshMainHeroData();
    static void DispatchMainHeroUpgradeEvent();
};

}  // namespace game
