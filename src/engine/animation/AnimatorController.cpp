/*
 * Turns an authored controller into the indexed form that animators run on. Fields that may name
 * things not yet known are first held as raw values. Each layer then resolves its states, after
 * them its transitions, and last the ways out of each state. Channels and parameters are collected
 * in the controller as clips and conditions mention them, so all layers share their indices.
 */
#include "engine/animation/AnimatorController.h"

namespace hop {
namespace {

using Controller = AnimatorController;

// In seconds, since a layer counts its fade down by the seconds of each update.
constexpr float kDefaultFade = 0.12f;

/// A field that is read later, once everything that it may name is known.
struct Deferred {
    /// One value counts as a list of one.
    std::vector<Value> Items() const {
        if (!Field) return {};
        return Field->IsList() ? Field->Items() : std::vector{*Field};
    }

    friend void ReadValue(const Value& value, Deferred& out) { out.Field = value; }

    // Empty when the field was not written, which differs from an empty list: AddWaysIn adds a way
    // in on conditions alone only when no trigger field was written.
    std::optional<Value> Field;
};

struct AuthoredState {
    static void Describe(Schema<AuthoredState>& schema) {
        schema.Field("clip", &AuthoredState::Clips);
        schema.Field("choose", &AuthoredState::Chooser);
        schema.Field("speed", &AuthoredState::Speed);
        schema.Field("fade", &AuthoredState::Fade);
        schema.Field("trigger", &AuthoredState::Triggers);
        schema.Field("if", &AuthoredState::Conditions);
        schema.Field("next", &AuthoredState::Next);
    }

    Deferred Clips;
    std::string Chooser;
    float Speed = 1;
    float Fade = kDefaultFade;
    Deferred Triggers;
    Deferred Conditions;
    Deferred Next;
};

struct AuthoredTransition {
    static void Describe(Schema<AuthoredTransition>& schema) {
        schema.Field("from", &AuthoredTransition::From);
        schema.Field("to", &AuthoredTransition::To).Required();
        schema.Field("trigger", &AuthoredTransition::Trigger);
        schema.Field("if", &AuthoredTransition::Conditions);
        schema.Field("exit", &AuthoredTransition::Exit);
        schema.Field("fade", &AuthoredTransition::Fade);
    }

    Deferred From;
    Deferred To;
    std::string Trigger;
    Deferred Conditions;
    float Exit = 0;
    std::optional<float> Fade;
};

struct AuthoredLayer {
    static void Describe(Schema<AuthoredLayer>& schema) {
        schema.Field("states", &AuthoredLayer::States);
        schema.Field("transitions", &AuthoredLayer::Transitions);
        schema.Field("weight", &AuthoredLayer::Weight);
    }

    Deferred States;
    std::vector<AuthoredTransition> Transitions;
    float Weight = 1;
};

struct AuthoredController : AuthoredLayer {
    static void Describe(Schema<AuthoredController>& schema) {
        schema.Extends<AuthoredLayer>();
        schema.Field("layers", &AuthoredController::Layers);
    }

    std::vector<AuthoredLayer> Layers;
};

/// Adds a layer to a controller, with the channels and parameters that it brings.
class LayerReader {
public:
    // Holds a reference into the controller's list of layers, which may move when the next reader
    // adds its own. A reader must be done before another is made.
    explicit LayerReader(Controller& controller) : _controller(controller), _layer(controller.Layers.emplace_back()) {}

    void Read(const AuthoredLayer& layer) {
        _layer.Weight = Clamp01(layer.Weight);
        std::vector<AuthoredState> states;
        if (layer.States.Field) {
            for (const auto& [name, state] : layer.States.Field->Entries()) {
                AddState(name, states.emplace_back(state.IsNull() ? AuthoredState() : state.As<AuthoredState>()));
            }
        }
        // AnimatorLayer starts in the first state without a test, so there must be one, here
        // nameless and with an empty clip.
        if (states.empty()) AddState("", {});

        // All states must exist by now, because names are looked up among them and fades default
        // to theirs. The order sets the priority, though a triggered transition beats one without:
        // written ones, then the states' own ways in, then 'next'. ListWaysOut stores indices into
        // the finished list and so comes last.
        for (const AuthoredTransition& transition : layer.Transitions) AddTransition(transition);
        for (size_t i = 0; i < states.size(); ++i) AddWaysIn(i, states[i]);
        for (size_t i = 0; i < states.size(); ++i) AddWayOut(i, states[i]);
        for (size_t i = 0; i < _layer.States.size(); ++i) ListWaysOut(i);
    }

private:
    void AddState(std::string_view name, const AuthoredState& authored) {
        Controller::State state{
            .Name = std::string(name), .Speed = std::max(authored.Speed, 0.f), .Fade = authored.Fade};
        for (const Value& clip : authored.Clips.Items())
            state.Motions.push_back(LayOut(clip.As<Asset<AnimationClip>>()));
        if (state.Motions.empty()) state.Motions.push_back(LayOut(nullptr));
        if (!authored.Chooser.empty()) state.Chooser = ParameterIndex(authored.Chooser);
        if (state.Motions.size() > 1 && !state.Chooser) authored.Clips.Field->Fail("several clips need a 'choose'");
        _layer.States.push_back(std::move(state));
    }

