/*
 * Turns a reply text into a pop-up list by cloning three template objects from the panel's own
 * prefab: a scroll panel, a grid and a row. Awake looks the templates up, so it has to run before
 * GreateItemList can build anything. GreateItemList then cuts the text into entries, and
 * SetItemInfo resolves each one through the XmlFile tables into an icon, a name and an amount.
 * Layout comes last, because the grid orders its rows by object name. Failed lookups are logged
 * and leave parts of a row blank rather than stopping the list.
 */
#include "features/equip/MeltAndRecastSucUIPanel.h"

#include <charconv>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MeltAndRecastSucUIPanel);
ENGINE_REGISTER_COMPONENT(MeltAndRecastSucItem);

namespace {

// Local position of the cloned grid inside the cloned scroll panel.
const engine::Vector3 kGridAt{-5.0f, 165.0f, 0.0f};
constexpr int kRowHeight = 130;

// Pairs the start of a key with the prop number that stands for it. No prefix in the table begins
// another one, so the order of entries does not affect the match; a new word should keep that
// true.
struct CurrencyWord {
    const char* prefix;
    int32_t propNo;
};
constexpr CurrencyWord kCurrencyWords[] = {
    {"sp", 38900001}, {"money", 38900002}, {"gold", 38900003}, {"equip", 38900004}, {"exp", 38900005},
};

// Accepts a text only if the whole of it is a decimal int32_t. "12a", " 12", "+12" and an empty
// text all give nullopt, as does a number out of range such as "3000000000"; "-5" is accepted.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return value;
}

// Null when the root, the child at `path` or the component on it is missing, so callers test the
// result and not each step.
template <class T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The icon atlas of that name under "UI/Atlas/ItemIconAtlas", or none (logged) when missing.
std::shared_ptr<widgets::UIAtlas> ItemAtlas(const std::string& name) {
    if (!ResourcesManager::get_Instance().GetItemIcon(name)) {
        Logger::LogError("Item icon atlas " + name + " is missing.");
        return nullptr;
    }
    return widgets::UIAtlas::Load("ItemIconAtlas/" + name);
}

}  // namespace

void MeltAndRecastSucUIPanel::Awake() { Initialization(); }

void MeltAndRecastSucUIPanel::Initialization() {
    myTransform = transform();
    mMelAndRecSucClose = Find<widgets::UIButton>(transform(), "CloseButton");
    mTitleLabel = Find<widgets::UILabel>(transform(), "TitleLabel");
    mMelAndRecSucSure = Find<widgets::UIButton>(transform(), "SureButton");
    mItemPanel = FindObject(transform(), "Panel");
    mGrid = FindObject(transform(), "UIGrid");
    mItemInfo = FindObject(transform(), "ItemInfo");
    if (!mItemPanel || !mGrid || !mItemInfo)
        Logger::LogError("MeltAndRecastSucUIPanel: the prefab lacks \"Panel\", \"UIGrid\" or \"ItemInfo\"");
    for (widgets::UIButton* button : {mMelAndRecSucClose.get(), mMelAndRecSucSure.get()})
        if (button) widgets::UIEventListener::Get(button->gameObject())->onClick += {this, &MeltAndRecastSucUIPanel::OnClick};
}

