// The closeness tab and the relations tab of the hero detail screen: the effect lines that open
// by closeness level, the closeness items (tap, hold, one key) with their owned counts, the
// progress to the next closeness level, and the hero's relations lit by the current line-up.
#include <cstdlib>
#include <string>

#include "audio/AudioManager.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/BagRecords.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/hero/HeroMsgSender.h"
#include "tables/CommonProperty.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "uibase/UIMgr.h"

namespace game {

namespace {

// Lines of both tabs are built on demand and reused on later runs, so filling a tab again
// refreshes it rather than doubling it. The item number travels in object names: InitCloselyData
// names line and widget after it, RefreshCloselyProp finds the line by it, and SendHeroPropUseReq
// parses it back from the widget. selectedCloselyPropObj joins the steps: tap and press set it,
// the send reads it. The hero record and the bag are only read here; a use ends in a HeroMsgSender
// request.
constexpr int32_t kSoundItem = 200064;    // AudioType_FirstClassUIButtonClick
constexpr int32_t kSoundOneKey = 200068;  // AudioType_SecondClassUIButtonClick
// Seconds for InvokeRepeating: a press held for 1.5 s asks at about 1.0, 1.2 and 1.4 s.
constexpr float kHoldDelay = 1.0f;
constexpr float kHoldRate = 0.2f;
// An opening colour tag of the label markup. Whoever puts it before a text must close it with
// "[-]", or the colour runs on.
constexpr const char* kGrey = "[474747]";

// A null object and a missing path both give nullptr, so lookups can be nested, as in
// ShowSelected, without a test at each step.
engine::GameObject* Child(engine::GameObject* go, const char* path) {
    if (!go) return nullptr;
    engine::Transform* t = go->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
widgets::UILabel* LabelOf(engine::GameObject* go, const char* path) {
    engine::GameObject* c = Child(go, path);
    return c ? c->GetComponent<widgets::UILabel>() : nullptr;
}
// A missing child or label is passed over silently; callers need no check of their own.
void SetText(engine::GameObject* go, const char* path, const std::string& text) {
    if (widgets::UILabel* l = LabelOf(go, path)) l->set_text(text);
}
// Takes a text key, not the finished text.
void Tip(const std::string& key) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText(key));
}
void Sound(int32_t id) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(id);
}

// A fresh copy of a line template under parent: active, at zero, scale one.
engine::GameObject* Make(engine::Transform* parent, engine::GameObject* templ) {
    // Without a template the callers get nullptr and must stop adding lines.
    if (!templ) return nullptr;
    engine::GameObject* go = engine::Instantiate(templ);
    // The copy takes its place relative to the parent. Position and scale are then set outright,
    // so the template's own offset does not carry over.
    go->transform()->SetParent(parent, false);
    go->SetActive(true);
    go->transform()->set_localPosition(engine::Vector3::zero);
    go->transform()->set_localScale(engine::Vector3::one);
    return go;
}

// The named child of parent, or a fresh copy of the template there, so named.
engine::GameObject* Line(engine::Transform* parent, const std::string& name, engine::GameObject* templ) {
    // A line found by name comes back as it stands; only a fresh copy is activated and put at
    // zero. This lookup is what keeps a second run from adding the same line again.
    if (engine::Transform* found = parent->Find(name)) return found->gameObject();
    engine::GameObject* go = Make(parent, templ);
    if (go) go->set_name(name);
    return go;
}

// The item widget of an item line: the first child of its "Head".
engine::GameObject* WidgetOf(engine::GameObject* line) {
    // Relies on the cell being the first child of "Head"; anything placed before it would be taken
    // for the item widget.
    engine::GameObject* head = Child(line, "Head");
    return head && head->transform()->childCount() > 0 ? head->transform()->GetChild(0)->gameObject() : nullptr;
}

void ShowSelected(engine::GameObject* line, bool on) {
    if (engine::GameObject* mark = Child(WidgetOf(line), "Selected")) mark->SetActive(on);
}

