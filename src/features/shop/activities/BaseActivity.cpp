/*
 * Enter runs Init until m_bHasInit is set, so an Init override must set it or call the base
 * version.
 */
#include "features/shop/activities/BaseActivity.h"

#include "platform/engine/GameObject.h"

namespace game {

void BaseActivity::Init() {
    m_bHasInit = true;
}

void BaseActivity::Enter() {
    if (!m_bHasInit) Init();
    gameObject()->SetActive(true);
}

void BaseActivity::Exit() {
    gameObject()->SetActive(false);
}

}  // namespace game
