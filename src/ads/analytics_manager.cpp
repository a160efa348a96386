#include "ads/analytics_manager.h"

#include "platform/sdk/sdks.h"

namespace smile {

void AnalyticsManager::ActivateIfInitialized() {
    if (Sdks::Social().IsInitialized()) Sdks::Social().ActivateApp();
}

void AnalyticsManager::Awake() {
    Sdks::Social().Init([] { ActivateIfInitialized(); });
    Sdks::Analytics().Initialize();
}

void AnalyticsManager::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ActivateIfInitialized();
}

}  // namespace smile
