// The display and scene helpers: item names, icons and colours, durations and numbers, child
// lookups, layers, lightmaps, UI effects and the hero and NPC models shown by the model cameras.
#include "ui/CommonUtilsDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "core/REZIRurizoDivev.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "ui/StringUtils.h"
#include "model/CommonData.h"
#include "tables/CommonProperty.h"
#include "model/HeroData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {
namespace {

// The Type of the Hero row of the hero whose equipment is being looked at: the other player's
// hero under inspection, else the main hero; 0 when neither is known.
int32_t ViewedHeroType() {
    // The cast gives null both when no other hero is being looked at and when the record is of
    // another type; either way the main hero is used.
    std::shared_ptr<HeroDetailRe> hero =
        std::dynamic_pointer_cast<HeroDetailRe>(CommonData::Instance().get_OtherHeroInfoRe());
    if (!hero) hero = HeroData::Instance().GetMainHeroInfo();
    if (!hero || !hero->getHeroInfo()) return 0;
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(hero->getHeroInfo()->getHeroNo());
    return row ? row->Type : 0;
}

// Returns a pointer to one of the caller's strings, so it is valid only as long as the table row
// it came from. Types outside 2 to 5 give null, including the 0 that ViewedHeroType returns for an
// unknown hero, and the callers turn that into the empty text.
const std::string* ByHeroType(int32_t type, const std::string& t2, const std::string& t3, const std::string& t4,
                              const std::string& t5) {
    switch (type) {
        case 2: return &t2;
        case 3: return &t3;
        case 4: return &t4;
        case 5: return &t5;
        default: return nullptr;
    }
}

// One row of the grade palette. The numbers repeat the hexadecimal tags for labels that are
// coloured as a whole: grade 2 has the tag 00e32b and the components 0, 227, 43. Grade 0 is the
// exception, with a yellow tag but a white label colour. Change a tag and its numbers together.
struct GradeColour {
    const char* code;      // GetItemColorStr
    const char* textCode;  // TransformColorToText
    int r, g, b;           // label colour
    int tr, tg, tb;        // label colour on parchment
};

// Grades 0..6; anything else is white.
constexpr GradeColour kGrades[] = {
    {"[ffdf71]", "[ffffff]", 255, 255, 255, 255, 255, 255},
    {"[ffffff]", "[ffffff]", 255, 255, 255, 255, 255, 255},
    {"[00e32b]", "[199017]", 0, 227, 43, 25, 144, 23},
    {"[0091e6]", "[0066a0]", 0, 145, 230, 0, 102, 160},
    {"[c800fa]", "[931477]", 200, 0, 250, 147, 20, 119},
    {"[f99200]", "[c85a00]", 249, 146, 0, 200, 90, 0},
    {"[ea0000]", "[d40f00]", 234, 0, 0, 212, 15, 0},
};
// Has the same values as grade 1, so an unknown grade looks like an ordinary white item.
constexpr GradeColour kWhite = {"[ffffff]", "[ffffff]", 255, 255, 255, 255, 255, 255};

const GradeColour& Grade(int32_t grade) {
    // The lower bound is tested as well because grades are signed. With seven rows, 6 is the last
    // index used; -1 and 7 both give kWhite.
    return grade >= 0 && grade < static_cast<int32_t>(std::size(kGrades)) ? kGrades[grade] : kWhite;
}

// The atlas names by the first three characters of an icon name; built once.
const std::unordered_map<std::string, std::string>& AtlasPrefixes() {
    static const std::unordered_map<std::string, std::string> table = {
        {"360", "EquipAtlas"},    {"385", "EquipAtlas"}, {"383", "ExpendAtlas"},
        {"384", "MaterialAtlas"}, {"710", "MagicAtlas"},
    };
    return table;
}

engine::Camera* CameraOn(std::string_view objectName) {
    engine::GameObject* go = engine::GameObject::Find(objectName);
    return go ? go->GetComponent<engine::Camera>() : nullptr;
}

void ShowTargetTexture(std::string_view cameraName, widgets::UITexture* texture) {
    if (!texture) return;
    engine::Camera* camera = CameraOn(cameraName);
    if (!camera) return;
    texture->set_mainTexture(std::shared_ptr<engine::Texture>(camera->targetTexture()));
}

// The search includes inactive children. An empty clip name, a model without an Animation or a
// clip it does not have leaves the model in its present pose without logging.
void PlayClip(engine::GameObject* model, const std::string& clip) {
    if (clip.empty()) return;
    auto* animation = model->GetComponentInChildren<engine::Animation>(true);
    if (animation && animation->GetClip(clip)) animation->Play(clip);
}

void SetLayerByName(engine::GameObject* go, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // The object itself is set here because SetLayerToUI starts at the children. An unknown layer
    // name gives a negative number, and both steps then leave the layers alone.
    if (layer >= 0) go->set_layer(layer);
    CommonUtilsDisplay::SetLayerToUI(go->transform(), layerName);
}

}  // namespace

