#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace hop {

class Text;
struct EventBoosterDoubleCoin;

/// Shows the coin balance, and a mark while coins count double.
class UICoinBar : public Component {
public:
    static void Describe(Schema<UICoinBar>& schema);

    /// Pulses and counts up to the new balance, unless `isInit` or nobody can see it.
    void ShowCoin(int coin, bool isInit);

private:
    void OnEnable() override;
    void OnDoubleCoin(const EventBoosterDoubleCoin& event);
    void SetCount(int count);

    Ref<Text> _txtCoin;
    Ref<SceneObject> _objDoubleCoin;
    int _count = 0;  ///< The value on show.
    Tween _counting;
    Tween _pulse;
};

}  // namespace hop
