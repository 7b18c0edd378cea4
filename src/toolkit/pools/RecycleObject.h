#pragma once

#include <string>

#include "engine/Core.h"

namespace hop {

/// Base of whatever `PoolerManager` keeps. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class RecycleObject : public Component {
public:
    static void Describe(Schema<RecycleObject>& schema);

    /// Goes back to the pool, once for each enabling.
    void Recycle();

    /// The name of the template that it was made from.
    const std::string& OrganicName() const { return _organicName; }
    void SetNameOrganic(std::string name) { _organicName = std::move(name); }

    /// `Name`, or without one the name of its template.
    const std::string& KeyName() const;

    /// An authoring aid: takes the key from the object's name.
    void ButtonSetName() { Name = Object().Name(); }

    bool IsRecycleOnDisable = false;
    std::string Name;  ///< The pool's key: templates that share it share their copies.

protected:
    void OnEnable() override { _isRecycle = false; }
    void OnDisable() override;

private:
    friend class PoolerManager;

    std::string _organicName;
    bool _isRecycle = false;
    bool _isQueued = false;
};

}  // namespace hop
