#pragma once
// MagicMsgReceiver: the magic item replies, on the kept object "MessageReceiver". Awake registers,
// for the life of the process, 0xE304 (query), 0xE306 (equip), 0xE308 (level-up or colour
// upgrade) and 0xE312 (new items), in that order. The first three close the wait indicator; a
// body of another class is logged with the id and ignored; a result other than 1 shows its
// game-error text and changes nothing. The bag model keeps the items (BagItemData's magic list);
// the open magic item screen (MagicPanel) is told of equips and level-ups, not of new items.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class MagicMsgReceiver : public engine::Behaviour {
public:
    void Awake() override;

    static void OnRespMagicQuery(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespMagicEquip(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespMagicUp(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    static void OnRespMagicGet(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);

    // The ids of a ","-joined text; empty parts are skipped, a part that is no int is logged and
    // skipped ("1021," gives 1021; "" gives none).
    static std::vector<int32_t> ParseIds(const std::string& text);

private:
    void InitNetMessage();
};

}  // namespace game
