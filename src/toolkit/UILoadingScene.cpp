/*
 * Starts loading the remembered scene as soon as the view starts, then reads the progress once a
 * frame until the loading is done. With no name remembered, the view stays at 0%.
 */
#include "toolkit/UILoadingScene.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Content.h"
#include "toolkit/LoadSceneStatic.h"

namespace hop {

void UILoadingScene::Describe(Schema<UILoadingScene>& schema) {
    schema.Field("_txtProgress", &UILoadingScene::_txtProgress).Required();
    schema.Field("_imgFill", &UILoadingScene::_imgFill).Required();
    schema.Operation("Initialization", &UILoadingScene::Initialization);
}

void UILoadingScene::Initialization() {
    ShowProgress(0);
    if (!LoadSceneStatic::NameScene().empty()) Start(LoadScene(LoadSceneStatic::NameScene()));
}

// Takes the name by value, since the routine outlives the call that started it.
Routine UILoadingScene::LoadScene(std::string name) {
    const auto loading = Scene::LoadWithProgress(name);
    while (!loading->IsDone) {
        ShowProgress(loading->Progress);
        co_await NextFrame{};
    }
}

Routine UILoadingScene::LoadScene(int index) {
    const std::vector<std::string> files = PerRun<Content>().List("scenes");
    // An index outside the list ends the routine with nothing loaded.
    if (index < 0 || index >= std::ssize(files)) co_return;
    // Cuts the folder off: "scenes/Town" gives "Town".
    const std::string name = files[index].substr(files[index].find('/') + 1);
    co_await LoadScene(name);
}

void UILoadingScene::ShowProgress(float progress) {
    // A progress of 0.5 shows "50%" and fills half the bar.
    _txtProgress->SetText(Format("{}%", ToInt(progress * 100)));
    _imgFill->SetFillAmount(progress);
}

}  // namespace hop
