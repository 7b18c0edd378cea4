#pragma once

#include <string>
#include <vector>

#include "engine/Core.h"
#include "level/pickups/BoosterType.h"

namespace hop {

class Text;

/// The popup that offers one timed booster for a rewarded ad.
class UIBuyBooster : public Component {
public:
    /// How one booster is presented.
    struct BoosterData {
        static void Describe(Schema<BoosterData>& schema);

        hop::BoosterType BoosterType = hop::BoosterType::None;
        Ref<SceneObject> BoosterObject;
        std::string BoosterDescription;  ///< "{0}" stands for the duration in seconds.
    };

    static void Describe(Schema<UIBuyBooster>& schema);

    void Init(BoosterType type);
    void ButtonGetBooster();

private:
    void OnEnable() override;

    std::vector<BoosterData> _boosterDataList;
    Ref<Text> _txtDescription;
    BoosterType _currentBooster = BoosterType::None;
};

}  // namespace hop
