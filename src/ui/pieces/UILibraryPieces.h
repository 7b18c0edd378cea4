#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

class Image;
class Text;
struct PiecesDataAsset;

/// The card of one set of pieces: how many are found, and its reward once all are.
class UIPiecesButton : public Component {
public:
    static void Describe(Schema<UIPiecesButton>& schema);

    void Initialization(const PiecesDataAsset& set);

    void ButtonClaim();
    void ButtonClaimReward() {}

private:
    Ref<Text> _txtPiecesCount;
    Ref<Image> _imgPieces;
    Ref<SceneObject> _objButtonClaim;        ///< Content starts it hidden.
    Ref<SceneObject> _objButtonClaimReward;  ///< Marks an incomplete set that is worth a character.
    const PiecesDataAsset* _piecesDataAsset = nullptr;
    bool _isFinish = false;
};

/// The screen that lists every set of pieces.
class UILibraryPieces : public Component {
public:
    static void Describe(Schema<UILibraryPieces>& schema);

    void Initialization();

private:
    void OnEnable() override { Initialization(); }

    PoolerObject<UIPiecesButton> _poolerPiecesButton;
};

}  // namespace hop
