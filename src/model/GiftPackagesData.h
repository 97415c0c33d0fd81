#pragma once
// GiftPackagesData: the gift-package model (monthly sign-in, seven-day log-in, level and
// online-time gifts), one validity flag per family. So far the flags and the query of the
// families that are not valid, which the city sends when it starts; the cached gifts and their
// events come with the gift screens. Main thread.
namespace game {

class GiftPackagesData {
public:
    static GiftPackagesData& Instance();

    // Sends, without the wait indicator and in this order, the sign-in, log-in, level and
    // online queries of the families that are not valid.
    void MakeSureDataIsValid();
    // Every family not valid again.
    void Clear();

    bool m_IsValidData_SignIn = false;
    bool m_IsValidData_Login = false;
    bool m_IsValidData_Level = false;
    bool m_IsValidData_Online = false;
};

}  // namespace game
