#pragma once

#include "engine/base/Names.h"
#include "engine/content/ComponentType.h"
#include "engine/world/Scene.h"

namespace hop {

/// What every kind of singleton shares: one stored instance, found or made when it is first asked for.
template <class T>
class SingletonBase : public Component {
public:
    /// The stored instance, else the first active one in the scene, else a new one on an object of its own.
    static T& Instance() {
        if (!_instance) _instance = Scene::FindFirst<T>();
        if (!_instance) _instance = &SceneObject::Create(std::string(TypeName<T>()) + "_AutoCreate").template Add<T>();
        return *_instance;
    }

    /// The stored instance or null. Never searches or creates.
    static T* Existing() { return _instance; }

protected:
    static inline Ref<T> _instance;
};

/// Dies with its scene. The last one to wake is the instance.
template <class T>
class SceneSingleton : public SingletonBase<T> {
protected:
    void OnCreate() override { this->_instance = static_cast<T*>(this); }
};

/// Survives scene loads. The first one to wake is the instance; later ones destroy their object.
template <class T>
class PersistentSingleton : public SingletonBase<T> {
protected:
    void OnCreate() override {
        if (!this->_instance) this->_instance = static_cast<T*>(this);
        if (this->_instance == this) {
            this->Object().Persist();
        } else {
            this->Object().Destroy();
        }
    }
};

}  // namespace hop
