#pragma once
// MailData: the player's mails in the order of the last mail list reply. The list is absent
// until that reply and after Clear, which is how the city knows to ask for it. Taking a
// mail's attachment removes the mail and, when the attachment held equipment better than the
// main hero's, raises the mail source of the better-equipment offer. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class ReceiveMailInfo;

class MailData {
public:
    using Record = std::shared_ptr<ReceiveMailInfo>;
    using List = std::vector<Record>;

    // The single instance, existing from the start.
    static MailData& Instance();

    // True once a mail list reply has been stored.
    bool HasReqMailData() const { return mailList.has_value(); }
    // Replaces the list by a new list of the reply's records in order.
    void SaveMailList(const List& receiveList);
    // The list itself; absent before the first reply.
    List* GetMailList() { return mailList ? &*mailList : nullptr; }
    // Some mail is unread; false while the list is absent or empty.
    bool HasUnReadMail() const;
    // The first mail with that id; null when none (or the list is absent).
    Record GetMail(int64_t mailId) const;
    // Marks the first mail with that id read; nothing when none (or the list is absent).
    void SetMailRead(int64_t mailId);
    // The mail's attachment was taken: checks it for better equipment, then removes the mail.
    // Nothing when no mail has that id (or the list is absent).
    void DeleteMail(int64_t mailId);
    // Empties and drops the list (log-out, role change, forced re-login).
    void Clear();

private:
    MailData() = default;
    std::optional<List> mailList;
};

}  // namespace game
