// The play scripts of the purchase and fight-outcome roads played against the local servers:
// the VIP privilege tip met at a spent stamina allowance, and a stage lost to its defeat screen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ClientRunFixture.h"

namespace client_run_store_test {

namespace {

namespace fs = std::filesystem;

class ClientRunStore : public apptest::RunFolderTest {
protected:
    ClientRunStore() : RunFolderTest("client-run-store") {}
};

// At VIP 0 no stamina purchase is allowed: the HUD's stamina button opens the VIP privilege tip
// with the purchases made, whose OK opens the recharge window with the VIP window paged to VIP 1.
// No purchase request goes out.
TEST_F(ClientRunStore, TheVipTipScriptMeetsTheSpentStaminaAllowanceAndOpensTheNextVipLevel) {
    apptest::PlayAgainstThePeers(
        root / "data",
        {"vip-tip.play", "vip-tip.json",
         {"client: panel \"MainUIPanel\" opened", "tap MainUIPanel/TopLeft/Head/ButtonAddSp",
          "client: panel \"VIPPrivilegeTip\" opened",
          "LabelContent is there, showing \"今日已购买体力0次，提升VIP等级可购买更多次数\"",
          "tap VIPPrivilegeTip/RealPanel/Info/BtnOk", "client: panel \"VIPPrivilegeTip\" closed",
          "client: panel \"ShopUIPanel\" opened", "client: panel \"VIPUIPanel\" opened",
          "VIPUIPanel/RealPanel/Info/Tips/VIPNumber is there, showing \"VIP1\"", "client: panel \"ShopUIPanel\" closed",
          "MainUIPanel is there"},
         {},
         false,
         {"-VipTip.png", "-VipTipNext.png"}});
}

// The stage report leaves the outcome to the server: with the own armies far too weak they all
// fall, the server judges the fight lost from the report's army lines (no prizes, no stage
// list), the defeat screen opens with the stage's conditions shown in grey and the five
// improvement entries each captioned with what it opens, and a tap on it goes back to the city's
// stage selection.
TEST_F(ClientRunStore, TheLostStageScriptEndsOnTheDefeatScreenAndComesBackToTheCity) {
    apptest::PlayAgainstThePeers(
        root / "data",
        {"stage-lost.play", "stage-lost.json",
         {"loaded scene \"city_001\"", "client: panel \"PassDetailPanel\" opened", "client: sent 0xAA01",
          "loaded scene \"fb_001\"", "tap FightPanel/AnchorTopRight/FuncBtn/BtnAuto", "client: sent 0xAA09",
          "client: panel \"BRFailurePanel\" opened",
          "BRFailurePanel/RealPanel/Conditions/ConProto(Clone)/Desc_gray is there, showing \"通关即可\"",
          "UpgradeEquipBtn/Caption is there, showing \"强化装备\"", "UpgradeHeroBtn/Caption is there, showing \"升级武将\"",
          "TrainWarriorBtn/Caption is there, showing \"培养武将\"", "SettingStoneBtn/Caption is there, showing \"镶嵌宝石\"",
          "UpgradeStrategicsBtn/Caption is there, showing \"升级兵法\"", "tap BRFailurePanel/Texture",
          "loaded scene \"city_001\"",
          "client: panel \"PassSelectPanel\" opened", "PassSelectPanel is gone", "MainUIPanel is there"},
         {"local-servers: 0xAA01 fight type 1, mode \"1,1,10101\"\n",
          "game server got message 0xAA09, answered 0xAA06\n", "local-servers:   0xAA09 x1 -> 0xAA06\n"},
         false,
         {"-defeat.png"}});
}

}  // namespace

}  // namespace client_run_store_test
