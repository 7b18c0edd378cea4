#pragma once

#include <vector>

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

class RectTransform;
class UIButtonTab;

/// Shows one of several pages, at first the first.
class UITabs : public Component {
public:
    struct TabData {
        static void Describe(Schema<TabData>& schema);

        Ref<UIButtonTab> ButtonTab;
        Ref<SceneObject> Tab;  ///< The page.
    };

    static void Describe(Schema<UITabs>& schema);

    void Select(UIButtonTab* tab);

private:
    void OnStart() override;
    void ShowCurrent(bool isShown);

    std::vector<TabData> _listTab;
    Ref<UIButtonTab> _currentTab;
};

/// The button of one page. It grows while it is the selected one.
class UIButtonTab : public Component {
public:
    static void Describe(Schema<UIButtonTab>& schema);

    void Init(UITabs* tabManager, int index);
    void ButtonSelect();
    void ActiveSelect(bool isActive);

    int Index = 0;

private:
    Ref<SceneObject> _objSelect;
    Ref<UITabs> _tabs;
    bool _isActive = false;
    Tween _sequence;
    Vector2 _rectSize;
    Ref<RectTransform> _rect;
};

}  // namespace hop
