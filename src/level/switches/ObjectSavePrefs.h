#pragma once

#include <string>

#include "engine/Core.h"

namespace hop {

/// Base of the drivers that remember whether they are on, under an id of their own.
class ObjectSavePrefs : public Component {
public:
    static void Describe(Schema<ObjectSavePrefs>& schema);

    /// Gives it a new id, in the form that content uses.
    void RandomID();

protected:
    /// The saved state.
    bool IsActive() const;
    void SetIsActive(bool isActive);

    virtual void Initialization() {}

private:
    void OnStart() final { Initialization(); }

    std::string _id;
};

}  // namespace hop