// An item without a stack in the bag counts as 0.
int32_t Owned(int32_t itemNo) {
    const BagItemRe* stack = BagItemData::Instance().GetBagItemByNo(itemNo);
    return stack ? stack->getItemNum() : 0;
}

// Callers test each pointer for null before they use it.
std::vector<const PropInfo*> ClosenessItems() {
    return XmlFile::Instance().GetPropList(PropInfo::PropType::Material, PropInfo::PropSubType::CloselyProp);
}

}  // namespace

// ---- the closeness tab ------------------------------------------------------------------------

void NewHeroDetailUIlPanel::InitCloselyData() {
    // The step makes the RefreshCloseProgress call at the end a nested one, so it is not listed as
    // a request from outside.
    Step step(this, "InitCloselyData()");
    if (!heroInfoRe) return;
    const XmlFile& tables = XmlFile::Instance();
    // Two lookups follow each other: the hero row names its HeroCloseType, and that row holds the
    // effects. If either is missing the tab stays as it was.
    const HeroInfo* hero = tables.GetHeroInfo(heroNo_);
    if (!hero) return;
    const HeroCloseInfo* close = tables.GetHeroCloseInfo(hero->HeroCloseType);
    if (!close) return;

    if (closelyObjGrid) {
        engine::Transform* grid = closelyObjGrid->transform();
        for (size_t i = 0; i < close->CloseEffectList.size(); ++i) {
            const HeroCloseInfo::CloseEffectInfo& effect = close->CloseEffectList[i];
            // The effect is turned into a property set so that the shared helper supplies both the
            // name and the value text. An effect without a positive value yields neither and gets
            // no line.
            const auto nv = GetEquipActivePropertyNameValue(SetAddNum(effect.EffectType, static_cast<float>(effect.EffectNum)), "");
            if (!nv[0] || !nv[1] || nv[0]->empty() || nv[1]->empty()) continue;
            // Named after the place in the effect list, not the count of lines: when the second of
            // three effects is skipped, the lines are "1" and "3".
            engine::GameObject* line = Line(grid, std::to_string(i + 1), closelyObj.get());
            // No template means no later line can be made either. The loop ends, but the grid is
            // still laid out.
            if (!line) break;
            const std::string desc = tables.GetText("NewHero_Closely_Desc", {tables.GetText("NewHero_" + *nv[0]), "+" + *nv[1]});
            engine::GameObject* lv = Child(line, "LabelLv");
            widgets::UILabel* label = LabelOf(line, "LabelDesc");
            // An effect opens at its own level: one with Level 3 is grey at closeness 2 and
            // coloured at 3.
            if (heroInfoRe->getIntimacyLevel() < effect.Level) {
                if (lv) lv->SetActive(true);
                SetText(line, "LabelLv", kGrey + tables.GetText("NewHero_Closely_Open", {std::to_string(effect.Level)}) + "[-]");
                if (label) label->set_text(kGrey + desc + "[-]");
            } else {
                // Set in both branches because the line is reused: it may have shown the opening
                // level on the last run.
                if (lv) lv->SetActive(false);
                if (label) {
                    label->set_text("[0065C4]" + desc + "[-]");
                    label->set_spacingX(2);
                }
            }
        }
        closelyObjGrid->Reposition();
    }

    const std::vector<const PropInfo*> items = ClosenessItems();
    if (closelyPropObjGrid && !items.empty()) {
        engine::Transform* grid = closelyPropObjGrid->transform();
        // The scroll view is looked for on the grid's parent; it is null when that object has
        // none.
        widgets::UIScrollView* scroll =
            grid->parent() ? grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>() : nullptr;
        // A preview has no hero id above 0.
        const bool owned = heroInfoRe->getHeroId() > 0;
        for (const PropInfo* item : items) {
            if (!item) continue;
            const std::string name = std::to_string(item->no);
            engine::GameObject* line = Line(grid, name, closelyPropObj.get());
            if (!line) break;
            engine::GameObject* head = Child(line, "Head");
            engine::GameObject* widget = WidgetOf(line);
            // A cell is created only while "Head" is empty, so a refresh neither stacks cells nor
            // adds the handlers twice.
            if (head && !widget) {
                using P = NewHeroDetailUIlPanel;
                // The preview's cell gets an empty click delegate and, below, no press handler.
                CommonItemShow* cell =
                    owned ? CommonItemShow::Create(head->transform(), 5, item->no, 0, {this, &P::OnClickCloselyPropHandle}, -1, -1,
                                                   false, nullptr)
                          : CommonItemShow::Create(head->transform(), 5, item->no, 0, CommonItemShow::VoidDelegate{}, -1, -1,
                                                   false, nullptr);
                if (cell) {
                    widget = cell->gameObject();
                    if (owned) widgets::UIEventListener::Get(widget)->onPress += {this, &P::OnPressCloselyPropHandle};
                    // Lets a drag that starts on the cell move the list.
                    if (auto* drag = widget->AddComponent<widgets::UIDragScrollView>()) drag->scrollView = scroll;
                }
            }
            // SendHeroPropUseReq reads the item number from this name, so any other name here
            // would break the use of the item.
            if (widget) widget->set_name(name);
            SetText(line, "LabelAddNum", std::string("+").append(std::to_string(item->useParam)));
            SetText(line, "LabelPropNum", std::to_string(BagItemData::Instance().GetBagItemNum(item->no)));
            // The first line becomes the selection only when there is none yet. Later runs compare
            // names, so the mark stays with the same item number.
            if (!selectedCloselyPropObj) {
                selectedCloselyPropObj = line;
                ShowSelected(line, true);
            } else {
                ShowSelected(line, line->name() == selectedCloselyPropObj->name());
            }
        }
        // closelyPropObjGrid is a plain object, unlike closelyObjGrid, so its layout component has
        // to be fetched.
        if (auto* layout = closelyPropObjGrid->GetComponent<widgets::UIGrid>()) layout->Reposition();
    }

    // A preview cannot use items. The button is set for an owned hero too, so that paging from a
    // preview to an owned hero does not leave it off.
    if (onekeyBtn) {
        engine::GameObject* go = onekeyBtn->gameObject();
        auto* button = go->GetComponent<widgets::UIButton>();
        // The button goes off and on again around the collider change. It always ends enabled, and
        // the collider alone decides whether a tap arrives.
        if (button) button->set_enabled(false);
        if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(heroInfoRe->getHeroId() > 0);
        if (button) button->set_enabled(true);
    }
    RefreshCloseProgress();
}

