#pragma once
// CommonUtilsDisplay: the display and scene helpers many screens share: item names, icons and
// colours, durations and numbers, child lookups, layers, lightmaps, UI effects and the hero and
// NPC models shown by the model cameras. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

class CommonUtilsDisplay {
public:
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
    // An item name drawn on a light plate: the parchment palette as above, and for the grades
    // that palette leaves white (0, 1 and unknown ones) a dark brown outline, so the name reads
    // on the plate. Nothing for a null label.
    static void ApplyItemNameStyleOnPlate(int32_t itemColor, widgets::UILabel* label);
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
    // A hero's name board: texture "name_bg" + race from "UI/Texture/Login" (left as it is when
    // missing), and, when the texture has no material yet, the alpha-channel material with
    // "name_bg_AlphaChannel". Nothing for a null texture.
    static void ShowRaceNameBg(widgets::UITexture* texture, int32_t race);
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
};

}  // namespace game
