#pragma once
// CommonUtils: the game's shared helpers. The vector-from-text helper of the display helpers;
// the item kinds by number (an item number's decimal text, no padding, a minus sign for
// negatives, tested by its leading digits); the game rules many features share (chance test,
// requirement check, fight values, the better-equipment search, equipment grouping); the
// shortage checks and purchase prompts. Main thread only.
//
// Each member is defined in the layer of what it calls, and only that layer and the ones above
// call it: core/CommonUtils*.cpp (vectors, layers, item kinds, number cut), model/
// CommonUtilsEquipRules.cpp (fight values, equipment comparison and order), and in the game
// layer ui/CommonUtilsDisplay.cpp (names, icons, colours, models, scene helpers),
// ui/CommonUtilsRules.cpp (chance, conditions, the better-equipment offer) and
// ui/CommonUtilsPrompts.cpp (shortage checks and purchase prompts).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace widgets {
class UIAtlas;
class UILabel;
class UITexture;
}  // namespace widgets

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

    // ---- display and scene helpers ---------------------------------------------------------
    // The kind of screen a hero model is placed in.
    enum class UIPanelType { HERODETAIL = 0, ASYNC = 1, SYNC = 2, CHEST = 3, CHEST3D = 4 };
    // Disposes of a removed child (ClearAllChildBut).
    using DestroyDelgate = std::function<void(engine::GameObject*)>;

    // The item's name by its kind (equipment as seen on the viewed hero, magic item, prop,
    // hero); the empty text for other numbers and missing rows.
    static std::string GetItemNameByNo(int32_t no);
    // Name2..Name5 of the Equip row for heroType 2..5; -1 takes the viewed hero's type (the
    // other player's hero being inspected, else the main hero). Other types and a missing row or
    // hero give the empty text.
    static std::string GetEquipName(int32_t equipNo, int32_t heroType);
    // Icon2..Icon5 of the Equip row by the viewed hero's type; the empty text otherwise.
    static std::string GetEquipIconSpriteName(int32_t equipNo);
    // The four main heroes' names by number (30000001, 2, 4, 5); the empty text for others.
    static std::string GetMainHeroName(int32_t no);
    // The item icon atlas of an icon name by its first three characters ("360"/"385" equipment,
    // "383" expendables, "384" materials, "710" magic items) or the prefix "SpecialItem_";
    // null for other and shorter names, and when the atlas is missing. The atlas's prefab
    // "UI/Atlas/ItemIconAtlas/<Atlas>" must exist; its sprites are the descriptor of the same
    // path ("ItemIconAtlas/<Atlas>" as a UIAtlas name).
    static std::shared_ptr<widgets::UIAtlas> GetItemIconAtlasByNo(std::string_view icon);
    // The inline colour code of an item grade ("[ffdf71]" for 0 ... "[ea0000]" for 6, white
    // otherwise).
    static std::string GetItemColorStr(int32_t grade);
    // The darker palette for text on the light parchment background.
    static std::string TransformColorToText(int32_t color);
    // Shadow (none with isNiuPi) of colour (14, 0, 0) at distance (1, 1), then the grade's
    // colour (the parchment palette with isNiuPi). Nothing for a null label.
    static void ApplyFontStyleByItemColor(int32_t itemColor, widgets::UILabel* label, bool isNiuPi);
    // Each 0..255 component divided by 255.
    static engine::Color GenerateColor(float r, float g, float b, float a);
    // "m:s", "h小时 m:s" or "d天 h小时 m:s" with two-digit minutes and seconds; the empty text
    // for 0 or fewer seconds.
    static std::string GetDateFormatBySec(int64_t seconds);
    // The decimal text of num with a "0" in front for 9 or less.
    static std::string GetTimeNum(int64_t num);
    // v to x decimals (0..9, else std::out_of_range), halves away from zero, worked on the
    // shortest decimal text of |v| x 10^x so that 1.25 gives 1.3. NaN and infinities stay.
    static double Round(double v, int x);
    // A new random identifier: 32 lower-case hexadecimal digits grouped 8-4-4-4-12 by "-".
    static std::string GetGuid();
    // The initial letters of a Chinese text (StringUtils::GetChineseSpell).
    static std::string GetChineseSpell(std::string_view strText);
    // Where the main camera's ray through the screen point meets the ground plane y = 0; the
    // zero vector without a main camera or for a ray parallel to the plane.
    static engine::Vector3 GetWorldPos(const engine::Vector2& screenPos);

    // Child lookups by a path of names from parent; false with target null when parent is
    // null, a text is empty or anything on the way is missing. The component is found by its
    // registered type name.
    static bool TryFindComponentInPath(engine::Transform* parent, std::string_view path,
                                       std::string_view componentName, engine::Component*& target);
    static bool TryFindGameObjectInPath(engine::Transform* parent, std::string_view path,
                                        engine::GameObject*& target);
    static bool TryFindTransformInPath(engine::Transform* parent, std::string_view path,
                                       engine::Transform*& target);

    // 1 shifted left by the named layer's number, the shift taken modulo 32: an unknown name
    // (number -1) gives the top bit.
    static int32_t GetLayer(std::string_view flag);
    // The named layer on every descendant of parent, not on parent itself; nothing for a null
    // parent or an unknown name.
    static void SetLayerToUI(engine::Transform* parent, std::string_view layer);
    // Sets the lightmap index of every renderer on trans and its descendants; a renderer that
    // refuses is logged ("Try switch <name>'s lightmap index but failed.") and the walk goes on.
    static void LoopHandleLightMapIndex(engine::Transform* trans, int index);
    // From the last child to the first: a child whose name contains strException stays, any
    // other is detached and handed to destroy. An empty strException keeps every child.
    static void ClearAllChildBut(engine::Transform* parent, std::string_view strException,
                                 const DestroyDelgate& destroy);
    // Replaces every child of effectParent with the UI effect effectName ("Effect/UI"): named
    // effectName, at local zero with unit scale, its direct children drawn at render queue 9000,
    // activated. A missing effect leaves the parent empty (logged).
    static void SetEffect(engine::Transform* effectParent, std::string_view effectName);
    // Places a hero model in front of a model camera by the hero's UiHeroScale row; the layer
    // is "Default" for CHEST3D, "Model" for CHEST, else "NGUI".
    //   go given: go is reparented, turned, layered and placed (CHEST stays where it is), its
    //             clip played; the result is null. Without a layout row only the parent and the
    //             layer are set (logged).
    //   go null, avatar: null.
    //   go null: a new model "<Art>/<Art>" ("Model/Heros") named Art under parent, placed by
    //            the row (CHEST as HERODETAIL), its HideHorse child hidden, its clip played;
    //            without a row at local zero with unit scale. Null without a Hero row or model.
    // useStencilMask is not used.
    static engine::GameObject* CreateHeroModel(int32_t heroNo, engine::Transform* parent, bool useStencilMask,
                                               UIPanelType type, engine::GameObject* go, bool avatar);
    // The NPC's model "<Art>/<Art>" ("Model/Heros") named Art under parent on the layer
    // "NpcModel", placed by its UiNpcScale row (local zero with unit scale without one). A
    // missing model is logged.
    static void CreateNpcModel(int32_t npcNo, engine::Transform* parent);
    // Shows the target texture of the camera on "ModelCamera" (SetTexture) or "NpcModelCamera"
    // (SetNpcTexture) in the widget; nothing for a null widget or a missing camera.
    static void SetTexture(widgets::UITexture* texture);
    static void SetNpcTexture(widgets::UITexture* texture);
    // Destroys the model shown under "ModelCamera/Card" (its first child) and, with value,
    // deactivates "ModelCamera". Nothing when "ModelCamera" is not found.
    static void ReleaseRenderTexture(bool value);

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
