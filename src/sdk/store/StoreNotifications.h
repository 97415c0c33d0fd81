#pragma once
// The store SDK's own notifications between its purchase flow, its screens and its floating
// buttons (default notification centre, no object).
namespace sdk::store_names {

// The code-built floating button hides its window (a purchase's alert or the pay-way list shows).
inline constexpr const char* kFloatmenuHide = "RedovFloatmenuHideNotification";
// The code-built floating button shows its window again (a purchase ended or was cancelled).
inline constexpr const char* kFloatmenuGoBack = "RedovFloatmenuGoBackNotification";
// The customer-service screen turned: the code-built button turns its view with the interface.
inline constexpr const char* kFloatmenuRotate = "RedovFloatmenuRotateNotification";
// The pay-way list closes (posted by the top-up screens once an order is done).
inline constexpr const char* kCloseOrderView = "notifiy_close_order_view";

}  // namespace sdk::store_names
