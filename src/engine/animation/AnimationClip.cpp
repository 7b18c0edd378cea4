/*
 * Reads animation clips from authored values and evaluates their tracks and events. ReadValue
 * walks a clip's fields; each track gathers keys and extras through ReadEntry and builds a curve
 * for each axis, which At samples by the fraction of the clip. Mistakes in the content are
 * reported through Fail on the value at fault. Events are checked against the registered types
 * while reading, and Fire later finds the components to call.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/ComponentType.h"
#include "engine/world/Engine.h"

namespace hop {
namespace {

// In the order of Property, since ReadParts casts the index found here to that enum.
constexpr std::array<std::string_view, 4> kPropertyNames{"move", "rotate", "scale", "active"};
constexpr float kShortestClip = 0.01f;

float ReadTime(std::string_view key, const Value& value) {
    const std::optional<float> time = ParseFloat(key);
    if (!time || *time < 0 || *time > 1) value.Fail(Format("expected a time from 0 to 1, not '{}'", key));
    return *time;
}

void ReadParts(const Value& parts, AnimationClip& clip) {
    for (const auto& [part, properties] : parts.Entries()) {
        for (const auto& [name, track] : properties.Entries()) {
            const auto found = std::ranges::find(kPropertyNames, name);
            if (found == kPropertyNames.end()) track.Fail(Format("a clip cannot change a part's '{}'", name));
            const auto property = static_cast<Property>(found - kPropertyNames.begin());
            clip.Tracks.emplace_back(std::string(part), property, track, clip.IsLooping);
        }
    }
}

AnimationEvent ReadEvent(float time, const Value& call) {
    const std::string& text = call.Text();
    const size_t dot = text.find('.');
    // Without a dot the callee is left empty and nothing is checked here, as any component may
    // answer.
    if (dot == std::string::npos) return {time, "", text};

    AnimationEvent event{time, text.substr(0, dot), text.substr(dot + 1)};
    const ComponentType* type = Engine::Types().Find(event.Callee);
    const OperationInfo* operation = type ? type->Record().FindOperation(event.Operation) : nullptr;
    // Fire passes no argument, so an operation that takes one is refused.
    if (!operation || operation->ArgumentType) call.Fail(Format("there is no operation {} without an argument", text));
    return event;
}

void ReadEvents(const Value& events, AnimationClip& clip) {
    for (const auto& [key, calls] : events.Entries()) {
        for (const Value& call : calls.IsList() ? calls.Items() : std::vector{calls}) {
            clip.Events.push_back(ReadEvent(ReadTime(key, call), call));
        }
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
}

}  // namespace

AnimationTrack::AnimationTrack(std::string part, Property property, const Value& value, bool isLooping)
    : Part(std::move(part)), Changes(property) {
    if (value.IsMap()) {
        for (const auto& [key, entry] : value.Entries()) ReadEntry(key, entry);
    } else {
        // A bare value is short for a track with one key.
        ReadEntry("around", value);
    }
    // A track with just a wave, hop or spin still needs a base to add it to: 1 for scale, 0 for
    // the rest. At relies on there being a key.
    if (_keys.empty()) _keys.push_back({0, Neutral(property)});
    if (isLooping && _keys.size() > 1 && property != Property::Active) RepeatKeysOnBothSides();

    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Vector2> keys;
        for (const Key& key : _keys) keys.emplace_back(key.Time, key.Height[axis]);
        _curves[axis] = Curve(keys);
    }
}

// A key that is none of the named ones is read as a time. "around" stands for time 0, so it cannot
// follow another key.
void AnimationTrack::ReadEntry(std::string_view key, const Value& value) {
    if (key == "wave") {
        _wave = ReadHeight(value);
    } else if (key == "hop") {
        _hop = ReadHeight(value);
    } else if (key == "spin") {
        _spin = ReadHeight(value);
    } else if (key == "cycles") {
        ReadValue(value, _cycles);
    } else if (key == "phase") {
        ReadValue(value, _phase);
    } else {
        const float time = key == "around" ? 0 : ReadTime(key, value);
        if (!_keys.empty() && time <= _keys.back().Time) value.Fail("the times of a track must rise");
        _keys.push_back({time, ReadHeight(value)});
    }
}

Vector3 AnimationTrack::ReadHeight(const Value& value) const {
    if (Changes == Property::Active) return Vector3(value.As<bool>() ? 1.f : 0.f);
    // One number fills all three axes, as with a scale of 1.2. For moving and rotating, 0 is the
    // one number accepted this way, and other values need a vector.
    return value.IsScalar() && (Changes == Property::Scale || value.Text() == "0") ? Vector3(value.As<float>())
                                                                                   : value.As<Vector3>();
}

/// So that the curve runs through the loop's seam as smoothly as through any other key.
void AnimationTrack::RepeatKeysOnBothSides() {
    const bool hasBothEnds = _keys.back().Time - _keys.front().Time >= 1;
    // What one loop adds: a turn from 0 at time 0 to 90 at time 1 gains 90, and its copies start
    // at -90, 0, 90 and 180. A track that doesn't span the whole clip repeats without gain.
    const Vector3 gain = hasBothEnds ? _keys.back().Height - _keys.front().Height : Vector3();
    // The last key falls on the same time as the first key of the next copy, which replaces it.
    if (hasBothEnds) _keys.pop_back();

    std::vector<Key> repeated;
    for (const float loop : {-1.f, 0.f, 1.f, 2.f}) {
        for (const Key& key : _keys) repeated.push_back({key.Time + loop, key.Height + gain * loop});
    }
    _keys = std::move(repeated);
}

Vector3 AnimationTrack::At(float time) const {
    if (Changes == Property::Active) {
        // The search starts at the second key, so next[-1] exists even for a time before the
        // first. With keys at 0 and 0.5, time 0.5 already gives the second.
        const auto next = std::ranges::upper_bound(_keys.begin() + 1, _keys.end(), time, {}, &Key::Time);
        return next[-1].Height;
    }
    Vector3 value = _keys.front().Height;
    if (_keys.size() > 1) value = {_curves[0].Evaluate(time), _curves[1].Evaluate(time), _curves[2].Evaluate(time)};

    // With 2 cycles and no phase, time 0.25 is cycle 0.5: the wave is back at zero while the hop
    // is at its full height.
    const float cycle = time * _cycles + _phase;
    if (_wave != Vector3()) value += _wave * std::sin(2 * kPi * cycle);
    if (_hop != Vector3()) value += _hop * std::abs(std::sin(kPi * cycle));
    return value + _spin * time;
}

void AnimationEvent::Fire(SceneObject& object) const {
    bool isHeard = false;
    // The size is read anew each round, as an operation may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!Callee.empty() && component.Type().Name != Callee) continue;
        const OperationInfo* operation = component.Type().Record().FindOperation(Operation);
        if (!operation || operation->ArgumentType) continue;
        operation->Invoke(component, nullptr);
        isHeard = true;
    }
    // The parent is asked only if nothing here answered; on one object, all matching components
    // are called.
    if (!isHeard && object.Parent()) Fire(*object.Parent());
}

void ReadValue(const Value& value, AnimationClip& out) {
    // Read ahead of the other fields, since tracks need to know about looping while they are
    // built, wherever "loop" stands in the clip.
    if (const NodePtr loop = value.Source()->Find("loop")) ReadValue(value.With(loop), out.IsLooping);
    for (const auto& [key, field] : value.Entries()) {
        if (key == "length") {
            ReadValue(field, out.Length);
            if (out.Length < kShortestClip) field.Fail(Format("a clip lasts at least {} s", kShortestClip));
        } else if (key == "travel") {
            ReadValue(field, out.Travel);
        } else if (key == "parts") {
            ReadParts(field, out);
        } else if (key == "events") {
            ReadEvents(field, out);
        } else if (key != "loop") {
            field.Fail(Format("a clip has no field '{}'", key));
        }
    }
}

}  // namespace hop
