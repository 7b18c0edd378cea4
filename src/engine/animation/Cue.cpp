/*
 * Links givers and hearers of cues by name alone: a given name goes to the cues found in the
 * scene, and those that bear it invoke their event.
 */
#include "engine/animation/Cue.h"

namespace hop {

void Cue::Describe(Schema<Cue>& schema) {
    schema.Field("name", &Cue::_name);
    schema.Field("event", &Cue::_event);
}

void Cue::Hear(std::string_view name) {
    if (name == _name) _event.Invoke();
}

void CueGiver::Describe(Schema<CueGiver>& schema) {
    schema.Field("entrance", &CueGiver::_entrance);
    schema.Field("exit", &CueGiver::_exit);
    // Lists the cues under the roots that giving this name would set off, without invoking them.
    schema.Operation("Give", &CueGiver::Give).SetsOff =
        [](Component&, const void* name, std::span<SceneObject* const> roots, std::vector<SetOff>& out) {
            if (!name) return;
            for (const SceneObject* root : roots) {
                for (Cue* cue : root->GetAllInChildren<Cue>(Search::All)) {
                    if (cue->Name() == *static_cast<const std::string*>(name)) out.emplace_back(cue, "event");
                }
            }
        };
}

void CueGiver::Give(const std::string& name) {
    for (Cue* cue : Scene::FindAll<Cue>()) cue->Hear(name);
}

void CueGiver::OnDisable() {
    // An object that is being destroyed gives no exit cue, unlike one that is merely switched off.
    if (!Object().IsDestroyed()) Give(_exit);
}

}  // namespace hop
