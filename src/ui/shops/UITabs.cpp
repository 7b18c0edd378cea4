/*
 * Switches between pages by their tab buttons. OnStart gives the buttons their index and hides the
 * pages, then selects the first; later a press reaches Select, which hides the old page and shows
 * the new one through ShowCurrent, while the buttons shrink and grow to match.
 */
#include "ui/shops/UITabs.h"

#include "engine/canvas/RectTransform.h"
#include "game/data/Lookup.h"
#include "toolkit/Switching.h"

namespace hop {
namespace {

constexpr float kSelectedScale = 1.25f;
constexpr float kGrowTime = 0.1f;

}  // namespace

void UITabs::TabData::Describe(Schema<TabData>& schema) {
    schema.Field("ButtonTab", &TabData::ButtonTab);
    schema.Field("Tab", &TabData::Tab);
}

void UITabs::Describe(Schema<UITabs>& schema) {
    schema.Field("_listTab", &UITabs::_listTab);
    schema.Operation("Select", &UITabs::Select);
}

void UITabs::OnStart() {
    for (int i = 0; i < std::ssize(_listTab); ++i) {
        if (UIButtonTab* button = _listTab[i].ButtonTab) button->Init(this, i);
        SetActive(_listTab[i].Tab, false);
    }
    if (!_listTab.empty()) Select(_listTab.front().ButtonTab);
}

void UITabs::Select(UIButtonTab* tab) {
    // Pressing the current tab again changes nothing, so its growth does not start over.
    if (tab == _currentTab.Get()) return;
    ShowCurrent(false);
    _currentTab = tab;
    ShowCurrent(true);
}

void UITabs::ShowCurrent(bool isShown) {
    if (!_currentTab) return;
    if (const TabData* entry = ItemAt(_listTab, _currentTab->Index)) SetActive(entry->Tab, isShown);
    _currentTab->ActiveSelect(isShown);
}

void UIButtonTab::Describe(Schema<UIButtonTab>& schema) {
    schema.Needs<RectTransform>();
    schema.Field("_objSelect", &UIButtonTab::_objSelect);
    schema.Operation("ButtonSelect", &UIButtonTab::ButtonSelect);
}

void UIButtonTab::Init(UITabs* tabManager, int index) {
    _tabs = tabManager;
    Index = index;
    _rect = Get<RectTransform>();
    // The resting size is measured here, before any selection, since growing and shrinking are
    // both worked out from it.
    _rectSize = _rect->Size();
}

void UIButtonTab::ButtonSelect() {
    if (_tabs) _tabs->Select(this);
}

void UIButtonTab::ActiveSelect(bool isActive) {
    SetActive(_objSelect, isActive);
    if (!_rect) return;

    // Only a button that was selected has a size to undo. The tween is stopped first, or it could
    // go on setting sizes after the reset.
    if (std::exchange(_isActive, isActive)) {
        _sequence.Kill();
        _rect->SetSize(_rectSize);
    }
    if (!isActive) return;
    // A resting size of 100 by 40 grows to 125 by 50.
    _sequence = Tween::Value(this, _rectSize, _rectSize * kSelectedScale, kGrowTime,
                             [this](Vector2 size) { _rect->SetSize(size); });
}

}  // namespace hop
