/*
 * Works a bracketed formula out in one pass over its text, without building a tree first. Each
 * rule takes its operands from the rule that binds tighter, from `or` down to a single value, and
 * they all eat from the front of one shared view. Every value on the way is a node, so a text or
 * list that no operator touches comes out as it went in. Operators and functions write their
 * results back as text, which the next rule parses again.
 */
#include <cctype>
#include <cmath>
#include <map>

#include "engine/base/Text.h"
#include "engine/content/Scope.h"
#include "engine/math/Random.h"

namespace hop {
namespace {

constexpr int kDeepestNesting = 50;

// The argument alone makes the seed, so the same n gives the same value again: 0.5 seeds with 500.
float Noise(float n) {
    return Random(static_cast<uint64_t>(ToInt(n * 1000.0))).Value();
}

// Functions of one number; `pick`, `min` and `max` are handled in `Call`. Angles are in degrees
// both ways: sin(30) is 0.5 and atan(1) is 45. A result such as that of sqrt(-1) is caught when
// `Call` passes it to `Make`.
const std::map<std::string_view, float (*)(float)> kFunctions{
    {"sin", [](float x) { return std::sin(x * kDegreesToRadians); }},
    {"cos", [](float x) { return std::cos(x * kDegreesToRadians); }},
    {"tan", [](float x) { return std::tan(x * kDegreesToRadians); }},
    {"atan", [](float x) { return std::atan(x) * kRadiansToDegrees; }},
    {"abs", [](float x) { return std::abs(x); }},
    {"floor", [](float x) { return std::floor(x); }},
    {"sqrt", [](float x) { return std::sqrt(x); }},
    {"noise", Noise},
};

/// A recursive-descent reader that works a formula out as it goes. Each rule is named after what it reads.
class Formula {
public:
    Formula(std::string_view& text, const Scope& scope, SourceLine where) : _rest(text), _scope(scope), _where(where) {}

    /// Marked with the first value that an author gave (`Node::Given`) among those it was worked out from.
    NodePtr Bracketed() {
        Expect("(");
        NodePtr value = Either();
        Expect(")");
        return CarryGiven(value, _given);
    }

private:
    NodePtr Either() {
        // In the loop the right side stands first in `||`, because it must be read even when the
        // left side is already true. A short circuit would leave its text unread, and the closing
        // bracket would not be found.
        NodePtr left = Both();
        while (TakeWord("or")) left = Truth(IsTruthy(*Both()) || IsTruthy(*left));
        return left;
    }

    NodePtr Both() {
        // As in `Either`, the right side is read before the left one is tested, so that a false
        // left side cannot skip it.
        NodePtr left = Negation();
        while (TakeWord("and")) left = Truth(IsTruthy(*Negation()) && IsTruthy(*left));
        return left;
    }

    // `not` binds looser than a comparison: (not 1 == 2) negates 1 == 2 and gives true.
    NodePtr Negation() { return TakeWord("not") ? Truth(!IsTruthy(*Comparison())) : Comparison(); }

    NodePtr Comparison() {
        // At most one comparison is read. In (1 < 2 < 3) the second `<` stands where the bracket
        // is expected, and that fails.
        NodePtr left = Sum();
        if (Take("==")) return Truth(AreEqual(*left, *Sum()));
        if (Take("!=")) return Truth(!AreEqual(*left, *Sum()));
        // The two-character signs are tried before `<` and `>`, which would otherwise match their
        // first character and leave the `=` behind.
        if (Take("<=")) return Truth(Number(left) <= Number(Sum()));
        if (Take(">=")) return Truth(Number(left) >= Number(Sum()));
        if (Take("<")) return Truth(Number(left) < Number(Sum()));
        if (Take(">")) return Truth(Number(left) > Number(Sum()));
        return left;
    }

    NodePtr Sum() {
        NodePtr left = Product();
        // The loop groups from the left: 10 - 4 - 3 is 3, not 9.
        while (const char sign = TakeOneOf("+-")) {
            const float right = Number(Product());
            left = Make(Number(left) + (sign == '+' ? right : -right));
        }
        return left;
    }

    NodePtr Product() {
        NodePtr left = Factor();
        while (const char sign = TakeOneOf("*/%")) {
            const float a = Number(left);
            const float b = Number(Factor());
            if (sign != '*' && b == 0) Fail("it divides by zero");
            // The remainder takes the sign of the divisor: for -1 % 3 the floor is -1, and -1 + 3
            // gives 2.
            left = Make(sign == '*' ? a * b : sign == '/' ? a / b : a - std::floor(a / b) * b);
        }
        return left;
    }

    NodePtr Factor() {
        // Brackets, minus signs and function arguments all recurse through here, so this one count
        // bounds the stack: the 51st level fails.
        if (++_depth > kDeepestNesting) Fail("it is nested too deeply");
        NodePtr value = Take("-") ? Make(-Number(Factor())) : Atom();
        --_depth;
        return value;
    }

