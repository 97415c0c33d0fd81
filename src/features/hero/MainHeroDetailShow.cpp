/*
 * Fills the main hero's attribute pop-up from the property that HeroData calculates.
 * InitDetailData drives the work: it binds the prefab's children through FindChildObjs, then walks
 * kAttributes, finds or copies one row per captioned attribute, and lets ValueText format the
 * number. The position in kAttributes links a name, its field and its row style, so the table's
 * order is part of the behaviour. The bound references and the shared instance pointer live until
 * OnDestroy, which also takes the close handler off the button.
 */
#include "features/hero/MainHeroDetailShow.h"

#include <cstdio>
#include <string>
#include <variant>

#include "audio/AudioManager.h"
#include "features/hero/HeroScreenLog.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "startup/GlobalData.h"
#include "tables/CommonProperty.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MainHeroDetailShow);

namespace {

// Set by FindChildObjs or by the search in Instance(), and cleared in OnDestroy if it still points
// to the object being destroyed.
MainHeroDetailShow* gInstance = nullptr;

using Field = std::variant<int32_t CommonProperty::*, float CommonProperty::*>;
// Ties an attribute's name to its member in CommonProperty. The name does three jobs: it completes
// the caption key, names the row object, and selects the percent format in ValueText.
struct Attribute {
    const char* name;
    // The alternative held here decides the number format: int32_t members print as whole numbers,
    // float members through Decimal.
    Field field;
};

// The attribute set's fields in their declared order: the values, then their percentages.
const Attribute kAttributes[] = {
    {"Force", &CommonProperty::Force}, {"Intelligence", &CommonProperty::Intelligence},
    {"Troops", &CommonProperty::Troops}, {"Hp", &CommonProperty::Hp}, {"Ad", &CommonProperty::Ad},
    {"Attack", &CommonProperty::Attack}, {"AttackAvo", &CommonProperty::AttackAvo},
    {"MagicAttack", &CommonProperty::MagicAttack}, {"MagicAvo", &CommonProperty::MagicAvo},
    {"Crit", &CommonProperty::Crit}, {"CritAvo", &CommonProperty::CritAvo}, {"SkillCrit", &CommonProperty::SkillCrit},
    {"SkillCritAvo", &CommonProperty::SkillCritAvo}, {"IgnorAttackAvo", &CommonProperty::IgnorAttackAvo},
    {"IgnorMagicAvo", &CommonProperty::IgnorMagicAvo}, {"Miss", &CommonProperty::Miss}, {"Hit", &CommonProperty::Hit},
    {"Speed", &CommonProperty::Speed}, {"CutCD", &CommonProperty::CutCD}, {"HpBack", &CommonProperty::HpBack},
    {"CureUp", &CommonProperty::CureUp}, {"AttackSpeed", &CommonProperty::AttackSpeed},
    {"AttackDef", &CommonProperty::AttackDef}, {"MagicDef", &CommonProperty::MagicDef},
    {"AttackRange", &CommonProperty::AttackRange}, {"Radius", &CommonProperty::Radius},
    {"LookRange", &CommonProperty::LookRange}, {"BulletSpeed", &CommonProperty::BulletSpeed},
    {"CritMore", &CommonProperty::CritMore}, {"CritLess", &CommonProperty::CritLess},
    {"SoldierHP", &CommonProperty::SoldierHP}, {"BreakSoldierDef", &CommonProperty::BreakSoldierDef},
    {"PForce", &CommonProperty::PForce}, {"PIntelligence", &CommonProperty::PIntelligence},
    {"PTroops", &CommonProperty::PTroops}, {"PHp", &CommonProperty::PHp}, {"PAd", &CommonProperty::PAd},
    {"PAttack", &CommonProperty::PAttack}, {"PAttackAvo", &CommonProperty::PAttackAvo},
    {"PMagicAttack", &CommonProperty::PMagicAttack}, {"PMagicAvo", &CommonProperty::PMagicAvo},
    {"PCrit", &CommonProperty::PCrit}, {"PCritAvo", &CommonProperty::PCritAvo},
    {"PSkillCrit", &CommonProperty::PSkillCrit}, {"PSkillCritAvo", &CommonProperty::PSkillCritAvo},
    {"PIgnorAttackAvo", &CommonProperty::PIgnorAttackAvo}, {"PIgnorMagicAvo", &CommonProperty::PIgnorMagicAvo},
    {"PMiss", &CommonProperty::PMiss}, {"PHit", &CommonProperty::PHit}, {"PSpeed", &CommonProperty::PSpeed},
    {"PCutCD", &CommonProperty::PCutCD}, {"PHpBack", &CommonProperty::PHpBack}, {"PCureUp", &CommonProperty::PCureUp},
    {"PAttackSpeed", &CommonProperty::PAttackSpeed}, {"PAttackDef", &CommonProperty::PAttackDef},
    {"PMagicDef", &CommonProperty::PMagicDef}, {"PAttackRange", &CommonProperty::PAttackRange},
    {"PRadius", &CommonProperty::PRadius}, {"PLookRange", &CommonProperty::PLookRange},
    {"PBulletSpeed", &CommonProperty::PBulletSpeed}, {"PCritMore", &CommonProperty::PCritMore},
    {"PCritLess", &CommonProperty::PCritLess}, {"PSoldierHP", &CommonProperty::PSoldierHP},
    {"PBreakSoldierDef", &CommonProperty::PBreakSoldierDef},
};

// A float with up to 7 significant digits, as the game writes single-precision values.
std::string Decimal(float v) {
    char buffer[32];
    // %.7g drops trailing zeros and hides float noise: 0.1f gives "0.1" and 12.5f gives "12.5".
    // From 10000000 up it switches to an exponent, so 12345678 becomes "1.234568e+07". The longest
    // finite result is far shorter than the buffer.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(v));
    return buffer;
}

// Gives null both when the child is absent and when it carries no label, so the caller needs only
// one check.
widgets::UILabel* Label(engine::Transform* row, const char* path) {
    engine::Transform* t = row->Find(path);
    return t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
}

}  // namespace

