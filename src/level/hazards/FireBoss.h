#pragma once

#include "engine/Core.h"

namespace hop {

class Button;
class Image;

/// The reload of a fire button: it ignores presses while its dial runs down.
class FireBoss : public Component {
public:
    static void Describe(Schema<FireBoss>& schema);

    void Shoot();

private:
    void OnStart() override { ShowReload(0); }
    void OnFrame() override;
    void SetCanFire(bool canFire);
    void ShowReload(float partLeft);

    Ref<Button> _eventFireTrigger;
    float _timeReload = 0;
    Ref<Image> _fireReloadFill;
    bool _canFire = true;
    float _time = 0;
};

}  // namespace hop
