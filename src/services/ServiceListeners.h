#pragma once

#include "services/AdUtil.h"
#include "services/AppServicesUtil.h"

namespace hop {

/// Turns every ad action into an analytics event.
class AdActionListener : public PersistentSingleton<AdActionListener> {
    void OnStart() override { ListenForLife(&AdActionListener::OnAdAction); }
    void OnAdAction(const AdActionEvent& event) { AppServicesUtil::LogEventAdAction(event.EventName, event.Placement); }
};

/// An empty sample of a component that waits for the services and polls them.
class DemoSDK : public Component {
    void OnStart() override {
        ListenForLife(&DemoSDK::OnServicesInit);
        Start(LoopEverySecond());
    }

    Routine LoopEverySecond() {
        while (true) {
            co_await Seconds{1};
            Loop();
        }
    }

    void OnServicesInit(const AppServicesInitEvent& /*event*/) {}
    void Loop() {}
};

}  // namespace hop
