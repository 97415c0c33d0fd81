/*
 * Shows the mail list with one mail opened beside it, and lets the player take that mail's
 * attachments. Start finds the prefab's objects, wires the buttons and builds the rows; a row's
 * object name is its mail id, and that name links clicks, replies and the records in MailData.
 * ShowContent fills the content side and notes the shown mail, which GetAttachment then asks for.
 * ReadSuccess and GetAttachmentSuccess change the rows afterwards, the latter moving on to a
 * neighbouring mail or closing the window when no row is left.
 */
#include "features/social/mail/MailPanel.h"

#include <charconv>
#include <utility>
#include <vector>

#include "city/MainUIPanel.h"
#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "model/AdvancedEquipTipData.h"
#include "model/MailData.h"
#include "net/records/SocialRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "protocol/social/MailMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ItemRows.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/CommonUtilsRules.h"
#include "ui/StringUtils.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MailPanel);

namespace {

using Click = widgets::UIEventListener::VoidDelegate::Handler;

constexpr const char* kReadBg = "youjian (1)";
constexpr const char* kUnreadBg = "youjian (5)";
constexpr float kCellSide = 94.0f, kPrefabCellSide = 96.0f;
constexpr int kScrollToEndAbove = 7;  // rows left after the last was taken, before the list jumps to its end

engine::Ref<MailPanel> gOpen;

// Keeps empty parts and returns at least one: "a;" gives "a" and "", and an empty text gives a
// single "". Callers may therefore read the first part, but must check the size before the second
// and skip empty entries themselves.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t cut = text.find(sep, from);
        parts.push_back(text.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) return parts;
        from = cut + 1;
    }
}

// The whole text must be the number, so "12x", " 12" and a value too large for T all fail. On
// "12x" the leading 12 has already been written to out, so out means nothing unless the result is
// true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && p == end;
}

void SetActive(engine::Transform* t, const char* path, bool active) {
    if (engine::Transform* c = t->Find(path)) c->gameObject()->SetActive(active);
}

void SetLabel(engine::Transform* t, const char* path, const std::string& text) {
    if (engine::Transform* c = t->Find(path))
        if (auto* label = c->gameObject()->GetComponent<widgets::UILabel>()) label->set_text(text);
}

void SetSprite(engine::Transform* t, const char* path, const char* sprite) {
    if (engine::Transform* c = t->Find(path))
        if (auto* s = c->gameObject()->GetComponent<widgets::UISprite>()) s->set_spriteName(sprite);
}

// Works on a copy of the child list, because detaching a child changes the list being walked.
// Detaching before Destroy takes the old cells out of childCount and of the next Reposition,
// whenever the objects themselves go away.
void ClearChildren(widgets::UIGrid* grid) {
    if (!grid) return;
    std::vector<engine::Transform*> children = grid->transform()->children();
    for (engine::Transform* c : children) {
        c->SetParent(nullptr, false);
        engine::Destroy(c->gameObject());
    }
}

}  // namespace

// A panel already marked for destruction counts as closed, so callers do not write into a window
// that is going away.
MailPanel* MailPanel::Instance() {
    MailPanel* p = gOpen.get();
    return p && !p->IsPendingDestroy() ? p : nullptr;
}

void MailPanel::Awake() { gOpen = this; }

// The order matters: the click handlers and the rows both need the references found first, and
// Init already opens the first mail, which fills the labels and grids.
void MailPanel::Start() {
    FindChildObjs();
    AddClickEvent();
    Init();
}

void MailPanel::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    // Clears the reference only if it still points here; a newer panel may have put itself there
    // in Awake and must stay reachable.
    if (gOpen.get() == this) gOpen = nullptr;
}

