#pragma once
// The one road for diagnostics: numbers the sessions and sends every line, stamped with the session and the
// local time, to the SDK's crash-report breadcrumbs. Lives from the boot scene to the end of the app.

#include <string>
#include <string_view>

#include "core/drillmoor.h"
#include "platform/log.h"
#include "platform/sdk.h"

namespace drillmoor {

class BreadcrumbsHandler : public Behaviour {
  public:
    static inline Ref<BreadcrumbsHandler> Instance;

    // This session's number; 1 until the saved counter has been read.
    int SESSION_NUMBER = 1;

    // Hands "VX_DEBUG:: [S=<session>][hh:mm:ss.fff tt]: <text>" to the SDK's breadcrumbs.
    void AddBreadCrumb(std::string_view text) const;
    // The same through the running handler; a level opened without the boot scene has none, and the line goes
    // nowhere.
    static void Leave(std::string_view text);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppFocus(bool hasFocus) override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

  private:
    void Subscribe();
    void Unsubscribe();

    void OnPauseGameMusic(bool pauseMusic);
    void OnNewSession();
    void OnBannersReady();
    void OnBannerStatusChange(int height);
    void OnRewardedReady(bool isRVReady);
    void OnInterstitialReady(bool isInterReady);
    void OnRemoteConsentModeReady(ConsentFormType consentFormType);
    void OnLowMemory();
    void HandleException(const std::string& message, const std::string& stackTrace, LogType type);
};

}  // namespace drillmoor
