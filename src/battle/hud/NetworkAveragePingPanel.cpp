/*
 * Samples the average ping at a fixed interval and turns it into one of three displays: hidden,
 * mild or severe. Start looks up the widgets, Update limits the rate, and changeNetworkType does
 * the switching and counts the readings. Widgets that were not found are skipped.
 */
#include "battle/hud/NetworkAveragePingPanel.h"

#include "net/NetworkTimeManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NetworkAveragePingPanel);

namespace {
template <class T>
T* At(engine::GameObject* root, std::string_view path) {
    // A missing root or child gives null instead of failing, so a prefab without "Ping" leaves all
    // three widgets empty.
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

void NetworkAveragePingPanel::Start() {
    if (engine::Transform* t = transform()->Find("Ping")) pingPanel = t->gameObject();
    icon_1 = At<widgets::UISprite>(pingPanel.get(), "PingIcon/icon_1");
    icon_2 = At<widgets::UISprite>(pingPanel.get(), "PingIcon/icon_2");
    label = At<widgets::UILabel>(pingPanel.get(), "PingIcon/Label");
}

void NetworkAveragePingPanel::Update() {
    float now = engine::Time::time();
    // first_ lets the very first frame through, when less than the interval may have passed since
    // zero.
    if (!first_ && now - getPingTime <= CALCULATE_TIME) return;
    first_ = false;
    getPingTime = now;
    NetworkTimeManager* clock = NetworkTimeManager::Instance();
    // Without a clock the ping counts as 0, which hides the warning.
    changeNetworkType(clock ? clock->AveragePing() : 0.0);
}

void NetworkAveragePingPanel::changeNetworkType(double ping) {
    ++readings_;
    if (ping <= 200) {
        if (pingPanel) pingPanel->SetActive(false);
        return;
    }
    // 200 hides, 250 and 300 show the mild form, 301 the severe one.
    bool high = ping > 300;
    if (pingPanel) pingPanel->SetActive(true);
    if (icon_1) icon_1->set_spriteName(high ? "wangluo(3)" : "wangluo(1)");
    if (icon_2) icon_2->set_spriteName(high ? "wangluo(2)" : "wangluo(1)");
    if (label) label->set_text(XmlFile::Instance().GetFixedText(high ? "Network_Tips_2" : "Network_Tips_1"));
}

}  // namespace game
