/*
 * Assembles a hero or NPC head and then lets the owner change single marks on it. Create runs
 * CreatePrefab, which binds the children and records where the star row stands, then raises the
 * widget depths and calls Init to fill portrait, frame, stars, level and marks from the tables.
 * The star row is the delicate shared state: InitStars shifts it from its present place, while
 * ResetStars first returns it to the recorded one. Unbound children are skipped, so a damaged
 * prefab gives a partial head.
 */
#include "ui/CommonHeadShow.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "ui/UIPrefabs.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonHeadShow);

namespace {
constexpr int32_t kMaxStars = 5;

void SetObjectActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}
}  // namespace

engine::Transform* CommonHeadShow::CreatePrefab(engine::Transform* parent) {
    engine::GameObject* go = PlaceUIPrefab("CommonHeadShow", kPrefabName, parent);
    if (!go) return nullptr;
    engine::Transform* t = go->transform();
    // Binding happens here and not in Create, so a head made through CreatePrefab alone already
    // has its references and the recorded star position.
    go->AddComponent<CommonHeadShow>()->FindChildObjs();
    go->set_name(kPrefabName);
    return t;
}

CommonHeadShow* CommonHeadShow::Create(engine::Transform* parent, int32_t addDepth, ShowType showType,
                                       int32_t no, int32_t color, int32_t star, int32_t level,
                                       bool isShowDeploy, int32_t race, int32_t heroId) {
    engine::Transform* t = CreatePrefab(parent);
    if (!t) return nullptr;
    // One offset is added to each widget's own depth, which keeps their order within the head;
    // Init changes no depth, so it can follow.
    for (widgets::UIWidget* w : t->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true))
        w->set_depth(w->depth() + addDepth);
    auto* head = t->gameObject()->GetComponent<CommonHeadShow>();
    head->Init(showType, no, color, star, level, race, heroId, isShowDeploy);
    return head;
}

CommonHeadShow* CommonHeadShow::CreateEmpty(engine::Transform* parent, int32_t addDepth, ShowType showType,
                                            int32_t no, int32_t race, int32_t heroId) {
    return Create(parent, addDepth, showType, no, 0, 0, 0, false, race, heroId);
}

void CommonHeadShow::FindChildObjs() {
    engine::Transform* root = transform();
    auto child = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) engine::Debug::LogError(std::string("CommonHeadShow: child \"") + path + "\" is missing");
        return t ? t->gameObject() : nullptr;
    };
    auto sprite = [&](const char* path) -> widgets::UISprite* {
        engine::GameObject* go = child(path);
        return go ? go->GetComponent<widgets::UISprite>() : nullptr;
    };
    border = sprite("SpriteColor");
    engine::GameObject* i = child("Icon");
    icon = i ? i->GetComponent<widgets::UITexture>() : nullptr;
    engine::GameObject* s = child("StarGrid");
    starGrid = s ? s->GetComponent<widgets::UIGrid>() : nullptr;
    dieFlag = child("Die");
    hpObj = child("HpBar");
    engine::GameObject* lv = child("LabelLv");
    labelLv = lv ? lv->GetComponent<widgets::UILabel>() : nullptr;
    awakeSprite = sprite("SpriteAwake");
    spriteDeploy = sprite("SpriteDeploy");
    die = dieFlag ? dieFlag->transform() : nullptr;
    heroCue = child("Cue");
    // Recorded before any InitStars call can shift the row; ResetStars relies on this being the
    // untouched position.
    if (starGrid) starGridOriPos = starGrid->transform()->localPosition();
}

// Meant for a freshly bound head, because InitStars moves the star row from where it stands. The
// portrait comes from the NPC or the hero table, while frame, stars, level and marks are handled
// alike for both kinds.
void CommonHeadShow::Init(ShowType showType, int32_t no, int32_t quality, int32_t star, int32_t level,
                          int32_t r, int32_t id, bool isShowDeploy) {
    race = r;
    heroId = id;
    if (die) die->gameObject()->SetActive(false);

    const XmlFile& tables = XmlFile::Instance();
    ResourcesManager& res = ResourcesManager::get_Instance();
    if (showType == ShowType::Npc) {
        const NpcInfo* npc = tables.GetNpcInfo(no);
        // Only logged: the portrait keeps its picture, and the frame, stars and level below are
        // still set.
        if (!npc) engine::Debug::LogError("Npc_" + std::to_string(no) + " is not exsit");
        if (icon && npc)
            icon->set_mainTexture(std::shared_ptr<engine::Texture>(res.GetHeroHeadTexture(npc->icon)));
    } else if (const HeroInfo* row = tables.GetHeroInfo(no)) {
        if (icon) {
            icon->set_mainTexture(std::shared_ptr<engine::Texture>(res.GetHeroHeadTexture(row->Icon)));
            icon->gameObject()->SetActive(true);
            // Some heroes have a row with an offset for the small portrait; the others are
            // centred, which also clears an offset from an earlier hero.
            const UISmallPortraitXMLInfo* portrait = tables.GetUISmallPortrait(no);
            icon->transform()->set_localPosition(portrait ? portrait->Pos : engine::Vector3::zero);
        }
        SetObjectActive(border.get(), true);
    } else {
        // A number with no hero row is a valid empty head, so nothing is logged and portrait,
        // frame and HP bar are hidden.
        SetObjectActive(icon.get(), false);
        SetObjectActive(border.get(), false);
        if (hpObj) hpObj->SetActive(false);
    }

    // The up-cost table is keyed by a byte; qualities outside it have no row.
    const HeroUpCostInfo* up =
        quality >= 0 && quality <= 255 ? tables.GetHeroUpCostInfo(static_cast<uint8_t>(quality)) : nullptr;
    // The frame takes the colour of the up-cost row, not the quality itself: a row with Colour 3
    // gives "gridBg_3", and no row gives "gridBg_1".
    if (border) border->set_spriteName(up ? "gridBg_" + std::to_string(up->Colour) : std::string("gridBg_1"));

    InitStars(star);

    if (labelLv) {
        // Level 0, as CreateEmpty passes it, hides the label instead of showing a zero.
        labelLv->gameObject()->SetActive(level >= 1);
        if (level >= 1) labelLv->set_text(std::to_string(level));
    }
    if (up)
        setAwakeLevel(up->FrameColour);
    else
        SetObjectActive(awakeSprite.get(), false);
    SetObjectActive(spriteDeploy.get(), isShowDeploy);
}

