/*
 * Builds a hero card in one pass: Create places the prefab, raises its panels, adds the component,
 * binds the children with FindChildObjs and fills them with Init. The bound references are the
 * state these steps share, so binding comes before filling; a child that was not found stays null
 * and its part of the card is skipped. Init reads the hero table and asks
 * CreateHeroImageMaterialWithAlphaChannel for the picture's material, which can also be requested
 * without a card.
 */
#include "ui/CommonCardShow.h"

#include "model/RoleData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "ui/UIPrefabs.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CommonCardShow);

namespace {
constexpr const char* kPlainShader = "Unlit/Transparent Colored";
constexpr const char* kHalfMaskShader = "Unlit/Transparent Colored Alpha Channel Plus";
constexpr const char* kMaskTexture = "zhezhao";
// Where the picture sits on the card and how large.
const engine::Vector3 kPicturePos{-19.88f, 6.55f, 0.0f};
constexpr float kPictureScale = 0.8f;
}  // namespace

CommonCardShow* CommonCardShow::Create(engine::Transform* parent, int32_t parentPanelDepth, float size,
                                       int32_t no, int32_t star, int32_t color, const std::string& name) {
    engine::GameObject* go = PlaceUIPrefab("CommonCardShow", kPrefabName, parent);
    if (!go) return nullptr;
    // The card carries its own panels; they draw above the panel it is put in.
    for (widgets::UIPanel* p : go->GetComponentsInChildren<widgets::UIPanel>(true))
        p->set_depth(p->depth() + parentPanelDepth);
    // The component is added at run time, so its references are empty until FindChildObjs runs;
    // Init before that would set the scale and fill nothing.
    auto* card = go->AddComponent<CommonCardShow>();
    card->FindChildObjs();
    card->Init(size, no, star, color, name);
    go->set_name(std::to_string(no));
    return card;
}

void CommonCardShow::FindChildObjs() {
    engine::Transform* root = transform();
    auto child = [&](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) engine::Debug::LogError(std::string("CommonCardShow: child \"") + path + "\" is missing");
        return t ? t->gameObject() : nullptr;
    };
    engine::GameObject* n = child("PanelInfo/Info/Name");
    m_labelName = n ? n->GetComponent<widgets::UILabel>() : nullptr;
    engine::GameObject* k = child("PanelInfo/Info/Kingdom");
    m_spriteKingdom = k ? k->GetComponent<widgets::UISprite>() : nullptr;
    engine::GameObject* p = child("PanelInfo/Info/Pic");
    m_spritePic = p ? p->GetComponent<widgets::UITexture>() : nullptr;
    engine::GameObject* c = child("PanelInfo/Info/Color");
    m_spriteColor = c ? c->GetComponent<widgets::UISprite>() : nullptr;
    engine::GameObject* s = child("PanelInfo/Info/StarGrid");
    m_starGrid = s ? s->transform() : nullptr;
}

// A number without a table row is logged, yet the card is still scaled, named from the argument
// and framed by colour; the badge and the picture stay as they were.
void CommonCardShow::Init(float size, int32_t no, int32_t, int32_t color, const std::string& name) {
    const HeroInfo* row = XmlFile::Instance().GetHeroInfo(no);
    transform()->set_localScale(engine::Vector3(size, size, size));
    if (!row) engine::Debug::LogError("Hero_" + std::to_string(no) + " is not exsit");
    // The table's name needs both an empty argument and a row; with an empty argument and no row
    // the label is cleared.
    if (m_labelName) m_labelName->set_text(name.empty() && row ? row->Name : name);
    if (row) {
        int32_t race = row->Race;
        if (race == 0) {  // a hero of every camp shows the player's own
            // Without a role record the race stays 0 and the badge sprite is "race_0".
            const auto& role = RoleData::Instance().get_RoleInfoResp();
            race = role ? role->getRoleRace() : 0;
        }
        if (m_spriteKingdom) m_spriteKingdom->set_spriteName("race_" + std::to_string(race));
        if (m_spritePic) {
            m_spritePic->set_mainTexture(std::shared_ptr<engine::Texture>(
                ResourcesManager::get_Instance().GetHeroTexture(row->Icon, false)));
            m_spritePic->set_material(CreateHeroImageMaterialWithAlphaChannel(row->Icon, false));
            // Sizing works from the texture, so the texture is assigned first; position and scale
            // are written afterwards and so have the last word.
            m_spritePic->MakePixelPerfect();
            m_spritePic->transform()->set_localPosition(kPicturePos);
            m_spritePic->transform()->set_localScale(
                engine::Vector3(kPictureScale, kPictureScale, kPictureScale));
        }
    }
    if (m_spriteColor) m_spriteColor->set_spriteName("color_" + std::to_string(color));
}

std::shared_ptr<engine::Material> CommonCardShow::CreateHeroImageMaterialWithAlphaChannel(
    std::string_view heroNo, bool isHalfMask) {
    ResourcesManager& res = ResourcesManager::get_Instance();
    std::shared_ptr<engine::Material> base = res.GetHeroImageMaterial(std::string(heroNo) + "_mtrl");
    // A hero without a loaded material gets a bare one on the plain shader, so the caller has no
    // null to handle.
    if (!base) return std::make_shared<engine::Material>(engine::Shader::Find(kPlainShader));
    // Never the loaded material itself: it is shared by every picture of that hero.
    if (!isHalfMask) return std::make_shared<engine::Material>(*base);
    // The half mask needs a different shader, so the textures are carried over by property name
    // instead of copying the hero's material.
    auto m = std::make_shared<engine::Material>(engine::Shader::Find(kHalfMaskShader));
    m->SetTexture("_MainTex", base->GetTexture("_MainTex"));
    // White reads as full alpha, so a hero material without a separate alpha texture is drawn
    // opaque apart from the mask.
    m->SetTexture("_AlphaChannel", base->HasProperty("_MainTexAlphaChannel")
                                       ? base->GetTexture("_MainTexAlphaChannel")
                                       : std::shared_ptr<engine::Texture>(engine::Texture2D::whiteTexture()));
    m->SetTexture("_AlphaChannelPlus", res.GetHeroTexture(kMaskTexture, false));
    return m;
}

void CommonCardShow::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    m_labelName = nullptr;
    m_spriteKingdom = nullptr;
    m_spritePic = nullptr;
    m_spriteColor = nullptr;
    m_starGrid = nullptr;
}

}  // namespace game
