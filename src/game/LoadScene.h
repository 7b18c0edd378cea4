#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"
#include "ui/SceneName.h"

namespace hop {

class Image;
struct AdOAFirstEvent;

/// Fills the boot scene's bar while the services start, and then opens the level that the player last reached.
class LoadScene : public Component {
public:
    static void Describe(Schema<LoadScene>& schema);

    /// Fills the rest of the bar and leaves. Only the first call counts.
    void LoadFinish();

    hop::SceneName SceneName{};
    float Duration = 5;  ///< Seconds of the first fill, and the earliest time to give up on the start-up ad.
    Ref<Image> Bar;
    bool IsChangeScene = false;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnFirstAdHandled(const AdOAFirstEvent& event);
    Tween FillBar(float to, float duration);

    Tween tween;  ///< The first fill, which a quick exit cuts short.
};

}  // namespace hop
