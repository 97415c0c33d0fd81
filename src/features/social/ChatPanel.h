#pragma once
// ChatPanel: the chat window. So far its three histories, kept across openings for the role
// (lines held untyped until the chat records are declared with the chat messages), and Clear,
// which forgets them when the role's caches are dropped. Main thread only.
#include <memory>
#include <vector>

namespace game {

class MessageBody;

class ChatPanel {
public:
    // Empties the world, personal and customer-service histories.
    static void Clear();

    static inline std::vector<std::shared_ptr<MessageBody>> m_HistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_PersonalHistoryList;
    static inline std::vector<std::shared_ptr<MessageBody>> m_GMHistoryList;
};

}  // namespace game