MainHeroDetailShow* MainHeroDetailShow::Instance() {
    // Searches again only when nothing is cached or the cached pop-up reports itself destroyed;
    // otherwise the call costs no scene search.
    if (!gInstance || gInstance->IsDestroyed()) gInstance = engine::FindObjectOfType<MainHeroDetailShow>();
    return gInstance;
}

// The field comes from index alone, while name only selects the percent format, so both must
// belong to the same table entry. An index outside the table gives an empty text.
std::string MainHeroDetailShow::ValueText(const std::string& name, const CommonProperty& p, int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kAttributes))) return "";
    const Field& field = kAttributes[index].field;
    if (name == "HpBack" || name == "CureUp") {
        // These two entries must stay float members: std::get throws if the variant holds the
        // int32_t alternative.
        const float v = p.*std::get<float CommonProperty::*>(field);
        // Zero is written without a percent sign.
        if (v == 0.0f) return "0";
        // A stored 0.125 becomes 12.5 here and is shown as "12.5%".
        const float hundredfold = v * 100.0f;
        return Decimal(hundredfold) + "%";
    }
    // get_if yields null for an int32_t member, which then falls to the next line, where std::get
    // cannot fail.
    if (const auto* f = std::get_if<float CommonProperty::*>(&field)) return Decimal(p.**f);
    return std::to_string(p.*std::get<int32_t CommonProperty::*>(field));
}

void MainHeroDetailShow::FindChildObjs() {
    // InitDetailData calls this on each fill. Without the guard, the close handler would be added
    // again each time and one click would run it repeatedly. The flag is set before the lookups,
    // so a child that was not found is not looked for again.
    if (found_) return;
    found_ = true;
    gInstance = this;
    engine::Transform* root = transform();
    detailPanel = root->Find("RealPanel/DetailPanel");
    if (engine::Transform* t = root->Find("RealPanel/DetailPanel/PropertyObj")) propertyObj = t->gameObject();
    if (engine::Transform* t = root->Find("RealPanel/DetailPanel/ScrollViewDetail/GridDetail"))
        propertyObjGrid = t->gameObject()->GetComponent<widgets::UIGrid>();
    if (engine::Transform* t = root->Find("RealPanel/DetailPanel/ButtonClose")) {
        detailPanelCloseBtn = widgets::UIEventListener::Get(t->gameObject());
        detailPanelCloseBtn->onClick += {this, &MainHeroDetailShow::OnCloseDetailPanelHandle};
    }
    if (!propertyObj || !propertyObjGrid)
        herolog::Once("attribute pop-up child", "PropertyObj", "MainHeroDetailShow: the prefab lacks its row template or grid");
}

