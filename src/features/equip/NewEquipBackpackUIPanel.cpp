/*
 * Runs the picker from which bag pieces are marked for feeding. Initialization copies the bag's
 * pieces into one sorted list; CreateEquipList filters that list and starts one timer per row, and
 * BuildRow later hangs OnChooseEquip on the finished row. A row's object name is its whole
 * identity: taps store it in mBackEquipList and read the equip id out of it, and the confirm
 * button passes the same texts on. Timers may fire after the panel has gone, so their steps hold a
 * Ref and test it before touching the panel.
 */
#include "features/equip/NewEquipBackpackUIPanel.h"

#include <algorithm>
#include <charconv>

#include "core/Logger.h"
#include "core/UnityTimer.h"
#include "features/equip/EquipBackpackUIPanel.h"
#include "features/equip/EquipBuildInfoUIPanel.h"
#include "model/BagItemData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "startup/GlobalData.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewEquipBackpackUIPanel);

namespace {

constexpr float kPickerX = -258.0f;

// The second field of an entry "index,equipId,equipNo" as text, and as a number (0 if none).
std::string EntryId(const std::string& entry) {
    // For "3,1207,501" the commas sit at 1 and 6, so substr(2, 4) gives "1207". With the second
    // comma missing the rest of the text is taken; with no comma the result is empty.
    const size_t first = entry.find(',');
    if (first == std::string::npos) return {};
    const size_t second = entry.find(',', first + 1);
    return entry.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
int32_t EntryIdNumber(const std::string& entry) {
    const std::string id = EntryId(entry);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), value);
    // The whole field must be a number: "12x" stops at the x and, like an empty or overflowing
    // field, gives 0.
    return ec == std::errc() && end == id.data() + id.size() ? value : 0;
}

template <class T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Asks the panel manager each time instead of keeping a pointer, so a closed info panel reads as
// null.
EquipBuildInfoUIPanel* OpenInfoPanel() {
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->GetOpenUI(NewEquipBackpackUIPanel::kInfoPanelName) : nullptr;
    return t ? t->gameObject()->GetComponent<EquipBuildInfoUIPanel>() : nullptr;
}

}  // namespace

void NewEquipBackpackUIPanel::Awake() { Initialization(); }

void NewEquipBackpackUIPanel::Start() {
    // The panel manager places a panel it opens after its Awake; the picker keeps its place.
    const engine::Vector3 at = transform()->localPosition();
    transform()->set_localPosition({kPickerX, 0.0f, at.z});
}

void NewEquipBackpackUIPanel::Initialization() {
    myTransform = transform();
    myTransform->set_localPosition({kPickerX, 0.0f, 0.0f});
    mGrid = Find<widgets::UIGrid>(transform(), "Panel/Grid");
    mCloseButton = Find<widgets::UIButton>(transform(), "CloseButton");
    mSureButton = Find<widgets::UIButton>(transform(), "SureButton");
    mEquipItem = transform()->Find("EquipItem");
    if (!mGrid || !mEquipItem) Logger::LogError("NewEquipBackpackUIPanel: the prefab lacks \"Panel/Grid\" or \"EquipItem\"");
    for (widgets::UIButton* button : {mCloseButton.get(), mSureButton.get()})
        if (button) widgets::UIEventListener::Get(button->gameObject())->onClick += {this, &NewEquipBackpackUIPanel::OnCloseClick};
    // Cleared first so that a repeated call does not double the list. Null records are left out
    // here because GetEquipInfoByID dereferences the entries unchecked.
    mEquipDetailList.clear();
    for (const auto& detail : BagItemData::Instance().GetEquipDetailList())
        if (detail && detail->getEquipInfo()) mEquipDetailList.push_back(detail->getEquipInfo());
    EquipSortByCharacter(mEquipDetailList);
}

void NewEquipBackpackUIPanel::OnDestroy() {
    if (!GlobalData::Instance().get_ApplicationIsQuit()) mAddEquipList.clear();
}

void NewEquipBackpackUIPanel::EquipSortByCharacter(PieceList& itemList) {
    EquipBackpackUIPanel::EquipSortByCharacter(itemList);
}

void NewEquipBackpackUIPanel::SetEquipInfo(const EquipInfoRe* equipInfoRe, const EquipInfo* equipInfo,
                                           engine::Transform* equipItem) {
    EquipBackpackUIPanel::SetEquipInfo(equipInfoRe, equipInfo, equipItem);
}

void NewEquipBackpackUIPanel::CreateEquipList(EquipMeltingType type, const std::vector<std::string>& addEquipList,
                                              const EquipInfoRe* equipInfoMe) {
    mEquipMeltingType = type;
    // The fed entries go in before OfferedPieces reads the list, which leaves them out of the
    // offer. They also stay at the front of what OnCloseClick hands over: two fed and three marked
    // make five.
    mAddEquipList.insert(mAddEquipList.end(), addEquipList.begin(), addEquipList.end());
    for (const auto& [piece, index] : EquipBackpackUIPanel::OfferedPieces(mEquipDetailList, mAddEquipList, equipInfoMe, type))
        CreateEquip(piece, index);
}

