/*
 * Feeds YAML to the content loader and checks either the objects and events that result or the
 * text of the fault. The fixture adds constants and templates that the tests share; testLoop and
 * test/loop refer to themselves and fail a load only where they are used. Probes hold what the
 * content set on them, and Diary collects what happened to them in order. Later tests turn to
 * whole folders, where CheckContent returns a list of faults while loading a scene throws a
 * ContentError.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "app/TemporaryFolder.h"
#include "engine/animation/Cue.h"
#include "engine/content/Content.h"
#include "engine/world/Probe.h"

namespace hop {
namespace {

using testing::Contains;

/// The text once for each number from 0, with `{0}` standing for the number.
std::string Repeated(std::string_view text, int count) {
    std::string all;
    // The pattern is read as it runs: a brace meant as text has to be doubled, or fmt throws.
    for (int i = 0; i < count; ++i) all += fmt::format(fmt::runtime(text), i);
    return all;
}

class ContentTest : public ProbeTest {
protected:
    ContentTest() {
        AddFile("constants/test", "{testSpeed: 3, testTwice: $(testSpeed * 2), testLoop: $testLoop}");
        AddFile("templates/test", R"(
pair:
  params: {size: [2, 4, 6], half: $(size.y / 2)}
  Probe: {friend: Inner, number: $half}
  children:
    - {name: Inner, Probe: {friend: .., number: $testTwice, text: kept}}
loop: {children: [{use: test/loop}]}
echo:
  Probe: {}
  CueGiver: {}
  Cue: {name: hello, event: {call: CueGiver.Give, arg: hello}}
numberedInside: {Probe: {number: $n}}
)");
    }
};

TEST_F(ContentTest, TemplatesTakeParametersOverridesAndRepeats) {
    Load(R"(
- {use: test/pair, name: Row$i, size: [1, $(10 + i), 1], at: [1, 0, 0], repeat: {count: 3, step: [0, 0, 2]}, if: $(i != 1)}
- use: test/pair
  let: {testSpeed: 5}
  override: {Inner: {name: Changed, Probe: {friend: /Row2/Inner}}}
  Probe: {friend: ~Row0}
)");
    // Row1 is left out by its "if", which leaves Row0, Row2 and pair.
    EXPECT_EQ(Scene::Roots().size(), 3);
    // The step counts by i and not by the rows that are left: 2 * 2 = 4 along z.
    EXPECT_EQ(Find("Row2").Position(), Vector3(1, 0, 4));
    // The size given is [1, 12, 1], so half is 12 / 2 = 6; Inner's 6 comes from testSpeed instead,
    // 3 * 2.
    EXPECT_EQ(Find<Probe>("Row2").Number, 6);
    EXPECT_EQ(Find<Probe>("Row2/Inner").Number, 6);
    EXPECT_EQ(Find<Probe>("pair").Friend, &Find<Probe>("Row0"));
    EXPECT_EQ(Find<Probe>("Changed").Friend, &Find<Probe>("Row2/Inner"));
    // The let replaces testSpeed for this use, and testTwice follows it: 5 * 2 = 10. The override
    // changes name and friend and keeps the template's text.
    EXPECT_EQ(Find<Probe>("Changed").Number, 10);
    EXPECT_EQ(Find<Probe>("Changed").Text, "kept");
}

TEST_F(ContentTest, ANumberedListCountsItsObjectsInTheOrderTheyStandAndSaysWhichIsLast) {
    Load(R"(
- name: Course
  numbered: {as: n, last: lastN}
  children:
    - {name: A$n, Probe: {number: $lastN}}
    - {name: B$n, repeat: {count: 2}}
    - [{name: C$n}]
    - {use: test/numberedInside, name: D$n}
)");
    // Each repeated B takes a number of its own and the nested list counts on, so D is the fifth
    // object, number 4.
    for (const char* name : {"A0", "B1", "B2", "C3"}) EXPECT_TRUE(Scene::FindAnywhere(name)) << name;
    EXPECT_EQ(Find<Probe>("A0").Number, 4);
    EXPECT_EQ(Find<Probe>("D4").Number, 4);
}

TEST_F(ContentTest, ALetTakesAConstantThatIsMadeOfOthers) {
    AddFile("constants/theme", "{testBase: 2, testTheme: {theNumberThatTheThemeBrings: $(testBase * 3)}}");
    Load("[{name: A, let: $testTheme, Probe: {number: $theNumberThatTheThemeBrings}}]");
    EXPECT_EQ(Find<Probe>("A").Number, 6);
}

TEST_F(ContentTest, ConstantsThatAreMadeOfOthersAreWorkedOutOnceUnlessALetReplacesOne) {
    // Each is ten of the one before: worked out at every use, the last would take ten billion steps.
    std::string constants = "{testTen0: 1";
    for (int i = 1; i <= 10; ++i)
        constants += Format(", testTen{}: [{}]", i, Repeated(Format("$testTen{}, ", i - 1), 10));
    AddFile("constants/tens", constants + "}");
    const std::string deepest = "$testTen10" + Repeated(".{0}", 10);
    Load(Format("[{{name: A, Probe: {{number: {0}}}}}, {{name: B, let: {{testTen0: 2}}, Probe: {{number: {0}}}}}]",
                deepest));
    EXPECT_EQ(Find<Probe>("A").Number, 1);
    // The let swaps the innermost constant, so a value worked out for A must not be reused for B.
    EXPECT_EQ(Find<Probe>("B").Number, 2);
}

TEST_F(ContentTest, FormulasWorkOut) {
    // Each result is read as text, which lets numbers, words and truth values share one check. The
    // remainder takes the sign of the divisor, so -1 % 3 is 2; pick counts from 0, so 1 gives 'b';
    // "not" applies to the whole comparison 2 <= 1; and $$ writes one dollar sign ahead of the
    // formula's 6.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"$(1 + 2 * 3 - -1)", "8"},
        {"$((1 + 2) / 4)", "0.75"},
        {"$(-1 % 3)", "2"},
        {"$(max(floor(2.5), 1))", "2"},
        {"$(pick(1, 'a', 'b', 'c'))", "b"},
        {"$(1 < 2 and not 2 <= 1)", "true"},
        {"No. $testSpeed costs $$$(testTwice).", "No. 3 costs $6."},
    };
    for (const auto& [formula, result] : cases) {
        Load(Format(R"([{{name: A, Probe: {{text: "{}"}}}}])", formula));
        EXPECT_EQ(Find<Probe>("A").Text, result);
    }
}

TEST_F(ContentTest, AVectorReadOffTheObjectsFollowsEveryTurnAndPlaceAboveIt) {
    Load(R"(
- name: Section
  rotate: [0, 90, 0]
  children:
    - name: Fan
      rotate: [0, -45, 0]
      children:
        - {name: Volume$i, repeat: {count: 2, turn: [0, 90, 0]}, Probe: {vector: {local: [0, 0, 2]}}}
        - {name: Deck, at: [0, 0, 2], Probe: {vector: {localAngles: [0, 90, 0]}}}
- {name: Hop, at: [1, 0, 0], Probe: {vector: {on: ~Deck}}}
)");
    const float side = std::sqrt(2.f);
    // Section's 90 and Fan's -45 make 45 degrees, so 2 along z becomes (side, 0, side). Volume1 is
    // turned by 90 more, to 135, which makes its z negative. Deck's angles add up the same way, 45
    // + 90 = 135. Hop gets the way from itself to Deck, which stands at (side, 0, side), less its
    // own 1 along x.
    const std::vector<std::pair<std::string, Vector3>> cases{{"Volume0", {side, 0, side}},
                                                             {"Volume1", {side, 0, -side}},
                                                             {"Deck", {0, 135, 0}},
                                                             {"Hop", {side - 1, 0, side}}};
    for (const auto& [name, expected] : cases) {
        EXPECT_LT(Distance(Find<Probe>(name).Vector, expected), 1e-3f) << name;
    }
    EXPECT_THAT(FaultOf("[{Probe: {vector: {turned: [0, 0, 1]}}}]"), testing::HasSubstr("{local: ...}"));
}

TEST_F(ContentTest, ACopyRefersToItselfAndWakesInsideTheCallWhileItsTemplateNeverRuns) {
    Load("[{name: A, Probe: {child: test/pair}}]");
    // Only A reports, so the template held in its child field has not been created or woken.
    EXPECT_EQ(Diary::Take(), "A.Create A.Enable A.Start");

    const Template<Probe> pair = Find<Probe>("A").Child;
    // This first copy, also named pair, stands at the root, so the second would be caught out if
    // its friends were looked up outside itself.
    pair.Instantiate();
    Diary::Take();
    Probe& copy = pair.Instantiate(&Find("A"));
    // Both objects are created before either is enabled, and Start has not come by the time the
    // call returns.
    EXPECT_EQ(Diary::Take(), "pair.Create Inner.Create pair.Enable Inner.Enable");
    EXPECT_EQ(copy.Friend, &Find<Probe>("A/pair/Inner"));
    EXPECT_EQ(copy.Friend->Friend, &copy);
}

TEST_F(ContentTest, AuthoredEventsPassOnOrFixTheirArgumentAndSkipWhatIsGone) {
    Load(R"(
- name: A
  Probe:
    fired:
      - Probe.Count
      - {on: ../Gone, call: Probe.Count}
      - {below: ../Holder, call: Probe.Note, arg: hello}
      - {on: ., call: SetActive, arg: false}
- {name: Gone, Probe: }
- {name: Holder}
)");
    Find("Gone").Destroy();
    Frames();
    // Made after the load, so it is found only if "below" is looked up as the event fires.
    SceneObject::Create("Late", &Find("Holder")).Add<Probe>();
    Diary::Take();
    Find<Probe>("A").Fired.Invoke(7);
    // Count has no arg and gets the 7 passed to Invoke, Note gets its fixed hello, the call on
    // Gone is skipped, and switching A off comes last, as listed.
    EXPECT_EQ(Diary::Take(), "A.7 Late.hello A.Disable");
}

TEST_F(ContentTest, CuesThatGiveThemselvesAreAFaultOrElseStopWithAWarning) {
    // The whole text is compared, so the order of the chain counts too.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[{name: A, CueGiver: {}, Cue: {name: ping, event: {call: CueGiver.Give, arg: ping}}}]",
         "scenes/Test.yaml:1: these events set one another off without end: /A's event calls CueGiver.Give on /A"},
        {R"(
- {name: A, CueGiver: {}, Cue: {name: ping, event: {call: CueGiver.Give, arg: pong}}}
- {name: B, CueGiver: {}, Cue: {name: pong, event: [{call: SetActive, arg: true}, {call: CueGiver.Give, arg: ping}]}}
)",
         "scenes/Test.yaml:2: these events set one another off without end: /A's event calls CueGiver.Give on /A, "
         "then /B's event calls CueGiver.Give on /B"},
        // Made at run time, it can only give cues to itself.
        {"[{Probe: {child: test/echo}}]",
         "templates/test.yaml:11: these events set one another off without end: "
         "/echo's event calls CueGiver.Give on /echo, used from scenes/Test.yaml:1"},
        // Looked up as it fires, it may find any giver below.
        {"[{name: A, CueGiver: {}, Cue: {name: ping, event: {below: /, call: CueGiver.Give, arg: ping}}}]",
         "scenes/Test.yaml:1: these events set one another off without end: /A's event calls CueGiver.Give on /A"},
    };
    for (const auto& [scene, fault] : cases) EXPECT_EQ(FaultOf(scene), fault);

    // A giver made as the game runs is out of sight of the load. Calls that fan out, each twice the last, stop as
    // soon as those that go deep.
    Load(R"(
- {name: A, Cue: {name: ping, event: [{below: /Holder, call: CueGiver.Give, arg: ping},
                                      {below: /Holder, call: CueGiver.Give, arg: ping}]}}
- {name: Holder}
)");
    SceneObject::Create("Giver", &Find("Holder")).Add<CueGiver>();
    Find<CueGiver>("Holder/Giver").Give("ping");
    // Each ping fires two Gives, so a limit of 64 on depth alone would let some 2^64 calls
    // through; the warning is also logged just once.
    EXPECT_EQ(Logged("without end, and stop after 64 calls: CueGiver.Give on /Holder/Giver, and so on"), 1);
}

TEST_F(ContentTest, EveryFaultNamesItsLineAndLeavesTheRunningSceneAlone) {
    // Pairs of a faulty object and a part of its message. A near miss in a name brings a
    // suggestion, as sise does for size. The 600 + 600 names in nested lets pass the limit of 1000
    // though neither let does alone. The byte \xe9 is an accented e in Latin-1 and not valid UTF-8
    // here.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{Probe: {numbr: 1}}", "Probe has no field 'numbr'"},
        {"{Prob: }", "there is no component 'Prob'"},
        {"{Probe: {number: fast}}", "expected a number, not 'fast'"},
        {"{Probe: {number: [1]}}", "expected a single value"},
        {"{Probe: {friend: Nobody}}", "there is no 'Nobody'"},
        {"{Probe: {friend: ../Bare}}", "has no Probe"},
        {"{Probe: {fired: Probe.Jump}}", "Probe has no operation 'Jump'"},
        {"{Probe: {fired: Probe.Note}}", "needs an 'arg'"},
        {"{Probe: {child: {name: Empty}}}", "no Probe on its root"},
        {"{Probe: {child: {Probe: {friend: /Bare}}}}", "there is no '/Bare'"},
        {"{use: test/none}", "there is no template 'test/none'"},
        {"{use: test/pari}", "there is no template 'test/pari' (did you mean 'test/pair'?)"},
        {"{use: test/pair, colour: red}", "test/pair has no parameter 'colour'"},
        {"{use: test/pair, sise: 2}", "test/pair has no parameter 'sise' (did you mean 'size'?)"},
        {"{Probe: {numbr: 1}}", "Probe has no field 'numbr' (did you mean 'number'?)"},
        {"{Prbe: {}}", "there is no component 'Prbe' (did you mean 'Probe'?)"},
        {"{scale: $testSped}", "there is no parameter or constant 'testSped' (did you mean 'testSpeed'?)"},
        {"{name: \"$(pick(3, 'a', 'b', 'c'))\"}", "pick has 3 choices, numbered from 0, and none is 3"},
        {"{name: \"$(pick(-1, 'a', 'b'))\"}", "none is -1"},
        {"{numbered: {as: n}, children: [{if: true}]}", "cannot be left out"},
        {"{use: test/pair, override: {Outer: {}}}", "no child 'Outer'"},
        {"{size: 3}", "an object has no key 'size'"},
        {"{at: [1, 2]}", "a list of 3 numbers"},
        {"{layer: Fog}", "there is no layer 'Fog'"},
        {"{scale: $(1 / 0)}", "divides by zero"},
        {"{scale: $nothing}", "no parameter or constant 'nothing'"},
        {"{name: A, name: B}", "given twice"},
        {"{repeat: {count: 2000000000}}", "too many objects"},
        {"{repeat: {count: -5}}", "count must be 0 or more, not -5"},
        {"{name: ]}", "did not find expected"},
        {"{name: caf\xe9}", "UTF-8"},
        {"{" + Repeated("k{0}: 1, ", 40) + "k1: 2}", "'k1' is given twice"},
        {"{let: {" + Repeated("n{0}: 1, ", 600) + "}, children: [{let: {" + Repeated("m{0}: 1, ", 600) + "}}]}",
         "more than 1000 names would be in force here"},
        {"{Probe: {" + Repeated("f{0}: 1, ", 1001) + "}}", "a map has at most 1000 keys"},
    };
    Load("[{name: Running}]");
    for (const auto& [object, complaint] : cases) {
        const std::string fault = FaultOf("- {name: Bare}\n- " + object);
        EXPECT_THAT(fault, testing::AllOf(testing::StartsWith("scenes/Test.yaml:2: "), testing::HasSubstr(complaint)));
    }
    EXPECT_EQ(FaultOf("[{use: test/loop}]"),
              "templates/test.yaml:7: 'test/loop' uses itself, used from scenes/Test.yaml:1");
    EXPECT_EQ(FaultOf("[{name: $testLoop}]"),
              "constants/test.yaml:1: 'testLoop' is made of itself, used from scenes/Test.yaml:1");
    EXPECT_TRUE(Find("Running").IsActive());
}

TEST_F(ContentTest, AFaultNamesEachUseThatLedToItOutermostLast) {
    AddFile("constants/bad", "{testBroken: $(testSpeed / 0)}");
    AddFile("templates/nest", R"(
half:
  params: {size: 1}
  Probe: {number: $(size / 2)}
wrong: {Probe: {number: [1]}}
link: {NavLink: {start: [0, 0, 1]}}
holder:
  params: {size: 1}
  children:
    - {use: nest/half, size: $size}
maker: {Probe: {child: nest/wrong}}
broken: {Probe: {number: $testBroken}}
bounded:
  params: {period: 6}
  Probe: {timeOut: $(period / 2 - 0.6)}
lacking: {Probe: {number: $height}}
)");
    const std::vector<std::pair<std::string, std::string>> cases{
        // Worked out while the templates are laid over each other.
        {"{use: nest/holder, size: fast}",
         "templates/nest.yaml:4: bad formula: 'fast' is not a number, used from templates/nest.yaml:10, used from "
         "scenes/Test.yaml:3"},
        {"{use: nest/broken}",
         "constants/bad.yaml:1: bad formula: it divides by zero, used from templates/nest.yaml:12, "
         "used from scenes/Test.yaml:3"},
        {"{use: nest/holder, sise: 2}",
         "scenes/Test.yaml:3: nest/holder has no parameter 'sise' (did you mean 'size'?)"},
        // A template names the parameter that an author gave it, and the template that lacks one names itself.
        {"{use: nest/bounded, period: -6}",
         "templates/nest.yaml:15: period: -6 given to nest/bounded: timeOut must be 0 or more, not -3.6, used from "
         "scenes/Test.yaml:3"},
        {"{use: nest/lacking}",
         "templates/nest.yaml:16: nest/lacking has no parameter 'height', and there is no constant of that name, used "
         "from scenes/Test.yaml:3"},
        // Read once the objects are built, by the template or by its user.
        {"{use: nest/wrong}",
         "templates/nest.yaml:5: expected a single value, not a list, used from scenes/Test.yaml:3"},
        {"{use: nest/half, Probe: {text: [1]}}", "scenes/Test.yaml:3: expected a single value, not a list"},
        {"{use: nest/link}", "templates/nest.yaml:6: NavLink needs 'end', used from scenes/Test.yaml:3"},
        {"{use: nest/maker}",
         "templates/nest.yaml:5: expected a single value, not a list, used from "
         "templates/nest.yaml:11, used from scenes/Test.yaml:3"},
    };
    for (const auto& [object, fault] : cases) EXPECT_EQ(FaultOf("- {name: Bare}\n\n- " + object), fault);
}

TEST_F(ContentTest, TheGameLoadsNoSceneThatCannotStart) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"Boot", "", "scenes/Boot.yaml:1: this scene cannot start: it holds no LoadScene that is switched on"},
        {"Boot", "[{name: Title, Canvas: {}, Image: {}, LoadScene: {Bar: ., enabled: false}}]",
         "scenes/Boot.yaml:1: this scene cannot start: it holds no LoadScene that is switched on"},
        {"Ingame1", "[]",
         "scenes/Ingame1.yaml:1: this scene cannot start: it holds no GameManager that is switched on"},
    };
    for (const auto& [scene, yaml, fault] : cases) EXPECT_EQ(FaultOf(yaml, scene), fault);
}

TEST_F(ContentTest, TheCheckAndTheGameRefuseAFolderWhoseBootSceneCannotStart) {
    // Read before the loop points ContentFolder elsewhere, so that a case can hold real layers and
    // lack only what it is about.
    std::ostringstream layers;
    layers << std::ifstream(_options.Engine.ContentFolder / "layers.yaml").rdbuf();
    // Each case lists a folder's files and one fault it must bring; others may stand beside it, as
    // the last folder also has no Boot scene.
    const std::vector<std::pair<std::map<std::string, std::string>, std::string>> cases{
        {{{"layers", layers.str()}}, "content/scenes/Boot.yaml:1: the game needs this scene"},
        {{}, "content/layers.yaml:1: the game needs this file"},
        {{{"layers", layers.str()}, {"scenes/Boot", ""}},
         "content/scenes/Boot.yaml:1: this scene cannot start: it holds no LoadScene that is switched on"},
        {{{"layers", layers.str()}, {"scenes/Ingame", "[]"}},
         "content/scenes/Ingame.yaml:1: this scene cannot start: it holds no GameManager that is switched on"},
    };
    for (const auto& [files, fault] : cases) {
        const TemporaryFolder folder;
        for (const auto& [name, yaml] : files) {
            // Names such as scenes/Boot need their folder made first, as ofstream creates none.
            std::filesystem::create_directories((folder.Path() / name).parent_path());
            std::ofstream(folder.Path() / (name + ".yaml")) << yaml;
        }
        _options.Engine.ContentFolder = folder.Path();
        Restart();
        EXPECT_THAT(CheckContent(), Contains(fault));
        // Both calls stand inside, so it counts whichever of them throws.
        EXPECT_THROW(
            {
                Scene::Load("Boot");
                Engine::Current().Settle();
            },
            ContentError);
    }
}

TEST_F(ContentTest, TheCheckReportsFaultsInTemplatesThatNoSceneUses) {
    AddFile("templates/lonely", "Probe: {friend: ~Somewhere}\ntag: [1]");
    const std::vector<std::string> faults = CheckContent();
    EXPECT_THAT(faults, Contains("templates/lonely.yaml:2: expected a single value, not a list"));
    // Found without a scene that uses it, the fault has no "used from" part.
    EXPECT_THAT(faults, Contains("templates/test.yaml:7: 'test/loop' uses itself"));
}

}  // namespace
}  // namespace hop
