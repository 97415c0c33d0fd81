/*
 * Fills a prize pop-up and runs its closing sequence. It has two ways in: InitData shows a list of
 * won prizes, and InitCampaignPrizePreData shows a preview with one question-mark cell. Both bind
 * the widgets and lay out numbered placeholder cells first, because later steps look a cell up by
 * its number as a name. Either close button starts a shrink animation, and a timer then calls
 * CloseUI. A static flag in AdvancedEquipTipData carries the news of better equipment from
 * InitData to CloseUI, which acts on it once the panel has been told to close.
 */
#include "features/pve/ActivityPrizeUIPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "core/TimerManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "net/records/PveFightRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityPrizeUIPanel);

namespace {

engine::Ref<ActivityPrizeUIPanel> gInstance;
using Listener = widgets::UIEventListener;
using Click = Listener::VoidDelegate::Handler;

constexpr int32_t kOpenSound = 200067, kCloseSound = 200004;
constexpr int32_t kEmptyCells = 4;
constexpr int32_t kGuideEndStep = 44;

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Null before the first Awake and again after OnDestroy has cleared it, so callers must check.
ActivityPrizeUIPanel* ActivityPrizeUIPanel::Instance() { return gInstance.get(); }

void ActivityPrizeUIPanel::Awake() {
    gInstance = this;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kOpenSound);
}

void ActivityPrizeUIPanel::Start() {
    UserGuide* guide = UserGuide::Instance();
    UG_Main* main = UG_Main::Instance();
    // Both singletons must exist; then either the end step being due or a pending function guide
    // check is enough to notify the guide.
    if (guide && main && (guide->NeedShowOut(kGuideEndStep) || guide->needCheckFunctionGuide))
        main->CheckAfterEnterActivityPrizeUIPanel();
}

void ActivityPrizeUIPanel::OnDestroy() {
    // During application quit nothing is unhooked or cleared, so no other object is touched while
    // everything is being torn down.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // The handler is the same object and method pair that InitComponent added; the two must stay
    // in step.
    if (btnBack) Listener::Get(btnBack.get())->onClick -= Click(this, &ActivityPrizeUIPanel::OnCloseHandler);
    if (btnOk) Listener::Get(btnOk.get())->onClick -= Click(this, &ActivityPrizeUIPanel::OnCloseHandler);
    grid = realPanel = nullptr;
    btnOk = labelJudice = labelTitle = labelShenmi = btnBack = nullptr;
    // Clears the instance only if it is still this panel, so a newer panel that has already run
    // Awake stays registered.
    if (gInstance.get() == this) gInstance = nullptr;
}

void ActivityPrizeUIPanel::InitComponent() {
    // A bound realPanel marks the work as done. Both Init methods call this, and without the check
    // each further call would add the close handler to the buttons again.
    if (realPanel) return;
    engine::Transform* info = transform()->Find("RealPanel/Info");
    // Looks up a child of Info and logs the path when it is absent. The result may be null, so
    // users of these fields check before use.
    auto at = [info](const char* path) -> engine::GameObject* {
        engine::Transform* t = info ? info->Find(path) : nullptr;
        if (!t) Logger::LogWarning(std::string("ActivityPrizeUIPanel: no RealPanel/Info/") + path);
        return t ? t->gameObject() : nullptr;
    };
    realPanel = info;
    if (engine::GameObject* g = at("Grid")) grid = g->transform();
    btnOk = at("ButtonOk");
    labelJudice = at("LabelJudice");
    labelShenmi = at("LabelShenMi");
    engine::Transform* back = transform()->Find("Texture");
    btnBack = back ? back->gameObject() : nullptr;
    if (btnOk) Listener::Get(btnOk.get())->onClick += Click(this, &ActivityPrizeUIPanel::OnCloseHandler);
    if (btnBack) Listener::Get(btnBack.get())->onClick += Click(this, &ActivityPrizeUIPanel::OnCloseHandler);
}

void ActivityPrizeUIPanel::InitEmpty(bool) {
    engine::Transform* g = grid.get();
    // A grid that already has children is left alone, so a second fill reuses the cells instead of
    // adding four more.
    if (!g || g->childCount() > 0) return;
    for (int32_t i = 1; i <= kEmptyCells; ++i)
        if (CommonItemShow* cell = CommonItemShow::Create(g, 1, 0, 0, 0, true, -1, false, false, nullptr))
            cell->gameObject()->set_name(std::to_string(i));
}

void ActivityPrizeUIPanel::InitTitleAndButton() {
    engine::Transform* title = realPanel ? realPanel->Find("Title") : nullptr;
    labelTitle = title ? title->gameObject() : nullptr;
    SetText(labelTitle.get(), XmlFile::Instance().GetFixedText("Pass_15"));
}