    Controller::Motion LayOut(const Asset<AnimationClip>& clip) {
        // A missing clip becomes an empty one, so that a motion's clip can be used without a null
        // test.
        Controller::Motion motion{clip ? clip : Asset(std::make_shared<AnimationClip>())};
        std::vector<Controller::Channel>& channels = _controller.Channels;
        for (const AnimationTrack& track : motion.Clip->Tracks) {
            const auto isItsChannel = [&](const auto& c) { return c.Part == track.Part && c.Changes == track.Changes; };
            const size_t index = std::ranges::find_if(channels, isItsChannel) - channels.begin();
            if (index == channels.size()) channels.push_back({track.Part, track.Changes});
            // Grows the list to every channel known so far. A clip read earlier keeps its shorter
            // list: if that has two entries, TrackOf gives null for a channel 2 added later.
            motion.Tracks.resize(channels.size());
            motion.Tracks[index] = &track;
        }
        return motion;
    }

    void AddTransition(const AuthoredTransition& authored) {
        Controller::Transition& transition = AddTransitionTo(StateIndex(*authored.To.Field), authored.Conditions);
        for (const Value& from : authored.From.Items()) transition.From.push_back(StateIndex(from));
        if (!authored.Trigger.empty()) transition.Trigger = authored.Trigger;
        transition.Exit = authored.Exit;
        transition.Fade = authored.Fade.value_or(transition.Fade);
    }

    void AddWaysIn(size_t state, const AuthoredState& authored) {
        // Each trigger gets a transition of its own under the same conditions. Conditions without
        // a trigger make one that can be taken as soon as they hold.
        for (const Value& trigger : authored.Triggers.Items()) {
            AddTransitionTo(state, authored.Conditions).Trigger = trigger.Text();
        }
        if (authored.Conditions.Field && !authored.Triggers.Field) AddTransitionTo(state, authored.Conditions);
    }

    void AddWayOut(size_t state, const AuthoredState& authored) {
        if (!authored.Next.Field) return;
        Controller::Transition& transition = AddTransitionTo(StateIndex(*authored.Next.Field), {});
        transition.From = {state};
        // One whole length of the clip must have played, counted at the state's speed, so a state
        // with speed 0 never leaves this way.
        transition.Exit = 1;
    }

    /// A transition from any state leads from every other, and from itself only on a trigger.
    void ListWaysOut(size_t state) {
        for (size_t i = 0; i < _layer.Transitions.size(); ++i) {
            const Controller::Transition& transition = _layer.Transitions[i];
            // An untriggered way into the state itself could be taken on every update while its
            // conditions hold, and would restart a clip that plays once each time.
            const bool leadsFromHere = transition.From.empty()
                                           ? transition.Trigger || transition.To != state
                                           : std::ranges::find(transition.From, state) != transition.From.end();
            if (leadsFromHere) _layer.States[state].WaysOut.push_back(i);
        }
    }

    // The returned reference is good only until the next transition is added, as the list may
    // move.
    Controller::Transition& AddTransitionTo(size_t state, const Deferred& conditions) {
        Controller::Transition transition{.To = state, .Fade = _layer.States[state].Fade};
        for (const Value& condition : conditions.Items()) transition.Conditions.push_back(ReadCondition(condition));
        return _layer.Transitions.emplace_back(std::move(transition));
    }

    Controller::Condition ReadCondition(const Value& value) {
        std::string_view rest = value.Text();
        const std::string_view first = CutAt(rest, ' ');
        const std::string_view second = CutAt(rest, ' ');
        // A lone name asks for a bool that is on: 1 lies above 0.5, 0 does not. 'Speed > 1' gives
        // a threshold of 1 with IsAbove set. Both comparisons are strict, so a Speed of exactly 1
        // fails that and 'Speed < 1' alike.
        if (second.empty()) return {ParameterIndex(first), 0.5f, true};
        if (first == "not" && rest.empty()) return {ParameterIndex(second), 0.5f, false};
        const std::optional<float> threshold = ParseFloat(rest);
        if (!threshold || (second != ">" && second != "<")) value.Fail("expected 'Bool', 'not Bool' or 'Float > 1'");
        return {ParameterIndex(first), *threshold, second == ">"};
    }

    size_t StateIndex(const Value& name) const {
        const auto found = std::ranges::find(_layer.States, name.Text(), &Controller::State::Name);
        if (found == _layer.States.end()) name.Fail(Format("this layer has no state '{}'", name.Text()));
        return found - _layer.States.begin();
    }

    // Conditions and choosers that use the same parameter share one index. The values that a layer
    // is given must lie in this order.
    size_t ParameterIndex(AnimatorParameter parameter) {
        std::vector<AnimatorParameter>& parameters = _controller.Parameters;
        const size_t index = std::ranges::find(parameters, parameter) - parameters.begin();
        if (index == parameters.size()) parameters.push_back(parameter);
        return index;
    }

    Controller& _controller;
    Controller::Layer& _layer;
};

}  // namespace

void ReadValue(const Value& value, AnimatorController& out) {
    const auto authored = value.As<AuthoredController>();
    // The outermost level is a layer itself and comes first, even without states, so the first
    // entry of 'layers' follows it as layer 1.
    LayerReader(out).Read(authored);
    for (const AuthoredLayer& layer : authored.Layers) LayerReader(out).Read(layer);
}

}  // namespace hop