// The row for the current level plus one holds the need; no such row means the maximum is reached.
// With 30 points and a need of 120 the slider stands at 0.25 and the label reads "30/120".
void NewHeroDetailUIlPanel::RefreshCloseProgress() {
    Step step(this, "RefreshCloseProgress()");
    if (!heroInfoRe) return;
    const HeroCloseCostInfo* next = XmlFile::Instance().GetHeroCloseCostInfo(heroInfoRe->getIntimacyLevel() + 1);
    // The label is a child of the slider, so without the slider there is no label either.
    widgets::UILabel* label = closelySlider ? LabelOf(closelySlider->gameObject(), "Label") : nullptr;
    if (next) {
        // A need of 0 shows the bar full rather than an infinity or NaN.
        const float value = next->CloseExp > 0
                                ? static_cast<float>(heroInfoRe->getIntimacyValue()) / static_cast<float>(next->CloseExp)
                                : 1.0f;
        if (closelySlider) closelySlider->set_value(value);
        if (label) {
            // Shown again because the maximum branch hides it, and the next hero may still have a
            // level to reach.
            label->gameObject()->SetActive(true);
            label->set_text(std::to_string(heroInfoRe->getIntimacyValue()) + "/" + std::to_string(next->CloseExp));
        }
    } else {
        if (closelySlider) closelySlider->set_value(1.0f);
        if (label) label->gameObject()->SetActive(false);
    }
    if (labelCloseValue) labelCloseValue->set_text(std::to_string(heroInfoRe->getIntimacyLevel()));
}

