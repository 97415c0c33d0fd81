#pragma once
// CommonUtils: the game's shared helpers. The vector-from-text helper of the display helpers;
// the item kinds by number (an item number's decimal text, no padding, a minus sign for
// negatives, tested by its leading digits); the game rules many features share (chance test,
// requirement check, fight values, the better-equipment search, equipment grouping); the
// shortage checks and purchase prompts. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace game {

struct ConditionInfo;
struct CommonProperty;
class EquipDetailRe;

class CommonUtils {
public:
    // A text of exactly three ","-separated numbers gives that vector ("1,2,3" -> (1, 2, 3));
    // the empty text or any other count of parts gives (0, 0, 0). A part that is not a decimal
    // number (white space around it allowed) raises std::invalid_argument.
    static engine::Vector3 FormatVec3(std::string_view vec3String);

    static bool IsEquip(int32_t itemNo);          // "36..."
    static bool IsMagic(int32_t itemNo);          // "71...", a magic item
    static bool IsEquipChip(int32_t itemNo);      // "385..."
    static bool IsMagicChip(int32_t itemNo);      // "386..."
    static bool IsAwakeningChip(int32_t itemNo);  // "387..."
    static bool IsHero(int32_t itemNo);           // "35..." or "34..."
    // None of "36", "71", "35", "34": chips and negative numbers are props.
    static bool IsProp(int32_t itemNo);

    // A float cut through its text: the digits before the "." of its seven-digit text
    // (FormatFloat), so 12.9 gives 12, -3.7 gives -3 and 2.9999998 (text "3") gives 3. Texts in
    // exponent form, NaN and infinities would read as a wrong or no number: those values are
    // truncated toward zero and clamped to the int32 range instead (NaN gives 0).
    static int32_t FloorToInt(float value);

    // Puts go and everything below it on the layer (0..31); nothing for a null object or a
    // layer out of range (a layer name that is not defined gives -1).
    static void SetLayer(engine::GameObject* go, int layer);

    // ---- game rules ------------------------------------------------------------------------
    using EquipList = std::vector<std::shared_ptr<EquipDetailRe>>;

    // A chance d in [0, 1]: true when one draw of engine::Random::Range(0, 1000000) is below
    // d x 1,000,000 truncated; below 0 (or NaN) never, 1 and above always.
    static bool isGetRank(double d);
    // The requirement against the logged-in role, in the order role level (skipped at 0), gold,
    // money, cross-server money, exploit, stamina, VIP level; the first one above the current
    // value fails (equal passes) and, with showDialogIfNot, shows its tip. Null is met.
    static bool IsMeetCondition(const ConditionInfo* condition, bool showDialogIfNot);
    // The keyword of a condition type code ("money" for 1 ...); the empty text for other codes.
    static std::string GetConditionType(int32_t type);
    // Fight value of an attribute set (single precision, halves rounded away from zero):
    // Hp/10 + SoldierHP/10 + Attack + MagicAttack + Ad + MagicDef + half the hit-rate sum +
    // 10 x the skill levels. skillLvList may be null.
    static int32_t CalculateFightValue(const CommonProperty& property,
                                       const std::vector<int32_t>* skillLvList);
    // Fight value of an Equip row with its extra attributes, plus 10 x Character squared; 0
    // without a row.
    static int32_t CalcEquipFightValue(int32_t equipNo);
    // Bag equipment ids ("," between them) better than the main hero's: see the rules in the
    // source. typeList may be null; when given, it is also the pending list and may grow.
    static std::string CheckAdvancedEquipThanHeroEquiped(bool checkAll, std::vector<std::string>* typeList);
    // The better-equipment offer: after the tutorial's end, the pieces of
    // CheckAdvancedEquipThanHeroEquiped(false, typeList) in "AdvancedEquipPanel".
    static void GetAdvancedEquip(std::vector<std::string>* typeList);
    // A piece just gained beats the main hero's piece of its slot (or the slot is empty): its
    // slot type joins AdvancedEquipTipData's list (once) and the result is true.
    static bool CompareEquipVsHeroEquiped(int32_t equipNo);
    // The decimal text of `type` is in AdvancedEquipTipData's list.
    static bool CheckTypeExistInTypeList(int32_t type);
    // The pieces grouped by their row's Quality, 6 down to 1, each group by slot type; pieces
    // of another quality, and pieces without a row (logged), are dropped.
    static EquipList ClassfyEquipByQuality(const EquipList& equipList);
    // Ascending equipType: 1 when a's is greater, -1 when smaller, 0 when equal.
    static int SortEquipByType(const EquipDetailRe& a, const EquipDetailRe& b);

    // ---- shortage checks and purchase prompts ---------------------------------------------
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
