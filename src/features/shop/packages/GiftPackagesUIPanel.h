#pragma once
// The gift packages window "GiftPackagesUIPanel" and its tabs: the sign-in board
// ("RealPanel/Common/0_QianDao", a plain tab here), the seven-day log-in gifts ("1_KaiFu"), the
// level gifts ("2_DengJi") and the online-time gifts ("3_ZaiXian"), with buttons at
// "RealPanel/TypeBtns/<tab>". It opens on the log-in tab while the main hero is below function
// 14's level, else on the sign-in tab. A gift tab lists one row per gift not taken (rows named
// by the gift's number in three digits), scrolled to the top; a take asks the server, and the
// model's finish event shows "PackageGainPanel" with the gift's rewards and removes the row.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/shop/packages/PackagesUIPanel.h"
#include "features/shop/packages/SignInPackage.h"
#include "model/GiftPackagesData.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIEventListener;
class UIGrid;
class UIPanel;
}  // namespace widgets

namespace game {

class PackageItem;

// What the three gift tabs share: the scroll area, the grid and the row template.
class GiftListPackage : public BasePackage {
public:
    void Init(PackagesUIPanel* host, const std::string& strTabsBtnPath) override;
    // The take button of a row in state 1 (its name "nnn_rrr").
    void PackageClickEvent(engine::GameObject* go);
    // The gift `no` was taken: the gain panel with its rewards (when its list is known), then
    // the row named `no` in three digits is removed.
    void SetGetAwardSuccessfulByNo(int32_t no);

protected:
    // Finds the scroll area, the grid and the template; the first missing path is logged.
    bool InitUIElements();
    void LostUIElement(const std::string& strMsg);
    // Removes every row, then the caller adds rows with AddRow and ends with EndRows.
    bool BeginRows();
    PackageItem* AddRow(int32_t no);
    void EndRows();
    engine::Transform* FindRow(int32_t no) const;
    // The gift's reward list name, empty when unknown.
    virtual std::string RewardListOf(int32_t no) const = 0;
    // Sends the take of gift `no` requiring `requirement`, or refuses it.
    virtual void Take(int32_t no, int32_t requirement) = 0;

    engine::Ref<widgets::UIPanel> m_ScrollPanel;
    engine::Ref<widgets::UIGrid> m_ItemGrid;
    engine::Ref<engine::GameObject> m_ItemPrefab;
};

class LevelPackage : public GiftListPackage {
public:
    using GiftListPackage::Init;
    void RegisterEventHandler() override;
    void UnRegisterEventHandler() override;
    void SendQueryMsgToServer() override;
    void Init(GiftPackagesData::LevelList& list);

private:
    std::string RewardListOf(int32_t no) const override;
    void Take(int32_t no, int32_t requirement) override;
};

class LoginPackage : public GiftListPackage {
public:
    using GiftListPackage::Init;
    void RegisterEventHandler() override;
    void UnRegisterEventHandler() override;
    void SendQueryMsgToServer() override;
    void Init(int32_t maxDay, GiftPackagesData::LoginList& list);

    int32_t currentDayCount() const { return m_CurrentDayCount; }

private:
    std::string RewardListOf(int32_t no) const override;
    void Take(int32_t no, int32_t requirement) override;

    int32_t m_CurrentDayCount = 0;
    GiftPackagesData::LoginList m_DataList;
};

class OnlinePackage : public GiftListPackage {
public:
    using GiftListPackage::Init;
    void RegisterEventHandler() override;
    void UnRegisterEventHandler() override;
    void SendQueryMsgToServer() override;
    void Init(int32_t onlineTime, GiftPackagesData::OnlineList& list);
    // Gift `no` became available (or not): its row's state, its count-down stopped.
    void UpdatePackageAwardStateByNo(int32_t no, bool canAward);

private:
    std::string RewardListOf(int32_t no) const override;
    void Take(int32_t no, int32_t requirement) override;
};

class GiftPackagesUIPanel : public PackagesUIPanel {
public:
    static constexpr const char* kPanelName = "GiftPackagesUIPanel";

    void Start() override;
    void OnDestroyEvent() override;
    // The close button: sound 200004, the window closed.
    void Close(engine::GameObject* go);
    void EnterDefaultPackage();
    // Each tab's dot ("TypeBtns/<tab>/Prompt") shown exactly while its red dot is 1.
    void RefreshRedDots();

private:
    bool InitUIElements();
    bool LostUIElement(const std::string& path);
    void AddClickEvent();
    void InitPackages();
    void RegisterRedDotsEvent();
    void UnRegisterRedDotsEvent();

    engine::Ref<widgets::UIEventListener> m_CloseButton;
    engine::Ref<BasePackage> m_SignInPackage;
    engine::Ref<BasePackage> m_LoginPackage;
    engine::Ref<BasePackage> m_LevelPackage;
    engine::Ref<BasePackage> m_OnlinePackage;
    engine::Ref<engine::GameObject> m_RedDots[4];
};

}  // namespace game