// Rewrites one number without rebuilding the tab, using the line name given by InitCloselyData.
void NewHeroDetailUIlPanel::RefreshCloselyProp(int32_t itemNo) {
    Step step(this, "RefreshCloselyProp(" + std::to_string(itemNo) + ")");
    if (!closelyPropObjGrid) return;
    engine::Transform* line = closelyPropObjGrid->transform()->Find(std::to_string(itemNo));
    if (!line) return;
    SetText(line->gameObject(), "LabelPropNum", std::to_string(Owned(itemNo)));
}

// The line of a widget is its parent's parent ("Head", then the line).
void NewHeroDetailUIlPanel::SelectCloselyProp(engine::GameObject* widget) {
    // The old mark goes before the new one is set, so choosing the same widget again still ends
    // with it marked.
    if (selectedCloselyPropObj) ShowSelected(selectedCloselyPropObj.get(), false);
    engine::Transform* head = widget ? widget->transform()->parent() : nullptr;
    engine::Transform* line = head ? head->parent() : nullptr;
    if (!line) return;
    selectedCloselyPropObj = line->gameObject();
    ShowSelected(line->gameObject(), true);
}

void NewHeroDetailUIlPanel::OnClickCloselyPropHandle(engine::GameObject* go) {
    Sound(kSoundItem);
    // Selection must come before the send, which takes its item from selectedCloselyPropObj and
    // not from the clicked object.
    SelectCloselyProp(go);
    SendHeroPropUseReq();
    tipsLabelPosition = onPressCloselyPropTipsPosition;
}

void NewHeroDetailUIlPanel::OnPressCloselyPropHandle(engine::GameObject* go, bool state) {
    if (!state) {
        // A release within the first second cancels the repetition before it has asked once, which
        // leaves a short tap to the click handler's single use.
        CancelCloselyPropUse();
        return;
    }
    SelectCloselyProp(go);
    // Drops a repetition still pending from an earlier press, so that two never run side by side.
    CancelCloselyPropUse();
    InvokeRepeating(&NewHeroDetailUIlPanel::SendHeroPropUseReq, kHoldDelay, kHoldRate);
}

// Needs heroInfoRe to be set; both callers test it first. The maximum is checked before the hero
// level, so a hero at both limits gets only the tip for the maximum.
bool NewHeroDetailUIlPanel::CanRaiseCloseness() {
    if (!XmlFile::Instance().GetHeroCloseCostInfo(heroInfoRe->getIntimacyLevel() + 1)) {
        Tip("NewHero_Closely_Prop_Error_02");
        return false;
    }
    // Closeness may not pass the hero level: at hero level 10, closeness 9 can still rise and
    // closeness 10 is refused.
    if (heroInfoRe->getIntimacyLevel() >= heroInfoRe->getHeroLevel()) {
        Tip("NewHero_Closely_Prop_Error_01");
        return false;
    }
    return true;
}

void NewHeroDetailUIlPanel::SendHeroPropUseReq() {
    // The checks read the hero record the last reply left: held requests do not wait.
    if (!heroInfoRe || heroInfoRe->getHeroId() <= 0) {
        // No hero or a preview: the repetition ends without a tip.
        CancelCloselyPropUse();
        return;
    }
    if (CanRaiseCloseness()) {
        engine::GameObject* widget = selectedCloselyPropObj ? WidgetOf(selectedCloselyPropObj.get()) : nullptr;
        // atoi gives 0 for a name that is not a number, the same as for a missing widget; both end
        // in the tip for too few items.
        const int32_t itemNo = widget ? std::atoi(widget->name().c_str()) : 0;
        if (itemNo > 0 && Owned(itemNo) > 0) {
            HeroMsgSender::HeroPropUseReq(heroInfoRe->getHeroId(), itemNo, 1, 0);
            tipsLabelPosition = onPressCloselyPropTipsPosition;
            // Returning here skips the cancel below, which keeps a held item repeating.
            return;
        }
        Tip("NewHero_Closely_Prop_Not_Enough");
    }
    // Every refusal ends here; otherwise a held item would bring up its tip again every 0.2 s.
    CancelCloselyPropUse();
}

