/*
 * Replaces a touched pane with a pooled object after a delay, and makes pooled shards fall each
 * time they are enabled.
 */
#include "level/breakables/Glass.h"

#include "level/Spawners.h"
#include "toolkit/sound/SoundEvents.h"

namespace hop {

void GlassBreak::Describe(Schema<GlassBreak>& schema) {
    schema.Extends<TargetZone>();
    schema.Field("_canBreak", &GlassBreak::_canBreak);
    schema.Field("_delayDestroy", &GlassBreak::_delayDestroy).Within(0);
    schema.Field("_breakObject", &GlassBreak::_breakObject);
    schema.Operation("Break", &GlassBreak::Break);
}

void GlassBreak::OnTouch() {
    // Later touches are ignored, so the delay is not started twice by them. Break itself does not
    // look at this flag.
    if (_isBreak) return;
    _isBreak = true;
    Break();
}

void GlassBreak::Break() {
    if (_canBreak) Start(Shatter());
}

Routine GlassBreak::Shatter() {
    co_await Seconds{_delayDestroy};
    ShowPooled(_breakObject, Object().Position());
    Object().Destroy();
}

void BreakChild::OnEnable() {
    RecycleObject::OnEnable();
    // Recorded once, while the shards still lie unbroken. Recording again after a drop would add
    // their scattered places to the list.
    if (_listChildData.IsEmpty()) _listChildData.Record(Object());
    if (_isDrop) _listChildData.Restore(Object());
    _isDrop = true;
    EventPlaySound::Trigger(SoundName::BreakGlass, false);
    // A rise of 0 means that no shard is pushed upwards.
    _listChildData.Drop(0);
}

}  // namespace hop