// ---- names and icons -------------------------------------------------------------------------

std::string CommonUtilsDisplay::GetItemNameByNo(int32_t no) {
    const XmlFile& tables = XmlFile::Instance();
    // The first matching kind decides and the later tests are not reached. Passing -1 makes an
    // equipment name follow the viewed hero, since one piece has a different name for each hero
    // type.
    if (CommonUtils::IsEquip(no)) return GetEquipName(no, -1);
    if (CommonUtils::IsMagic(no)) {
        const MagicInfo* row = tables.GetMagicInfo(no);
        return row ? row->name : std::string();
    }
    if (CommonUtils::IsProp(no)) {
        const PropInfo* row = tables.GetPropInfo(no);
        return row ? row->name : std::string();
    }
    if (CommonUtils::IsHero(no)) {
        const HeroInfo* row = tables.GetHeroInfo(no);
        return row ? row->Name : std::string();
    }
    return {};
}

std::string CommonUtilsDisplay::GetEquipName(int32_t equipNo, int32_t heroType) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    if (!row) return {};
    // Only -1 stands for the viewed hero. Any other value is used directly, so 3 picks Name3 and 1
    // ends in the empty text.
    const int32_t type = heroType == -1 ? ViewedHeroType() : heroType;
    const std::string* name = ByHeroType(type, row->Name2, row->Name3, row->Name4, row->Name5);
    return name ? *name : std::string();
}

std::string CommonUtilsDisplay::GetEquipIconSpriteName(int32_t equipNo) {
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(equipNo);
    if (!row) return {};
    // Unlike GetEquipName, this offers no way to pass a type: the icon follows the viewed hero, so
    // it matches the name obtained with -1.
    const std::string* icon = ByHeroType(ViewedHeroType(), row->Icon2, row->Icon3, row->Icon4, row->Icon5);
    return icon ? *icon : std::string();
}

std::string CommonUtilsDisplay::GetMainHeroName(int32_t no) {
    switch (no) {
        case 30000001: return "塔维克";
        case 30000002: return "莫雯";
        case 30000004: return "凯莎莉";
        case 30000005: return "多弗兰";
        default: return {};
    }
}

std::shared_ptr<widgets::UIAtlas> CommonUtilsDisplay::GetItemIconAtlasByNo(std::string_view icon) {
    // Names of fewer than three characters match no prefix.
    std::string atlasName;
    if (icon.size() >= 3) {
        const auto& prefixes = AtlasPrefixes();
        if (auto it = prefixes.find(std::string(icon.substr(0, 3))); it != prefixes.end()) atlasName = it->second;
    }
    // Reached for names whose first three characters are not in the table. "SpecialItem_5" gives
    // "Spe" there, finds nothing and is matched here by its longer prefix.
    if (atlasName.empty() && icon.starts_with("SpecialItem_")) atlasName = "SpecialItemAtlas";
    if (atlasName.empty()) return nullptr;
    // The check uses the bare atlas name, while the load below puts the folder in front. A missing
    // atlas is logged here and not passed on to Load.
    if (!ResourcesManager::get_Instance().GetItemIcon(atlasName)) {
        Logger::LogError("Item icon atlas " + atlasName + " is missing.");
        return nullptr;
    }
    return widgets::UIAtlas::Load("ItemIconAtlas/" + atlasName);
}

