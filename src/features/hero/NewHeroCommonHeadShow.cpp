/*
 * Builds a hero's head from a prefab and fills it from the hero and quality tables, or shows it as
 * an empty slot. Create and CreateEmpty share one path: CreatePrefab attaches the component and
 * binds its children, RaiseDepth lifts the widgets, and one of the two Init overloads sets what is
 * visible. Binding has to come first, because the later methods work through the bound references
 * and pass over null ones. The same head can be refilled through Init, so each fill sets marks and
 * stars both on and off.
 */
#include "features/hero/NewHeroCommonHeadShow.h"

#include <string>

#include "features/hero/HeroScreenLog.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Texture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/UIPrefabs.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroCommonHeadShow);

namespace {

// Null covers both a missing child and a child without the component; either is reported through
// herolog::Once and left to the callers' null checks.
template <class T>
T* Bound(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!c) herolog::Once("head child", path, "NewHeroCommonHeadShow: the head has no \"" + path + "\"");
    return c;
}

// For children that are only switched on and off, so no component is needed.
engine::GameObject* BoundObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (!t) herolog::Once("head child", path, "NewHeroCommonHeadShow: the head has no \"" + path + "\"");
    return t ? t->gameObject() : nullptr;
}

// Children "1", "2", ... of `path`, as many as it has children, in number order.
std::vector<engine::Ref<widgets::UISprite>> Numbered(engine::Transform* root, const std::string& path) {
    std::vector<engine::Ref<widgets::UISprite>> list;
    engine::Transform* parent = root->Find(path);
    if (!parent) {
        herolog::Once("head child", path, "NewHeroCommonHeadShow: the head has no \"" + path + "\"");
        return list;
    }
    // The child count sets the length, but the names set the entries. With three children named
    // "1", "2" and "4", the third entry is null; it is kept so that entry k still stands for child
    // k + 1, and users check each entry.
    for (int k = 0; k < parent->childCount(); ++k)
        list.emplace_back(Bound<widgets::UISprite>(parent, std::to_string(k + 1)));
    return list;
}

// Accepts null, so a child absent from the prefab needs no check at the call.
void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
// For component references. References to game objects are passed with .get(), which selects the
// pointer overload above instead of this template.
template <class T>
void SetActive(const engine::Ref<T>& c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// Returns null when there is no parent or the prefab could not be placed, and both factories pass
// that null on. On success the component is already bound, so Init may follow at once.
engine::Transform* NewHeroCommonHeadShow::CreatePrefab(engine::Transform* parent) {
    if (!parent) {
        engine::Debug::LogError("NewHeroCommonHeadShow: no parent for the head");
        return nullptr;
    }
    engine::GameObject* go = PlaceUIPrefab("NewHeroCommonHeadShow", kPrefabName, parent);
    if (!go) return nullptr;
    auto* head = go->AddComponent<NewHeroCommonHeadShow>();
    head->FindChildObjs();
    go->set_name(kPrefabName);
    return go->transform();
}

// Adds to the present depths, so the widgets keep their order among themselves: 3 and 5 raised by
// 10 become 13 and 15. A second call on the same head adds again.
void NewHeroCommonHeadShow::RaiseDepth(engine::Transform* head, int32_t addDepth) {
    // The argument true includes inactive children, so marks and stars hidden now have the right
    // depth when a later fill shows them.
    for (widgets::UIWidget* w : head->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true))
        w->set_depth(w->depth() + addDepth);
}

NewHeroCommonHeadShow* NewHeroCommonHeadShow::Create(engine::Transform* parent, int32_t addDepth, int32_t id,
                                                     int32_t heroNo, uint8_t quality, uint8_t heroStar,
                                                     uint8_t isShowOffice, bool isShowBedFrame, bool isShowArrow,
                                                     bool /*isShowLv*/) {
    engine::Transform* t = CreatePrefab(parent);
    if (!t) return nullptr;
    RaiseDepth(t, addDepth);
    auto* head = t->gameObject()->GetComponent<NewHeroCommonHeadShow>();
    // The level flag has no effect here or in Init; level text is written only by SetHeroLv.
    head->Init(id, heroNo, quality, heroStar, isShowOffice, isShowBedFrame, isShowArrow, false);
    return head;
}

