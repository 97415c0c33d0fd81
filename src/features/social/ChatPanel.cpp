#include "features/social/ChatPanel.h"

#include "net/MessageBody.h"

namespace game {

void ChatPanel::Clear() {
    m_HistoryList.clear();
    m_PersonalHistoryList.clear();
    m_GMHistoryList.clear();
}

}  // namespace game
