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
        /// Fields laid over the part at one place, and the uses of templates that led there.
        struct Layer {
            SourceLine Where;
            NodePtr Fields;
            Uses UsedFrom;
        };

        /// The uses that led to a line of its fields: those of the last layer that holds it, or else of the last layer.
        const Uses& UsesOf(SourceLine line) const;

        std::string Key;  ///< "BoxCollider" or "BoxCollider#2".
        const ComponentType* Type = nullptr;
        NodePtr Fields;
        bool IsEnabled = true;
        std::vector<Layer> Layers;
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