    NodePtr Atom() {
        // This looks at the very next character, and relies on `Factor` having dropped the spaces
        // when it tried to take a minus.
        if (_rest.starts_with('(')) return Bracketed();
        if (Take("'")) return MakeScalar(std::string(CutAt(_rest, '\'')), _where);
        Take("$");
        const std::string_view word = _rest.substr(0, VariableLength(_rest));
        if (word.empty()) Fail("a value is missing");
        _rest.remove_prefix(word.size());
        const bool isNumber = word.front() == '.' || std::isdigit(static_cast<unsigned char>(word.front()));
        if (isNumber || word == "true" || word == "false") return MakeScalar(std::string(word), _where);
        // A word before a bracket is a function, even if a variable has the same name.
        if (Take("(")) return Call(word);
        NodePtr value = _scope.Lookup(word, _where);
        if (!_given) _given = value->Given;
        return value;
    }

    NodePtr Call(std::string_view function) {
        std::vector<NodePtr> arguments{Either()};
        while (Take(",")) arguments.push_back(Either());
        Expect(")");

        // Converted before the function's name is looked at, so the first argument must be a
        // number whatever the function.
        const float first = Number(arguments[0]);
        if (function == "pick" && arguments.size() > 1) {
            // From the arguments, or from one list.
            const bool isList = arguments.size() == 2 && !arguments[1]->Items.empty();
            // pick(1, a, b, c) gives b, and pick(1, list) gives the list's second item. An empty
            // list counts as a single choice. All arguments have been worked out by now, so a
            // fault in one that is not picked still counts.
            const auto choices = isList ? arguments[1]->Items : std::vector(arguments.begin() + 1, arguments.end());
            const int index = ToInt(first);
            if (index < 0 || index >= std::ssize(choices)) {
                Fail(Format("pick has {} choices, numbered from 0, and none is {}", choices.size(), first + 0.f));
            }
            return choices[static_cast<size_t>(index)];
        }
        if (function == "min" && arguments.size() == 2) return Make(std::min(first, Number(arguments[1])));
        if (function == "max" && arguments.size() == 2) return Make(std::max(first, Number(arguments[1])));
        const auto known = kFunctions.find(function);
        if (known == kFunctions.end() || arguments.size() != 1) {
            Fail(Format("there is no function '{}' of {} value(s)", function, arguments.size()));
        }
        return Make(known->second(first));
    }

    static bool AreEqual(const Node& a, const Node& b) {
        // Numbers are compared by value, so 1 equals 1.0. The first `ParseFloat` keeps two
        // different texts, neither of them a number, from matching through their empty results.
        return a.Text == b.Text || (ParseFloat(a.Text) && ParseFloat(a.Text) == ParseFloat(b.Text));
    }

    float Number(const NodePtr& node) const {
        if (node->Text == "true" || node->Text == "false") return IsTruthy(*node) ? 1 : 0;
        const std::optional<float> number = ParseFloat(node->Text);
        if (!number) Fail(Format("'{}' is not a number", node->Text));
        return *number;
    }

    NodePtr Make(float number) const {
        // An overflow or NaN stops here, before it is written out as text for later steps to read.
        if (!std::isfinite(number)) Fail("the result is not a number");
        // Adding zero turns -0 into 0.
        return MakeScalar(Format("{}", number + 0.f), _where);
    }

    NodePtr Truth(bool isTrue) const { return MakeScalar(isTrue ? "true" : "false", _where); }

    // Leading spaces go even when the token does not follow, so Take("") skips spaces and nothing
    // else.
    bool Take(std::string_view token) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    // The whole word must match, or a variable `order` would be read as `or`. The spaces go first,
    // since the length is measured from the front.
    bool TakeWord(std::string_view word) { return Take("") && VariableLength(_rest) == word.size() && Take(word); }

    char TakeOneOf(std::string_view signs) {
        for (const char& sign : signs) {
            if (Take({&sign, 1})) return sign;
        }
        return 0;
    }

    void Expect(std::string_view token) {
        // In a YAML list or map in brackets, an unquoted text ends at a comma, so such a formula
        // arrives here cut short.
        if (!Take(token)) Fail(Format("'{}' is missing (a formula that holds a comma needs quotes)", token));
    }

    [[noreturn]] void Fail(std::string_view what) const { throw ContentError(_where, Format("bad formula: {}", what)); }

    // The caller's own view, which reading moves on.
    std::string_view& _rest;
    const Scope& _scope;
    SourceLine _where;
    int _depth = 0;
    std::shared_ptr<const GivenValue> _given;
};

}  // namespace

// `rest` must begin with the opening bracket, after spaces at most. It is left just behind the
// closing one: "(1 + 2) m" gives 3 and leaves " m".
NodePtr CutFormula(std::string_view& rest, const Scope& scope, SourceLine where) {
    return Formula(rest, scope, where).Bracketed();
}

}  // namespace hop