// A missing path is logged and leaves its reference null. The methods below test their references
// before use, so a prefab lacking one part still shows the rest.
void MailPanel::FindChildObjs() {
    engine::Transform* root = transform();
    auto find = [root](const char* path) -> engine::GameObject* {
        engine::Transform* t = root->Find(path);
        if (!t) Logger::LogError(std::string("MailPanel: no ") + path);
        return t ? t->gameObject() : nullptr;
    };
    // The second parameter carries no value; the typed null pointers passed to it only let T be
    // deduced. An object that exists but lacks the component gives null without a log line.
    auto component = [&find]<class T>(const char* path, T*) -> T* {
        engine::GameObject* go = find(path);
        return go ? go->GetComponent<T>() : nullptr;
    };
    btnClose = find("RealPanel/Window/BtnClose");
    mailItem = find("RealPanel/MailList/Item");
    mailGrid = component("RealPanel/MailList/ScrollView/Grid", static_cast<widgets::UIGrid*>(nullptr));
    mScrollView = component("RealPanel/MailList/ScrollView", static_cast<widgets::UIScrollView*>(nullptr));
    mScrollBar = component("RealPanel/MailList/Scroll Bar", static_cast<widgets::UIScrollBar*>(nullptr));
    contentPanel = find("RealPanel/MailContent");
    titleLabel = component("RealPanel/MailContent/Title", static_cast<widgets::UILabel*>(nullptr));
    contentLabel = component("RealPanel/MailContent/Text", static_cast<widgets::UILabel*>(nullptr));
    itemGrid = component("RealPanel/MailContent/ScrollView/Down/ItemGridPos/ItemGrid", static_cast<widgets::UIGrid*>(nullptr));
    nameGrid = component("RealPanel/MailContent/ScrollView/Down/NameGrid", static_cast<widgets::UIGrid*>(nullptr));
    nameLabel = find("RealPanel/MailContent/ScrollView/Down/Label");
    btnGet = find("RealPanel/MailContent/BtnGet");
    downBg = find("RealPanel/MailContent/DownBg");
}

void MailPanel::AddClickEvent() {
    if (btnClose) widgets::UIEventListener::Get(btnClose.get())->onClick = Click(this, &MailPanel::CloseUI);
    if (btnGet) widgets::UIEventListener::Get(btnGet.get())->onClick = Click(this, &MailPanel::GetAttachment);
}

// ---- texts ----

std::string MailPanel::GetMailTitleSender(const std::string& infoTitle) {
    // A leading '*' marks the rest as a Text-table key, so "*abc" shows the text of "abc";
    // anything else is shown as written. ShowContent uses the same rule for the sender's name.
    if (!infoTitle.empty() && infoTitle[0] == '*') return XmlFile::Instance().GetText(infoTitle.substr(1));
    return infoTitle;
}

// The first character picks the form: '*' is a text key filled with all the comma-separated
// parameters, '#' is a text key about a prop, and anything else is literal text. Only the '#' form
// sets white, telling the caller to turn the label white under the colour tags the text brings
// along.
std::string MailPanel::GetMailContent(const std::string& infoContent, const std::string& param, bool* white) {
    if (white) *white = false;
    if (infoContent.empty()) return infoContent;
    const XmlFile& xml = XmlFile::Instance();
    if (infoContent[0] == '*') {
        const std::vector<std::string> args = Split(param, ',');
        return xml.GetText(infoContent.substr(1), std::span<const std::string>(args));
    }
    if (infoContent[0] != '#') return infoContent;
    const std::vector<std::string> fields = Split(param, ',');
    int32_t propNo = 0;
    std::string name;
    // For the parameters "38900002,5" the first field is looked up in the Prop table and becomes
    // the coloured name, and "5" is passed on as the second argument. When the prop is not found
    // the mail still shows, with an empty name.
    if (!fields.empty() && ParseNumber(fields[0], propNo)) {
        if (const PropInfo* prop = xml.GetPropInfo(propNo))
            name = CommonUtilsDisplay::TransformColorToText(prop->color) + prop->name + "[-]";
        else
            Logger::LogError("MailPanel: the mail text names prop " + fields[0] + ", which the Prop table lacks");
    } else {
        Logger::LogError("MailPanel: the mail text's parameters \"" + param + "\" name no prop");
    }
    if (white) *white = true;
    return "[452916]" + xml.GetText(infoContent.substr(1), {name, fields.size() > 1 ? fields[1] : std::string()}) + "[-]";
}

