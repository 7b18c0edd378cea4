#pragma once

#include "engine/Core.h"

namespace hop {

/// A chest whose lid swings open once.
class Chest : public Component {
public:
    static void Describe(Schema<Chest>& schema);

    void Open();

private:
    Ref<SceneObject> _upChest;
    Ref<SceneObject> _bomb;
    bool _isOpen = false;
};

}  // namespace hop
