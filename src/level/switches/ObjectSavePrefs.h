#pragma once

#include <string>

#include "engine/Core.h"
#include "engine/content/Baker.h"

namespace hop {

/// Base of the drivers that remember whether they are on, under an id of their own.
class ObjectSavePrefs : public Component, public Baker {
public:
    static void Describe(Schema<ObjectSavePrefs>& schema);

    const std::string& Id() const { return _id; }
    /// Gives it a new id, in the form that content uses.
    void RandomID();

protected:
    /// The saved state.
    bool IsActive() const;
    void SetIsActive(bool isActive);

    virtual void Initialization() {}

private:
    void OnStart() final { Initialization(); }
    /// Two drivers under one id would work each other at the next start.
    void Bake(std::span<SceneObject* const> roots) final;

    std::string _id;
    SourceLine _idWritten;
};

}  // namespace hop
