#pragma once
// WorldBossUIPanel (panel "WorldBossUIPanel"): the world boss screen. The opener names the boss
// with SetWorldBossId(model number, city NPC number) before the screen starts.
//
// Start finds its parts, asks for the boss's state (0xD124, head only) and registers its own
// handlers for 0xD125, 0xD127, 0xD12A and 0xD12B. The state reply shows the boss (name and
// level, the shared HP bar, the model on the NPC model camera of the city or else the world map
// (switched off again on closing), the recommended heroes), the own rank figures (a figure of 0
// shows its key's text) and the buttons by the next
// challenge time: past, the challenge button runs Challenge; ahead, the paid reset (0xD126) is
// offered and, from one whole second on, the repeating timer "WorldBossChallenge" counts down
// and then allows the challenge. Challenge sends the start (0xAA01: type 15, isFight 1, an empty
// mode text, the main hero at position 1) while the boss has HP. A successful reset applies its
// price and allows the challenge at once. The skills page lists the boss's skills; the prize page
// is built once per opening; the rank button opens "RankUIPanel" on its boss tab.
//
// A full HP of 0 draws an empty bar. Close, and also the destroy hook (a battle start closes
// every panel), withdraw the four handlers and the timer, so nothing reaches a dead screen.
// 0xD12A does nothing and 0xD12B only reports a failure. Main thread only.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UILabel;
class UISlider;
}

namespace game {

class MessageBody;

class WorldBossUIPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldBossUIPanel";
    static constexpr const char* kTimerName = "WorldBossChallenge";

    static WorldBossUIPanel* get_Instance();
    // The own role reached the world-map city NPC `cityNo`: when it is a world boss's (a boss row
    // of that city and its map NPC row), opens the screen and hands it the NPC's model number and
    // the city number. False, nothing opened, otherwise.
    static bool OpenAtCity(int32_t cityNo);

    // The boss of the screen; a state reply that came before it is shown again for this boss.
    void SetWorldBossId(int32_t bossId, int32_t bossNo);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Click handlers.
    void Challenge(engine::GameObject* go);
    void Reset(engine::GameObject* go);
    void Close(engine::GameObject* go);
    void ShowBossSkill(engine::GameObject* go);
    void CloseBossSkill(engine::GameObject* go);
    void ShowRank(engine::GameObject* go);
    void OpenWorldBossPrize(engine::GameObject* go);
    void CloseWorldBossPrize(engine::GameObject* go);
    void ClickHero(engine::GameObject*) {}

    // Reply handlers.
    void WorldBossUIInfo(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void WorldBossResetChallenge(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    void WorldBossDead(int32_t, const void*, std::shared_ptr<MessageBody>) {}
    void WorldBossHurt(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The count-down's tick (timer "WorldBossChallenge").
    void ChallengeBossTime();

    int32_t m_CurBossModelId = 0;
    int32_t m_CurBossNo = 0;
    int32_t m_CurBossId = 0;
    int64_t m_BossCurHp = 0;
    int64_t m_BossMaxHp = 0;
    int32_t m_BossLevel = 0;
    int32_t m_RestTime = 0;

    WorldBossUIPanel() = default;
    WorldBossUIPanel& operator=(const WorldBossUIPanel& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

private:
    void ShowBoss();
    void ShowRankInfo(int32_t rank, int64_t best, int64_t today);
    void ShowButtons(int64_t nextTime);
    void AllowChallenge();
    void StartCountDown(int64_t restMs);
    void StopCountDown();
    void ShowHp(const char* slider, const char* label);
    engine::GameObject* NpcCamera() const;
    void Withdraw();
    engine::GameObject* Object(const char* path) const;
    widgets::UILabel* Label(const char* path) const;

    bool registered = false;
    bool informed = false;  // a state reply was shown
    bool challengeWired = false;
    bool resetWired = false;
};

}  // namespace game