// Shows the prizes in list order. Justice goes to its own label and takes no cell: for item,
// justice, item, the two items land in cells 1 and 2.
void ActivityPrizeUIPanel::InitData(const RecordList<BattlePrize>& prizes) {
    InitComponent();
    InitEmpty(true);
    InitTitleAndButton();
    Show(labelJudice.get(), false);
    Show(labelShenmi.get(), false);
    int32_t cellNo = 1;
    // Read once before the loop; empty when the button or its label is missing. The equipment
    // check below depends on this caption.
    const std::string okText = [this] {
        engine::Transform* label = btnOk ? btnOk->transform()->Find("Label") : nullptr;
        auto* l = label ? label->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        return l ? l->text() : std::string();
    }();
    for (const auto& prize : prizes) {
        if (!prize) continue;
        if (prize->getNo() == "justice") {
            Show(labelJudice.get(), true);
            SetText(labelJudice.get(), std::to_string(prize->getNum()));
            continue;
        }
        // A number that does not parse becomes item 0, and the entry still takes up a cell.
        const int32_t itemNo = ParseInt32(prize->getNo()).value_or(0);
        engine::Transform* cellT = grid ? grid->Find(std::to_string(cellNo)) : nullptr;
        if (!cellT) {
            // Reached once the placeholders run out. With the usual four, a fifth prize finds no
            // cell "5", so one is created already filled and given that name.
            if (CommonItemShow* cell = grid ? CommonItemShow::Create(grid.get(), 1, itemNo, prize->getNum(), 0, true, -1, false, false, nullptr) : nullptr)
                cell->gameObject()->set_name(std::to_string(cellNo));
        } else if (auto* cell = cellT->gameObject()->GetComponent<CommonItemShow>()) {
            cell->Init(itemNo, "");
            cell->SetCount(prize->getNum(), false);
            cell->SetDefaultOnClickEvent();
        }
        // The caption is compared before the hero's equipment, so the comparison runs only for
        // equipment shown under the Pass_18 caption. One match is enough to set the flag that
        // CloseUI reads.
        if (CommonUtils::IsEquip(itemNo) && okText == XmlFile::Instance().GetFixedText("Pass_18") &&
            CommonUtilsEquipRules::CompareEquipVsHeroEquiped(itemNo))
            AdvancedEquipTipData::set_GetEquipFromActivityPrize(true);
        ++cellNo;
    }
    // Runs after the loop so that cells added there are placed too.
    if (auto* layout = grid ? grid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) layout->Reposition();
}

void ActivityPrizeUIPanel::InitCampaignPrizePreData(int32_t justice) {
    InitComponent();
    InitEmpty(true);
    Show(labelShenmi.get(), true);
    engine::Transform* title = realPanel ? realPanel->Find("Title") : nullptr;
    labelTitle = title ? title->gameObject() : nullptr;
    SetText(labelTitle.get(), XmlFile::Instance().GetFixedText("Pass_26"));
    Show(labelJudice.get(), true);
    SetText(labelJudice.get(), std::to_string(justice));
    // InitEmpty normally provides cell "1"; the branch below covers a grid whose existing children
    // do not include that name.
    engine::Transform* first = grid ? grid->Find("1") : nullptr;
    if (!first && grid) {
        if (CommonItemShow* cell = CommonItemShow::Create(grid.get(), 1, 0, 0, 0, true, -1, false, false, nullptr)) {
            cell->gameObject()->set_name("1");
            first = cell->transform();
        }
    }
    if (first) {
        // The preview cell holds item 0, so a click goes to this panel's own handler, which opens
        // the detail panel in its preview form.
        if (auto* cell = first->gameObject()->GetComponent<CommonItemShow>())
            cell->SetOnClickEvent(Click(this, &ActivityPrizeUIPanel::OnItemClickHandle));
        if (engine::Transform* iconT = first->Find("Icon")) {
            iconT->gameObject()->SetActive(true);
            if (auto* icon = iconT->gameObject()->GetComponent<widgets::UISprite>()) {
                icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo("SpecialItem_"));
                icon->set_spriteName("SpecialItem_wenhao");
                // Must follow the atlas and sprite name, since the size is taken from the sprite
                // they select.
                icon->MakePixelPerfect();
            }
        }
    }
    if (auto* layout = grid ? grid->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) layout->Reposition();
}

void ActivityPrizeUIPanel::OnItemClickHandle(engine::GameObject*) {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* opened = ui ? ui->OpenUI("CommonPropDetailPanel", true) : nullptr;
    if (auto* detail = opened ? opened->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr)
        detail->SetCampaignItemPreShow();
}

void ActivityPrizeUIPanel::OnCloseHandler(engine::GameObject*) {
    if (closing_) return;  // the OK button and the backdrop close it once
    closing_ = true;
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kCloseSound);
    if (engine::Transform* real = transform()->Find("RealPanel"))
        widgets::TweenScale::Begin(real->gameObject(), kCloseSeconds, engine::Vector3(0.1f, 0.1f, 0.1f));
    engine::Ref<TimerManager> timers = TimerManager::Instance();
    // The delay equals the tween's length, so the panel has shrunk to a tenth before it closes. If
    // no timer can be added, it closes at once rather than staying open with closing_ set.
    if (!timers || !timers->AddTimer("CloseUI", kCloseSeconds, {this, &ActivityPrizeUIPanel::CloseUI})) CloseUI();
}

void ActivityPrizeUIPanel::CloseUI() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance()) timers->Destroy("CloseUI", true);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
    // From here on only static data is used, no member of the panel that was just closed. The flag
    // and list are reset after use, so the next prize panel does not report the same equipment
    // again.
    if (AdvancedEquipTipData::get_GetEquipFromActivityPrize()) {
        std::vector<std::string>& types = AdvancedEquipTipData::get_TypeList();
        CommonUtilsRules::GetAdvancedEquip(&types);
        AdvancedEquipTipData::set_GetEquipFromActivityPrize(false);
        types.clear();
    }
}

}  // namespace game
