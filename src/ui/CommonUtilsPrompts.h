#pragma once
// CommonUtilsPrompts: the shortage checks and purchase prompts many features share (silver,
// stamina, energy, gold). Main thread only.
#include <any>
#include <cstdint>

namespace game {

class CommonUtilsPrompts {
public:
    // Amounts are the logged-in role's (0 before log-in). Buy types: 1 silver, 2 stamina,
    // 4 energy. Energy purchases are refused at 999 energy and confirmed first when they would
    // reach 1000.
    static bool CheckSpWhetherEnough(int32_t needSp);
    static bool CheckEgWhetherEnough(int32_t needEg);
    // False offers the silver purchase ("NewHero_Money_Not_Enough_Go_Buy").
    static bool CheckMoneyWhetherEnough(int32_t needMoney);
    // False offers the charge shop ("NewHero_Gold_Not_Enough_Go_Buy", then "ShopUIPanel").
    static bool CheckGoldWhetherEnough(int32_t gold);
    // The shortage of stamina (2) or energy (4): the purchase while today's allowance lasts,
    // else the bag item's purchase offer when one is there, and the shortage tip.
    static void AutoOpenGoldBuyTipPanel(int32_t flag);
    // The bag holds a stamina (2: 38300021..23) or energy (4: 38300024..26) item.
    static bool CheckSpDanOrEgDanInBag(int32_t flag);
    // Offers today's next energy purchase ("GoldBuyTip"); quickOpen 4 offers the purchase of
    // the count made (allowance used up, an energy item in the bag).
    static void OnAddEnergyHandler(int32_t quickOpen);
    // The silver purchase, the VIP invitation when today's allowance is used up, or the tip
    // "buy_Silver_string1" at the highest VIP level.
    static void AutoOpenAddSilverUIPanel(std::any param);
    // Dialog handlers of the energy purchase: the offer's OK, the request (param: the buy type
    // as int32_t), cancel.
    static void DoBuyEnergy(std::any param);
    static void OkHandler(std::any param);
    static void DoCancel(std::any param);

private:
    static void OpenShop(std::any param);
};

}  // namespace game
