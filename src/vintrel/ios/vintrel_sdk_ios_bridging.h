/*
 * Exposes the native host's C functions as callable members. Calling one runs NativeCall, which
 * looks the entry up through `library_` at that moment, passes the reply method names first and
 * the caller's arguments after them, and copies a returned text into a string. Nothing is looked
 * up at construction, so a missing entry shows only when its member is called.
 */
#pragma once

#include "engine/core/log.h"
#include "vintrel/ios/native_call.h"

namespace vintrel {

/// The client's surface towards a native host on iOS. Each row of its table is a wrapper that is called
/// like a method: the signature, the entry point, and the methods with which the host is to reply.
/// No such host is linked on the desktop, so there every row throws `ios::EntryPointNotFound`.
class VintrelSDKIOSBridging {
    // The first name completes the entry point's name; any others are reply methods, in the order
    // in which the native function takes them.
    template <class Signature, ios::Literal... names>
    using Call = const ios::NativeCall<Signature, names...>;
    using Text = const std::string&;
    using Ids = const std::vector<std::string>&;

    engine::Log& log_;
    // The wrappers below hold references to this member, so it must stay in place for as long as
    // they are used.
    ios::Library library_;

public:
    explicit VintrelSDKIOSBridging(engine::Log& log, ios::Library library = ios::FindInProgram)
        : log_(log), library_(std::move(library)) {}
    // A copied wrapper would still refer to the source object's library and dangle once that was
    // destroyed. Deleting the copy also leaves the class without an implicit move.
    VintrelSDKIOSBridging(const VintrelSDKIOSBridging&) = delete;
    VintrelSDKIOSBridging& operator=(const VintrelSDKIOSBridging&) = delete;

    /// The host needs neither of these two.
    void Initialization() const {}
    void ConfirmLobbyPopupMessage() const {}

    std::string GetIMEI() const {
        // A null text from the host arrives as an empty string and is still logged; a missing
        // entry throws before anything is logged.
        std::string imei = IOSBridge_GetIMEI();
        log_.Message("imei = " + imei);
        return imei;
    }

    // Settings
    Call<void(Text language), "SetUsingLanguage"> SetUsingLanguage{library_};
    Call<void(bool debug), "SetDebug"> SetDebug{library_};
    Call<void(bool debug), "SetRemoteDebug"> SetRemoteDebug{library_};
    Call<void(Text uid), "SetUID"> SetUID{library_};

    // Platform game service
    Call<void(), "LoginGooglePlayGamesServices", "onPlatformLoginSuccess", "onPlatformLoginFailed">
        LoginGooglePlayGamesServices{library_};
    Call<void(), "LogoutGooglePlayGamesServices"> LogoutGooglePlayGamesServices{library_};
    Call<bool(), "IsLoginGooglePlayGamesServices"> IsLoginGooglePlayGamesServices{library_};
    Call<void(Text achievementID), "GooglePlayGamesServicesReportProgress">
        GooglePlayGamesServicesReportProgress{library_};
    Call<void(Text leaderboardID, double score), "GooglePlayGamesServicesReportScore">
        GooglePlayGamesServicesReportScore{library_};
    Call<void(), "QueryGooglePlayGamesServicesFriends", "onQueryFriendsSuccess">
        QueryGooglePlayGamesServicesFriends{library_};
    Call<void(), "QueryGooglePlusGuests", "onQueryGuestsSuccess"> QueryGooglePlusGuests{library_};

    // Store
    Call<void(Ids productDetails), "QueryIAB", "onQueryItems"> QueryIAB{library_};
    Call<void(Text productID), "IABPurchase", "onPurchaseItem"> IABPurchase{library_};
    // The ids cross as one joined text that lives only until the native call returns, so a host
    // that answers later must copy what it needs.
    Call<void(Ids productDetails), "QuerySubscriptionStatus", "onQuerySubscription"> QuerySubscriptionStatus{
        library_};
    Call<void(Text productID), "Subscribe", "onSubscribeItem"> Subscribe{library_};

    // Advertisements, offers and pushed messages
    Call<void(), "ShowAd"> ShowAd{library_};
    // The native function gets these names by position: loaded, closed, failed. All three have the
    // same type, so a swap would compile and send answers to the wrong method.
    Call<void(), "LoadInterstitialAd", "onAdLoadedSuccess", "onAdClosed", "onAdLoadedFailed">
        LoadInterstitialAd{library_};
    Call<void(), "DisplayInterstitial"> DisplayInterstitial{library_};
    Call<void(Text appkey, Text hashKey), "InitOfferWall", "onOfferWallReceive", "onDebugLogRequest">
        InitOfferWall{library_};
    Call<void(), "ShowOfferWall"> ShowOfferWall{library_};
    Call<int(), "GetOfferCount"> GetOfferCount{library_};
    // This form returns nothing and replies through the named method, while the next one hands the
    // text back at once.
    Call<void(bool hasPlayed), "GetLobbyPopupMessage", "onGetLobbyPopupMessage"> GetLobbyPopupMessage{
        library_};
    Call<std::string(bool hasPlayed), "GetLobbyPopupMessageReturnString"> GetLobbyPopupMessageReturnString{
        library_};
    Call<void(), "GetInGameAlertMessage"> GetInGameAlertMessage{library_};
    Call<std::string(), "GetInGameAlertMessageReturnString"> GetInGameAlertMessageReturnString{library_};

    // Notifications, reports and sharing
    Call<void(Text id, Text iconName, Text title, Text message, int delay, int repeatInterval),
         "RegisterNotification">
        RegisterNotification{library_};
    Call<void(Text id), "CancelNotification"> CancelNotification{library_};
    // Numbers pass by value in the types declared here, which must match the C function because
    // its address is cast unchecked.
    Call<void(int zone, double score), "CompleteZone"> CompleteZone{library_};
    Call<void(Text name, Text coin, Text gem), "Support"> Support{library_};
    Call<void(Text condition, Text stackTrace), "ReportCrash"> ReportCrash{library_};
    Call<void(Text tag, Text log), "AddLog"> AddLog{library_};
    Call<void(Text value), "CurrencyUpdate"> CurrencyUpdate{library_};
    Call<void(Text value), "WinRateUpdate"> WinRateUpdate{library_};
    Call<void(Text title, Text message, Text url), "Share"> Share{library_};

    // Application and device
    Call<std::string(), "GetBundleIdentifier"> GetPackageName{library_};
    // The string decides which function is called, so the member may bear another name: GetAppName
    // calls IOSBridge_GetDisplayName.
    Call<std::string(), "GetDisplayName"> GetAppName{library_};
    Call<std::string(), "GetVersion"> GetVersionName{library_};
    Call<std::string(), "GetBuild"> GetBuild{library_};
    Call<bool(), "IsAppInstalled"> IsAppInstalled{library_};

    // Entry points whose wrappers above do more, or less
    Call<std::string(), "GetIMEI"> IOSBridge_GetIMEI{library_};
    Call<void(), "ConfirmLobbyPopupMessage"> IOSBridge_ConfirmLobbyPopupMessage{library_};
};

}  // namespace vintrel