// ---- colours ---------------------------------------------------------------------------------

std::string CommonUtilsDisplay::GetItemColorStr(int32_t grade) {
    return Grade(grade).code;
}

std::string CommonUtilsDisplay::TransformColorToText(int32_t color) {
    return Grade(color).textCode;
}

void CommonUtilsDisplay::ApplyFontStyleByItemColor(int32_t itemColor, widgets::UILabel* label, bool isNiuPi) {
    if (!label) return;
    const GradeColour& c = Grade(itemColor);
    // Colour, distance and style are written on each call, whatever the grade, so a label reused
    // for another item keeps nothing of its previous effect. With isNiuPi the effect colour is
    // still set but not drawn, because the style is None.
    label->effectColor = GenerateColor(14, 0, 0, 255);
    label->effectDistance = engine::Vector2(1, 1);
    label->effectStyle = isNiuPi ? widgets::UILabel::Effect::None : widgets::UILabel::Effect::Shadow;
    label->set_color(isNiuPi ? GenerateColor(static_cast<float>(c.tr), static_cast<float>(c.tg),
                                             static_cast<float>(c.tb), 255)
                             : GenerateColor(static_cast<float>(c.r), static_cast<float>(c.g),
                                             static_cast<float>(c.b), 255));
}

void CommonUtilsDisplay::ApplyItemNameStyleOnPlate(int32_t itemColor, widgets::UILabel* label) {
    if (!label) return;
    // Must run first: it sets the style to None and the effect colour to the shadow's, and the
    // outline below overwrites both. In the other order the outline would be lost.
    ApplyFontStyleByItemColor(itemColor, label, true);
    const GradeColour& c = Grade(itemColor);
    // Rec. 709 luma of the 0..255 components: above half, the text is too light for the plate.
    if (0.2126 * c.tr + 0.7152 * c.tg + 0.0722 * c.tb <= 127.5) return;
    // Only the white rows get here. White has a luma of 255, while grade 2 with 25, 144, 23 comes
    // to about 110 and returns above with no effect.
    label->effectStyle = widgets::UILabel::Effect::Outline;
    label->effectColor = GenerateColor(74, 44, 0, 255);
}

