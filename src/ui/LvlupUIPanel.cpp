/*
 * Fills and closes the notice shown when the main hero gains a level. Awake binds the digit cells,
 * the info labels and the close area, and keeps each label's original text. Init then writes the
 * level as one sprite per digit and builds the info lines from the upgrade row, and Close takes
 * the panel down and may call the tutorial. Awake has to run before Init, which returns at once
 * while there are no cells.
 */
#include "ui/LvlupUIPanel.h"

#include <string>

#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LvlupUIPanel);

namespace {
constexpr int32_t kMainHeroUpgradeType = 1;
constexpr int kRecoverSpLine = 0;
constexpr int kFirstPlusOneLine = 2;
}  // namespace

void LvlupUIPanel::Awake() {
    if (engine::Transform* t = transform()->Find("RealPanel/Info/Title/Grid")) mLevelGrid = t->gameObject();
    if (engine::Transform* t = transform()->Find("RealPanel/Info/LvlupInfo/Grid"))
        mLvlupInfo = t->gameObject();
    if (engine::Transform* t = transform()->Find("RealPanel/Background")) {
        mClose = widgets::UIEventListener::Get(t->gameObject());
        mClose->onClick = widgets::UIEventListener::VoidDelegate::Handler(this, &LvlupUIPanel::Close);
    }
    mLabels.clear();
    prefabTexts_.clear();
    if (mLvlupInfo) {
        engine::Transform* info = mLvlupInfo->transform();
        // Children are found by name, not by sibling order, so index i in both vectors is the line
        // named i. A missing child or label still adds a null entry and an empty text, which keeps
        // the later lines at their own index.
        for (int i = 0; i < info->childCount(); ++i) {
            engine::Transform* child = info->Find(std::to_string(i));
            widgets::UILabel* label = child ? child->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
            mLabels.emplace_back(label);
            prefabTexts_.push_back(label ? label->text() : std::string());
        }
    }
    mLvlSprites.clear();
    if (mLevelGrid) {
        engine::Transform* grid = mLevelGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            mLvlSprites.emplace_back(grid->GetChild(i)->gameObject()->GetComponent<widgets::UISprite>());
    }
}

void LvlupUIPanel::Init(int32_t lvl) {
    if (lvl <= 1 || mLvlSprites.empty()) return;
    const std::string digits = std::to_string(lvl);
    // At least one cell must stay spare: with 3 cells, level 12 shows 1 and 2 and hides the third
    // cell, while level 100 returns here.
    if (digits.size() >= mLvlSprites.size()) return;
    for (size_t i = 0; i < mLvlSprites.size(); ++i) {
        widgets::UISprite* cell = mLvlSprites[i].get();
        if (!cell) continue;
        if (i < digits.size()) {
            cell->set_spriteName(std::string(1, digits[i]));
            cell->gameObject()->SetActive(true);
        } else {
            cell->gameObject()->SetActive(false);
        }
    }
    if (widgets::UIGrid* grid = mLevelGrid ? mLevelGrid->GetComponent<widgets::UIGrid>() : nullptr)
        grid->Reposition();

    const HeroUpInfo::UpgradeInfo* row = XmlFile::Instance().GetHeroUpgradeInfo(kMainHeroUpgradeType, lvl);
    if (!row || mLabels.empty()) return;
    for (size_t i = 0; i < mLabels.size(); ++i) {
        widgets::UILabel* label = mLabels[i].get();
        if (!label) continue;
        if (i == kRecoverSpLine)
            label->set_text(prefabTexts_[i] + std::to_string(row->RecoverSp));
        else if (i >= kFirstPlusOneLine)
            label->set_text(prefabTexts_[i] + "1");
    }
}

void LvlupUIPanel::Close(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI("LvlupUIPanel");
    UG_Main* tutorial = UG_Main::Instance();
    UserGuide* guide = UserGuide::Instance();
    if (tutorial && guide && !guide->NeedShowOut(UserGuide::STEP::SSS_UserGuideEnd))
        tutorial->CheckAfterMainHeroLevelUp();
}

}  // namespace game
