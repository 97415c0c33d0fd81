/*
 * Shows one piece of equipment in a pop-up: a head with sprites, name and fight value, and a
 * scrolling list of attribute lines. SetRightEquipInfo drives it: it stores the piece, fills or
 * blanks the head, has GetEquipPropertyList turn the piece into text, and passes that to
 * ShowEquipPropertyPanel, which replaces the previous list panel with a new copy of the template.
 * The heading positions are members written while the lines are collected and read when they are
 * laid out, so collecting must come first.
 */
#include "features/equip/EquipBuildInfoUIPanel.h"

#include <charconv>
#include <iterator>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "net/records/EquipRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipBuildInfoUIPanel);

namespace {

constexpr int32_t kFirstBadgeLevel = 4;
constexpr int32_t kStrengthenType = 1, kRefineType = 2;
const engine::Vector3 kShownPanelAt{20.0f, -45.0f, 0.0f};
const engine::Vector3 kLineGridAt{-4.0f, 42.0f, 0.0f};

template <class T>
T* Find(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void SetSprite(widgets::UISprite* sprite, const std::string& name) {
    if (sprite) sprite->set_spriteName(name);
}
void SetText(widgets::UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

}  // namespace

void EquipBuildInfoUIPanel::Awake() { Initialization(); }

void EquipBuildInfoUIPanel::Initialization() {
    mEquipBuildUI = transform()->Find("RealPanel");
    engine::Transform* real = mEquipBuildUI.get();
    mCloseButton = FindObject(real, "Public/CloseButton");
    if (mCloseButton) widgets::UIEventListener::Get(mCloseButton.get())->onClick += {this, &EquipBuildInfoUIPanel::OnClick};
    // The head widgets are looked up below this node, so it must be bound first; if it is missing
    // they all stay null and the setters skip them.
    mClickEquipInfo = real ? real->Find("UIRight/EquipInfo") : nullptr;
    engine::Transform* head = mClickEquipInfo.get();
    mEquipQuality = Find<widgets::UISprite>(head, "EquipQuality");
    mEquipColor = Find<widgets::UISprite>(head, "EquipColor");
    mEquipIcon = Find<widgets::UISprite>(head, "EquipIcon");
    mEquipName = Find<widgets::UILabel>(head, "EquipName");
    mEquipProperty = Find<widgets::UILabel>(head, "EquipProperty");
    mEquipPosition = Find<widgets::UILabel>(head, "EquipPosition");
    mFightValue = head ? head->Find("FightValue") : nullptr;
    mUIGrid = FindObject(real, "UIGrid");
    mEquipPropertyPanel = FindObject(real, "UIRight/EquipPropertyPanel");
    mEnhancedlevel = real ? real->Find("UIRight/Enhancedlevel") : nullptr;
    if (!head || !mUIGrid || !mEquipPropertyPanel || !mEnhancedlevel)
        Logger::LogError("EquipBuildInfoUIPanel: the prefab lacks its head or its line templates");
    // Blank the badge so that the prefab's own sprite does not show before the first piece is set.
    SetSprite(mEquipQuality.get(), "");
}

void EquipBuildInfoUIPanel::SetRightEquipInfo(std::shared_ptr<EquipInfoRe> equipInfoRe) {
    mCurEquipInfo = std::move(equipInfoRe);
    // Null for two reasons: no piece, or a piece whose number has no table row. Only the second
    // gets a warning; both blank the head.
    const EquipInfo* row = mCurEquipInfo ? XmlFile::Instance().GetEquipInfo(mCurEquipInfo->getEquipNo()) : nullptr;
    if (mCurEquipInfo && !row)
        Logger::LogWarning("EquipBuildInfoUIPanel: equipment " + std::to_string(mCurEquipInfo->getEquipNo()) +
                           " has no Equip row");
    if (row) {
        const int32_t refine = mCurEquipInfo->getRefineLv();
        SetSprite(mEquipQuality.get(), refine >= kFirstBadgeLevel ? "jinglian-" + std::to_string(refine) : "");
        SetSprite(mEquipColor.get(), "gridBg_" + std::to_string(row->Quality));
        SetSprite(mEquipIcon.get(), CommonUtilsDisplay::GetEquipIconSpriteName(row->No));
        SetText(mEquipName.get(), CommonUtilsDisplay::GetEquipName(row->No, -1));
        SetEquipNameColor(row->Quality, mEquipName.get());
        SetText(mEquipProperty.get(), XmlFile::Instance().GetText("Character") + std::to_string(row->Character));
        SetCombatNum(std::to_string(mCurEquipInfo->getFightValue()));
        SetText(mEquipPosition.get(), SetEquipType(row->Type));
    } else {
        SetSprite(mEquipQuality.get(), "");
        SetSprite(mEquipColor.get(), "");
        SetSprite(mEquipIcon.get(), "");
        SetText(mEquipName.get(), "");
        SetText(mEquipProperty.get(), "");
        SetText(mEquipPosition.get(), "");
        SetCombatNum("0");
    }
    // Runs after both branches. A piece without a table row still gets its title, strengthen and
    // refine lines, while no piece at all just removes the old panel.
    ShowEquipPropertyPanel(GetEquipPropertyList());
}

std::string EquipBuildInfoUIPanel::SetEquipType(int32_t equipType) {
    // The order matters: type 1 is the first key and type 6 the last, so type 3 reads kKeys[2],
    // "EquipHelmet". Types outside 1 to 6 give an empty text.
    static const char* const kKeys[] = {"EquipWeapon", "EquipArmor", "EquipHelmet", "EquipWrist", "EquipCloak", "EquipBoots"};
    if (equipType < 1 || equipType > static_cast<int32_t>(std::size(kKeys))) return "";
    return XmlFile::Instance().GetText(kKeys[equipType - 1]);
}

// Each digit is a child object named by its place from the left, starting at 1. For "503" child
// "2" gets "zhandouli_0", and children "4" and up are hidden so that a shorter number leaves no
// digits of a longer one behind.
void EquipBuildInfoUIPanel::SetCombatNum(const std::string& fightValue) {
    if (!mFightValue) return;
    for (engine::Transform* digit : mFightValue->children()) {
        const std::string& name = digit->gameObject()->name();
        int32_t k = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), k);
        // The whole name must be a number; a child named "bg" or "1a" is no digit and keeps its
        // state.
        if (ec != std::errc() || end != name.data() + name.size()) continue;
        const bool shown = k >= 1 && static_cast<size_t>(k) <= fightValue.size();
        digit->gameObject()->SetActive(shown);
        if (shown)
            if (auto* sprite = digit->gameObject()->GetComponent<widgets::UISprite>())
                sprite->set_spriteName(std::string("zhandouli_") + fightValue[static_cast<size_t>(k) - 1]);
    }
}

