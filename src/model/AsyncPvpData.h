#pragma once
// AsyncPvpData: the asynchronous arena fight. So far what the role-cache clear forgets: the
// fight reply and the army set-up (held untyped until their records are declared with the
// arena messages) and the two sides' army lists (absent until a fight is built). Static, main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <vector>

namespace game {

class MessageBody;
struct WarriorData;

// The current arena fight's opponent and outcome, read by the PVP result panel.
struct AsyncArmyInfo {
    std::string enemyHeroName;
    int32_t enemyHeroNo = 0;
    bool win = false;
    int16_t herolv = 0;
};

class AsyncPvpData {
public:
    static const std::shared_ptr<MessageBody>& get_AsyncPvpFightData() { return asyncPvpFightData; }
    static void set_AsyncPvpFightData(std::shared_ptr<MessageBody> value) { asyncPvpFightData = std::move(value); }
    static const std::shared_ptr<AsyncArmyInfo>& get_armyInfo() { return armyInfoData; }
    static void set_armyInfo(std::shared_ptr<AsyncArmyInfo> value) { armyInfoData = std::move(value); }

    // Sets the fight data, the army set-up and both army lists to none; IsFightEnd stays.
    static void Clear();

    // The arena fight's set-up and its end request (the arena screens complete them; so far
    // each logs its name).
    static void InitFightData();
    static void RequestServerFightEnd();

    static inline bool IsFightEnd = false;
    static inline std::optional<std::vector<std::shared_ptr<WarriorData>>> blueArmyWarriorList;
    static inline std::optional<std::vector<std::shared_ptr<WarriorData>>> redArmyWarriorList;

private:
    static inline std::shared_ptr<MessageBody> asyncPvpFightData;
    static inline std::shared_ptr<AsyncArmyInfo> armyInfoData;
};

}  // namespace game
