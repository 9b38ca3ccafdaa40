/*
 * Turns SDK callbacks, app state changes and logged errors into single breadcrumb lines. The first
 * handler to be created claims Instance, raises and stores the session number and only then
 * subscribes, so the lines of subscribed events carry the new number. Each callback builds its own
 * text and passes it to AddBreadCrumb, which adds the stamp and hands the line to the SDK; other
 * code comes in through Leave. Instance also decides which handler unsubscribes when one is
 * destroyed.
 */
#include "core/breadcrumbs_handler.h"

#include "core/stored_counts.h"
#include "platform/app.h"
#include "platform/device_clock.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"

namespace drillmoor {

namespace {

// Names the counter in the settings; under another key an installed game would start counting from
// 1 again.
constexpr std::string_view kSessionNumberKey = "SESSION_NUMBER";

// The saved counter plus one; a damaged save at the int limit stays there.
int NextSessionNumber() {
    // With nothing saved the fallback 0 gives session 1; a saved 7 gives session 8.
    return SaturatingAdd(ReadStoredCount(kSessionNumberKey, 0), 1);
}

}  // namespace

void BreadcrumbsHandler::Leave(std::string_view text) {
    if (Instance) Instance->AddBreadCrumb(text);
}

void BreadcrumbsHandler::AddBreadCrumb(std::string_view text) const {
    // Number and clock are read at the moment of the call, so in session 8 a quit leaves
    // "VX_DEBUG:: [S=8][<time>]: OnApplicationQuit".
    std::string line =
        "VX_DEBUG:: [S=" + Format::Int(SESSION_NUMBER) + "][" + Format::ClockTime12(Clock::Now()) + "]: ";
    line += text;
    Sdk::AddBreadcrumb(line);
}

void BreadcrumbsHandler::OnCreated() {
    if (Instance) {
        // The boot scene was loaded again: the first handler keeps the session.
        Destroy(this);
        // Leaving here keeps a duplicate from counting a second session within one run and from
        // subscribing, which would record every event twice.
        return;
    }
    Instance = this;
    KeepAcrossScenes(&Owner());
    SESSION_NUMBER = NextSessionNumber();
    // Stored right after counting, so the next start reads this number and goes one higher.
    Settings::SetInt(kSessionNumberKey, SESSION_NUMBER);
    Subscribe();
}

void BreadcrumbsHandler::OnDestroyed() {
    // A duplicate never subscribed, so it has nothing to take back.
    if (Instance == this) Unsubscribe();
}

// Each Add here needs its matching Remove in Unsubscribe, or the event would keep calling a
// handler that has been destroyed.
void BreadcrumbsHandler::Subscribe() {
    PublisherSdk& sdk = Sdk::Current();
    sdk.onPauseMusic.Add(this, &BreadcrumbsHandler::OnPauseGameMusic);
    sdk.onNewSession.Add(this, &BreadcrumbsHandler::OnNewSession);
    sdk.onBannersReady.Add(this, &BreadcrumbsHandler::OnBannersReady);
    sdk.onBannerStatusChange.Add(this, &BreadcrumbsHandler::OnBannerStatusChange);
    sdk.onRewardedReadyChange.Add(this, &BreadcrumbsHandler::OnRewardedReady);
    sdk.onInterstitialReadyChange.Add(this, &BreadcrumbsHandler::OnInterstitialReady);
    sdk.onConsentModeReady.Add(this, &BreadcrumbsHandler::OnRemoteConsentModeReady);
    App::LowMemory().Add(this, &BreadcrumbsHandler::OnLowMemory);
    App::LogMessage().Add(this, &BreadcrumbsHandler::HandleException);
}

void BreadcrumbsHandler::Unsubscribe() {
    PublisherSdk& sdk = Sdk::Current();
    sdk.onPauseMusic.Remove(this, &BreadcrumbsHandler::OnPauseGameMusic);
    sdk.onNewSession.Remove(this, &BreadcrumbsHandler::OnNewSession);
    sdk.onBannersReady.Remove(this, &BreadcrumbsHandler::OnBannersReady);
    sdk.onBannerStatusChange.Remove(this, &BreadcrumbsHandler::OnBannerStatusChange);
    sdk.onRewardedReadyChange.Remove(this, &BreadcrumbsHandler::OnRewardedReady);
    sdk.onInterstitialReadyChange.Remove(this, &BreadcrumbsHandler::OnInterstitialReady);
    sdk.onConsentModeReady.Remove(this, &BreadcrumbsHandler::OnRemoteConsentModeReady);
    App::LowMemory().Remove(this, &BreadcrumbsHandler::OnLowMemory);
    App::LogMessage().Remove(this, &BreadcrumbsHandler::HandleException);
}

void BreadcrumbsHandler::OnPauseGameMusic(bool pauseMusic) {
    AddBreadCrumb("KPWCore_PauseGameMusicEvent -> pauseMusic = " + Format::Bool(pauseMusic));
}

void BreadcrumbsHandler::OnNewSession() {
    AddBreadCrumb("KPWCore_OnNewKPWSessionEvent");
}

void BreadcrumbsHandler::OnBannersReady() {
    AddBreadCrumb("KPWBanners_OnBannersReadyEvent");
}

void BreadcrumbsHandler::OnBannerStatusChange(int height) {
    AddBreadCrumb("KPWBanners_OnStatusChangeEvent -> height = " + Format::Int(height));
}

void BreadcrumbsHandler::OnRewardedReady(bool isRVReady) {
    AddBreadCrumb("KPWRewardedAds_ReadyEvent -> isRVReady = " + Format::Bool(isRVReady));
}

void BreadcrumbsHandler::OnInterstitialReady(bool isInterReady) {
    AddBreadCrumb("KPWInterstitials_ReadyEvent -> isInterReady = " + Format::Bool(isInterReady));
}

void BreadcrumbsHandler::OnRemoteConsentModeReady(ConsentFormType consentFormType) {
    AddBreadCrumb("OnRemoteConsentModeReadyEvent -> consentFormType = " +
                  std::string(ConsentFormTypeName(consentFormType)));
}

// Focus, pause and quit arrive as overrides of Behaviour, which is why Subscribe does not list
// them.
void BreadcrumbsHandler::OnAppFocus(bool hasFocus) {
    AddBreadCrumb("OnApplicationFocus -> hasFocus = " + Format::Bool(hasFocus));
}

void BreadcrumbsHandler::OnAppPause(bool pause) {
    AddBreadCrumb("OnApplicationPause -> pause = " + Format::Bool(pause));
}

void BreadcrumbsHandler::OnAppQuit() {
    AddBreadCrumb("OnApplicationQuit");
}

void BreadcrumbsHandler::OnLowMemory() {
    AddBreadCrumb("OnApplicationLowMemory!!!");
}

void BreadcrumbsHandler::HandleException(const std::string& message, const std::string& stackTrace,
                                         LogType type) {
    // The log event delivers messages of other types too; they end here, so ordinary logging does
    // not crowd the breadcrumbs.
    if (type != LogType::Error && type != LogType::Exception) return;
    AddBreadCrumb("HandleException:: Type = " + std::string(LogTypeName(type)) + ", Exception = " + message +
                  ", StackTrace = " + stackTrace);
}

}  // namespace drillmoor
