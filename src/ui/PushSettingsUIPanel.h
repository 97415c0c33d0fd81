#pragma once
// PushSettingsUIPanel: one on/off row per row of NotifyManager's notification table. A row's
// switch is stored in "Notify" + its number (1 on, 2 off); rows of the server type are also
// told to the server (0xB303). Opening asks the server for the role's switched-off server
// notifications (0xB301); the reply (0xB302) corrects those rows. The reply handler is removed
// when the panel goes, so a late reply is ignored.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "tables/ActivityRows.h"

namespace widgets {
class UIEventListener;
}

namespace game {

class MessageBody;

class PushSettingsUIPanel : public engine::Behaviour {
public:
    static constexpr const char* mNotify = "Notify";
    static constexpr int32_t SERVER_PUSH_INFO_REQ = 0xB301;
    static constexpr int32_t SERVER_PUSH_INFO_RESP = 0xB302;
    static constexpr int32_t SERVER_PUSH_SET_REQ = 0xB303;

    engine::Ref<widgets::UIEventListener> mCloseButton;
    engine::Ref<engine::GameObject> mItem;
    engine::Ref<engine::GameObject> mGrid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitUI(const std::vector<std::pair<int32_t, NotifyInfo>>& dic);
    void OnToggleChanged();
    void OnPushInfoResp(int32_t msgId, const void* sender, std::shared_ptr<MessageBody> args);
    void SetServerPushStatus(const std::string& pushStr);
    void Close(engine::GameObject* go);

private:
    bool registered_ = false;
};

}  // namespace game