engine::Color CommonUtilsDisplay::GenerateColor(float r, float g, float b, float a) {
    // The divisor is a float, so the division keeps its fraction: 74 becomes about 0.29. Values
    // outside 0 to 255 are not clamped here.
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// ---- time and numbers ------------------------------------------------------------------------

std::string CommonUtilsDisplay::GetDateFormatBySec(int64_t seconds) {
    if (seconds <= 0) return {};
    // Each unit is the total in that unit less what the larger units already cover. For 93784
    // seconds: d = 1, h = 26 - 24 = 2, m = 1563 - 1560 = 3 and s = 4, shown as "1天 2小时 03:04".
    const int64_t d = seconds / 86400;
    const int64_t h = seconds / 3600 - 24 * d;
    const int64_t m = seconds / 60 - 60 * (seconds / 3600);
    const int64_t s = seconds % 60;
    const std::string ms = GetTimeNum(m) + ":" + GetTimeNum(s);
    // Leading zero units are dropped, but zero hours stay once there are days: 86400 seconds give
    // "1天 0小时 00:00".
    if (d == 0 && h == 0) return ms;
    if (d == 0) return std::to_string(h) + "小时 " + ms;
    return std::to_string(d) + "天 " + std::to_string(h) + "小时 " + ms;
}

std::string CommonUtilsDisplay::GetTimeNum(int64_t num) {
    return std::string(num <= 9 ? "0" : "").append(std::to_string(num));
}

double CommonUtilsDisplay::Round(double v, int x) {
    // The limit keeps the power of ten at 10^9 or less, which a double holds exactly.
    if (x < 0 || x > 9) throw std::out_of_range("Round: decimals must be 0 to 9, not " + std::to_string(x));
    // NaN and infinities have no digits to work on, so they are returned before the text
    // conversion.
    if (!std::isfinite(v)) return v;
    double power = 1;
    for (int i = 0; i < x; ++i) power *= 10;
    // The work is done on the absolute value and the sign is put back at the end, which makes
    // halves go away from zero: -2.5 with x = 0 becomes "2.5", then 3, then -3.
    const double scaled = std::fabs(v) * power;
    // The shortest fixed text that reads back as the product: 1.25 x 10 is "12.5", not the
    // binary value's 12.4999..., so halves round up as a reader expects.
    char text[400];
    // The largest finite double has 309 digits before the point, so the buffer is long enough for
    // it. If the product overflows to infinity the text has no point, and v is returned unchanged
    // below.
    auto [end, ec] = std::to_chars(text, text + sizeof text, scaled, std::chars_format::fixed);
    if (ec != std::errc()) return v;
    const std::string_view digits(text, static_cast<size_t>(end - text));
    const size_t dot = digits.find('.');
    if (dot == std::string_view::npos || dot + 1 >= digits.size()) return v;  // already whole
    // A product with a fraction lies below 2^53, so its integer part fits 64 bits.
    int64_t whole = 0;
    std::from_chars(digits.data(), digits.data() + dot, whole);
    // The first digit after the point is enough to decide. For 1.25 with x = 1 the text is "12.5":
    // whole is 12, the 5 raises it to 13, and dividing by 10 gives 1.3.
    if (digits[dot + 1] >= '5') ++whole;
    const double rounded = static_cast<double>(whole) / power;
    return v < 0 ? -rounded : rounded;
}

std::string CommonUtilsDisplay::GetGuid() {
    // Seeded once, on the first call, from eight values of the random device. Later calls continue
    // the same sequence, so the generator is state shared by all callers.
    static std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    uint64_t high = generator();
    uint64_t low = generator();
    // Clears the lowest four-bit group but three of high and writes 4 there, so the third group of
    // the text starts with "4".
    high = (high & ~0xF000ULL) | 0x4000ULL;                     // version 4: random
    // Forces the top two bits of low to binary 10, so the fourth group starts with 8, 9, a or b.
    low = (low & ~(0xC0ULL << 56)) | (0x80ULL << 56);            // RFC 4122 variant
    // Room for 32 digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

std::string CommonUtilsDisplay::GetChineseSpell(std::string_view strText) {
    return StringUtils::GetChineseSpell(strText);
}

engine::Vector3 CommonUtilsDisplay::GetWorldPos(const engine::Vector2& screenPos) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0, 0, 0);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPos.x, screenPos.y, 0));
    // A ray parallel to the ground never meets it, and the division below would be by zero.
    if (ray.direction.y == 0) return engine::Vector3(0, 0, 0);
    // Solves origin.y + t * direction.y = 0 for t and walks that far along the ray. From a height
    // of 10 with direction.y = -0.5, t is 20.
    return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
}

// ---- child lookups ---------------------------------------------------------------------------

bool CommonUtilsDisplay::TryFindComponentInPath(engine::Transform* parent, std::string_view path,
                                                std::string_view componentName, engine::Component*& target) {
    // Cleared before any test, so the caller's pointer holds no earlier result when the lookup
    // fails. The two lookups below do the same.
    target = nullptr;
    if (!parent || path.empty() || componentName.empty()) return false;
    engine::Transform* found = parent->FindChild(path);
    // The path may exist without the component; target is then null and the result false, just as
    // for a missing path.
    if (found) target = found->gameObject()->GetComponent(componentName);
    return target != nullptr;
}

