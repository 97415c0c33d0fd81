// The shop's recharge road on the App Store channel, played by the built client against the
// local servers: the App Store stand-in prices the world's products and sells a gold pack, the
// game server reads its receipt (0xA043) and credits the gold, also when the receipt is lost
// once and posted again at the next log-in.
#include <gtest/gtest.h>

#include <filesystem>

#include "ClientRunFixture.h"

namespace client_run_app_store_test {
namespace {

namespace fs = std::filesystem;

using apptest::ClientRun;
using apptest::PeerProcess;
using apptest::PlayAgainstThePeers;

// The bundle identifier names the "appstore" channel: the role screen asks the stand-in for the
// world's products; the 10-gold pack's check (0xA585) passes, the stand-in's receipt is verified
// (0xA043, answered with success, the role's currencies and the recharge state), the success tip
// shows, the stored receipt is removed and the HUD's gold goes from 500 to 520: the pack's 10 and
// the 10 more its first purchase promises. Its price, 0.99, takes the world's 999.5 charged to
// 1000.49, which reaches VIP 3 (1000).
TEST_F(ClientRun, TheAppStoreRechargeScriptBuysAGoldPackAndTheServerCreditsIt) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(
        data, {"recharge-appstore.play",
               "recharge-appstore.json",
               {"client: bundle identifier com.example.zor.appstore", "App Store: 16 products",
                "LabelGold is there, showing \"500\"", "client: panel \"ShopUIPanel\" opened", "client: sent 0xA585",
                "App Store: the purchase of local.gold.10 finished", "client: sent 0xA043", "client: handled 0xA044",
                "RemoveVerifyReceipt receipt of 16 characters", "LabelContent is there, showing \"购买成功\"",
                // The currencies (0xA020) are handled before or after the tip: the gold shows them.
                "ShopUIPanel is gone",
                "LabelGold is there, showing \"520\""},
               // The credit is told as the receipt is answered, ahead of the listing at the stop.
               {"credited 20 gold; charged 1000.49 in all, VIP 3", "0xA585 x1 -> 0xA586",
                "0xA043 x1 -> 0xA044, 0xA020, 0xA582"},
               false,
               {"AppStoreRecharge.png", "AppStorePaid.png", "AppStoreGold.png"},
               "--bundle-id com.example.zor.appstore"});
}

// The same purchase with its receipt lost with the connection (the world loses the first 0xA043):
// nothing is credited and the client reconnects; the role change's next log-in posts the kept
// receipt again, which the server credits (500 to 520 gold) and the client then removes; a third
// log-in posts nothing, so the server saw the receipt twice and credited it once.
TEST_F(ClientRun, AnAppStoreReceiptLostWithTheConnectionIsCreditedOnceAtTheNextLogIn) {
    if (!fs::exists(PeerProcess::Path())) GTEST_SKIP() << "peer program not built";
    PlayAgainstThePeers(
        data, {"recharge-appstore-lost.play",
               "recharge-appstore-lost.json",
               {"client: bundle identifier com.example.zor.appstore", "App Store: 16 products",
                "LabelGold shows \"500\"", "App Store: the purchase of local.gold.10 finished", "client: sent 0xA043",
                "client: handled 0xFFFA", "LabelGold shows \"500\"", "client: sent 0xA015",
                "App Store: 1 receipts posted again", "client: sent 0xA043", "client: handled 0xA044",
                "RemoveVerifyReceipt receipt of 16 characters", "\"购买成功\"", "LabelGold shows \"520\"",
                "client: sent 0xA015", "client: handled 0xA006", "LabelGold shows \"520\""},
               {"an App Store receipt lost with the connection (0 more to lose)",
                "credited 20 gold; charged 1000.49 in all, VIP 3", "0xA043 x2 ->"},
               false,
               {"AppStoreReceiptLost.png", "AppStoreNotCredited.png", "AppStoreCreditedAtLogIn.png",
                "AppStoreCreditedOnce.png"},
               "--bundle-id com.example.zor.appstore"});
}

}  // namespace
}  // namespace client_run_app_store_test
