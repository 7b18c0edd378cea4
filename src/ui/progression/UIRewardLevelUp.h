#pragma once

#include "engine/Core.h"

namespace hop {

class Image;
class Text;
struct CharacterDataAsset;
struct EventRewardLevelUp;

/// Presents the character that a new level has granted. It opens over the board, past the popup queue.
class UIRewardLevelUp : public Component {
public:
    static void Describe(Schema<UIRewardLevelUp>& schema);

    /// Also lets the enemies go on.
    void ClosePopupReward();

private:
    void OnEnable() override;
    void OnRewardLevelUp(const EventRewardLevelUp& event);
    void OnShowReward(const CharacterDataAsset* character);

    Ref<Image> _imgReward;
    Ref<SceneObject> _objBoardReward;
    Ref<Text> _txtName;
    Action _callBack;
};

/// A reward with a picture and a count, whose claim shows a board.
class UIReward : public Component {
public:
    static void Describe(Schema<UIReward>& schema);

    void Claim() { _objBoard->SetActive(true); }

private:
    Ref<Image> _imgIcon;
    Ref<Text> _txtCount;
    Ref<SceneObject> _objBoard;
};

}  // namespace hop