bool CommonUtilsDisplay::TryFindGameObjectInPath(engine::Transform* parent, std::string_view path,
                                                 engine::GameObject*& target) {
    target = nullptr;
    if (!parent || path.empty()) return false;
    if (engine::Transform* found = parent->Find(path)) target = found->gameObject();
    return target != nullptr;
}

bool CommonUtilsDisplay::TryFindTransformInPath(engine::Transform* parent, std::string_view path,
                                                engine::Transform*& target) {
    target = nullptr;
    if (!parent || path.empty()) return false;
    target = parent->FindChild(path);
    return target != nullptr;
}

// ---- layers and lightmaps --------------------------------------------------------------------

int32_t CommonUtilsDisplay::GetLayer(std::string_view flag) {
    const int layer = engine::LayerMask::NameToLayer(flag);
    // Gives a mask with one bit, not a layer number: layer 5 gives 32. The mask with 31 keeps the
    // shift in range for -1, which becomes 31, and the unsigned 1 allows the top bit to be set.
    // The result for an unknown name is therefore negative.
    return static_cast<int32_t>(1u << (static_cast<unsigned>(layer) & 31u));
}

void CommonUtilsDisplay::SetLayerToUI(engine::Transform* parent, std::string_view layer) {
    if (!parent) return;
    const int number = engine::LayerMask::NameToLayer(layer);
    // An unknown name stops here, before -1 could be handed on as a layer number.
    if (number < 0) return;
    // This loop visits the direct children only; the levels below them are left to
    // CommonUtils::SetLayer.
    for (engine::Transform* child : parent->children()) CommonUtils::SetLayer(child->gameObject(), number);
}

void CommonUtilsDisplay::LoopHandleLightMapIndex(engine::Transform* trans, int index) {
    if (!trans) return;
    engine::GameObject* go = trans->gameObject();
    if (auto* renderer = go->GetComponent<engine::Renderer>()) {
        // The try block covers one renderer, so an exception neither ends the recursion nor keeps
        // the children of this object from being visited.
        try {
            renderer->SetLightmapIndex(index);
        } catch (const std::exception&) {
            Logger::LogError("Try switch " + go->name() + "'s lightmap index but failed.");
        }
    }
    for (engine::Transform* child : trans->children()) LoopHandleLightMapIndex(child, index);
}

// ---- children and UI effects -----------------------------------------------------------------

void CommonUtilsDisplay::ClearAllChildBut(engine::Transform* parent, std::string_view strException,
                                          const DestroyDelgate& destroy) {
    if (!parent) return;
    // A copy, because SetParent(nullptr) below takes children away from the parent while the loop
    // is still running.
    const std::vector<engine::Transform*> children = parent->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Transform* child = *it;
        // Matches anywhere in the name, so "Item" keeps both "Item_1" and "OldItem". The
        // comparison is case-sensitive.
        if (child->gameObject()->name().find(strException) != std::string::npos) continue;
        // Detached first, so the parent no longer counts the child when destroy is called. Without
        // a destroy function the child is only detached and goes on existing.
        child->SetParent(nullptr);
        if (destroy) destroy(child->gameObject());
    }
}

void CommonUtilsDisplay::SetEffect(engine::Transform* effectParent, std::string_view effectName) {
    if (!effectParent) return;
    for (engine::Transform* child : effectParent->children()) {
        child->SetParent(nullptr);
        engine::Destroy(child->gameObject());
    }
    engine::GameObject* prefab = ResourcesManager::get_Instance().GetUIEffect(effectName);
    if (!prefab) {
        Logger::LogError("UI effect " + std::string(effectName) + " is missing.");
        return;
    }
    engine::GameObject* effect = engine::Instantiate(prefab, effectParent);
    // Position and scale are local, so they are set once the effect hangs under its parent;
    // whatever the prefab had stored is replaced.
    effect->transform()->set_localPosition(engine::Vector3::zero);
    effect->transform()->set_localScale(engine::Vector3::one);
    effect->set_name(std::string(effectName));
    // Drawn after every widget, so the effect shows over the panel.
    for (engine::Transform* child : effect->transform()->children())
        child->gameObject()->AddComponent<REZIRurizoDivev>()->renderQueue = 9000;
    // Comes last, when the pose, the name and the render queue components are in place.
    effect->SetActive(true);
}