// Turns a currency or reward keyword into its item number, "gold" into 38900003 for instance.
// Other text must be a whole number; the result is -1 if it is not, which AddAttachment takes as a
// reason to skip the entry.
int32_t MailPanel::GetPropNo(const std::string& ItemName) {
    static const std::pair<const char*, int32_t> kKeywords[] = {
        {"sp", 38900001},    {"money", 38900002},      {"gold", 38900003},    {"equip", 38900004},   {"exp", 38900005},
        {"kuafumoney", 38900006}, {"courage", 38900007}, {"exploit", 38900008}, {"justice", 38900009},
        {"clubContribution", 38900010},
    };
    for (const auto& [keyword, no] : kKeywords)
        if (ItemName == keyword) return no;
    int32_t no = -1;
    return ParseNumber(ItemName, no) ? no : -1;
}

// ---- rows ----

void MailPanel::Init() {
    MailData::List* list = MailData::Instance().GetMailList();
    // With no list, row template or grid there is nothing to build, and the content side is left
    // as the prefab has it.
    if (!list || !mailItem || !mailGrid) return;
    engine::GameObject* first = nullptr;
    for (const MailData::Record& mail : *list) {
        if (!mail) continue;
        engine::GameObject* row = engine::Instantiate(mailItem.get(), mailGrid->transform());
        row->SetActive(true);
        row->transform()->set_localPosition(engine::Vector3(0, 0, 0));
        row->transform()->set_localScale(engine::Vector3(1, 1, 1));
        // RowOf and ShowContent find the mail by this name, so it must stay the plain decimal id.
        row->set_name(std::to_string(mail->getMailId()));
        const std::string title = GetMailTitleSender(mail->getMailTitle());
        const std::string time = StringUtils::timeToNow(mail->getSendTime());
        engine::Transform* t = row->transform();
        // The row holds two sets of labels, one for read and one for unread mail. Both are filled
        // now, so that ReadSuccess only has to switch which one is visible.
        for (const char* look : {"Label1", "Label2"}) {
            SetLabel(t, (std::string(look) + "/Title").c_str(), title);
            SetLabel(t, (std::string(look) + "/Time").c_str(), time);
        }
        const bool read = mail->getReadState() != 0;
        SetActive(t, "Label1", read);
        SetActive(t, "Label2", !read);
        SetActive(t, "Attachment", !mail->getAttachment().empty());
        SetSprite(t, "Bg", read ? kReadBg : kUnreadBg);
        widgets::UIEventListener::Get(row)->onClick = Click(this, &MailPanel::ShowContent);
        if (!first) first = row;
    }
    // Opening the first mail also sends its read request if it is unread, just as a click would.
    if (first) ShowContent(first);
    mailGrid->Reposition();
}

// The index is the row's place among the grid's children, not in the model's list, and is written
// only when a row is found.
engine::Transform* MailPanel::RowOf(int64_t mailId, int* index) const {
    if (!mailGrid) return nullptr;
    const std::string name = std::to_string(mailId);
    const std::vector<engine::Transform*>& rows = mailGrid->transform()->children();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->gameObject()->name() == name) {
            if (index) *index = static_cast<int>(i);
            return rows[i];
        }
    return nullptr;
}

// ---- the shown mail ----

