#pragma once
// The escort's screens as far as the escort messages reach them. EscortPanel: the escort window
// (its state, re-roll, best-cart purchase and start; the start closes it). WorldMapEscortInfoPanel:
// another player's cart as the map's player panel shows it (the rob button usable while the cart
// can still be robbed; "none" for a missing escorting friend). Both are opened and kept by code
// (no prefab yet) and hold what they were given for their drawing to come.
#include <cstdint>
#include <memory>
#include <string>

namespace game {

class BiaocheQueryResp;
class BiaocheQueryOtherResp;

class EscortPanel {
public:
    static EscortPanel* Instance();
    static EscortPanel& Open();
    static void Close();

    void Init(const BiaocheQueryResp& state);
    void RefreshEscortSuccess(uint8_t biaocheType, uint8_t freeRefreshes, uint8_t refreshes, bool animate);
    // Closes the window.
    void StartEscortSuccess();
    void BuyOrangeEscortSuccess();

    uint8_t cartType = 0, escortsLeft = 0, robberiesLeft = 0, freeRefreshes = 0, refreshes = 0;
    bool inited = false;
};

class WorldMapEscortInfoPanel {
public:
    static constexpr const char* kPanelName = "WorldMapEscortInfoPanel";
    static WorldMapEscortInfoPanel* Instance();
    static WorldMapEscortInfoPanel& Open();
    static void Close();

    void Init(std::shared_ptr<BiaocheQueryOtherResp> cart);
    const std::shared_ptr<BiaocheQueryOtherResp>& Cart() const { return cart_; }
    // The rob button is usable while the cart can still be robbed.
    bool CanRob() const;
    // The escorting friend's name, or the text of "none".
    std::string FriendName() const;

private:
    std::shared_ptr<BiaocheQueryOtherResp> cart_;
};

}  // namespace game
