#pragma once

#include <vector>

#include "level/switches/InteractSwitch.h"

namespace hop {

/// Shows or hides some objects, for good.
class InteractActive : public InteractSwitch {
public:
    static void Describe(Schema<InteractActive>& schema);

    void ActiveSwitch() override;

private:
    std::vector<Ref<SceneObject>> _arrActive;
    bool _isActive = false;
};

/// Shows some objects and hides others, and the reverse when it is deactivated.
class InteractActiveSetup : public InteractSwitch {
public:
    struct ActiveType {
        static void Describe(Schema<ActiveType>& schema);

        bool IsActive = false;
        Ref<SceneObject> ObjectActive;
    };

    static void Describe(Schema<InteractActiveSetup>& schema);

    void ActiveSwitch() override;
    void UnActive() override { Apply(false); }

    std::vector<ActiveType> ActiveSetup;

private:
    void Apply(bool isOn);
};

}  // namespace hop
