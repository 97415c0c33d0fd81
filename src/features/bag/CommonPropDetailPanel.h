#pragma once
// CommonPropDetailPanel: the item detail pop-up (panel "CommonPropDetailPanel") that item cells
// all over the game open: the item's icon, coloured name, kind and description, and a row of
// buttons chosen by the item and the caller: source "ButtonFrom", compose "ButtonCompose", use
// "ButtonUse", snatch "ButtonSnatch", detail "ButtonDetail", and close "RealPanel/ButtonClose"
// (a tap on the dimmed background closes it too).
//
// Entry points, called right after UIMgr::OpenUI (a second call refills the open pop-up):
//   SetBagItemInfo   an item the player holds (the hero screen's bag and chip tabs);
//   SetItemInfo      any item number, with the snatch offer of the snatch screen's pieces;
//   ShowFromBtnMid / ShowFromBtnAndDetailBtn   after SetItemInfo: the source and detail buttons;
//   SetCampaignItemPreShow   a campaign's hidden prize.
// The buttons act on `m_selectItem` (bag id and number), which only SetBagItemInfo and the two
// source-button forms set. Pressing the icon shows what the item leads to (OnClick).
//
// Sections: entry points | handlers | state
#include <cstdint>
#include <string>

#include "model/BagItemData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace widgets {
class UILabel;
}  // namespace widgets

namespace game {

class CommonPropDetailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "CommonPropDetailPanel";
    // The places of one centred button and of two buttons side by side.
    static constexpr engine::Vector3 ONE_BTN{0.0f, -108.5f, 0.0f};
    static constexpr engine::Vector3 TWO_BTNS[2] = {{-120.0f, -108.5f, 0.0f}, {120.0f, -108.5f, 0.0f}};

    // The open pop-up, or nullptr.
    static CommonPropDetailPanel* get_Instance();

    // ---- entry points ----
    // A held item: `flag` true looks the record up in the bag's item list, false in its chip
    // list. No record: the pop-up closes. No Prop row: nothing more changes.
    void SetBagItemInfo(const BagItemInfo& selectItem, bool flag);
    // Any item number by its kind; `snatch` offers the snatch button (disabled when `selfHave`),
    // `have` is kept with the offer, `displayRealNum` shows the held count on the icon. For a
    // number without a table row only the buttons change.
    void SetItemInfo(int32_t itemNo, bool snatch, bool selfHave, bool have, bool displayRealNum);
    // The source button centred, or beside a shown detail button for an awakening material.
    void ShowFromBtnMid(int32_t itemNo);
    // The source and detail buttons both, for an awakening material only.
    void ShowFromBtnAndDetailBtn(int32_t itemNo);
    // The campaign's hidden prize: its texts and a question-mark icon, no buttons.
    void SetCampaignItemPreShow();
    // The kind text of a Prop row's type; empty for an unknown type.
    static std::string GetPropType(int32_t type);

    // ---- handlers ----
    // Source, compose, use and detail, told apart by the button's name; nothing before an item
    // was set.
    void OnClickHandler(engine::GameObject* go);
    void OnSnatch(engine::GameObject* go);
    // A press on the icon: the compose target of a chip, the piece or magic item it names.
    void OnClick(engine::GameObject* go);
    // Closes with the close sound and clears the hero screen tabs' pop-up flags (unless the
    // package-gain panel is up); CloseUIHandler only closes. Both accept a null object.
    void OnCloseHandler(engine::GameObject* go);
    void CloseUIHandler(engine::GameObject* go);

    void Start() override;
    void OnDestroy() override;

    // ---- state ----
    // What the opener asked for last (read by the item cell's tests): the number shown, the
    // snatch flags, and the button row of the source-button forms.
    enum class ButtonRow { None, FromMid, FromAndDetail };
    int32_t itemNo = 0;
    bool snatch = false;
    bool selfHave = false;
    bool have = false;
    bool displayRealNum = false;
    ButtonRow buttons = ButtonRow::None;
    bool detailShown() const;

    int32_t stoneNo = 0;
    bool snatchHave = false;
    engine::Ref<widgets::UILabel> m_labelContent, m_propName, m_type;
    engine::Ref<engine::GameObject> m_btnSnatch, m_btnFrom, m_btnCompose, m_btnUSe, m_btnClose, m_propPic, m_btnDetail;
    BagItemInfo m_selectItem;
    bool hasSelectItem = false;  // m_selectItem was set (a press before any item does nothing)
    bool m_canCompose = false;

private:
    void FindBindings();
    void BindHandlers();
    void ShowIcon(int32_t no, int32_t count, int32_t id, int32_t type, const std::string& name,
                  const engine::Vector3* position);
    void SetTexts(const std::string& content, const std::string& name, const std::string& kind);
    void ShowMagicDetail(int32_t magicNo);
    void ShowComposeTarget(int32_t chipNo);
    bool found_ = false;
    bool bound_ = false;
};

}  // namespace game
