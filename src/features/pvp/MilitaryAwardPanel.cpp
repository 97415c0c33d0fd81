/*
 * Builds the list of military-rank awards and sends the request when a ready one is taken.
 * ShowAwardPanel empties the grid and calls initAwardItem for the ready ranks and then for the
 * ones ahead, with one running position that places the rows. initAwardItem clones the row and
 * cell templates and leaves prop pictures to initItemIcon. The rank travels from row to click in
 * the button's object name, which getAwardHandler parses back. Taking an award does not change the
 * list here; ShowAwardPanel has to run again for that.
 */
#include "features/pvp/MilitaryAwardPanel.h"

#include <string>

#include "audio/AudioManager.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/SyncPvpData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "protocol/fight/PVPMsgSender.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/ItemRows.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MilitaryAwardPanel);

namespace {

constexpr int32_t kButtonSound = 200068;
constexpr int32_t kHeroStone = 3, kGem = 4, kScrollSubType = 30;
constexpr float kCellScale = 0.9f;
using Click = widgets::UIEventListener::VoidDelegate::Handler;

template <class T>
T* At(engine::Transform* root, const char* path) {
    // A null root, a missing child and a missing component all end in null, which SetText and
    // SetSprite take as nothing to do.
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(engine::Transform* root, const char* path, const std::string& text) {
    if (auto* label = At<widgets::UILabel>(root, path)) label->set_text(text);
}

void SetSprite(engine::Transform* root, const char* path, const std::string& name, bool pixelPerfect) {
    auto* sprite = At<widgets::UISprite>(root, path);
    if (!sprite) return;
    sprite->set_spriteName(name);
    // The size is taken from the current sprite, so this has to follow the name change.
    if (pixelPerfect) sprite->MakePixelPerfect();
}

// A clone of the cell template under the row's award grid.
engine::Transform* NewCell(engine::Transform* cell, engine::Transform* awardGrid) {
    engine::GameObject* copy = engine::Instantiate(cell->gameObject());
    copy->SetActive(true);
    engine::Transform* t = copy->transform();
    t->SetParent(awardGrid, false);
    // All cells start at the same spot; the grid's Reposition at the end of initAwardItem spreads
    // them out.
    t->set_localPosition(engine::Vector3(0, 0, 0));
    t->set_localScale(engine::Vector3(kCellScale, kCellScale, 1));
    return t;
}

}  // namespace

void MilitaryAwardPanel::ShowAwardPanel() {
    // Counted before the checks below, so a run that stops at a missing node counts too.
    ++refreshes;
    engine::Transform* real = transform()->Find("RealPanel");
    if (!real) return;
    // The panel is refreshed repeatedly, and a second subscription would make one click run
    // CloseHandler twice.
    if (!closeBtn)
        if (engine::Transform* t = real->Find("Window/BtnClose")) {
            closeBtn = widgets::UIEventListener::Get(t->gameObject());
            closeBtn->onClick += Click(this, &MilitaryAwardPanel::CloseHandler);
        }
    engine::Transform* item = real->Find("Item");
    engine::Transform* cell = real->Find("CommonItemShow");
    engine::Transform* grid = real->Find("Scroll View/Grid");
    if (!item || !cell || !grid) {
        Logger::LogError("MilitaryAwardPanel: the row, cell or grid is missing");
        return;
    }
    while (grid->childCount() > 0) {
        engine::GameObject* old = grid->GetChild(0)->gameObject();
        // Detaching first makes childCount fall on every pass, so the loop ends however late
        // Destroy takes effect, and old rows do not mix with the new ones.
        old->transform()->SetParent(nullptr, false);
        engine::Destroy(old);
    }
    const XmlFile& xml = XmlFile::Instance();
    const auto& base = SyncPvpData::Instance().baseData;
    int32_t position = 0;
    if (base)
        for (const auto& [rank, flag] : base->militartAwardDic) {
            (void)flag;
            const KuafuLevelInfo* row = xml.GetKuafuLevelInfo(rank);
            initAwardItem(item, cell, grid, row, position, true);
            // A rank without a row draws nothing and takes no position, so the list keeps no gap.
            if (row) ++position;
        }
    // The ranks ahead of the last award stage that carry an award, grey.
    const int32_t count = static_cast<int32_t>(xml.get_KuafuLevelInfoDic().size());
    // With stageAward 3 and ten consecutive rows this visits ranks 4 to 10; without a standing it
    // starts at rank 1. The walk stops at the first missing rank number.
    int32_t r = base ? base->stageAward : 0;
    while (r < count && xml.get_KuafuLevelInfoDic().ContainsKey(r + 1)) {
        ++r;
        // The position carries on from the ready rows: after two of them the first grey row gets
        // position 2. Ranks without an award use up none.
        if (xml.HasAward(r)) initAwardItem(item, cell, grid, xml.GetKuafuLevelInfo(r), position++, false);
    }
}

void MilitaryAwardPanel::initAwardItem(engine::Transform* item, engine::Transform* cell, engine::Transform* grid,
                                       const KuafuLevelInfo* rank, int32_t position, bool ready) {
    if (!rank || !item || !cell || !grid) return;
    engine::GameObject* copy = engine::Instantiate(item->gameObject());
    copy->set_name(std::to_string(rank->no));
    copy->SetActive(true);
    engine::Transform* row = copy->transform();
    row->SetParent(grid, false);
    row->set_localScale(engine::Vector3(1, 1, 1));
    // Rows are placed by hand instead of by a grid component: position 2 lies at y = -280.
    row->set_localPosition(engine::Vector3(0, -kRowStep * static_cast<float>(position), 0));
    SetSprite(row, "Military/icon", rank->icon, true);
    SetText(row, "Military/des", rank->name);
    if (engine::Transform* button = row->Find("Button")) {
        // getAwardHandler reads the rank from this name, so it must stay a plain number. The
        // rename comes after the lookup by "Button".
        button->gameObject()->set_name(std::to_string(rank->no));
        auto* ui = button->gameObject()->GetComponent<widgets::UIButton>();
        if (ready) {
            // Assigned, not added, so this handler replaces whatever the listener held and a click
            // sends one request.
            widgets::UIEventListener::Get(button->gameObject())->onClick = Click(this, &MilitaryAwardPanel::getAwardHandler);
            if (ui) ui->set_normalSprite("miniBtn_up");
        } else if (ui) {
            ui->set_normalSprite("miniBtn_gray");
            // The other states get the same grey picture, so hovering or pressing does not make
            // the button look active. No click handler is attached in this branch.
            ui->hoverSprite = ui->pressedSprite = ui->disabledSprite = "miniBtn_gray";
        }
    }
    engine::Transform* award = row->Find("Award");
    if (!award) return;
    const XmlFile& xml = XmlFile::Instance();
    const struct {
        const char* keyword;
        int32_t amount;
    } currencies[] = {{"money", rank->moneyAward}, {"gold", rank->goldAward}};
    // Both currency cells are made even when the amount is 0, unlike the prop cells below, where
    // number 0 means that the slot is unset.
    for (const auto& c : currencies) {
        engine::Transform* t = NewCell(cell, award);
        SetSprite(t, "Icon", c.keyword, true);
        SetSprite(t, "Color", "Color_1", false);
        SetText(t, "Name", xml.GetText(c.keyword));
        SetText(t, "Num", std::to_string(c.amount));
    }
    const std::pair<int32_t, int32_t> props[] = {{rank->propAwardNo1, rank->propAwardCount1},
                                                 {rank->propAwardNo2, rank->propAwardCount2}};
    for (const auto& [no, num] : props) {
        if (no == 0) continue;
        engine::Transform* t = NewCell(cell, award);
        const PropInfo* prop = xml.GetPropInfo(no);
        if (!prop) {
            // Nothing to show: the cell stays empty.
            Logger::LogWarning("MilitaryAwardPanel: rank " + std::to_string(rank->no) + " awards prop " +
                               std::to_string(no) + ", which has no Prop row");
            SetSprite(t, "Icon", std::string(), false);
            continue;
        }
        t->gameObject()->set_name(std::to_string(prop->no));
        engine::Transform* hero = t->Find("Hero");
        initItemIcon(hero ? hero->gameObject() : nullptr, At<widgets::UISprite>(t, "Bg"), At<widgets::UISprite>(t, "Icon"),
                     At<widgets::UISprite>(t, "Color"), *prop);
        SetText(t, "Num", std::to_string(num));
        SetText(t, "Name", prop->name);
    }
    // Runs after the last cell is in place, since cells added later would stay at the origin on
    // top of each other.
    if (auto* g = award->gameObject()->GetComponent<widgets::UIGrid>()) g->Reposition();
}

// Expects a fresh clone of the cell. It hides, scales and moves parts without putting them back,
// so a cell used again for another kind of prop would keep the earlier layout.
void MilitaryAwardPanel::initItemIcon(engine::GameObject* hero, widgets::UISprite* bg, widgets::UISprite* icon,
                                      widgets::UISprite* color, const PropInfo& prop) {
    if (static_cast<int32_t>(prop.type) == kHeroStone) {
        if (icon) icon->gameObject()->SetActive(false);
        if (hero) {
            hero->SetActive(true);
            if (engine::Transform* t = hero->transform()->Find("Texture"))
                if (auto* texture = t->gameObject()->GetComponent<widgets::UITexture>())
                    texture->set_mainTexture(
                        std::shared_ptr<engine::Texture>(ResourcesManager::get_Instance().GetHeroHeadTexture(prop.icon)));
        }
    } else {
        // The default background goes first because the scroll case below replaces it.
        if (bg) bg->set_spriteName("grid_bg");
        if (icon) {
            if (static_cast<int32_t>(prop.type) == kGem) {
                icon->transform()->set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
            } else if (static_cast<int32_t>(prop.subType) == kScrollSubType) {
                icon->transform()->set_localPosition(engine::Vector3(-7, 7, 0));
                icon->transform()->set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
                if (bg) bg->set_spriteName("juanzhoudi");
            }
            // The atlas is set before the name, because the sprite name is looked up in the
            // sprite's atlas.
            icon->set_atlas(CommonUtilsDisplay::GetItemIconAtlasByNo(prop.icon));
            icon->set_spriteName(prop.icon);
        }
    }
    if (color) color->set_spriteName("Color_" + std::to_string(prop.color));
}

void MilitaryAwardPanel::getAwardHandler(engine::GameObject* go) {
    if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(kButtonSound);
    const auto rank = go ? ParseInt32(go->name()) : std::nullopt;
    // The request takes one byte, so the range is checked before the cast: 300 would otherwise
    // turn into rank 44.
    if (!rank || *rank < 0 || *rank > 255) {
        Logger::LogWarning("MilitaryAwardPanel: the award button \"" + (go ? go->name() : std::string()) +
                           "\" names no military rank");
        return;
    }
    PVPMsgSender::getAwardReq(static_cast<uint8_t>(*rank));
}

void MilitaryAwardPanel::CloseHandler(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("MilitaryAwardPanel");
}

void MilitaryAwardPanel::OnDestroy() {
    if (GlobalData::Instance().get_ApplicationIsQuit()) return;
    if (closeBtn) closeBtn->onClick -= Click(this, &MilitaryAwardPanel::CloseHandler);
}

}  // namespace game
