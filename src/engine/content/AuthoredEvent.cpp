#include "engine/content/AuthoredEvent.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/content/Scope.h"
#include "engine/world/Engine.h"
#include "engine/world/Scene.h"

namespace hop {
namespace {

/// Far deeper than any chain of events that content means, and far shallower than the stack.
constexpr size_t kDeepestCalls = 64;
/// Far more than any chain of events that content means. Calls that fan out can go round a circle this many times
/// long before they are nested too deeply, each time twice as often as before.
constexpr size_t kMostCalls = 1000;

using CallOn = std::pair<const AuthoredCall*, const SceneObject*>;

/// The calls under way, outermost first, each with the object that it was made on.
struct CallsUnderWay {
    std::vector<CallOn> Calls;
    size_t Made = 0;                     ///< Since the outermost began.
    bool IsTold = false;                 ///< A circle of these calls has been told.
    std::set<const AuthoredCall*> Told;  ///< Calls whose circle has been told already.
};

/// Names the objects of the circle that the newest call closes, once.
void TellCircle(CallsUnderWay& underWay, size_t limit) {
    const std::vector<CallOn>& calls = underWay.Calls;
    // The newest call was under way already, the nearest time back: from there on it is the circle.
    const auto previous = std::find_if(calls.rbegin() + 1, calls.rend(),
                                       [&](const CallOn& call) { return call.first == calls.back().first; });
    const auto start = previous == calls.rend() ? calls.begin() : previous.base() - 1;
    // The same circle, entered at another of its calls, is not told again.
    // Nor is another of the same calls: calls that fan out make circles of each other's calls.
    const CallOn& key = *std::ranges::min_element(start, calls.end() - 1, std::less<>(), &CallOn::first);
    if (!underWay.Told.insert(key.first).second || std::exchange(underWay.IsTold, true)) return;
    std::string circle;
    for (auto call = start; call != calls.end() - 1; ++call) {
        circle += Format("{}{} on {}", circle.empty() ? "" : ", then ", call->first->Name(), call->second->Path());
    }
    Log::Warning("Authored events call one another without end, and stop after {} calls: {}, and so on", limit, circle);
}

/// Keeps a call on the list while it is under way.
class UnderWay {
public:
    UnderWay(const AuthoredCall& call, const SceneObject& object) : _calls(PerRun<CallsUnderWay>()) {
        if (_calls.Calls.empty()) {
            _calls.Made = 0;
            _calls.IsTold = false;
        }
        ++_calls.Made;
        _calls.Calls.emplace_back(&call, &object);
    }
    ~UnderWay() { _calls.Calls.pop_back(); }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;

