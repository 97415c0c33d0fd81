/*
 * Turns one chat line into a sized speech bubble. The three Init overloads take a channel line, a
 * private line or plain strings and follow the same path: Find fetches the widgets, then the name,
 * text and portrait go in, and Layout comes last because it measures the text already in the
 * label. isRight selects the player's own bubble, with a coloured or fixed name instead of a link,
 * and its own collider position. Init does not write senderId, senderName, channel or tag; they
 * keep the values they had.
 */
#include "features/social/chat/ChatPop.h"

#include "model/HeroData.h"
#include "net/records/ChatRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/GlobalData.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChatPop);

namespace {

constexpr int kBalloonPadding = 92;  // balloon width beyond the text
constexpr int kBalloonExtraHeight = 40;
constexpr int kOneLineHeight = 50;  // label heights above this are several lines
constexpr float kBoxWidth = 970;
constexpr int kOwnColourPad = 12;  // the own several-line balloon is a little wider

constexpr const char* kOwnNameColour = "[7a1e02]";

// A name inside link markup carries no markup of its own.
std::string Plain(const std::string& name) { return widgets::NGUIText::StripSymbols(name); }

// The stripped name goes into both the link target and the visible text, so colour codes typed
// into a name cannot break the tag around it. Link("[ff0000]Bob", 42) gives "[url=Bob_42]Bob[-]".
std::string Link(const std::string& name, int64_t id) {
    const std::string plain = Plain(name);
    return "[url=" + plain + "_" + std::to_string(id) + "]" + plain + "[-]";
}

}  // namespace

// A child that is not found leaves its field as it was, so the code after this tests each
// reference before use.
void ChatPop::Find() {
    engine::Transform* t = transform();
    auto child = [t](const char* path) { return t->Find(path); };
    if (engine::Transform* c = child("Name")) nameLabel = c->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* c = child("Label")) contentLabel = c->gameObject()->GetComponent<widgets::UILabel>();
    if (engine::Transform* c = child("Sprite")) contentSprite = c->gameObject()->GetComponent<widgets::UISprite>();
    if (engine::Transform* c = child("Icon")) icon = c->gameObject()->GetComponent<widgets::UITexture>();
    contenBoxColl = gameObject()->GetComponent<engine::BoxCollider>();
}

// The badge sits left of the name, so a level other than 0 moves the name to x 110 and level 0
// pulls it back to x 20. The customer-service Init does not come through here and leaves both as
// the template has them.
void ChatPop::SetVip(int32_t level) {
    if (engine::Transform* v = transform()->Find("Vip")) vip = v->gameObject();
    if (nameLabel)
        nameLabel->transform()->set_localPosition(level != 0 ? engine::Vector3{110, 30, 0} : engine::Vector3{20, 30, 0});
    if (vip) vip->SetActive(level != 0);
}

void ChatPop::SetPortrait(int32_t heroNo) {
    if (!icon) return;
    // A missing portrait leaves the icon empty.
    auto texture = ResourcesManager::get_Instance().GetHeroTexture(std::to_string(heroNo) + "_y", false);
    if (texture)
        icon->set_mainTexture(texture);
    else
        icon->set_mainTexture(std::string());
}

void ChatPop::Layout(bool isRight) {
    if (!contentLabel || !contentSprite) return;
    // Lays out the text just set; height() and printedSize() below must describe this text, not
    // the one before it.
    contentLabel->ProcessText();
    const int h = contentLabel->height();
    // The height is a whole number, so this means h <= 50, the exact opposite of the h >
    // kOneLineHeight test further down.
    if (h < kOneLineHeight + 1) {
        // A single line gets a balloon that hugs the printed text: 200 wide text gives 292.
        // Several lines use the label's full width instead.
        contentSprite->set_width(static_cast<int>(contentLabel->printedSize().x) + kBalloonPadding);
        contentLabel->set_pivot(isRight ? widgets::Pivot::TopRight : widgets::Pivot::TopLeft);
    } else {
        contentSprite->set_width(contentLabel->width() + kBalloonPadding);
        contentLabel->set_pivot(widgets::Pivot::TopLeft);
    }
    // With h = 30 the balloon is 70 high and the touch box 120; the box centre lies at y -35 on
    // the right and at -10 on the left.
    const int balloon = h + kBalloonExtraHeight;
    contentSprite->set_height(balloon);
    if (contenBoxColl) contenBoxColl->size = {kBoxWidth, static_cast<float>(balloon + 50), 1};
    if (isRight) {
        if (contenBoxColl) contenBoxColl->center = {370, static_cast<float>(-(balloon / 2)), 0};
        if (h > kOneLineHeight) {
            contentLabel->set_pivot(widgets::Pivot::TopLeft);
            // Adds to the width set above, so it has to run after it: a label 400 wide ends at 400
            // + 92 + 12 = 504.
            contentSprite->set_width(contentSprite->width() + kOwnColourPad);
        }
    } else if (contenBoxColl) {
        contenBoxColl->center = {370, -(static_cast<float>(balloon) / 2) + 25, 0};
    }
}

void ChatPop::Init(const ChatResp& line, bool isRight) {
    Find();
    if (nameLabel)
        nameLabel->set_text(isRight ? kOwnNameColour + line.getSendRoleName() + "[-]"
                                    : Link(line.getSendRoleName(), line.getSendRoleId()));
    if (!isRight) SetVip(line.getVipLevel());
    // Message type 6 is wrapped in the "chat_team" text together with the sender's name; other
    // types show their content unchanged.
    if (contentLabel)
        contentLabel->set_text(line.getMsgType() == 6 ? XmlFile::Instance().GetText(
                                                             "chat_team", {line.getSendRoleName(), line.getMsgContent()})
                                                       : line.getMsgContent());
    SetPortrait(line.getSendMainHeroNo());
    Layout(isRight);
}

void ChatPop::Init(const PersonalChatResp& line, bool isRight) {
    Find();
    // An own private line names the receiver, since the sender is the player; a received one links
    // to the sender.
    if (nameLabel)
        nameLabel->set_text(isRight ? XmlFile::Instance().GetText("chat_private_5", {line.getRecRoleName()})
                                    : Link(line.getRoleName(), line.getRoleId()));
    if (!isRight) SetVip(line.getVipLv());
    if (contentLabel) contentLabel->set_text(line.getMsgContent());
    SetPortrait(line.getSendMainHeroNo());
    Layout(isRight);
}

void ChatPop::Init(bool isRight, const std::string& name, const std::string& content) {
    Find();
    if (nameLabel) nameLabel->set_text(isRight ? kOwnNameColour + name + "[-]" : name);
    if (contentLabel) contentLabel->set_text(content);
    SetPortrait(isRight ? HeroData::Instance().GetMainHeroNo() : kServicePortrait);
    Layout(isRight);
}

void ChatPop::OnDestroy() {
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    nameLabel = nullptr;
    contentLabel = nullptr;
    contentSprite = nullptr;
    icon = nullptr;
    contenBoxColl = nullptr;
    vip = nullptr;
}

}  // namespace game
