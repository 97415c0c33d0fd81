/*
 * Stores the player's mails as shared records, and answers lookups by scanning the list from the
 * front. Storing a reply replaces the whole list, and marking a mail read changes the stored
 * record itself. Deletion first inspects the attachment for equipment worth offering, then drops
 * the record.
 */
#include "model/MailData.h"

#include <string>

#include "core/CommonUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/AdvancedEquipTipData.h"
#include "model/CommonUtilsEquipRules.h"
#include "net/records/SocialRecords.h"

namespace game {

namespace {
// Created with the program, so the instance exists before the first reply.
[[maybe_unused]] const bool kCreated = (MailData::Instance(), true);
}  // namespace

MailData& MailData::Instance() {
    static MailData me;
    return me;
}

void MailData::SaveMailList(const List& receiveList) {
    List fresh;
    fresh.reserve(receiveList.size());
    // Null records are dropped here because the scans below dereference every element without a
    // test. An empty reply still leaves a list present.
    for (const Record& r : receiveList)
        if (r) fresh.push_back(r);
    mailList = std::move(fresh);
}

bool MailData::HasUnReadMail() const {
    if (!mailList) return false;
    for (const Record& r : *mailList)
        if (r->getReadState() == 0) return true;
    return false;
}

MailData::Record MailData::GetMail(int64_t mailId) const {
    if (!mailList) return nullptr;
    for (const Record& r : *mailList)
        if (r->getMailId() == mailId) return r;
    return nullptr;
}

void MailData::SetMailRead(int64_t mailId) {
    if (Record r = GetMail(mailId)) r->setReadState(1);
}

void MailData::DeleteMail(int64_t mailId) {
    if (!mailList) return;
    auto it = mailList->begin();
    while (it != mailList->end() && (*it)->getMailId() != mailId) ++it;
    if (it == mailList->end()) return;

    // Parts are separated by ';' and the item number is the first ',' field: "1001,2;1002,1"
    // yields 1001, then 1002. A bad part is logged and does not stop the removal.
    for (std::string_view part : SplitText((*it)->getAttachment(), ';')) {
        if (part.empty()) continue;
        std::optional<int32_t> itemNo = ParseInt32(SplitText(part, ',').front());
        if (!itemNo) {
            Logger::Log("Mail attachment part is not an item: " + std::string(part));
            continue;
        }
        if (CommonUtils::IsEquip(*itemNo) && CommonUtilsEquipRules::CompareEquipVsHeroEquiped(*itemNo) &&
            !AdvancedEquipTipData::get_GetEquipFromMail())
            AdvancedEquipTipData::set_GetEquipFromMail(true);
    }
    mailList->erase(it);
}

void MailData::Clear() { mailList.reset(); }

}  // namespace game