// Can be called again to refresh: rows from an earlier fill are found by name and rewritten.
// Without a main hero, row template or grid it returns before changing any row.
void MainHeroDetailShow::InitDetailData() {
    FindChildObjs();
    const auto main = HeroData::Instance().GetMainHeroInfo();
    if (!main || !propertyObj || !propertyObjGrid) return;
    const CommonProperty property = HeroData::Instance().CalMainHeroProperty(*main, 1);
    XmlFile& tables = XmlFile::Instance();
    engine::Transform* grid = propertyObjGrid->transform();
    for (int i = 0; i < static_cast<int>(std::size(kAttributes)); ++i) {
        const std::string name = kAttributes[i].name;
        const std::string caption = tables.GetText("NewHero_" + name);
        // Both an empty text and this placeholder count as having no caption.
        if (caption.empty() || caption == "Language Not Find") continue;
        // Matches the name given to the copy below; without that name, a second fill would add a
        // duplicate row.
        engine::Transform* row = grid->Find(name);
        if (!row) {
            engine::GameObject* copy = engine::Instantiate(propertyObj.get(), grid);
            // The copy is switched on explicitly, so the template itself may be inactive in the
            // prefab.
            copy->SetActive(true);
            row = copy->transform();
            row->set_localPosition(engine::Vector3::zero);
            row->set_localScale(engine::Vector3::one);
            copy->set_name(name);
        }
        widgets::UILabel* captionLabel = Label(row, "LabelPropertyName");
        widgets::UILabel* valueLabel = Label(row, "LabelPropertyValue");
        // A row lacking either label is skipped but stays in the grid.
        if (!captionLabel || !valueLabel) continue;
        // Indexes 0 to 2 are the first three table entries, so inserting an entry ahead of them
        // would shift the heading style to other attributes.
        const bool heading = i <= 2;
        captionLabel->set_height(heading ? 28 : 50);
        valueLabel->set_height(heading ? 28 : 50);
        captionLabel->set_text(std::string(heading ? "[7B2100]" : "[3D2413]") + caption + "：");
        valueLabel->set_text(ValueText(name, property, i));
        // The caption resizes to its text: its width is read after the text just set is laid out,
        // so the value stands right after this caption, not after the width it had before.
        captionLabel->printedSize();
        const engine::Vector3 at = captionLabel->transform()->localPosition();
        // Caption width plus its x plus a gap of 10: a caption 80 wide standing at x 20 puts the
        // value at 110.
        const float x = static_cast<float>(captionLabel->width()) + at.x + 10.0f;
        const float y = heading ? -2.0f : -13.0f;
        valueLabel->transform()->set_localPosition({x, y, 0.0f});
        // The caption on its value's line: the heading rows' values stand higher than the template's.
        captionLabel->transform()->set_localPosition({at.x, y, at.z});
    }
    engine::Vector3 p = transform()->localPosition();
    // Only x and y are fixed; the panel keeps the z it had.
    transform()->set_localPosition({251.0f, 0.0f, p.z});
    // Comes after the loop because new rows were all placed at zero and need the grid to spread
    // them out.
    propertyObjGrid->Reposition();
    propertyObjGrid->set_repositionNow(true);
}

void MainHeroDetailShow::Start() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200067);
}

// Only asks UIMgr to close the panel by name; references and the handler are released in
// OnDestroy.
void MainHeroDetailShow::OnCloseDetailPanelHandle(engine::GameObject*) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIAudio(200068);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

void MainHeroDetailShow::OnDestroy() {
    // When the application is quitting, nothing is touched, not even the shared instance pointer,
    // since other objects may already be gone.
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    // Must name the same object and method as the += in FindChildObjs, or the listener would keep
    // a handler to a destroyed pop-up.
    if (detailPanelCloseBtn) detailPanelCloseBtn->onClick -= {this, &MainHeroDetailShow::OnCloseDetailPanelHandle};
    detailPanelCloseBtn = nullptr;
    propertyObj = nullptr;
    propertyObjGrid = nullptr;
    detailPanel = nullptr;
    // If another pop-up has registered itself in the meantime, its pointer is left in place.
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