// ---- models in front of the model cameras ---------------------------------------------------

engine::GameObject* CommonUtilsDisplay::CreateHeroModel(int32_t heroNo, engine::Transform* parent,
                                                        bool /*useStencilMask*/, UIPanelType type,
                                                        engine::GameObject* go, bool avatar) {
    // Chosen once for both the given and the new model. HERODETAIL, ASYNC and SYNC share "NGUI".
    const char* layerName = type == UIPanelType::CHEST3D ? "Default" : type == UIPanelType::CHEST ? "Model" : "NGUI";
    const UIHeroScaleXMLInfo* layout = XmlFile::Instance().GetUIHeroScaleXMLInfo(heroNo);
    // The HERODETAIL and CHEST cases read layout without a test, so place may be called only after
    // the null checks on layout; both calls below come after them. The other cases use fixed
    // numbers and ignore the row's scale and position.
    auto place = [&](engine::Transform* t) {
        switch (type) {
            case UIPanelType::HERODETAIL:
            case UIPanelType::CHEST:
                t->set_localScale(engine::Vector3::one * layout->scale);
                t->set_localPosition(layout->HeroPosition);
                break;
            case UIPanelType::ASYNC:
            case UIPanelType::SYNC:
                t->set_localScale(engine::Vector3::one * 2.0f);
                t->set_localPosition(engine::Vector3(0, -1.79f, 2.3f));
                break;
            case UIPanelType::CHEST3D:
                t->set_localScale(engine::Vector3::one);
                t->set_localPosition(engine::Vector3(-1.29f, 15, -172.23f));
                break;
        }
    };

    // A given model is adjusted in place and no prefab is loaded. The null returned here is the
    // normal result and does not signal a failure; the caller already holds the model.
    if (go) {
        engine::Transform* t = go->transform();
        t->set_parent(parent);
        if (!layout) {
            // Nothing to place it by: it keeps its pose, on the screen's layer.
            SetLayerByName(go, layerName);
            Logger::LogWarning("Hero " + std::to_string(heroNo) + " has no UiHeroScale row; model left unplaced.");
            return nullptr;
        }
        t->set_localEulerAngles(layout->heroAngles);
        SetLayerByName(go, layerName);
        // A given CHEST model keeps its own position and scale but still takes the row's angles,
        // the layer and the clip. A new CHEST model further down is placed by the row.
        if (type != UIPanelType::CHEST) place(t);
        PlayClip(go, layout->PlayAnimation);
        return nullptr;
    }
    // With avatar set, only a model passed in as go is handled, so nothing is loaded.
    if (avatar) return nullptr;

    const HeroInfo* hero = XmlFile::Instance().GetHeroInfo(heroNo);
    if (!hero) return nullptr;
    // Folder and prefab share the name in Art: "abc" asks for "abc/abc".
    engine::GameObject* model = ResourcesManager::get_Instance().GetHeroPrefab(hero->Art + "/" + hero->Art);
    if (!model) {
        Logger::LogError("Hero model " + hero->Art + " is missing.");
        return nullptr;
    }
    model->set_name(hero->Art);
    engine::Transform* t = model->transform();
    t->set_parent(parent);
    // Without a row the model is turned to zero angles, so it does not depend on the rotation it
    // was loaded with.
    t->set_localEulerAngles(layout ? layout->heroAngles : engine::Vector3::zero);
    SetLayerByName(model, layerName);
    // Returns before place and before the horse and clip steps, all of which need the row. Unlike
    // the branch for a given model, this one logs nothing and still returns the model.
    if (!layout) {
        t->set_localPosition(engine::Vector3::zero);
        t->set_localScale(engine::Vector3::one);
        return model;
    }
    place(t);
    if (!layout->HideHorse.empty()) {
        // HideHorse is a path from the model's root. A path that leads nowhere is ignored and the
        // model is shown as it is.
        if (engine::Transform* horse = t->Find(layout->HideHorse)) horse->gameObject()->SetActive(false);
    }
    PlayClip(model, layout->PlayAnimation);
    return model;
}

