#pragma once
// WorldBossManager: the mode controller of the world-boss fight. So far only the calls the battle
// root and the battle states make: each logs its call ("WorldBossManager.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class IntoFightResp;

class WorldBossManager {
public:
    static WorldBossManager& get_Instance();

    void Init();
    bool FightStateCheckInUpdate();
    bool FightTimeCheckOver();
    void RequestFightEnd();
    void Clear();

    // Back to the start (tests).
    static void Reset();

    // The world-boss fight's into-fight reply (kept by the fight receiver).
    const std::shared_ptr<IntoFightResp>& get_m_Resp() const { return m_Resp; }
    void set_m_Resp(std::shared_ptr<IntoFightResp> value) { m_Resp = std::move(value); }

private:
    std::shared_ptr<IntoFightResp> m_Resp;
};

}  // namespace game
