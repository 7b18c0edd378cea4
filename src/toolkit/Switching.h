#pragma once

#include <vector>

#include "engine/Core.h"

// Switching objects that content may have left unset.

namespace hop {

inline void SetActive(SceneObject* object, bool isActive) {
    if (object) object->SetActive(isActive);
}

/// Switches the component's whole object.
inline void SetActive(const Component* component, bool isActive) {
    if (component) component->Object().SetActive(isActive);
}

inline void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (SceneObject* object : objects) SetActive(object, isActive);
}

}  // namespace hop