void EquipBuildInfoUIPanel::SetEquipNameColor(int32_t quality, widgets::UILabel* labelGradient) {
    if (!labelGradient) return;
    if (const auto color = EquipQualityColor(quality)) labelGradient->set_color(*color);
}

// Builds the text block by block and notes where each heading lands. With a title and 3 base lines
// mEquipProLabelCount is 4, the index of the strengthen heading; 2 strengthen lines after it put
// the refine heading at 7 (mShowRefLabel), and 1 refine line makes mEquipSuitLabel 9. Without a
// piece the result is nullopt, and no panel is built.
std::optional<std::vector<std::string>> EquipBuildInfoUIPanel::GetEquipPropertyList() {
    if (!mCurEquipInfo) return std::nullopt;
    XmlFile& tables = XmlFile::Instance();
    const EquipInfoRe& piece = *mCurEquipInfo;
    const int32_t level = piece.getLevel();
    const int32_t refine = piece.getRefineLv();
    const EquipInfo* row = tables.GetEquipInfo(piece.getEquipNo());
    std::vector<std::string> lines{tables.GetText("EquipType_34")};
    // Empty results are dropped, so the heading positions count only lines that are really in the
    // list.
    auto add = [&lines](std::string text) {
        if (!text.empty()) lines.push_back(std::move(text));
    };
    if (row)
        for (std::string& line : mEquipProperyCal.ShowRefFoundationPro(level, refine, *row, true)) lines.push_back(std::move(line));
    mEquipProLabelCount = static_cast<int32_t>(lines.size());
    lines.push_back(tables.GetText("StrengLevel") + std::to_string(level));
    // The comparison is true for steps the piece has not reached: at level 5 an entry for level 10
    // passes true and one for level 5 passes false.
    if (row)
        for (const auto& e : row->EquipStrengthenList)
            add(mEquipProperyCal.ShowRefineType(e.Lv, e.RefineType, e.Effect, level < e.Lv, kStrengthenType, true, false,
                                                true, false));
    mShowRefLabel = static_cast<int32_t>(lines.size());
    lines.push_back(tables.GetText("RefininfLevel") + std::to_string(refine));
    if (row)
        for (const auto& e : row->EquipRefineList)
            add(mEquipProperyCal.ShowRefineType(e.Lv, e.RefineType, e.Effect, refine < e.Lv, kRefineType, true, false,
                                                true, false));
    const EquipSuitInfo* suit = row ? tables.GetEquipSuitInfo(row->Suit) : nullptr;
    // Set before the early return, so it is fresh for this piece even without a suit block: it
    // then equals the line count and points at no line.
    mEquipSuitLabel = static_cast<int32_t>(lines.size());
    if (piece.getHeroId() == 0 || !suit) return lines;
    lines.push_back(tables.GetText("EquipSuitEffect"));
    for (std::string& line : mEquipProperyCal.SetEffectInfo(&piece, *suit, true, nullptr)) lines.push_back(std::move(line));
    return lines;
}

engine::Transform* EquipBuildInfoUIPanel::ShownPanel() const {
    return mEquipBuildUI ? mEquipBuildUI->Find(std::string("UIRight/") + kShownPanelName) : nullptr;
}

void EquipBuildInfoUIPanel::DestoryEquipProPanel() {
    // At once, so that the next line panel is the only one under that name.
    if (engine::Transform* shown = ShownPanel()) engine::DestroyImmediate(shown->gameObject());
}

void EquipBuildInfoUIPanel::ShowEquipPropertyPanel(const std::optional<std::vector<std::string>>& lines) {
    DestoryEquipProPanel();
    if (!lines || !mEquipPropertyPanel || !mEquipBuildUI) return;
    engine::Transform* right = mEquipBuildUI->Find("UIRight");
    if (!right) return;
    engine::GameObject* shown = engine::Instantiate(mEquipPropertyPanel.get(), right);
    shown->set_name(kShownPanelName);
    shown->SetActive(true);
    shown->transform()->set_localPosition(kShownPanelAt);
    shown->transform()->set_localScale(engine::Vector3::one);
    if (lines->empty()) return;
    // Read from the members GetEquipPropertyList last wrote, so the lines must come from that same
    // call.
    const EquipListHeaders headers{mEquipProLabelCount, mShowRefLabel, mEquipSuitLabel};
    engine::Ref<engine::GameObject> container;
    LayOutEquipPropertyList(container, mUIGrid.get(), shown->GetComponent<widgets::UIScrollView>(), mEnhancedlevel.get(),
                            kLineGridAt, *lines, headers);
}

// Bound to the close button alone, hence no check of the sender.
void EquipBuildInfoUIPanel::OnClick(engine::GameObject*) {
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI(kPanelName);
}

}  // namespace game
