/*
 * Runs the boot screen: a bar fills while the start-up ad gets its chance, and then the saved
 * level opens. Three paths lead to LoadFinish: the end of the first fill when no such ad is to
 * show, the event that the first ad was handled, and the frame check that stops waiting. Whichever
 * comes first sets IsChangeScene and the others do nothing.
 */
#include "game/LoadScene.h"

#include "engine/canvas/Image.h"
#include "game/Pref.h"
#include "game/SceneIngameName.h"
#include "services/AdUtil.h"
#include "services/AppServicesUtil.h"

namespace hop {
namespace {

constexpr float kFirstFill = 0.8f;
constexpr float kLastFillSeconds = 1;

std::string_view SavedLevelScene() {
    const auto scenes = EnumNames<SceneIngameName>();
    // The saved number is an index into the enum's names, so with three scenes the range asked for
    // is 0 to 2.
    return scenes[Store::GetIntWithin(KeyPref::MAP, 0, static_cast<int>(scenes.size()) - 1)];
}

bool HasWaitedLongEnough() {
    const AppServicesUtil& services = AppServicesUtil::Instance();
    if (services.IsPassMaxTimeLoadAOAInStart()) return true;
    // A start-up ad that loaded but never appeared will never close either. One that is on screen holds the game.
    return !Time::IsHeld() && Time::Now() > static_cast<float>(services.MaxTimeLoadAOAInStart());
}

}  // namespace

void LoadScene::Describe(Schema<LoadScene>& schema) {
    schema.Field("SceneName", &LoadScene::SceneName);
    schema.Field("Duration", &LoadScene::Duration).Within(0);
    schema.Field("Bar", &LoadScene::Bar).Required();
    schema.Operation("LoadFinish", &LoadScene::LoadFinish);
}

void LoadScene::OnEnable() {
    Listen(&LoadScene::OnFirstAdHandled);
    Bar->SetFillAmount(0);
    tween = FillBar(kFirstFill, Duration).OnComplete([this] {
        if (!AppServicesUtil::Instance().IsShowAOA()) LoadFinish();
    });
}

void LoadScene::OnFrame() {
    if (!IsChangeScene && Time::Now() > Duration && HasWaitedLongEnough()) LoadFinish();
}

void LoadScene::OnFirstAdHandled(const AdOAFirstEvent& /*event*/) {
    LoadFinish();
}

void LoadScene::LoadFinish() {
    // The flag is set before anything else, so a late ad event or frame check cannot start a
    // second load.
    if (std::exchange(IsChangeScene, true)) return;
    const std::string_view scene = SavedLevelScene();
    // Otherwise two tweens would write to the bar at once.
    tween.Kill();
    AdUtil::Instance().IsAOAInOpen = true;
    FillBar(1, kLastFillSeconds).OnComplete([scene] {
        Scene::Load(scene);
        AdUtil::Instance().ShowBannerAd();
    });
}

Tween LoadScene::FillBar(float to, float duration) {
    // Starts from the present fill, so an exit at 0.3 runs on from 0.3 to 1 without a jump.
    return Tween::Value(this, Bar->FillAmount(), to, duration, [this](float fill) { Bar->SetFillAmount(fill); });
}

}  // namespace hop
