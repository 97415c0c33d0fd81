#pragma once
// The window tests' way of answering through the game peer: records sent in one write with a
// sentinel record behind them, the frames run until the sentinel's handler has counted it, so
// every record before it has been handled; and the one main hero a window reads the level of.
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "model/HeroData.h"
#include "net/Client.h"
#include "net/EventDispatcher.h"
#include "net/records/HeroRecords.h"
#include "peers/GamePeer.h"
#include "support/PeerLink.h"

namespace game::testing {

// False when the sentinel's handler never raised `settled` by one.
inline bool SendThenSentinel(peers::GamePeer& peer,
                             std::initializer_list<std::pair<int32_t, std::shared_ptr<MessageBody>>> records,
                             int32_t sentinel, const std::shared_ptr<MessageBody>& sentinelRecord, const int& settled,
                             const std::function<void()>& frame) {
    std::vector<uint8_t> all;
    for (const auto& [id, record] : records) {
        std::vector<uint8_t> f = peer.Frame(id, record);
        all.insert(all.end(), f.begin(), f.end());
    }
    std::vector<uint8_t> s = peer.Frame(sentinel, sentinelRecord);
    all.insert(all.end(), s.begin(), s.end());
    const int expected = settled + 1;
    // The socket thread queues the records one by one as it reads them: no frame runs until all
    // of them are queued (those of an id without handler are dropped, not queued), so they are
    // handled in one frame and a window's timed steps start from it, however loaded the machine.
    EventDispatcher& queue = Client::NetMessageDispather();
    size_t handled = 1;
    for (const auto& entry : records) handled += queue.HasHandler(entry.first) ? 1 : 0;
    const size_t target = queue.PendingCount() + handled;
    peer.SendRaw(std::move(all));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (queue.PendingCount() < target && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return RunFramesUntil([&] { return settled == expected; }, frame);
}

// The role's only hero: the main hero (id 1, placed) of `heroNo` at `level`.
inline void SetMainHeroLevel(int32_t heroNo, int16_t level) {
    HeroData::Instance().Clear();
    auto hero = std::make_shared<HeroInfoRe>();
    hero->setHeroId(1);
    hero->setHeroNo(heroNo);
    hero->setDeployStatus(1);
    hero->setHeroLevel(level);
    auto detail = std::make_shared<HeroDetailRe>();
    detail->setHeroId(1);
    detail->setHeroInfo(hero);
    HeroData::Instance().GetHeroDic().Add(1, detail);
}

}  // namespace game::testing