void NewEquipBackpackUIPanel::CreateEquip(Piece equipInfoRe, int index) {
    if (!equipInfoRe) return;
    // The Ref reads as null once the panel is destroyed, and the captured shared_ptr keeps the
    // piece alive until its row is built. Index 4 waits 4 * 0.05 = 0.2 s.
    engine::Ref<NewEquipBackpackUIPanel> self(this);
    Callback<> step;
    step += {this, [self, equipInfoRe, index] {
                 if (self) self->BuildRow(equipInfoRe, index);
             }};
    UnityTimer::Start(this, kRowStep * static_cast<float>(index), std::move(step));
}

void NewEquipBackpackUIPanel::BuildRow(const Piece& piece, int index) {
    // The piece was tested in CreateEquip; the grid and the template are tested here because
    // Initialization only logs when they are missing.
    if (!mGrid || !mEquipItem) return;
    const EquipInfo* row = XmlFile::Instance().GetEquipInfo(piece->getEquipNo());
    engine::GameObject* copy = EquipBackpackUIPanel::CopyRow(*mEquipItem, *mGrid->transform(), piece, index);
    widgets::UIEventListener::Get(copy)->onClick += {this, &NewEquipBackpackUIPanel::OnChooseEquip};
    mGrid->Reposition();
    SetEquipInfo(piece.get(), row, copy->transform());
}

NewEquipBackpackUIPanel::Piece NewEquipBackpackUIPanel::GetEquipInfoByID(int32_t ID) const {
    for (const Piece& piece : mEquipDetailList)
        if (piece->getEquipId() == ID) return piece;
    return nullptr;
}

void NewEquipBackpackUIPanel::OnChooseEquip(engine::GameObject* go) {
    if (!go || !mIsChooseClick) return;
    const std::string& name = go->name();
    bool marked = false;
    auto at = std::find(mBackEquipList.begin(), mBackEquipList.end(), name);
    // Unmarking comes before the limit test, so a full set of marks can still be reduced.
    if (at != mBackEquipList.end()) {
        mBackEquipList.erase(at);
    } else {
        // Beyond the limit a tap changes nothing: no mark, no info panel, no pause.
        if (static_cast<int32_t>(mBackEquipList.size()) >= mAddMaxCount) return;
        mBackEquipList.push_back(name);
        marked = true;
    }
    if (engine::Transform* mark = go->transform()->Find("TheSelected")) mark->gameObject()->SetActive(marked);
    ShowInInfoPanel(EntryIdNumber(name));

    // Taps stay off for 0.2 s, longer than the 0.1 s redraw delay, so the redraw of one tap is due
    // before the next tap is taken.
    mIsChooseClick = false;
    engine::Ref<NewEquipBackpackUIPanel> self(this);
    Callback<> resume;
    resume += {this, [self] {
                   if (self) self->mIsChooseClick = true;
               }};
    UnityTimer::Start(this, kTapPause, std::move(resume));
}

void NewEquipBackpackUIPanel::ShowInInfoPanel(int32_t equipId) {
    if (EquipBuildInfoUIPanel* info = OpenInfoPanel()) {
        info->DestoryEquipProPanel();
        engine::Ref<NewEquipBackpackUIPanel> self(this);
        Callback<> redraw;
        redraw += {this, [self, equipId] {
                       // Looked up again because the info panel may have been closed during the
                       // delay.
                       EquipBuildInfoUIPanel* shown = OpenInfoPanel();
                       if (self && shown) shown->SetRightEquipInfo(self->GetEquipInfoByID(equipId));
                   }};
        UnityTimer::Start(this, kRedrawDelay, std::move(redraw));
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    engine::Transform* t = ui ? ui->OpenUI(kInfoPanelName) : nullptr;
    if (auto* info = t ? t->gameObject()->GetComponent<EquipBuildInfoUIPanel>() : nullptr)
        info->SetRightEquipInfo(GetEquipInfoByID(equipId));
}

void NewEquipBackpackUIPanel::OnCloseClick(engine::GameObject* go) {
    if (!go) return;
    const std::string& name = go->name();
    if (name != "SureButton" && name != "CloseButton") return;
    // Confirming with no marks hands nothing over and just closes, like the close button.
    if (name == "SureButton" && !mBackEquipList.empty()) {
        mAddEquipList.insert(mAddEquipList.end(), mBackEquipList.begin(), mBackEquipList.end());
        EquipBackpackUIPanel::HandToOpener(mEquipMeltingType, mAddEquipList);
    }
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (ui->GetOpenUI(kInfoPanelName)) ui->CloseUI(kInfoPanelName);
    ui->CloseUI(kPanelName);
}

}  // namespace game