void MailPanel::ShowContent(engine::GameObject* go) {
    // Hidden first, so that a row without a usable mail leaves an empty content side and not the
    // previous mail's text.
    if (contentPanel) contentPanel->SetActive(false);
    if (!go) return;
    int64_t id = 0;
    if (!ParseNumber(go->name(), id)) {
        Logger::LogError("MailPanel: row \"" + go->name() + "\" names no mail");
        return;
    }
    MailData::Record mail = MailData::Instance().GetMail(id);
    if (!mail) {
        Logger::LogError("MailPanel: row " + go->name() + " shows a mail the mail list no longer holds");
        return;
    }
    // This only sends the request; the row keeps its unread look until ReadSuccess runs for the
    // same id.
    if (mail->getReadState() == 0) MailMsgSender::ReadMail(id);
    // Must come before the attachments are added: the cells of the previous mail would otherwise
    // stay in the grids and count below.
    ClearChildren(itemGrid.get());
    ClearChildren(nameGrid.get());
    if (contentPanel) contentPanel->SetActive(true);
    if (titleLabel) titleLabel->set_text(XmlFile::Instance().GetFixedText("MailPanel_4") + GetMailTitleSender(mail->getSendRoleName()));
    bool white = false;
    const std::string content = GetMailContent(mail->getMailContent(), mail->getReserve(), &white);
    if (contentLabel) {
        contentLabel->set_text(content);
        if (white) contentLabel->set_color(engine::Color::white);
    }
    // Attachments are written "item,count" and separated by ';'. "gold,100;38900002,5" gives two
    // cells, the first by keyword and the second by number. A bad entry is logged and skipped, and
    // the others still appear.
    for (const std::string& entry : Split(mail->getAttachment(), ';')) {
        if (entry.empty()) continue;
        const std::vector<std::string> fields = Split(entry, ',');
        int32_t count = 0;
        if (fields.size() < 2 || !ParseNumber(fields[1], count)) {
            Logger::LogError("MailPanel: mail " + go->name() + " has the attachment \"" + entry +
                             "\", which is not \"item,count\"; skipped");
            continue;
        }
        AddAttachment(fields[0], count);
    }
    // Counts the cells really made, not the entries in the text, so a mail whose attachments were
    // all skipped shows no take button.
    const bool any = itemGrid && itemGrid->transform()->childCount() > 0;
    if (btnGet) btnGet->SetActive(any);
    if (downBg) downBg->SetActive(any);
    if (itemGrid) itemGrid->Reposition();
    if (nameGrid) nameGrid->Reposition();
    // Set together at the end: the button now asks for this mail, and one request is allowed
    // again.
    curShowMailId = id;
    canGetAttachment = true;
}

void MailPanel::AddAttachment(const std::string& item, int32_t count) {
    if (!itemGrid) return;
    const XmlFile& xml = XmlFile::Instance();
    int32_t no = 0;
    const bool numbered = ParseNumber(item, no);
    std::string name;
    int32_t grade = -1;
    if (numbered) {
        bool known = false;
        // The item number decides which table is asked: equipment, then magic, then props. Each
        // supplies a name and the grade that colours it, and a number without a row gets no cell.
        if (CommonUtils::IsEquip(no)) {
            if (const EquipInfo* row = xml.GetEquipInfo(no)) name = CommonUtilsDisplay::GetEquipName(no, -1), grade = row->Quality, known = true;
        } else if (CommonUtils::IsMagic(no)) {
            if (const MagicInfo* row = xml.GetMagicInfo(no)) name = row->name, grade = row->color, known = true;
        } else if (const PropInfo* row = xml.GetPropInfo(no)) {
            name = row->name, grade = row->color, known = true;
        }
        if (!known) {
            Logger::LogError("MailPanel: attachment item " + item + " is in no item table; skipped");
            return;
        }
    } else {
        // Keyword items take their picture from the mapped number but their name from the Text
        // table, under the keyword itself. Their grade stays -1 and is not used.
        no = GetPropNo(item);
        if (no < 0) {
            Logger::LogError("MailPanel: attachment item \"" + item + "\" is no item number or keyword; skipped");
            return;
        }
        name = xml.GetText(item);
    }
    CommonItemShow* cell = CommonItemShow::Create(itemGrid->transform(), 2, no, count, -1, true, -1, false, false, nullptr);
    if (!cell) return;
    // Shrinks the cell from 96 to 94 units, a factor of about 0.98.
    const float scale = kCellSide / kPrefabCellSide;
    cell->transform()->set_localScale(engine::Vector3(scale, scale, 1));
    if (!cell->gameObject()->GetComponent<widgets::UIDragScrollView>())
        cell->gameObject()->AddComponent<widgets::UIDragScrollView>()->scrollView = mScrollView.get();
    // The names sit in a grid of their own, one label per cell in the same order. Without that
    // grid or its template the cell remains, unnamed.
    if (!nameLabel || !nameGrid) return;
    engine::GameObject* label = engine::Instantiate(nameLabel.get(), nameGrid->transform());
    label->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    label->transform()->set_localScale(engine::Vector3(1, 1, 1));
    label->SetActive(true);
    if (auto* text = label->GetComponent<widgets::UILabel>()) {
        text->set_text(name);
        // Only numbered items have a grade from a table; a keyword item's label keeps the
        // template's style.
        if (numbered) CommonUtilsDisplay::ApplyFontStyleByItemColor(grade, text, true);
    }
}

