#pragma once
// Names the publisher SDKs' floating buttons share: the notification on which every open
// detail menu removes itself, and the user-defaults key of the button's resting place (a
// dictionary {"x", "y"} of "%f" texts). One spelling each, for the store and the pop-up SDK.
namespace sdk {

inline constexpr const char* kFloatMenuRemoveNotification = "REMOVE";
inline constexpr const char* kFloatPositionKey = "floatpostion";

}  // namespace sdk
