#pragma once

#include <string>

#include "engine/Core.h"

namespace hop {

class Image;
class Text;

/// A loading view: loads the scene that `LoadSceneStatic` remembers, and shows how far it has come.
class UILoadingScene : public Component {
public:
    static void Describe(Schema<UILoadingScene>& schema);

    void Initialization();

private:
    void OnStart() override { Initialization(); }
    Routine LoadScene(std::string name);
    /// By its place among the scenes, in the order of their names.
    Routine LoadScene(int index);
    void ShowProgress(float progress);

    Ref<Text> _txtProgress;
    Ref<Image> _imgFill;
};

}  // namespace hop