void NewHeroDetailUIlPanel::CancelCloselyPropUse() {
    if (IsInvoking(&NewHeroDetailUIlPanel::SendHeroPropUseReq)) CancelInvoke(&NewHeroDetailUIlPanel::SendHeroPropUseReq);
}

void NewHeroDetailUIlPanel::OnOnekeyHandle(engine::GameObject*) {
    Sound(kSoundOneKey);
    if (!heroInfoRe || heroInfoRe->getHeroId() <= 0) return;
    if (!CanRaiseCloseness()) return;
    const std::vector<const PropInfo*> items = ClosenessItems();
    if (items.empty()) return;
    // Looks only for proof that one item is owned. A single request without an item number then
    // covers them all, so the loop ends at the first hit.
    for (const PropInfo* item : items) {
        if (item && Owned(item->no) > 0) {
            HeroMsgSender::HeroPropUseReq(heroInfoRe->getHeroId(), 0, 0, 1);
            tipsLabelPosition = onPressCloselyPropTipsPosition;
            return;
        }
    }
    Tip("NewHero_Closely_Prop_Not_Enough");
}

// ---- the relations tab ------------------------------------------------------------------------

void NewHeroDetailUIlPanel::InitFetterData() {
    Step step(this, "InitFetterData()");
    if (!fetterObjGrid) return;
    engine::Transform* grid = fetterObjGrid->transform();
    // Lines are shared between heroes by index. Hiding them first means that after a hero with
    // five relations, one with two leaves three hidden; a hero without a row leaves the tab empty.
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::GameObject* child = grid->GetChild(i)->gameObject();
        child->SetActive(false);
        child->set_name(std::to_string(i + 1));
    }
    const RelationShipInfo* row = XmlFile::Instance().GetRelationShipInfo(heroNo_);
    if (!row || row->RelRelationInfoList.empty()) return;
    const int16_t own = heroInfoRe ? heroInfoRe->getDeployStatus() : 0;
    float y = 0;
    for (size_t i = 0; i < row->RelRelationInfoList.size(); ++i) {
        const RelationShipInfo::RelRelationInfo& relation = row->RelRelationInfoList[i];
        if (relation.RelationHeroNoList.empty()) continue;  // keeps its index
        bool active = false;
        // A hero outside positions 1 to 5 lights no relation, whatever its partners do.
        if (own >= 1 && own <= 5) {
            size_t standing = 0;
            for (int32_t partner : relation.RelationHeroNoList) {
                const std::shared_ptr<HeroInfoRe> p = HeroData::Instance().GetHeroByHeroNo(partner);
                // A partner counts when the player owns it and it stands at a position other than
                // the hero's own.
                if (p && p->getDeployStatus() >= 1 && p->getDeployStatus() != own) ++standing;
            }
            // Every partner must stand: with two partners at positions 2 and 3 and the hero at 1
            // the relation is lit; with one of them at 0 the count is 1 of 2 and it stays grey.
            active = standing >= relation.RelationHeroNoList.size();
        }
        engine::GameObject* line = nullptr;
        if (grid->childCount() > static_cast<int>(i)) {
            line = grid->GetChild(static_cast<int>(i))->gameObject();
            line->SetActive(true);
        } else {
            line = Make(grid, fetterObj.get());
            if (!line) return;
        }
        line->set_name(std::to_string(i + 1));
        SetText(line, "LabelTitle", (active ? "[009088]" : kGrey) + relation.Name + "[-]");
        widgets::UILabel* desc = LabelOf(line, "LabelDesc");
        if (desc) desc->set_text((active ? "[452916]" : kGrey) + relation.Desc + "[-]");
        line->transform()->set_localPosition(engine::Vector3(0, y, 0));
        // The height is read after the text is set, because the text can change it. A description
        // 40 high puts the next line at -50.
        y -= static_cast<float>(desc ? desc->height() : 0) + 10.0f;
    }
}

}  // namespace game
