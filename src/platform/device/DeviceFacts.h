#pragma once
// DeviceFacts: what the phone and its application bundle say about themselves, for the native
// side of the bridge. Headless, each fact is whatever the local run or a test sets:
//   bundle identifier   the bundle's identifier (the application's, engine::Application)
//   short version       the bundle's short version text (the application's version)
//   update required     whether the publisher's version check finds a newer application
//   WeChat installed    whether the chat application used for sharing is on the phone
//   channel account     the account the channel SDK is signed into on this phone and its
//                       session; empty: none (the SDK would show its own sign-in screens)
//   idiom               phone or tablet (Phone unless set)
//   system version      the system's version text ("8.0" unless set)
// The device generation is engine::iPhone's; movies are engine::Handheld's; push registration
// and the device token are engine::NotificationServices'. Reset puts all of these back.
//
// Main thread.
#include <optional>
#include <string>
#include <vector>

namespace device {

class DeviceFacts {
public:
    static std::string bundleIdentifier();
    static void set_bundleIdentifier(std::string id);
    static std::string shortVersion();
    static void set_shortVersion(std::string version);
    static bool updateRequired();  // false unless set
    static void set_updateRequired(bool required);
    static bool weChatInstalled();  // false unless set
    static void set_weChatInstalled(bool installed);
    static std::string channelAccount();  // "" unless set
    static std::string channelSession();
    static void set_channelAccount(std::string account, std::string session);

    enum class Idiom { Phone, Pad };
    static Idiom idiom();
    static void set_idiom(Idiom idiom);
    static std::string systemVersion();
    static void set_systemVersion(std::string version);
    // The version text read as a number ("7.1.2" gives 7.1; no leading number gives 0).
    static double systemVersionNumber();

    // The size of a bundle image by name (as the bundle lists it); nullopt when the bundle has
    // no image of that name. The images themselves are not loaded headless.
    struct ImageSize {
        double width = 0, height = 0;
    };
    static std::optional<ImageSize> bundleImageSize(const std::string& name);
    static void set_bundleImage(std::string name, double width, double height);
    // The screen's scale (points to pixels); 2 unless set.
    static double screenScale();
    static void set_screenScale(double scale);

    // The device log: each line written as data (never as a format), also printed.
    static void WriteLog(const std::string& line);
    static std::vector<std::string> logLines();

    // A fresh phone: no update, no chat application, no channel account, a phone on "8.0",
    // generation Unknown, no bundle images, scale 2, an empty device log, no movie, no push
    // registration or answer (tests, a new run). The bundle facts return to their defaults
    // with engine::Application::Reset; the payment stand-ins (PaymentPlugins.h) answer on their
    // own again, with their default results, and so does the message composer (MessageUI.h).
    static void Reset();
};

}  // namespace device
