#pragma once

#include "engine/Core.h"

namespace hop {

/// Fires its event whenever the cue of its name is given.
class Cue : public Component {
public:
    static void Describe(Schema<Cue>& schema);

    void Hear(std::string_view name);
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    AuthoredEvent<> _event;
};

/// Gives cues to the whole scene, for an object that is made at run time and so can refer to nothing outside itself.
class CueGiver : public Component {
public:
    static void Describe(Schema<CueGiver>& schema);

    void Give(const std::string& name);

private:
    void OnEnable() override { Give(_entrance); }
    void OnDisable() override;

    std::string _entrance;  ///< Given when it is switched on.
    std::string _exit;      ///< Given when it is switched off.
};

}  // namespace hop