// Same steps as Create, but with the short Init, which needs no hero or table row.
NewHeroCommonHeadShow* NewHeroCommonHeadShow::CreateEmpty(engine::Transform* parent, int32_t addDepth,
                                                          uint8_t isShowOffice, bool isShowBedFrame, bool isShowArrow) {
    engine::Transform* t = CreatePrefab(parent);
    if (!t) return nullptr;
    RaiseDepth(t, addDepth);
    auto* head = t->gameObject()->GetComponent<NewHeroCommonHeadShow>();
    head->Init(isShowOffice, isShowBedFrame, isShowArrow);
    return head;
}

// Binds by the prefab's child names. "StarGrid" is used twice: as the grid that lays out the stars
// and as the parent of the numbered star sprites.
void NewHeroCommonHeadShow::FindChildObjs() {
    engine::Transform* root = transform();
    iconTexture = Bound<widgets::UITexture>(root, "TextureIcon");
    bgSprite = Bound<widgets::UISprite>(root, "SpriteBg");
    spriteBedFrame = BoundObject(root, "SpriteBedFrame");
    colorSpriteList = Numbered(root, "Color");
    arrowSprite = BoundObject(root, "SpriteBgArrow");
    OfficeObj = BoundObject(root, "Office");
    heroLvLabel = Bound<widgets::UILabel>(root, "LabelLv");
    tipsSprite = Bound<widgets::UISprite>(root, "Prompt");
    starGrid = Bound<widgets::UIGrid>(root, "StarGrid");
    starSpriteList = Numbered(root, "StarGrid");
}

// The hero row and the quality row are handled independently, so a missing one does not stop the
// rest of the fill.
void NewHeroCommonHeadShow::Init(int32_t id, int32_t heroNo, uint8_t quality, uint8_t heroStar, uint8_t isShowOffice,
                                 bool isShowBedFrame, bool isShowArrow, bool /*isShowLv*/) {
    heroId = id;
    const XmlFile& tables = XmlFile::Instance();
    if (const HeroInfo* row = tables.GetHeroInfo(heroNo)) {
        if (iconTexture) {
            // Needed on a refill, since the short Init and HideHeroTexture(false) switch the icon
            // off. If the texture is not found, the icon is still shown with the one it had.
            iconTexture->gameObject()->SetActive(true);
            if (auto texture = ResourcesManager::get_Instance().GetHeroHeadTexture(row->Icon))
                iconTexture->set_mainTexture(texture);
            else
                herolog::Once("head texture", row->Icon,
                              "NewHeroCommonHeadShow: no head texture UI/Texture/Hero/" + row->Icon + "_s");
        }
    } else {
        herolog::Once("hero row", std::to_string(heroNo),
                      "NewHeroCommonHeadShow: no Hero row " + std::to_string(heroNo) + "; the texture stays");
    }
    // Each mark is switched once to what it shows (a mark switched off and on again is drawn anew).
    size_t shown = 0;
    // The quality is the row's key. Without a row, shown stays 0 and the loop below hides all
    // colour marks.
    if (const HeroUpCostInfo* cost = tables.GetHeroUpCostInfo(quality)) {
        // Colour 1 takes the same background as an empty head; a Colour of 3 gives "sbBg_3".
        if (bgSprite) bgSprite->set_spriteName(cost->Colour == 1 ? "grid_bg" : "sbBg_" + std::to_string(cost->Colour));
        const std::string mark = "zuanshi_" + std::to_string(cost->FrameColour);
        shown = cost->FrameCount;
        // Bounded by both numbers: a FrameCount of 2 with three marks renames the first two, and a
        // count above the list's length stops at its end.
        for (size_t k = 0; k < colorSpriteList.size() && k < shown; ++k)
            if (colorSpriteList[k]) colorSpriteList[k]->set_spriteName(mark);
    } else {
        herolog::Once("quality row", std::to_string(quality),
                      "NewHeroCommonHeadShow: no HeroUpCost row " + std::to_string(quality) + "; the background stays");
    }
    // Runs over the whole list, not just the shown part, so marks left from a higher quality go
    // off on a refill.
    for (size_t k = 0; k < colorSpriteList.size(); ++k) SetActive(colorSpriteList[k], k < shown);
    SetActive(spriteBedFrame.get(), isShowBedFrame);
    SetActive(arrowSprite.get(), isShowArrow);
    SetOfficeShow(isShowOffice);
    SetHeroStar(heroStar);
}

