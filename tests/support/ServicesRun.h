#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "sdk/local/AdView.h"
#include "sdk/local/Answers.h"
#include "services/AdUtil.h"
#include "services/AppServicesUtil.h"
#include "support/TestRun.h"

namespace hop {

/// Base of tests that need a remote configuration of their own, or ads.
class ServicesRun : public TestRun {
protected:
    /// Starts a new run, with no scene, that will fetch this text.
    void RestartWithConfig(std::string_view json) {
        _options.RemoteConfigFile = DataFolder() / "remote-config.json";
        std::ofstream(_options.RemoteConfigFile) << json;
        Restart();
    }

    /// Loads the managers and lets the start-up chain run to its end.
    void StartServices() {
        Load("[{use: game/managers}]");
        Frames(10);
    }

    static LocalConditions& Conditions() { return PerRun<LocalConditions>(); }

    /// The full-screen ad on screen, or null.
    static AdView* Ad() { return AdView::FullScreen(); }

    /// Closes it after so many seconds, and lets the next one load.
    void CloseAdAfter(float seconds) {
        ASSERT_TRUE(Ad());
        Wait(seconds);
        Ad()->Close();
        Frames(2);
    }

    /// The lines of a file in the data folder.
    std::vector<std::string> Lines(std::string_view fileName) const {
        std::vector<std::string> lines;
        std::ifstream file(DataFolder() / fileName);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

}  // namespace hop
