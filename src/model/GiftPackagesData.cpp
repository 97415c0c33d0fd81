#include "model/GiftPackagesData.h"

#include "protocol/gift/GiftPackageMsgSender.h"

namespace game {

GiftPackagesData& GiftPackagesData::Instance() {
    static GiftPackagesData instance;
    return instance;
}

void GiftPackagesData::MakeSureDataIsValid() {
    if (!m_IsValidData_SignIn) GiftPackageMsgSender::SignInPackage_QuerySignIn(false);
    if (!m_IsValidData_Login) GiftPackageMsgSender::LoginPackage_QuerySevenDayLogin(false);
    if (!m_IsValidData_Level) GiftPackageMsgSender::LevelPackage_QueryLevelGift(false);
    if (!m_IsValidData_Online) GiftPackageMsgSender::OnlinePackage_QueryPackage(false);
}

void GiftPackagesData::Clear() {
    m_IsValidData_SignIn = m_IsValidData_Login = m_IsValidData_Level = m_IsValidData_Online = false;
}

}  // namespace game
