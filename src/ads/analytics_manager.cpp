/*
 * Starts both SDKs in Awake and reports activation to the social SDK when its Init calls back and
 * on each return from the background.
 */
#include "ads/analytics_manager.h"

#include "platform/sdk/sdks.h"
#include "platform/services/application.h"

namespace smile {

void AnalyticsManager::ActivateIfInitialized() {
    // A return can come before Init is done; the Init callback then makes the report.
    if (Sdks::Social().IsInitialized()) Sdks::Social().ActivateApp();
}

void AnalyticsManager::Awake() {
    Sdks::Social().Init([] { ActivateIfInitialized(); });
    Sdks::Analytics().Initialize();
    Application::onApplicationPause.Add({this, "OnApplicationPause"}, [this](bool paused) { OnApplicationPause(paused); });
}

// The handler holds a bare this, so it must go with the object.
void AnalyticsManager::OnDestroy() { Application::onApplicationPause.Remove({this, "OnApplicationPause"}); }

void AnalyticsManager::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ActivateIfInitialized();
}

}  // namespace smile
