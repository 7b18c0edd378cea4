#pragma once

#include "engine/Core.h"

namespace hop {

class RecycleObject;
class Text;

/// Gives `shown`, if there is one, back to the main pool, and stands a pooled model of character `id` on `point`.
/// Null when the roster has no model to give.
RecycleObject* ReplacePreviewModel(RecycleObject* shown, int id, SceneObject& point);

/// Keeps the character that the player wears on a stage of the shop.
class CharacterPreview : public Component {
public:
    static void Describe(Schema<CharacterPreview>& schema);

private:
    void OnEnable() override { ShowWorn(); }
    void OnFrame() override;
    void ShowWorn();

    Ref<SceneObject> _pointRender;
    Ref<Text> _txtName;
    AuthoredEvent<> _onChange;  ///< Another character has stepped on while the player was looking.
    Ref<RecycleObject> _objModel;
    int _idShown = 0;
};

}  // namespace hop