// Only hides and never shows, which is why ResetStars switches the stars on first. For star 3 it
// hides "4" and "5"; for 5 or more the loop does not run.
void CommonHeadShow::HideStarsAbove(int32_t star) {
    if (!starGrid) return;
    for (int32_t n = star + 1; n <= kMaxStars; ++n) {
        // A negative star count would start the loop below the first star's name, "1".
        if (n < 1) continue;
        if (engine::Transform* s = starGrid->transform()->Find(std::to_string(n)))
            s->gameObject()->SetActive(false);
    }
}

void CommonHeadShow::InitStars(int32_t star) {
    if (!starGrid) return;
    HideStarsAbove(star);
    engine::Transform* row = starGrid->transform();
    // Half a cell for each missing star keeps the visible ones centred. With cells 20 wide and 3
    // stars the row moves (5 - 3) * 0.5 * 20 = 20 to the right; with 5 stars it stays.
    const float shift = static_cast<float>(kMaxStars - star) * 0.5f * starGrid->cellWidth;
    row->set_localPosition(row->localPosition() + engine::Vector3(shift, 0, 0));
}

void CommonHeadShow::ResetStars(int32_t star) {
    if (!starGrid) return;
    // Without this return the new shift would add to the old one: going from 3 stars to 4 with
    // cells 20 wide would leave the row at 30 instead of 10.
    starGrid->transform()->set_localPosition(starGridOriPos);
    for (int32_t n = 1; n <= kMaxStars; ++n)
        if (engine::Transform* s = starGrid->transform()->Find(std::to_string(n)))
            s->gameObject()->SetActive(true);
    InitStars(star);
}

void CommonHeadShow::setAwakeLevel(int32_t frameColor) {
    if (!awakeSprite) return;
    awakeSprite->gameObject()->SetActive(frameColor != 0);
    if (frameColor != 0) awakeSprite->set_spriteName("lv_" + std::to_string(frameColor));
}

void CommonHeadShow::SetHeadCue(uint8_t status) {
    if (heroCue) heroCue->SetActive(status == 1);
}

void CommonHeadShow::SetHPMPData(float hp, float mp) {
    if (!hpObj) return;
    hpObj->SetActive(hp > 0 || mp > 0);
    if (hp > 0)
        if (auto* bar = hpObj->GetComponent<widgets::UIProgressBar>()) bar->set_value(hp);
}

void CommonHeadShow::SetHeroDead() {
    // Within this class it is Init that hides the mark again.
    if (die) die->gameObject()->SetActive(true);
}

void CommonHeadShow::SetSelected(bool selected) {
    // The mark is looked up on each call and not bound in FindChildObjs, so a head without it is
    // not reported.
    if (engine::Transform* t = transform()->Find("SpriteSelect")) t->gameObject()->SetActive(selected);
}

// Level label, HP bar, awakening and deploy marks keep their own colour.
void CommonHeadShow::SetAllColor(const engine::Color& color) {
    if (border) border->set_color(color);
    if (icon) icon->set_color(color);
    if (!starGrid) return;
    for (engine::Transform* s : starGrid->transform()->children())
        if (auto* sprite = s->gameObject()->GetComponent<widgets::UISprite>()) sprite->set_color(color);
}

void CommonHeadShow::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    border = nullptr;
    icon = nullptr;
    starGrid = nullptr;
    dieFlag = nullptr;
    hpObj = nullptr;
    labelLv = nullptr;
    awakeSprite = nullptr;
    spriteDeploy = nullptr;
    die = nullptr;
    heroCue = nullptr;
}

}  // namespace game
