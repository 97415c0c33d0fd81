/*
 * Runs a pick list of bag pieces and passes the marked ones back to the screen that asked for
 * them. Awake takes the candidates from the bag; CreateEquipList then filters them and starts one
 * timer per offered piece, and each timer ends in BuildRow, which copies the template and wires
 * its tap. A row's object name is its selection entry, so taps move plain strings in and out of
 * mAddEquipList. Awake has to run before CreateEquipList, because the list it filters is filled
 * there.
 */
#include "features/equip/EquipBackpackUIPanel.h"

#include <algorithm>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/UnityTimer.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "model/BagItemData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipBackpackUIPanel);
ENGINE_REGISTER_COMPONENT(EquipMeltingOfBackpack);

namespace {

// Refine levels below this keep whatever "Color" sprite the template row has; at 4 the name
// becomes "jinglian-4".
constexpr int32_t kFirstBadgeLevel = 4;

// The second field of a selection entry "index,equipId,equipNo"; empty when there is none.
std::string EntryId(const std::string& entry) {
    // For "3,1207,45" the commas sit at 1 and 6, so four characters from position 2 give "1207".
    // With a single comma the rest of the entry is taken.
    const size_t first = entry.find(',');
    if (first == std::string::npos) return {};
    const size_t second = entry.find(',', first + 1);
    return entry.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

widgets::UISprite* Sprite(engine::Transform* item, const char* child) {
    engine::Transform* t = item ? item->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<widgets::UISprite>() : nullptr;
}

void SetSprite(engine::Transform* item, const char* child, const std::string& name) {
    if (widgets::UISprite* s = Sprite(item, child)) s->set_spriteName(name);
}

template <class T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void EquipBackpackUIPanel::Awake() { Initialization(); }

void EquipBackpackUIPanel::Initialization() {
    myTransform = transform();
    mGrid = Find<widgets::UIGrid>(transform(), "Panel/Grid");
    mCloseButton = Find<widgets::UIButton>(transform(), "CloseButton");
    mSureButton = Find<widgets::UIButton>(transform(), "SureButton");
    mEquipItem = transform()->Find("EquipItem");
    // A missing part is only logged here; BuildRow tests both again and builds nothing without
    // them.
    if (!mGrid || !mEquipItem) Logger::LogError("EquipBackpackUIPanel: the prefab lacks \"Panel/Grid\" or \"EquipItem\"");
    for (widgets::UIButton* button : {mCloseButton.get(), mSureButton.get()})
        if (button) widgets::UIEventListener::Get(button->gameObject())->onClick += {this, &EquipBackpackUIPanel::OnClick};
    mEquipDetailList.clear();
    for (const auto& detail : BagItemData::Instance().GetEquipDetailList())
        if (detail && detail->getEquipInfo()) mEquipDetailList.push_back(detail->getEquipInfo());
    EquipSortByCharacter(mEquipDetailList);
}

void EquipBackpackUIPanel::OnDestroy() {
    if (!GlobalData::Instance().get_ApplicationIsQuit()) mAddEquipList.clear();
}

void EquipBackpackUIPanel::EquipSortByCharacter(PieceList& itemList) { EquipMeltingUIPanel::EquipSortByCharacter(itemList); }

// The slotted entries join mAddEquipList before the filter runs, as the same list names the pieces
// to leave out. Filtering also shortens mEquipDetailList, so the indexes in row names and delays
// refer to the list as it stands afterwards.
void EquipBackpackUIPanel::CreateEquipList(EquipMeltingType type, const std::vector<std::string>& addEquipList,
                                           const EquipInfoRe* equipInfoMe) {
    mEquipMeltingType = type;
    mAddEquipList.insert(mAddEquipList.end(), addEquipList.begin(), addEquipList.end());
    for (const auto& [piece, index] : OfferedPieces(mEquipDetailList, mAddEquipList, equipInfoMe, type)) CreateEquip(piece, index);
}

std::vector<std::pair<EquipBackpackUIPanel::Piece, int>> EquipBackpackUIPanel::OfferedPieces(
    PieceList& list, const std::vector<std::string>& chosen, const EquipInfoRe* equipInfoMe, EquipMeltingType type) {
    // Matching goes by equip id alone, because the index in an entry depends on how the list stood
    // when its row was made and may differ for the same piece now.
    std::erase_if(list, [&chosen](const Piece& piece) {
        const std::string id = std::to_string(piece->getEquipId());
        return std::any_of(chosen.begin(), chosen.end(), [&](const std::string& e) { return EntryId(e) == id; });
    });
    std::vector<std::pair<Piece, int>> offered;
    for (size_t i = 0; i < list.size(); ++i) {
        const Piece& piece = list[i];
        // Skipped pieces stay in the list and keep their index, so offered indexes can have gaps:
        // if piece 1 of 0, 1, 2 is equipInfoMe, the rows are 0 and 2 and appear at 0 and 0.10 s.
        if (equipInfoMe && equipInfoMe->getEquipId() == piece->getEquipId()) continue;
        // Both levels must be zero or less to drop a piece; level 0 with refine level 3 is still
        // offered.
        if (type == EquipMeltingType::Recasting && piece->getLevel() <= 0 && piece->getRefineLv() <= 0) continue;
        offered.emplace_back(piece, static_cast<int>(i));
    }
    return offered;
}

engine::GameObject* EquipBackpackUIPanel::CopyRow(engine::Transform& item, engine::Transform& grid, const Piece& piece, int index) {
    engine::GameObject* copy = engine::Instantiate(item.gameObject(), &grid);
    copy->set_name(std::to_string(index) + "," + std::to_string(piece->getEquipId()) + "," +
                   std::to_string(piece->getEquipNo()));
    copy->SetActive(true);
    copy->transform()->set_localScale(engine::Vector3::one);
    return copy;
}

void EquipBackpackUIPanel::CreateEquip(Piece equipInfoRe, int index) {
    if (!equipInfoRe) return;
    // The step runs later, when the panel may be gone, so it holds a Ref that is tested first. The
    // piece is captured by value, which keeps it alive until then even if the candidate list
    // changes.
    engine::Ref<EquipBackpackUIPanel> self(this);
    Callback<> step;
    step += {this, [self, equipInfoRe, index] {
                 if (self) self->BuildRow(equipInfoRe, index);
             }};
    UnityTimer::Start(this, kRowStep * static_cast<float>(index), std::move(step));
}

void EquipBackpackUIPanel::BuildRow(const Piece& piece, int index) {
    if (!mGrid || !mEquipItem) return;
    // The table row may be missing; the copy is still made and SetEquipInfo gives it the empty
    // look.
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(piece->getEquipNo());
    engine::GameObject* copy = CopyRow(*mEquipItem, *mGrid->transform(), piece, index);
    widgets::UIEventListener::Get(copy)->onClick += {this, &EquipBackpackUIPanel::OnChooseEquip};
    mGrid->Reposition();
    SetEquipInfo(piece.get(), row, copy->transform());
}

void EquipBackpackUIPanel::SetEquipInfo(const EquipInfoRe* equipInfoRe, const EquipInfo* equipInfo,
                                        engine::Transform* equipItem) {
    if (!equipItem) return;
    if (!equipInfo || !equipInfoRe) {
        SetSprite(equipItem, "GridBg", "gridBg_");
        SetSprite(equipItem, "Color", "Color_");
        SetSprite(equipItem, "Icon", "");
        return;
    }
    if (equipInfoRe->getRefineLv() >= kFirstBadgeLevel)
        SetSprite(equipItem, "Color", "jinglian-" + std::to_string(equipInfoRe->getRefineLv()));
    SetSprite(equipItem, "GridBg", "gridBg_" + std::to_string(equipInfo->Quality));
    SetSprite(equipItem, "Icon", CommonUtilsDisplay::GetEquipIconSpriteName(equipInfo->No));
}

void EquipBackpackUIPanel::OnChooseEquip(engine::GameObject* go) {
    if (!go) return;
    engine::Transform* mark = go->transform()->Find("TheSelected");
    // Pieces slotted beforehand were filtered out of the rows, so a match here is a mark made in
    // this panel and a second tap takes back just that. The search comes before the limit so that
    // unmarking still works when the choice is full.
    auto at = std::find(mAddEquipList.begin(), mAddEquipList.end(), go->name());
    if (at != mAddEquipList.end()) {
        mAddEquipList.erase(at);
        if (mark) mark->gameObject()->SetActive(false);
        return;
    }
    // The limit counts the pieces already in the slots.
    if (static_cast<int32_t>(mAddEquipList.size()) >= mAddMaxCount) return;
    mAddEquipList.push_back(go->name());
    if (mark) mark->gameObject()->SetActive(true);
}

void EquipBackpackUIPanel::OnClick(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    if (name != "SureButton" && name != "CloseButton") return;
    // Handed over before closing, because OnDestroy empties mAddEquipList. "CloseButton" skips
    // this step, so nothing reaches the opener.
    if (name == "SureButton") HandToOpener(mEquipMeltingType, mAddEquipList);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

void EquipBackpackUIPanel::HandToOpener(EquipMeltingType type, const std::vector<std::string>& choice) {
    // Only the screen that opened the picker gets the choice: with the forge and the melting
    // screen both open, handing it to both would feed melting picks to a strengthen (or send
    // forge feed to the melting slots), and the pieces named would be eaten or melted.
    if (type == EquipMeltingType::Strengthen) {
        if (NewEquipBuildUIPanel* forge = NewEquipBuildUIPanel::get_Instance()) forge->ShowAddItem(choice, true);
        return;
    }
    if (EquipMeltingUIPanel* melting = EquipMeltingUIPanel::get_Instance()) melting->ShowAddItem(choice, false);
}

void EquipMeltingOfBackpack::Start() {
    myTransform = transform();
    mEquipColor = Find<widgets::UISprite>(transform(), "ColorSprite");
    mEquipIcon = Find<widgets::UISprite>(transform(), "IconSprite");
}

// Before Start has bound the two sprites this changes nothing.
void EquipMeltingOfBackpack::ShowBackpackEquipInfo() {
    if (mEquipColor) mEquipColor->set_spriteName("");
    if (mEquipIcon) mEquipIcon->set_spriteName("");
}

}  // namespace game
