#pragma once

#include "engine/Core.h"

namespace hop {

/// A component of which there is one: the first to wake. Later ones destroy their object.
/// A subclass with fields of its own starts its `Describe` with `schema.Extends<Singleton>()`.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    static void Describe(Schema<Singleton>& schema) {
        schema.Field("IsKeepAcrossScenes", &Singleton::IsKeepAcrossScenes);
    }

    bool IsKeepAcrossScenes = true;

protected:
    void OnCreate() override {
        if (!this->_instance) this->_instance = static_cast<T*>(this);
        if (IsKeepAcrossScenes) this->Object().Persist();
        if (this->_instance != this) this->Object().Destroy();
    }
};

}  // namespace hop
