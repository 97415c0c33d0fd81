#pragma once
// RoleData: the logged-in role. Keeps the current account's name and token, holds by reference
// the three replies that describe the role (role login, role information, role detail), a few
// values of real-time fights and the daily counters several screens share, and applies the
// resource changes that replies report (UpdateSourceNum), announcing each through
// ClientMessage's role-data event. Main thread only, except GetRoleId (any thread: the network
// heads read it).
//
// Lifetimes: the account name and token live until the next sign-in sets them; the replies until
// Clear (role-cache reset) or a newer reply of the same kind; the fight flags until the fight
// set-up replies clear them or Clear; battle state, ranks and counters until overwritten.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEnums.h"

namespace game {

class UserLoginResp;
class QueryRoleInfoResp;
class RoleDetailResp;
class CreateBattleDataResp;  // the fight server's set-up reply
class RoleInfoVo;            // one participant of a real-time fight

class RoleData {
public:
    using BattleState = game::BattleState;  // the battle's own kind, shared
    using RoleInfoVoList = std::vector<std::shared_ptr<RoleInfoVo>>;

    // The single instance; the first call also makes it the source of the role id in every
    // outgoing message head.
    static RoleData& Instance();

    // ---- account -------------------------------------------------------------------------
    const std::string& get_accoutName() const { return _accoutName; }
    void set_accoutName(std::string value) { _accoutName = std::move(value); }
    const std::string& get_validate() const { return _validate; }
    void set_validate(std::string value) { _validate = std::move(value); }
    int32_t get_RoleLevel() const { return roleLevel; }
    void set_RoleLevel(int32_t value) { roleLevel = value; }

    // ---- real-time fights ----------------------------------------------------------------
    int32_t PvpRoleId = 0;                         // own id on the fight server
    uint8_t CurrentPvpSelectWarriorGroup = 0;      // army group the player controls
    std::shared_ptr<RoleInfoVoList> RoleInfoList;  // participants of the set-up reply
    bool isFightReconnect = false;                 // a real-time fight is to be resumed
    bool isConnectFight = false;                   // the fight-server connection is wanted

    // ---- the role's replies (held by reference; null until received) --------------------
    const std::shared_ptr<QueryRoleInfoResp>& get_RoleInfoResp() const { return roleInfoResp_; }
    void set_RoleInfoResp(std::shared_ptr<QueryRoleInfoResp> value) { roleInfoResp_ = std::move(value); }
    const std::shared_ptr<UserLoginResp>& get_UserData() const { return userData_; }
    void set_UserData(std::shared_ptr<UserLoginResp> value);
    const std::shared_ptr<RoleDetailResp>& get_RoleDetail() const { return roleDetail_; }
    void set_RoleDetail(std::shared_ptr<RoleDetailResp> value) { roleDetail_ = std::move(value); }
    BattleState get_CurrentBattleState() const { return currentBattleState_; }
    void set_CurrentBattleState(BattleState value) { currentBattleState_ = value; }
    const std::shared_ptr<CreateBattleDataResp>& get_RolePvpCreateBattleData() const {
        return rolePvpCreateBattleData_;
    }
    void set_RolePvpCreateBattleData(std::shared_ptr<CreateBattleDataResp> value) {
        rolePvpCreateBattleData_ = std::move(value);
    }

    // ---- arena standing and daily counters ---------------------------------------------
    int32_t get_maxRank() const { return maxRank_; }
    void set_maxRank(int32_t value) { maxRank_ = value; }
    int32_t get_rank() const { return rank_; }
    void set_rank(int32_t value) { rank_ = value; }
    uint8_t get_ExpLeftTimes1() const { return expLeftTimes_[0]; }
    void set_ExpLeftTimes1(uint8_t value) { expLeftTimes_[0] = value; }
    uint8_t get_ExpLeftTimes2() const { return expLeftTimes_[1]; }
    void set_ExpLeftTimes2(uint8_t value) { expLeftTimes_[1] = value; }
    uint8_t get_ExpLeftTimes3() const { return expLeftTimes_[2]; }
    void set_ExpLeftTimes3(uint8_t value) { expLeftTimes_[2] = value; }
    uint8_t get_ExpLeftTimes4() const { return expLeftTimes_[3]; }
    void set_ExpLeftTimes4(uint8_t value) { expLeftTimes_[3] = value; }
    uint8_t get_ExpLeftTimes5() const { return expLeftTimes_[4]; }
    void set_ExpLeftTimes5(uint8_t value) { expLeftTimes_[4] = value; }
    uint8_t get_ExpLeftTimes6() const { return expLeftTimes_[5]; }
    void set_ExpLeftTimes6(uint8_t value) { expLeftTimes_[5] = value; }
    uint8_t get_MoneyLeftTimes() const { return moneyLeftTimes_; }
    void set_MoneyLeftTimes(uint8_t value) { moneyLeftTimes_ = value; }
    uint8_t get_MutualFightTimes() const { return mutualFightTimes_; }
    void set_MutualFightTimes(uint8_t value) { mutualFightTimes_ = value; }

    // The role id of the login reply; 0 while there is none. Any thread.
    int32_t GetRoleId() const { return roleId_.load(std::memory_order_acquire); }

    // Adds `change` to the resource of `sourceType` (money 1, coin 2, stamina 3, main hero
    // experience 7, courage 8, justice 9, main hero level 15, ...; unknown types change
    // nothing), with 32-bit wrap-around, byte counters cut to 8 bits and the hero level to 16;
    // then raises the role-data event once. A change whose record is absent (a reply that
    // arrives after the role caches were cleared) changes and raises nothing.
    void UpdateSourceNum(uint8_t sourceType, int32_t change);

    // Drops the five replies and both fight flags (a fight to be resumed is announced again
    // by the next role detail and fight connection). Account, token, battle state, ranks and
    // counters stay.
    void Clear();

    // Re-derives the activity model's seven-day red dot; run when the coin changed, before the
    // role-data event. Installed by the activity model; unset: nothing.
    static void SetSevenDaysRedDotRefresh(std::function<void()> refresh);

private:
    RoleData();

    std::string _accoutName;
    std::string _validate;
    int32_t roleLevel = -1;
    std::shared_ptr<QueryRoleInfoResp> roleInfoResp_;
    std::shared_ptr<UserLoginResp> userData_;
    std::shared_ptr<RoleDetailResp> roleDetail_;
    BattleState currentBattleState_ = BattleState::None;
    std::shared_ptr<CreateBattleDataResp> rolePvpCreateBattleData_;
    int32_t maxRank_ = 0;
    int32_t rank_ = 0;
    uint8_t expLeftTimes_[6] = {};
    uint8_t moneyLeftTimes_ = 0;
    uint8_t mutualFightTimes_ = 0;
    // Copy of userData_'s role id for the network threads, which must not touch the record.
    std::atomic<int32_t> roleId_{0};
};

}  // namespace game