void MailPanel::ReadSuccess(int64_t mailId) {
    engine::Transform* row = RowOf(mailId);
    if (!row) return;
    SetSprite(row, "Bg", kReadBg);
    SetActive(row, "Label1", true);
    SetActive(row, "Label2", false);
}

void MailPanel::GetAttachment(engine::GameObject*) {
    // Stops a second click from sending the request again. The flag comes back when ShowContent
    // next succeeds, for this mail or another.
    if (!canGetAttachment) return;
    canGetAttachment = false;
    MailMsgSender::GetAttachment(curShowMailId);
}

void MailPanel::GetAttachmentSuccess(int64_t mailId) {
    if (mailId == curShowMailId && contentPanel) contentPanel->SetActive(false);
    int index = 0;
    bool wasLast = false;
    if (engine::Transform* row = RowOf(mailId, &index)) {
        const int before = mailGrid->transform()->childCount();
        // Taken before the row is detached, while its index and the child count still belong
        // together.
        wasLast = index == before - 1;
        row->SetParent(nullptr, false);
        engine::Destroy(row->gameObject());
        mailGrid->Reposition();
        // A middle row's index now names the row that moved up into its place. The last row has no
        // successor, so the selection steps back: taking index 2 of 3 leaves 2 rows and selects
        // index 1.
        if (wasLast) index -= 1;
    } else {
        // The mail has no row, so nothing is removed and the first row is opened next.
        index = 0;
    }
    if (UIMgr* mgr = UIMgr::Instance()) mgr->ShowDialog(XmlFile::Instance().GetText("mail_receive"));
    const int left = mailGrid ? mailGrid->transform()->childCount() : 0;
    // Leaves before a next row is looked up, since an empty grid has no child to get.
    if (left == 0) {
        CloseUI(nullptr);
        return;
    }
    // The next mail is the row now on screen at that place: mail that came while the window was
    // open is in the model's list but has no row, so the list's index would point elsewhere.
    engine::Transform* next = mailGrid->transform()->GetChild(std::max(0, std::min(index, left - 1)));
    ShowContent(next->gameObject());
    // ShowContent fills only the content side; the row's toggle has to be set separately to mark
    // it as the selected one.
    if (auto* toggle = next->gameObject()->GetComponent<widgets::UIToggle>()) toggle->set_value(true);
    // Applies with at least 8 rows left. The bounds are invalidated first because they still
    // include the removed row; the bar is then set to its end, where the newly selected last row
    // is.
    if (wasLast && left > kScrollToEndAbove) {
        if (mScrollView) {
            mScrollView->InvalidateBounds();
            mScrollView->UpdateScrollbars(true);
        }
        if (mScrollBar) mScrollBar->set_value(1.0f);
    }
}

void MailPanel::CloseContentPanel(engine::GameObject*) {
    if (contentPanel) contentPanel->SetActive(false);
}

// The parameter is unused, so code may call this with null, as GetAttachmentSuccess does when the
// list runs empty.
void MailPanel::CloseUI(engine::GameObject*) {
    if (MainUIPanel* hud = MainUIPanel::get_Instance()) hud->ShowMailState();
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
    // Equipment gained from mail is announced only once the window has been told to close.
    // GetAdvancedEquip receives a pointer to the shared type list, so the list is cleared after
    // that call, and the flag is reset so that the next close does not repeat it.
    if (AdvancedEquipTipData::get_GetEquipFromMail()) {
        CommonUtilsRules::GetAdvancedEquip(&AdvancedEquipTipData::get_TypeList());
        AdvancedEquipTipData::set_GetEquipFromMail(false);
        AdvancedEquipTipData::get_TypeList().clear();
    }
}

}  // namespace game
