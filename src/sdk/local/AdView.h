#pragma once

#include <functional>

#include "engine/Core.h"

namespace hop {

class Image;
class Text;

/// The root of a house ad on screen, in any format. It outlives scene loads.
class AdView : public Component {
public:
    static void Describe(Schema<AdView>& schema);

    /// The ad that covers the game, if one does.
    static Ref<AdView>& FullScreen() { return PerRun<Ref<AdView>>(); }

    /// Puts a copy of the advertisement into the view's slot.
    void Present(const Template<>& creative);

    void Click() { Clicked.Invoke(); }
    void Close();

    /// Its countdown, if it has one, has run out.
    bool IsWatched() const { return _watched >= _watchTime; }

    AuthoredEvent<> Clicked;
    CallbackList<> Closed;

private:
    void OnCreate() override { Object().Persist(); }
    void OnFrame() override;
    void ShowCountdown();

    Ref<SceneObject> _slot;
    float _watchTime = 0;  ///< Seconds.
    Ref<Text> _secondsLeft;
    Ref<Image> _progress;
    AuthoredEvent<> _onWatched;

    float _watched = 0;
};

}  // namespace hop
