#include "features/social/club/ClubDialogs.h"

#include "features/social/club/ClubKit.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GuildCreatePanel);
ENGINE_REGISTER_COMPONENT(GuildSearchPanel);
ENGINE_REGISTER_COMPONENT(GuildQuitPanel);
ENGINE_REGISTER_COMPONENT(GuildIconChoosePanel);
ENGINE_REGISTER_COMPONENT(GuildFunctionPanel);

void ClubDialog::Awake() {
    Slot() = this;
    if (engine::Transform* close = transform()->Find("ButtonClose"))
        widgets::UIEventListener::Get(close->gameObject())->onClick +=
            widgets::UIEventListener::VoidDelegate::Handler(this, &ClubDialog::Close);
}

void ClubDialog::OnDestroy() {
    if (Slot() == this) Slot() = nullptr;
}

void ClubDialog::Close(engine::GameObject*) { club::ClosePanel(PanelName()); }

}  // namespace game