    /// Once a chain has made too many calls, every further call of it is refused, so that it unwinds.
    bool IsTooMany() const {
        if (_calls.Calls.size() > kDeepestCalls) {
            TellCircle(_calls, kDeepestCalls);
        } else if (_calls.Made > kMostCalls) {
            TellCircle(_calls, kMostCalls);
        } else {
            return false;
        }
        return true;
    }

private:
    CallsUnderWay& _calls;
};

std::shared_ptr<void> ReadBool(const Value& value) {
    return std::make_shared<bool>(value.As<bool>());
}

const OperationInfo kSetActive{"SetActive", nullptr, &typeid(bool), ReadBool};
const OperationInfo kSetEnabled{
    "SetEnabled", [](Component& self, const void* isEnabled) { self.SetEnabled(*static_cast<const bool*>(isEnabled)); },
    &typeid(bool), ReadBool};

Component* FindIn(const SceneObject& object, const ComponentType& type, Search search) {
    if (search == Search::ActiveOnly && !object.IsActive()) return nullptr;
    for (const auto& component : object.Components()) {
        if (type.Accepts(*component) && !object.IsDestroyed()) return component.get();
    }
    for (const SceneObject* child : object.Children()) {
        if (Component* found = FindIn(*child, type, search)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<AuthoredCall> AuthoredCall::ReadAll(const Value& value, const std::type_info* passed) {
    if (!value.IsList() && !value.IsNull()) return {AuthoredCall(value, passed)};
    std::vector<AuthoredCall> calls;
    for (const Value& item : value.Items()) {
        for (AuthoredCall& call : ReadAll(item, passed)) calls.push_back(std::move(call));
    }
    return calls;
}

AuthoredCall::AuthoredCall(const Value& value, const std::type_info* passed) {
    const Node& node = *value.Source();
    for (const Node::Entry& entry : node.Entries) {
        if (entry.Key == "call" || entry.Key == "on" || entry.Key == "below" || entry.Key == "arg") continue;
        throw ContentError(entry.Where, Format("a call has no key '{}'", entry.Key));
    }
    const NodePtr call = value.IsMap() ? node.Find("call") : value.Source();
    if (!call) value.Fail("'call' is missing");
    ReadOperation(value.With(call));
    ReadTarget(value, node.Find("on"), node.Find("below"));

    const std::type_info* wanted = _operation->ArgumentType;
    if (const NodePtr argument = node.Find("arg")) {
        if (!wanted) value.Fail(Format("{} takes no argument", _name));
        _argument = _operation->ReadArgument(value.With(argument));
    } else if (wanted && (!passed || *passed != *wanted)) {
        value.Fail(Format("{} needs an 'arg'", _name));
    }
}

void AuthoredCall::ReadOperation(const Value& call) {
    _name = call.Text();
    _operation = &kSetActive;
    if (_name == kSetActive.Name) return;

    std::string_view operation = _name;
    const std::string_view typeName = CutAt(operation, '.');
    _type = Engine::Types().Find(typeName);
    if (!_type) call.Fail(Format("there is no component '{}'", typeName));
    _operation = operation == kSetEnabled.Name ? &kSetEnabled : _type->Record().FindOperation(operation);
    if (!_operation) call.Fail(Format("{} has no operation '{}'", typeName, operation));
}

void AuthoredCall::ReadTarget(const Value& value, const NodePtr& on, const NodePtr& below) {
    if (below) {
        if (on || !_type) value.Fail("'below' looks for a component, and does not go with 'on'");
        _lookup = below->Text == "/" ? Lookup::InScene : Lookup::BelowObject;
        if (_lookup == Lookup::BelowObject) _object = value.With(below).FindObject();
        return;
    }
    const Value target = value.With(on ? on : MakeScalar(".", value.Where()));
    _object = target.FindObject();
    if (_type) _component = target.FindComponent(_type->Accepts, _type->Name);
}

Component* AuthoredCall::FindComponent() const {
    if (_lookup == Lookup::Fixed) return _component;
    // One that is switched on is preferred.
    for (const Search search : {Search::ActiveOnly, Search::All}) {
        for (const SceneObject* top : _lookup == Lookup::InScene ? Scene::Roots() : std::vector{_object.Get()}) {
            if (Component* found = top ? FindIn(*top, *_type, search) : nullptr) return found;
        }
    }
    return nullptr;
}

std::vector<Component*> AuthoredCall::PossibleTargets(std::span<SceneObject* const> roots) const {
    if (_lookup == Lookup::Fixed)
        return _component ? std::vector<Component*>{_component.Get()} : std::vector<Component*>{};
    std::vector<Component*> components;
    for (const SceneObject* top :
         _lookup == Lookup::InScene ? std::vector(roots.begin(), roots.end()) : std::vector{_object.Get()}) {
        if (top) top->CollectInChildren(Search::All, components);
    }
    std::erase_if(components, [this](const Component* component) { return !_type->Accepts(*component); });
    return components;
}

void AuthoredCall::Invoke(const void* passed) const {
    const void* argument = _argument ? _argument.get() : passed;
    Component* component = _type ? FindComponent() : nullptr;
    SceneObject* object = component ? &component->Object() : _object.Get();
    if (!object) return;

    const UnderWay underWay(*this, *object);
    if (underWay.IsTooMany()) return;
    if (component) {
        _operation->Invoke(*component, argument);
    } else {
        object->SetActive(*static_cast<const bool*>(argument));
    }
}

}  // namespace hop