// Clears the picture, marks, stars and level. The stars are switched off one by one while their
// grid object is left as it is.
void NewHeroCommonHeadShow::Init(uint8_t isShowOffice, bool isShowBedFrame, bool isShowArrow) {
    heroId = 0;
    SetActive(iconTexture, false);
    SetActive(arrowSprite.get(), isShowArrow);
    if (bgSprite) bgSprite->set_spriteName("grid_bg");
    for (const auto& mark : colorSpriteList) SetActive(mark, false);
    for (const auto& star : starSpriteList) SetActive(star, false);
    SetActive(spriteBedFrame.get(), isShowBedFrame);
    SetActive(heroLvLabel, false);
    SetOfficeShow(isShowOffice);
}

void NewHeroCommonHeadShow::SetOfficeShow(uint8_t isShowOffice) {
    if (!OfficeObj) return;
    // Only 1 and 2 show the office mark; 0 or another value hides it.
    const bool show = isShowOffice == 1 || isShowOffice == 2;
    OfficeObj->SetActive(show);
    if (show)
        if (engine::Transform* mark = OfficeObj->transform()->Find("SpriteXianF")) mark->gameObject()->SetActive(true);
}

// The first heroStar sprites are shown and the rest hidden: 3 with five sprites leaves two off,
// and 7 with five shows all five.
void NewHeroCommonHeadShow::SetHeroStar(uint8_t heroStar) {
    // HideHeroTexture(false) may have switched the grid off, and stars switched on under an
    // inactive parent would stay unseen.
    SetActive(starGrid, true);
    const size_t stars = heroStar;
    // The row is laid out again when a star came or went (a refilled head often shows as many).
    bool changed = false;
    for (size_t k = 0; k < starSpriteList.size(); ++k) {
        const auto& star = starSpriteList[k];
        if (!star) continue;
        if (k < stars) star->set_spriteName("star_1");
        // Must read the state before the next line overwrites it, or no change would ever be
        // noticed. activeSelf is the star's own flag, so a hidden parent does not affect the
        // comparison.
        changed |= star->gameObject()->activeSelf() != (k < stars);
        star->gameObject()->SetActive(k < stars);
    }
    if (starGrid && changed) starGrid->set_repositionNow(true);
}

// Reads the level of the id passed in, not of the stored heroId. An id of 0 or below, or one
// HeroData does not know, gives level 1. Only the text changes; whether the label is active is
// left alone.
void NewHeroCommonHeadShow::SetHeroLv(int32_t id) {
    int32_t level = 1;
    if (id > 0)
        if (auto hero = HeroData::Instance().GetHeroInfoRe(id)) level = hero->getHeroLevel();
    if (heroLvLabel) heroLvLabel->set_text(XmlFile::Instance().GetText("NewHero_Level", {std::to_string(level)}));
}

// The flag works as "visible": true shows the icon, colour marks and star grid, while false hides
// them and sets the empty background. Passing true does not bring the former background back; the
// full Init sets it.
void NewHeroCommonHeadShow::HideHeroTexture(bool isHide) {
    SetActive(iconTexture, isHide);
    // The marks are switched together through their parent, reached from the first mark, or by its
    // path when there is no first mark.
    if (!colorSpriteList.empty() && colorSpriteList.front())
        SetActive(colorSpriteList.front()->transform()->parent()->gameObject(), isHide);
    else if (engine::Transform* marks = transform()->Find("Color"))
        SetActive(marks->gameObject(), isHide);
    SetActive(starGrid, isHide);
    if (!isHide && bgSprite) bgSprite->set_spriteName("grid_bg");
}

void NewHeroCommonHeadShow::SetTips(bool enable) { SetActive(tipsSprite, enable); }

void NewHeroCommonHeadShow::OnDestroy() {
    // On quit the references are left as they are; otherwise each one is dropped so the destroyed
    // component holds on to none of its children.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    iconTexture = nullptr;
    bgSprite = nullptr;
    spriteBedFrame = nullptr;
    colorSpriteList.clear();
    arrowSprite = nullptr;
    OfficeObj = nullptr;
    heroLvLabel = nullptr;
    tipsSprite = nullptr;
    starGrid = nullptr;
    starSpriteList.clear();
}

}  // namespace game
