#include "features/hero/NewHeroDragDropItem.h"

#include <string>

#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/UserGuide.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroDragDropItem);

namespace {

using Type = NewHeroDragDropItem::CampOperateType;
using Mode = NewHerosUIPanel::OperateType;

constexpr int32_t kTutorialStep = 44;

bool InTutorial() {
    UserGuide* guide = UserGuide::Instance();
    return guide && guide->NeedShowOut(kTutorialStep);
}

void WordTip(const char* key) {
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText(key));
}

// Fails the tutorial step: only while the tutorial runs and the screen is open.
void FailStep() {
    if (!InTutorial()) return;
    if (NewHerosUIPanel* screen = NewHerosUIPanel::get_Instance()) screen->TryFireDragFailedEvent();
}

NewHeroCommonHeadShow* HeadUnder(engine::Transform* holder) {
    if (!holder || holder->childCount() == 0) return nullptr;
    return holder->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
}

void Hide(engine::Transform* under, const char* name) {
    if (!under) return;
    if (engine::Transform* t = under->Find(name)) t->gameObject()->SetActive(false);
}

bool NamedAs(const engine::Transform* t, const char* name) { return t && t->gameObject()->name() == name; }

// A slot's number from its object name ("1".."12"); -1 when the name is not one.
int SlotNumber(const engine::Transform* t) {
    if (!t) return -1;
    const std::string& name = t->gameObject()->name();
    if (name.empty() || name.size() > 3) return -1;
    int n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void NewHeroDragDropItem::Init(CampOperateType camp, CampOperateType op) {
    campType = camp;
    operatorType = op;
}

void NewHeroDragDropItem::Start() {
    UIDragDropItem::Start();
    thisTran = transform();
}

void NewHeroDragDropItem::Deserialize(const engine::Properties& p) {
    UIDragDropItem::Deserialize(p);
    if (p.Has("campType")) campType = static_cast<Type>(p.GetInt("campType"));
    if (p.Has("operatorType")) operatorType = static_cast<Type>(p.GetInt("operatorType"));
}

NewHeroCommonHeadShow* NewHeroDragDropItem::Head() const {
    engine::Transform* t = transform();
    if (operatorType == Type::FETTER_HERO) {
        if (t->childCount() == 0) return nullptr;
        return HeadUnder(t->GetChild(0)->Find("Head"));
    }
    return HeadUnder(t);
}

void NewHeroDragDropItem::OnDragDropStart() {
    if (!thisTran) thisTran = transform();
    NewHerosUIPanel* screen = NewHerosUIPanel::get_Instance();
    if (screen && screen->isDragItem) {
        // One line-up drag at a time: the second one's copy goes.
        screen->CancelPressInvoke();
        engine::Destroy(gameObject());
        return;
    }
    if (screen) screen->isDragItem = true;
    UIDragDropItem::OnDragDropStart();
    if (screen) screen->CancelPressInvoke();
    NewHeroCommonHeadShow* head = Head();
    switch (campType) {
        case Type::NONE:
            if (!head || head->heroId <= 0) StopDragging(gameObject());
            break;
        case Type::UP:
            if (InTutorial() && screen) screen->TryFireDragStartEvent();
            if (transform()->childCount() > 0) Hide(transform()->GetChild(0), "Prompt");
            if (screen && screen->GetOpType() == Mode::TRAINING &&
                !ExpActivityData::Instance().GetHeroInfoReByHeroId(head ? head->heroId : 0))
                screen->isDragItem = false;
            break;
        case Type::DOWN:
            if (!head || head->heroId <= 0) {
                StopDragging(gameObject());
                break;
            }
            // The dragged copy shows the picture only.
            Hide(head->transform(), "SpriteBgArrow");
            Hide(head->transform(), "SpriteBedFrame");
            Hide(head->transform(), "Office");
            if (engine::Transform* icon = head->transform()->Find("TextureIcon")) icon->gameObject()->SetActive(true);
            Hide(head->transform(), "Prompt");
            Hide(head->transform(), "SpriteFetter");
            if (operatorType == Type::FETTER_HERO && transform()->childCount() > 0) {
                Hide(transform()->GetChild(0), "Sprite");
                Hide(transform()->GetChild(0), "LabelFetter");
            }
            break;
        default: break;
    }
}

void NewHeroDragDropItem::OnDragDropRelease(engine::GameObject* surface) {
    // The hero and the screen are read before the toolkit's release, which destroys the copy.
    NewHeroCommonHeadShow* head = Head();
    const int32_t heroId = head ? head->heroId : 0;
    engine::Transform* self = transform();
    const std::string selfName = gameObject()->name();
    // Where the dragged object came from (the toolkit moves it under the drag root meanwhile).
    engine::Transform* selfParent = mParent ? mParent.get() : self->parent();
    NewHerosUIPanel* screen = NewHerosUIPanel::get_Instance();
    if (!thisTran) thisTran = self;
    UIDragDropItem::OnDragDropRelease(surface);
    if (screen) screen->isDragItem = false;
    if (!screen) return;
    const Mode mode = screen->GetOpType();
    const bool tutorial = InTutorial();
    engine::Transform* target = surface ? surface->transform() : nullptr;

    // 2. Onto a list head showing the same hero: a tap (outside the tutorial).
    if (target && NamedAs(target, "HeroHead")) {
        NewHeroCommonHeadShow* there = HeadUnder(target);
        if (there && there->heroId == heroId && !tutorial) {
            screen->OnHeroHeadClickHandle(surface);
            return;
        }
    }

    // 3. The hero's position in the mode's line-up (-1: unknown, step 4 skipped). A campaign
    // hero without a record has no position to take it out from either.
    int position = -1;
    bool noCampaignRecord = false;
    switch (mode) {
        case Mode::CAMPAIGN: {
            const auto& dic = CampaignData::Instance().campHeroDic;
            if (auto it = dic.find(heroId); it != dic.end() && it->second) {
                if (campType != Type::DOWN && it->second->getHeroStatus() == 0) {
                    WordTip("NewHero_Camp_Up_Error");
                    return;
                }
                position = it->second->getDeployPos();
            } else {
                noCampaignRecord = true;
            }
            break;
        }
        case Mode::TRAINING: {
            // The training data is one per process, so it is always present: a hero it does not
            // hold ends the drop.
            auto hero = ExpActivityData::Instance().GetHeroInfoReByHeroId(heroId);
            if (!hero) return;
            position = hero->getDeployStatus();
            break;
        }
        case Mode::MINE: position = MineRobData::Instance().GetDeployPos(heroId); break;
        default:
            if (auto hero = HeroData::Instance().GetHeroInfoRe(heroId)) position = hero->getDeployStatus();
            break;
    }
    // 4. A list hero already in the line-up.
    if (campType == Type::UP && position >= 1) {
        WordTip("NewHero_Camp_Up");
        return;
    }
    const bool ontoCamp = target && NamedAs(target->parent(), "Camp");
    const bool ontoRelation = target && target->parent() && NamedAs(target->parent()->parent(), "GridFetter");
    // 5. The training field's arm type on a camp slot.
    if (mode == Mode::TRAINING && ontoCamp) {
        ExpActivityData& training = ExpActivityData::Instance();
        auto hero = training.GetHeroInfoReByHeroId(heroId);
        const HeroInfo* row = hero ? XmlFile::Instance().GetHeroInfo(hero->getHeroNo()) : nullptr;
        const int32_t type = training.get_m_CurTrainingType();
        if (row && type != 6 && type != row->Type) {
            WordTip("NewHero_Train_Up");
            return;
        }
    }
    // 6. Onto the dragged object itself (the copy's source: same parent and name).
    const bool ontoSelf = target && (target == self || (target->parent() == selfParent && target->gameObject()->name() == selfName));
    if (ontoSelf) {
        if (tutorial) return;
        screen->OnHeroHeadClickHandle(surface);
        return;
    }
    const int current = position < 0 ? 0 : position;
    // 7 and 9. Over nothing, or onto an object with no child or several: a slot head is taken out
    // (SetDownCampHero does nothing for a position that names no slot), except a campaign hero
    // without a record, which ends the drop there.
    if (!target || target->childCount() != 1) {
        if (campType == Type::DOWN) {
            if (noCampaignRecord) return;
            screen->SetDownCampHero(current);
        }
        FailStep();
        return;
    }
    // 8. A single-child object.
    if (!ontoCamp && !ontoRelation) {
        FailStep();
        return;
    }
    if (campType == Type::UP) {
        if (operatorType != Type::LITTLE_FRIENDS) return;
        const int k = SlotNumber(ontoCamp ? target : target->parent());
        NewHeroCommonHeadShow* slotHead = ontoCamp ? (target->GetChild(0) ? HeadUnder(target->GetChild(0)->Find("Head")) : nullptr)
                                                   : HeadUnder(target);
        const bool open = ontoCamp ? screen->CampPositionIsOpen(k - 1, 1) : screen->CampPositionIsOpen(k - 5, 2);
        if (k < 1 || !open) {
            WordTip("NewHero_Camp_Open_Error_01");
            FailStep();
            return;
        }
        screen->PlaceHero(heroId, slotHead, k + 1);
        return;
    }
    const int k = SlotNumber(ontoRelation ? target->parent() : target);
    const bool open = ontoRelation ? screen->CampPositionIsOpen(k - 5, 2) : screen->CampPositionIsOpen(k - 1, 1);
    if (k < 1 || !open) {
        WordTip("NewHero_Camp_Open_Error_01");
        return;
    }
    screen->SetExChangeCampHero(current, k);
}

}  // namespace game
