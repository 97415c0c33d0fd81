/*
 * Fills and runs the panel that shows another player's hero. setHeroCardData is the centre: it
 * looks up the widgets, stores the hero record and redraws button, equipment, model, properties
 * and camp slots from it. The hero list has to be stored before that call and the name written
 * after it, because the camp slots read the list and the name line reads the hero's level. The
 * model is not a child of the panel: it stands under the preview camera of the city or world map
 * and is shown through a texture. The private Show methods use the stored records without testing
 * them.
 */
#include "login/OtherRoleCheckPanel.h"

#include <string>
#include <utility>

#include "city/SceneMain.h"
#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/CommonData.h"
#include "model/FriendData.h"
#include "model/HeroData.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/SceneRecords.h"
#include "protocol/social/FriendMsgSender.h"
#include "net/records/SocialRecords.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleCheckPanel);

namespace {

// Set in Awake and again in Start, and cleared in OnDestroy only by the panel it still points to.
engine::Ref<OtherRoleCheckPanel> gInstance;

// A null root, a wrong path or an absent component all give nullptr, so a prefab without some
// widget still loads; users of the result test it before use.
template <class T>
T* Child(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* ChildObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Detaching the child is what lowers childCount, so the loop ends no matter when Destroy takes
// effect, and new cells never share the slot with old ones.
void Empty(engine::GameObject* slot) {
    if (!slot) return;
    while (slot->transform()->childCount() > 0) {
        engine::Transform* child = slot->transform()->GetChild(0);
        child->SetParent(nullptr);
        engine::Destroy(child->gameObject());
    }
}

// A dialog with the default button only (a handler that does nothing keeps it a dialog).
UIMgr::PromptHandler OkOnly() {
    // Static, so the address handed to the handler stays valid after the return and is the same
    // for each call.
    static const int token = 0;
    return UIMgr::PromptHandler(&token, [](std::any) {});
}

// The preview camera of the loaded city, else of the world map.
engine::GameObject* ModelCamera() {
    if (SceneMain* city = SceneMain::Instance()) return city->newModelCamera.get();
    if (WorldMapMain* map = WorldMapMain::Instance()) return map->GetModelCameraObj();
    return nullptr;
}

}  // namespace

OtherRoleCheckPanel* OtherRoleCheckPanel::Instance() {
    return gInstance.get();
}

void OtherRoleCheckPanel::Awake() {
    gInstance = this;
}

void OtherRoleCheckPanel::Start() {
    gInstance = this;
    FindChildren();
}

void OtherRoleCheckPanel::OnDestroy() {
    // During application quit nothing is touched here, neither the instance pointer nor the
    // records.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // If another panel has registered itself in the meantime, its pointer must survive the end of
    // this one.
    if (gInstance.get() == this) gInstance = nullptr;
    heroDetailRe.reset();
    heroInfoRe.reset();
    otherHeroInfoList.clear();
}

void OtherRoleCheckPanel::FindChildren() {
    // The name label doubles as the mark that the lookup has been done. While it is not found,
    // each call searches again, which is why both slot lists are cleared before they are filled.
    if (heroName) return;
    if (engine::GameObject* camera = ModelCamera()) {
        camera->SetActive(true);
        if (engine::GameObject* plane = ChildObject(camera->transform(), "Plane")) plane->SetActive(true);
        cardObj = ChildObject(camera->transform(), "Card");
    }
    engine::Transform* root = transform();
    heroName = Child<widgets::UILabel>(root, "Card/LabelMgr/0LabelName");
    m_btnFriend = ChildObject(root, "Card/ButtonFriend");
    m_openTip = Child<widgets::UILabel>(root, "Card/ButtonFriend/OpenTip");
    equipList.clear();
    // Slots are children named 1, 2, 3 and so on, and the search stops at the first gap: with
    // children 1, 2 and 4 the list holds two slots. The number is therefore always the index plus
    // one, which ShowEquipment relies on.
    for (int j = 1; ChildObject(root, "Card/Equips/" + std::to_string(j)); ++j)
        equipList.emplace_back(ChildObject(root, "Card/Equips/" + std::to_string(j)));
    modelTexture = Child<widgets::UITexture>(root, "Card/Info/Texture");
    heroFightValue = Child<widgets::UILabel>(root, "DetailPanel/FightNum/FightNum");
    heroAd = Child<widgets::UILabel>(root, "DetailPanel/LabelAd/LabelValue");
    heroPhysicAttack = Child<widgets::UILabel>(root, "DetailPanel/LabelPhysicAttack/LabelValue");
    heroSkillAttack = Child<widgets::UILabel>(root, "DetailPanel/LabelSkillAttack/LabelValue");
    heroHP = Child<widgets::UILabel>(root, "DetailPanel/LabelHP/LabelValue");
    campObjList.clear();
    // Numbered like the equipment slots, so SetOtherHero can derive the camp slot from the index.
    for (int i = 1; ChildObject(root, "CampHero/" + std::to_string(i)); ++i)
        campObjList.emplace_back(ChildObject(root, "CampHero/" + std::to_string(i)));
    using Handler = widgets::UIEventListener::VoidDelegate::Handler;
    if (modelTexture)
        widgets::UIEventListener::Get(modelTexture->gameObject())->onDrag =
            widgets::UIEventListener::VectorDelegate::Handler(this, &OtherRoleCheckPanel::OnDragHandler);
    if (m_btnFriend)
        widgets::UIEventListener::Get(m_btnFriend.get())->onClick = Handler(this, &OtherRoleCheckPanel::OnClickFriendBtn);
    if (engine::GameObject* close = ChildObject(root, "BtnClose")) {
        btnClose = widgets::UIEventListener::Get(close);
        btnClose->onClick = Handler(this, &OtherRoleCheckPanel::CloseUI);
    }
}

void OtherRoleCheckPanel::SetOtherHeroInfoList(std::vector<std::shared_ptr<OtherHeroInfo>> heroes) {
    // Only stores the list; the camp slots are drawn from it by the next setHeroCardData.
    otherHeroInfoList = std::move(heroes);
}

void OtherRoleCheckPanel::setHeroCardData(std::shared_ptr<HeroDetailRe> hero) {
    // Looked up here as well as in Start, so that the data may arrive before Start has run.
    FindChildren();
    heroDetailRe = std::move(hero);
    heroInfoRe = heroDetailRe ? heroDetailRe->getHeroInfo() : nullptr;
    // The redraw methods below dereference both records, so this return is their guard. The old
    // records are already replaced by then, while the widgets keep what they showed before.
    if (!heroDetailRe || !heroInfoRe) {
        Logger::LogWarning("OtherRoleCheckPanel: the inspected hero is missing");
        return;
    }
    const int32_t open = XmlFile::Instance().GetFunctionOpenLv(kFriendFunctionNo);
    if (m_btnFriend) {
        // Either player being below the opening level is enough: with an opening level of 20, an
        // own level of 25 and an inspected level of 18 the button is grey.
        const bool grey = HeroData::Instance().GetMainHeroLevel() < open || heroInfoRe->getHeroLevel() < open;
        engine::Transform* button = m_btnFriend->transform();
        if (grey) {
            auto* sprite = m_btnFriend->GetComponent<widgets::UISprite>();
            auto* uiButton = m_btnFriend->GetComponent<widgets::UIButton>();
            if (sprite && uiButton) sprite->set_spriteName(uiButton->disabledSprite);
            // Without its collider the button receives no click, so the grey look and the lack of
            // response go together.
            if (auto* collider = m_btnFriend->GetComponent<engine::Collider>()) collider->set_enabled(false);
            if (engine::GameObject* label = ChildObject(button, "Label")) label->SetActive(false);
            if (engine::GameObject* gray = ChildObject(button, "GrayLabel")) gray->SetActive(true);
            if (m_openTip) {
                m_openTip->set_text(XmlFile::Instance().GetText("FunctionOpen_UnAddFriend", {std::to_string(open)}));
                m_openTip->gameObject()->SetActive(true);
            }
        }
        // Tested apart from the levels, so a button that was greyed above can still be hidden
        // here.
        if (HeroData::Instance().isExistHero(heroInfoRe->getHeroId())) m_btnFriend->SetActive(false);
    }
    ShowEquipment();
    ShowModel();
    ShowProperties();
    SetOtherHero();
}

void OtherRoleCheckPanel::ShowEquipment() {
    // The panel can be filled more than once, so the cells of the previous hero go first.
    for (auto& slot : equipList) Empty(slot.get());
    const auto& pieces = heroDetailRe->getEquipList();
    const CommonItemShow::VoidDelegate tap(this, &OtherRoleCheckPanel::OnEquipmentHandler);
    for (size_t index = 0; index < equipList.size(); ++index) {
        engine::GameObject* slot = equipList[index].get();
        if (!slot) continue;
        const int32_t j = static_cast<int32_t>(index + 1);
        std::shared_ptr<EquipInfoRe> found;
        // A piece belongs to the slot whose number equals the Type in its equipment table row: the
        // slot at index 2 takes the first piece of Type 3. Pieces without a record or a table row
        // match no slot, and a second piece of the same Type is not shown.
        for (const auto& piece : pieces) {
            const auto info = piece ? piece->getEquipInfo() : nullptr;
            const EquipInfo* row = info ? XmlFile::Instance().GetEquipInfo(info->getEquipNo()) : nullptr;
            if (row && row->Type == j) {
                found = info;
                break;
            }
        }
        CommonItemShow* cell = nullptr;
        if (found) {
            cell = CommonItemShow::Create(slot->transform(), 0, found->getEquipNo(), 0, tap, found->getEquipId(), 0,
                                          false, found);
            // The cell is named slot, equipment id, equipment number: slot 3 with id 5012 and
            // number 40017 becomes "3-5012-40017". An empty cell carries the slot number alone.
            if (cell)
                cell->gameObject()->set_name(std::to_string(j) + "-" + std::to_string(found->getEquipId()) + "-" +
                                             std::to_string(found->getEquipNo()));
        } else {
            cell = CommonItemShow::CreateEmptyEquip(slot->transform(), 0, j, {}, false, 0);
            if (cell) cell->gameObject()->set_name(std::to_string(j));
        }
        if (cell) cell->transform()->set_localScale(engine::Vector3(1, 1, 1));
    }
}

void OtherRoleCheckPanel::ShowModel() {
    // No card means that neither a city nor a world map offered a preview camera with one at
    // lookup time; the rest of the panel works without the model.
    if (!cardObj) return;
    const int32_t heroNo = heroInfoRe->getHeroNo();
    engine::Transform* card = cardObj->transform();
    if (card->Find(std::to_string(heroNo))) return;
    if (card->childCount() > 0) {
        engine::Transform* old = card->GetChild(0);
        // Detached before it is destroyed, so the card no longer counts it as a child when the new
        // model is added.
        old->SetParent(nullptr);
        engine::Destroy(old->gameObject());
    }
    engine::GameObject* shown = nullptr;
    // The look built from the worn equipment is tried first. If there is none, or its model cannot
    // be made, the hero's base model from the tables is used instead.
    const std::string avatar = HeroAvatarMgr::GetAvatarEquipInfo(heroDetailRe->getEquipList());
    if (!avatar.empty()) {
        shown = HeroAvatarMgr::GetHeroAvatarModel(avatar, heroNo, false, nullptr, engine::Vector3());
        if (shown) CommonUtilsDisplay::ReleaseRenderTexture(false);
    }
    if (!shown) {
        const BaseHerModel* base = XmlFile::Instance().GetBaseHeroModelByHeroNo(heroNo);
        if (!base) return;  // the lookup logged the number; the model area stays empty
        shown = HeroAvatarMgr::Avatar(std::to_string(base->HeroArt), std::to_string(base->LeftArms),
                                      std::to_string(base->RightArms), std::to_string(base->Wings), false, nullptr,
                                      engine::Vector3());
    }
    if (!shown) return;
    // The hero number is the name the early return above searches for under the card, so the two
    // have to stay in the same form.
    shown->set_name(std::to_string(heroNo));
    CommonUtilsDisplay::CreateHeroModel(heroNo, card, false, CommonUtilsDisplay::UIPanelType::HERODETAIL, shown, true);
    CommonUtilsDisplay::SetTexture(modelTexture.get());
}

void OtherRoleCheckPanel::ShowProperties() {
    const auto own = HeroData::Instance().GetMainHeroInfo();
    // The property calculation gets mode 1 when the inspected hero is the player's own main hero
    // and mode 2 otherwise, also when the own hero is not known yet.
    const int32_t mode = own && own->getHeroId() == heroInfoRe->getHeroId() ? 1 : 2;
    const CommonProperty p = HeroData::Instance().CalMainHeroProperty(*heroDetailRe, mode);
    if (heroAd) heroAd->set_text(std::to_string(p.Ad));
    if (heroPhysicAttack) heroPhysicAttack->set_text(std::to_string(p.Attack));
    if (heroSkillAttack) heroSkillAttack->set_text(std::to_string(p.MagicAttack));
    if (heroHP) heroHP->set_text(std::to_string(p.Hp));
}

void OtherRoleCheckPanel::SetOtherHero() {
    // Camp slot i shows the first hero with deploy status i + 1: status 2 goes to slot 1, status 3
    // to slot 2. A hero with status 1 matches no slot here.
    for (size_t index = 0; index < campObjList.size(); ++index) {
        engine::GameObject* slot = campObjList[index].get();
        if (!slot) continue;
        const int32_t i = static_cast<int32_t>(index + 1);
        std::shared_ptr<OtherHeroInfo> hero;
        for (const auto& h : otherHeroInfoList)
            if (h && h->getDeployStatus() == i + 1) {
                hero = h;
                break;
            }
        NewHeroCommonHeadShow* head = nullptr;
        // A head left from an earlier fill is reused through Init, with the overload for a hero or
        // for an empty slot; a new one is created only when the slot has none.
        if (slot->transform()->childCount() > 0)
            head = slot->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
        if (!head) {
            head = hero ? NewHeroCommonHeadShow::Create(slot->transform(), 1, 0, hero->getHeroNo(), hero->getQuality(),
                                                        hero->getStar(), 0, false, false, false)
                        : NewHeroCommonHeadShow::CreateEmpty(slot->transform(), 1, 0, false, false);
        } else if (hero) {
            head->Init(0, hero->getHeroNo(), hero->getQuality(), hero->getStar(), 0, false, false, false);
        } else {
            head->Init(0, false, false);
        }
        // The slot's head is named by the hero number, an empty one by the slot.
        if (head) head->gameObject()->set_name(hero ? std::to_string(hero->getHeroNo()) : std::to_string(i));
    }
}

void OtherRoleCheckPanel::setOtherHeroFightValue(int32_t value) {
    if (heroFightValue) heroFightValue->set_text(std::to_string(value));
}

void OtherRoleCheckPanel::setOtherName(const std::string& name) {
    // The level comes from the record stored by setHeroCardData; without one the text shows level
    // 0.
    const int32_t level = heroInfoRe ? heroInfoRe->getHeroLevel() : 0;
    if (heroName) heroName->set_text(name + " " + XmlFile::Instance().GetText("level", {std::to_string(level)}));
}

void OtherRoleCheckPanel::OnDragHandler(engine::GameObject*, engine::Vector2 delta) {
    // The model is picked up at the first drag as the card's first child, because it is created
    // after the widgets are looked up.
    if (!model && cardObj && cardObj->transform()->childCount() > 0) model = cardObj->transform()->GetChild(0);
    if (!model) return;
    engine::Vector3 euler = model->localEulerAngles();
    // Turns about the vertical axis only, against the sign of the horizontal drag: a delta of 5 in
    // a frame of 0.02 s gives 0.02 * 5 * -10 = -1 degree.
    euler.y += engine::Time::deltaTime() * delta.x * -10.0f;
    model->set_localRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
}

void OtherRoleCheckPanel::OnEquipmentHandler(engine::GameObject* widget) {
    if (!widget || !heroDetailRe) return;
    CommonItemShow* cell = widget->GetComponent<CommonItemShow>();
    if (!cell) return;
    for (const auto& piece : heroDetailRe->getEquipList()) {
        const auto info = piece ? piece->getEquipInfo() : nullptr;
        // Matched by equipment id rather than number, since two pieces can share a number. The
        // search ends at the match even if the detail panel could not be opened.
        if (!info || info->getEquipId() != cell->get_Id()) continue;
        UIMgr* ui = UIMgr::Instance();
        engine::Transform* panel = ui ? ui->OpenUI(EquipDetailShow::kPanelName) : nullptr;
        if (auto* show = panel ? panel->gameObject()->GetComponent<EquipDetailShow>() : nullptr)
            show->SetOtherEquipDetailInfo(info, heroDetailRe);
        return;
    }
}

void OtherRoleCheckPanel::OnClickFriendBtn(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    // Someone who is already a friend only gets a message; no request goes to the server.
    if (auto friendRecord = FriendData::Instance().GetFriendByRoleId(targetRoleId)) {
        if (ui)
            ui->ShowDialog(XmlFile::Instance().GetText("FriendsPanel_Agree_Friend", {friendRecord->getRoleName()}),
                           OkOnly(), {}, false, false, 0);
        return;
    }
    // Sent whether or not there is a panel manager to show the confirmation.
    FriendMsgSender::AddOrDelFriend(0, targetRoleId);
    if (ui) ui->ShowDialog(XmlFile::Instance().GetText("FriendsPanel_Request_Friend"), OkOnly(), {}, false, false, 0);
}

void OtherRoleCheckPanel::CloseUI(engine::GameObject* go) {
    if (go)
        if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(200068);  // the close sound
    // The viewed hero and the render texture are let go first, and this happens even when no panel
    // manager exists.
    CommonData::Instance().set_OtherHeroInfoRe(nullptr);
    CommonUtilsDisplay::ReleaseRenderTexture(true);
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