// Both buttons share this handler, which tells them apart from other objects by name; renaming
// either one in the prefab stops it from closing the panel.
void MeltAndRecastSucUIPanel::OnClick(engine::GameObject* go) {
    if (!go || (go->name() != "CloseButton" && go->name() != "SureButton")) return;
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void MeltAndRecastSucUIPanel::GreateItemList(const std::string& itemList, EquipMeltingType type) {
    // Recorded before the template check below, so the request is kept even when no list can be
    // built.
    shownItems = itemList;
    shownKind = type;
    if (mTitleLabel)
        mTitleLabel->set_text(XmlFile::Instance().GetText(type == EquipMeltingType::Recasting ? "RecastSuccess" : "MeltSuccess"));
    if (!mItemPanel || !mGrid || !mItemInfo) return;
    engine::GameObject* listPanel = engine::Instantiate(mItemPanel.get(), transform());
    listPanel->SetActive(true);
    auto* view = listPanel->GetComponent<widgets::UIScrollView>();
    engine::GameObject* gridObject = engine::Instantiate(mGrid.get(), listPanel->transform());
    gridObject->SetActive(true);
    gridObject->transform()->set_localPosition(kGridAt);
    gridObject->transform()->set_localScale(engine::Vector3::one);
    auto* grid = gridObject->GetComponent<widgets::UIGrid>();
    if (!grid) grid = gridObject->AddComponent<widgets::UIGrid>();
    // The grid is still empty here. This call only settles the sorting and the spacing, 130
    // between rows with no horizontal step; the Reposition after the loop places the rows.
    SetGrid(grid, 0, 0, kRowHeight);

    size_t k = 0, start = 0;
    // For "38000001:2;gold:50" the first ';' is at 10, so the entry is characters 0 to 9 and the
    // next search starts at 11, where no ';' is left and the rest is taken. A trailing ';' makes
    // `start` equal the size, which substr allows, and yields one last empty entry. An empty text
    // also passes once and makes no row.
    while (start <= itemList.size()) {
        const size_t at = itemList.find(';', start);
        const std::string entry = itemList.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (!entry.empty()) {
            engine::GameObject* row = engine::Instantiate(mItemInfo.get(), gridObject->transform());
            row->SetActive(true);
            row->transform()->set_localScale(engine::Vector3::one);
            auto* drag = row->GetComponent<widgets::UIDragScrollView>();
            if (!drag) drag = row->AddComponent<widgets::UIDragScrollView>();
            // Ties the row to this list's scroll view, so that dragging on a row moves the list.
            drag->scrollView = view;
            // The name is the grid's sort key, so it must be set before Reposition.
            row->set_name(std::to_string(k));
            SetItemInfo(row, entry);
        }
        // Empty entries are counted too: "a;;b" gives rows named 0 and 2.
        ++k;
        if (at == std::string::npos) break;
        start = at + 1;
    }
    grid->Reposition();
}

void MeltAndRecastSucUIPanel::SetGrid(widgets::UIGrid* uiGrid, int maxPerLine, int cellWidth, int cellHeight) {
    if (!uiGrid) return;
    uiGrid->arrangement = widgets::UIGrid::Arrangement::Vertical;
    uiGrid->sorting = widgets::UIGrid::Sorting::Alphabetic;
    uiGrid->maxPerLine = maxPerLine;
    uiGrid->cellWidth = static_cast<float>(cellWidth);
    uiGrid->cellHeight = static_cast<float>(cellHeight);
    uiGrid->Reposition();
}

void MeltAndRecastSucUIPanel::SetItemInfo(engine::GameObject* go, const std::string& item) {
    if (!go) return;
    // Splits at the first colon, so a later one stays in the amount. Without a colon, substr(0,
    // npos) makes the whole entry the key and the amount stays empty.
    const size_t colon = item.find(':');
    const std::string key = item.substr(0, colon);
    const std::string amount = colon == std::string::npos ? std::string() : item.substr(colon + 1);
    if (colon == std::string::npos) Logger::LogWarning("MeltAndRecastSucUIPanel: the entry \"" + item + "\" has no amount");
    auto* icon = Find<widgets::UISprite>(go->transform(), "Icon");
    std::string name, sprite;
    std::shared_ptr<widgets::UIAtlas> atlas;
    bool pixelPerfect = false;
    XmlFile& tables = XmlFile::Instance();
    // The kind is chosen from the key's first two characters as text, before any parsing. A key
    // such as "36x" therefore still counts as equipment and is looked up as number 0.
    if (key.starts_with("36")) {
        const EquipInfo* row = tables.GetEquipInfo(ParseInt(key).value_or(0));
        if (row) {
            atlas = ItemAtlas("EquipAtlas");
            sprite = CommonUtilsDisplay::GetEquipIconSpriteName(row->No);
            name = CommonUtilsDisplay::GetEquipName(row->No, -1);
        } else {
            Logger::LogWarning("MeltAndRecastSucUIPanel: equipment \"" + key + "\" has no Equip row");
        }
    } else if (key.starts_with("38")) {
        const PropInfo* row = tables.GetPropInfo(ParseInt(key).value_or(0));
        if (row) {
            atlas = ItemAtlas("MaterialAtlas");
            sprite = row->icon;
            name = row->name;
        } else {
            Logger::LogWarning("MeltAndRecastSucUIPanel: prop \"" + key + "\" has no Prop row");
        }
    } else {
        // Currency words arrive here, as do numbers with other prefixes. "gold" becomes 38900003
        // and is then read from the prop table like any prop; -1, 0 and negative numbers skip the
        // lookup.
        const int32_t n = GetPropNo(key);
        Logger::Log("itemNo" + std::to_string(n));
        const PropInfo* row = n > 0 ? tables.GetPropInfo(n) : nullptr;
        if (row) {
            atlas = ItemAtlas(row->icon.starts_with("Special") ? "SpecialItemAtlas" : "MaterialAtlas");
            sprite = row->icon;
            name = row->name;
            // Set in this branch alone, so icons of "36" and "38" keys keep the size given by the
            // row template.
            pixelPerfect = true;
        } else {
            Logger::LogWarning("MeltAndRecastSucUIPanel: \"" + key + "\" names no item");
        }
    }
    if (icon) {
        // With no atlas found, the sprite keeps the one from the row template. MakePixelPerfect
        // comes last because it sizes the widget from the atlas and sprite set just before.
        if (atlas) icon->set_atlas(atlas);
        icon->set_spriteName(sprite);
        if (pixelPerfect) icon->MakePixelPerfect();
    }
    if (auto* label = Find<widgets::UILabel>(go->transform(), "ItemName")) label->set_text(name);
    if (auto* label = Find<widgets::UILabel>(go->transform(), "ItemNumLabel")) label->set_text(amount);
}

// Words match by prefix, so "gold" and "gold5" both give 38900003. Words are tried before digits,
// and a numeric key comes back as its own value without a check that such a prop exists.
int32_t MeltAndRecastSucUIPanel::GetPropNo(const std::string& ItemName) {
    if (ItemName.empty()) return -1;
    for (const CurrencyWord& word : kCurrencyWords)
        if (ItemName.starts_with(word.prefix)) return word.propNo;
    return ParseInt(ItemName).value_or(-1);
}

void MeltAndRecastSucItem::Start() {
    myTransform = transform();
    mItemIcon = Find<widgets::UISprite>(transform(), "Icon");
    mItemName = Find<widgets::UILabel>(transform(), "ItemName");
    mItemNum = Find<widgets::UILabel>(transform(), "ItemNumLabel");
}

// Clears only what Start has found; a child missing from the row is skipped.
void MeltAndRecastSucItem::SetItemInfo() {
    if (mItemIcon) mItemIcon->set_spriteName("");
    if (mItemName) mItemName->set_text("");
    if (mItemNum) mItemNum->set_text("");
}

}  // namespace game
