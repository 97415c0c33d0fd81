#pragma once
// RoleMsgReceiver: the account and role replies. So far its one static operation that forgets
// everything cached about the current role (log-out, role change, logging in again).
namespace game {

class RoleMsgReceiver {
public:
    // Clears the role's models in a fixed order, each step whatever the others found absent
    // (no tutorial object, no activity model), so nothing of the previous role survives. The
    // client's shared state, configuration, connections, tables and preferences stay.
    static void ClearCacheData();
};

}  // namespace game
