/*
 * Finds the widgets of a rank list once, then lets a caller refill the same row objects page after
 * page. Rows come from RowAt and are filled through the free Set functions; KeepRows trims the
 * surplus and names the rest by position, and PlaceOf turns such a name back into a number.
 * Reposition has to come before PlaceButtons, which reads where the last row lies. Missing widgets
 * are skipped silently, while a bad Base row is logged.
 */
#include "features/pvp/RankPageRows.h"

#include "core/Logger.h"
#include "core/TextParse.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game::rankpage {

namespace {
// How far the grid moves down on later pages, when the previous-page button is shown.
constexpr float kPageButtonsDrop = 56.0f;
}

Pane::Pane(engine::Transform* root) {
    if (!root) return;
    self = root->gameObject();
    itemClone = root->Find("Ranks/Item");
    gridTran = root->Find("Ranks/ScrollView/GridParent/Grid");
    if (engine::Transform* t = root->Find("Ranks/ScrollView/PageLast")) btnPageLast = t->gameObject();
    if (engine::Transform* t = root->Find("Ranks/ScrollView/PageNext")) btnPageNext = t->gameObject();
    if (engine::Transform* t = root->Find("Ranks/ScrollView")) scrollView = t->gameObject()->GetComponent<widgets::UIScrollView>();
}

bool Pane::KeepRows(int count) {
    engine::Transform* grid = gridTran.get();
    if (!grid) return false;
    bool removed = false;
    while (grid->childCount() > count) {
        engine::Transform* last = grid->GetChild(grid->childCount() - 1);
        // The detach is what lowers childCount, which the loop condition and the renaming below
        // read, so neither depends on when Destroy takes effect.
        last->SetParent(nullptr, true);
        engine::Destroy(last->gameObject());
        removed = true;
    }
    for (int k = 0; k < grid->childCount(); ++k) grid->GetChild(k)->gameObject()->set_name(std::to_string(k + 1));
    return removed;
}

// An index past the end appends one row whatever its value, so new rows are asked for in order. A
// new row gets its number as a name only when KeepRows runs.
engine::Transform* Pane::RowAt(int index) {
    engine::Transform* grid = gridTran.get();
    if (!grid) return nullptr;
    if (index < grid->childCount()) return grid->GetChild(index);
    if (!itemClone) return nullptr;
    engine::GameObject* item = engine::Instantiate(itemClone->gameObject());
    item->SetActive(true);
    item->transform()->SetParent(grid, false);
    item->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    item->transform()->set_localScale(engine::Vector3(1, 1, 1));
    return item->transform();
}

float Pane::CellHeight() const {
    auto* g = gridTran ? gridTran->gameObject()->GetComponent<widgets::UIGrid>() : nullptr;
    return g ? g->cellHeight : 0.0f;
}

void Pane::Reposition() {
    if (auto* g = gridTran ? gridTran->gameObject()->GetComponent<widgets::UIGrid>() : nullptr) {
        g->Reposition();
        g->set_repositionNow(true);
    }
}

void Pane::PlaceButtons(bool firstPage, int numInPage) {
    engine::Transform* grid = gridTran.get();
    if (!grid) return;
    if (btnPageLast) btnPageLast->SetActive(!firstPage);
    grid->set_localPosition(firstPage ? engine::Vector3(0, 0, 0) : engine::Vector3(0, -kPageButtonsDrop, 0));
    if (!btnPageNext) return;
    // The zero test matters when numInPage is 0: without it the last-row lookup below would ask
    // for child -1.
    if (grid->childCount() < numInPage || grid->childCount() == 0) {
        btnPageNext->SetActive(false);
        return;
    }
    btnPageNext->SetActive(true);
    engine::Transform* last = grid->GetChild(grid->childCount() - 1);
    // Adds the offsets of row, grid and grid parent to reach the scroll view's space, where the
    // button lives. With the last row at y -900, the grid at -56, its parent at 0 and cells 100
    // high, the button lands at -956 - 50 = -1006.
    engine::Vector3 at = last->localPosition() + grid->localPosition();
    if (engine::Transform* parent = grid->parent()) at = at + parent->localPosition();
    at.y -= CellHeight() * 0.5f;
    btnPageNext->transform()->set_localPosition(at);
}

void SetText(engine::Transform* t, const char* path, const std::string& text) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    if (auto* label = c ? c->gameObject()->GetComponent<widgets::UILabel>() : nullptr) label->set_text(text);
}

void SetSprite(engine::Transform* t, const char* path, const std::string& sprite) {
    engine::Transform* c = t ? t->Find(path) : nullptr;
    if (auto* s = c ? c->gameObject()->GetComponent<widgets::UISprite>() : nullptr) s->set_spriteName(sprite);
}

void SetShown(engine::Transform* t, const char* path, bool shown) {
    if (engine::Transform* c = t ? t->Find(path) : nullptr) c->gameObject()->SetActive(shown);
}

void SetHead(engine::Transform* t, const std::string& texture) {
    engine::Transform* c = t ? t->Find("Head/Icon") : nullptr;
    auto* tex = c ? c->gameObject()->GetComponent<widgets::UITexture>() : nullptr;
    if (!tex) return;
    // Rows are reused, so an empty name has to clear the texture or the previous page's head would
    // stay.
    if (texture.empty()) tex->set_mainTexture(std::string());
    else tex->set_mainTexture(ResourcesManager::get_Instance().GetHeroTexture(texture, false));
}

int32_t BaseNumber(const char* no) {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo(no);
    const auto value = row ? ParseInt32(row->Amount) : std::nullopt;
    if (!value) {
        Logger::LogError(std::string("Base ") + no + " is missing or not a whole number");
        return 0;
    }
    return *value;
}

int32_t PlaceOf(const std::string& name) {
    const auto value = ParseInt32(name);
    return value && *value > 0 ? *value : -1;
}

}  // namespace game::rankpage
