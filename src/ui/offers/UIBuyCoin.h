#pragma once

#include "engine/Core.h"

namespace hop {

class Text;

/// The popup that gives coins for a rewarded ad. It opens over whatever is showing, past the popup queue.
class UIBuyCoin : public Component {
public:
    static void Describe(Schema<UIBuyCoin>& schema);

    void ButtonBuyCoinAds();

private:
    void OnEnable() override;

    int _coinBuy = 0;
    Ref<Text> _txtCoinBuy;
};

}  // namespace hop
