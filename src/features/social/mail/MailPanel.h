#pragma once
// MailPanel: the mail window ("UI/Panel/MailPanel"): the role's mails as rows (one clone of
// "RealPanel/MailList/Item" per mail of MailData, named by the mail id, in the list's order) and
// the shown mail in "RealPanel/MailContent": sender, text and attachment cells with names.
// Showing an unread mail sends the read request; "BtnGet" takes the shown mail's attachments
// once (the mail then leaves the list and the next row on screen is shown). Closing refreshes the
// HUD's mail dot and makes the better-equipment offer for equipment the mail brought.
//
// Texts: a title or sender beginning with "*" is a Text key; content "*key" fills the key's
// placeholders with `reserve` split at ","; content "#key" reads `reserve` as "propNo,value" and
// shows the prop's name in its grade colour, all in colour 452916 on a white label; anything else
// is shown as it is. Attachments are "item,count" entries joined by ";", the item a number or one
// of the keywords of GetPropNo. An entry of fewer than two fields, a count that is no number, an
// unknown keyword or an item no table knows is skipped (logged). Main thread only.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace widgets {
class UIGrid;
class UILabel;
class UIScrollBar;
class UIScrollView;
}  // namespace widgets

namespace game {

class MailPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MailPanel";
    // The open window, or null.
    static MailPanel* Instance();

    // The title format (titles and senders).
    static std::string GetMailTitleSender(const std::string& infoTitle);
    // The content format; `param` is the mail's reserve. Sets `white` for the "#" form.
    static std::string GetMailContent(const std::string& infoContent, const std::string& param, bool* white = nullptr);
    // The item number of an attachment keyword ("sp" ... "clubContribution"), else the text as a
    // decimal number, else -1.
    static int32_t GetPropNo(const std::string& ItemName);

    void Init();
    void ShowContent(engine::GameObject* go);
    // The server marked the mail read (MailData already has).
    void ReadSuccess(int64_t mailId);
    void GetAttachment(engine::GameObject* go);
    // The server gave the mail's attachments (the mail already left MailData).
    void GetAttachmentSuccess(int64_t mailId);
    void CloseContentPanel(engine::GameObject* go);
    void CloseUI(engine::GameObject* go);

    int64_t curShowMailId = 0;
    bool canGetAttachment = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindChildObjs();
    void AddClickEvent();
    void AddAttachment(const std::string& item, int32_t count);
    engine::Transform* RowOf(int64_t mailId, int* index = nullptr) const;

    engine::Ref<engine::GameObject> btnClose, mailItem, contentPanel, btnGet, downBg, nameLabel;
    engine::Ref<widgets::UIGrid> mailGrid, itemGrid, nameGrid;
    engine::Ref<widgets::UIScrollView> mScrollView;
    engine::Ref<widgets::UIScrollBar> mScrollBar;
    engine::Ref<widgets::UILabel> titleLabel, contentLabel;
};

}  // namespace game
