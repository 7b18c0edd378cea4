#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "engine/math/Math.h"

namespace hop {

struct ComponentType;

/// An object as content describes it once its templates, overrides, repeats and variables have been worked out.
struct Blueprint {
    struct Part {
        std::string Key;  ///< "BoxCollider" or "BoxCollider#2".
        const ComponentType* Type = nullptr;
        NodePtr Fields;
        bool IsEnabled = true;
    };

    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool IsActive = true;
    Vector3 Position;
    Vector3 EulerAngles;
    Vector3 Scale{1};
    std::vector<Part> Parts;
    std::vector<Blueprint> Children;
};

// These throw `ContentError`.

std::vector<Blueprint> ExpandScene(const NodePtr& objects);
/// One object, or the name of a template.
Blueprint ExpandTemplate(const NodePtr& object);

/// The file holds several templates, each under its name, rather than one object.
bool IsTemplateFamily(const Node& file);

}  // namespace hop
