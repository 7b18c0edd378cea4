#pragma once

#include "engine/Core.h"

namespace hop {

class Image;
class RecycleObject;
class Text;
struct CharacterDataAsset;

/// The popup of a level's pedestal: it shows one character, and sells it for a rewarded ad or for its price.
class UIBuyCharacter : public Component {
public:
    static void Describe(Schema<UIBuyCharacter>& schema);

    /// `callBack` runs on a purchase, and is what hands the character over.
    void Init(int id, Action callBack);

    void ButtonBuy();
    void ButtonTakeItemCoin();
    void ButtonLater();

private:
    void ShowPrice();
    void Deliver();
    /// It is queued, so it hands the queue on as it closes.
    void Close();

    Ref<SceneObject> _pointRender;  ///< Where the model stands before the preview camera.
    Ref<Image> _imgAvatar;          ///< Stands in for an unknown character.
    Ref<SceneObject> _rawRenderAvatar;
    Ref<SceneObject> _objButtonClaimAds;
    Ref<SceneObject> _objButtonClaimCoin;
    Ref<Text> _txtCoin;

    Ref<RecycleObject> _objModel;
    Action _callBack;
    int _idItem = 0;
    Asset<CharacterDataAsset> _characterData;
};

}  // namespace hop
