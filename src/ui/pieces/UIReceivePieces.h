#pragma once

#include "engine/Core.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {

struct EventReceivePieces;
struct PiecesAsset;
struct PiecesDataAsset;

/// The slot for one piece of a set.
class UIPieces : public Component {
public:
    static void Describe(Schema<UIPieces>& schema);

    /// Filled or empty, at once.
    void Active(bool isFilled);
    /// Fills it with a flourish.
    void ShowClaim() { Start(Fill()); }

    Ref<SceneObject> Pieces;  ///< The filled look.
    Ref<SceneObject> VfxShow;

private:
    Routine Fill();
};

/// Saves a piece that has just been picked up as found, and shows for a moment how far its set has come.
class UIReceivePieces : public Component {
public:
    static void Describe(Schema<UIReceivePieces>& schema);

private:
    void OnEnable() override;
    void OnReceivePieces(const EventReceivePieces& event);

    Routine ShowReceived(const PiecesAsset* piece);
    /// Draws a slot for each piece, those found so far first, and tells how many slots there are.
    int ShowSlots(const PiecesDataAsset& set);

    Ref<SceneObject> _objListPieces;
    PoolerObject<UIPieces> _poolerUIPieces;
    int _finishPieces = 0;  ///< Found before this one.
    RoutineHandle _corouShowReceived;
};

}  // namespace hop