void CommonUtilsDisplay::CreateNpcModel(int32_t npcNo, engine::Transform* parent) {
    const NewNpcInfo& npc = XmlFile::Instance().GetNewNpcInfo(npcNo);
    const UINpcScaleXMLInfo* layout = XmlFile::Instance().GetUINpcScaleXMLInfo(npcNo);
    engine::GameObject* model =
        npc.Art.empty() ? nullptr : ResourcesManager::get_Instance().GetHeroPrefab(npc.Art + "/" + npc.Art);
    // An empty Art skips the load and ends here too, so a row without a model and a failed load
    // give the same log line. Nothing has been attached to parent yet.
    if (!model) {
        Logger::LogError("NPC model of " + std::to_string(npcNo) + " (\"" + npc.Art + "\") is missing.");
        return;
    }
    model->set_name(npc.Art);
    engine::Transform* t = model->transform();
    t->set_parent(parent);
    SetLayerByName(model, "NpcModel");
    if (layout) {
        t->set_localScale(engine::Vector3::one * layout->scale);
        t->set_localPosition(layout->npcPosition);
        t->set_localEulerAngles(layout->npcAngles);
    } else {
        // Position and scale are reset, but the angles stay as the model brought them;
        // CreateHeroModel sets them to zero in the same case.
        t->set_localPosition(engine::Vector3::zero);
        t->set_localScale(engine::Vector3::one);
    }
}

// ---- render textures -------------------------------------------------------------------------

void CommonUtilsDisplay::SetTexture(widgets::UITexture* texture) {
    ShowTargetTexture("ModelCamera", texture);
}

void CommonUtilsDisplay::SetNpcTexture(widgets::UITexture* texture) {
    ShowTargetTexture("NpcModelCamera", texture);
}

void CommonUtilsDisplay::ReleaseRenderTexture(bool value) {
    engine::GameObject* camera = engine::GameObject::Find("ModelCamera");
    if (!camera) return;
    // The child count is tested first because GetChild(0) needs at least one child. A missing or
    // empty Card skips only the removal, and the camera can still be switched off below.
    if (engine::Transform* card = camera->transform()->Find("Card"); card && card->childCount() > 0) {
        engine::Transform* shown = card->GetChild(0);
        // Detached before it is destroyed, so Card no longer holds the old model when this
        // function returns.
        shown->SetParent(nullptr);
        engine::Destroy(shown->gameObject());
    }
    if (value) camera->SetActive(false);
}

void CommonUtilsDisplay::ShowRaceNameBg(widgets::UITexture* texture, int32_t race) {
    if (!texture) return;
    constexpr const char* kFolder = "UI/Texture/Login";
    ResourcesManager& resources = ResourcesManager::get_Instance();
    // The number is appended without padding, so race 2 loads "name_bg2".
    if (auto tex = resources.LoadPrefabForLocal("name_bg" + std::to_string(race), kFolder, false).texture())
        texture->set_mainTexture(tex);
    // Built once for each widget: later calls find the material and change only the main texture.
    // This works because the same alpha texture serves all races. A widget that already has
    // another material keeps it.
    if (!texture->materialObject()) {
        auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Transparent Colored AlphaChannel"));
        material->SetTexture("_MainTexAlphaChannel",
                             resources.LoadPrefabForLocal("name_bg_AlphaChannel", kFolder, false).texture());
        texture->set_material(material);
    }
}

}  // namespace game
