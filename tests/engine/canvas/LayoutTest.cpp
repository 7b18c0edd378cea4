/*
 * Loads canvas objects from YAML and compares the rectangles, meshes and texts that come out with
 * numbers worked out by hand. Positions count from the lower left, on a screen of 1280 by 720
 * unless a test sets another. RectOf gives the room a widget was laid out in, while MeshOf draws
 * it so that BoundsOf and AreaOf can measure what was drawn.
 */
#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/View.h"
#include "support/Controls.h"
#include "support/TestRun.h"

namespace hop {
namespace {

class CanvasLayoutTest : public TestRun {
protected:
    // The objects go in as an argument, so their own braces need no doubling; several are parted
    // by commas.
    void LoadOnCanvas(std::string_view objects) { Load(Format("[{{Canvas: {{}}, children: [{}]}}]", objects)); }

    static Rect RectOf(std::string_view name) { return PlacementOf(Find(name)).Bounds(); }

    static void ExpectAt(std::string_view name, Vector4 corners) {
        const Rect rect = RectOf(name);
        EXPECT_LT(Distance(Vector4(rect.Min, rect.Max), corners), 0.01f)
            << Format("{} is at {}, {}, {}, {}", name, rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y);
    }

    static CanvasMesh MeshOf(std::string_view name) {
        CanvasMesh mesh;
        ForEachWidget(Find(name), [&](const Widget& widget) { widget.Draw(mesh, PlacementOf(Find(name))); });
        mesh.Finish();
        return mesh;
    }

    static Rect BoundsOf(const CanvasMesh& mesh) {
        // Starts inside out, so that the first vertex sets both corners; a mesh without vertices
        // gives this inverted rectangle back.
        Rect bounds{Vector2(1e6f), Vector2(-1e6f)};
        for (const auto& vertex : mesh.Vertices()) {
            bounds = {glm::min(bounds.Min, Vector2(vertex.Position)), glm::max(bounds.Max, Vector2(vertex.Position))};
        }
        return bounds;
    }

    // Adds half the length of the cross product of two edges for each triangle, so triangles that
    // overlap count twice.
    static float AreaOf(const CanvasMesh& mesh) {
        float area = 0;
        const auto corner = [&](size_t index) { return mesh.Vertices()[mesh.Indices()[index]].Position; };
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }
};

TEST_F(CanvasLayoutTest, AnchorsHoldOnEveryShapeOfScreenAndKeepToTheSafeArea) {
    LoadOnCanvas(R"(
        {name: Corner, at: [-20, -10, 0], RectTransform: {anchor: TopRight, size: [100, 50]}},
        {name: Inset, RectTransform: {anchor: Fill, size: [-40, -40]}, children: [{use: kit/dimmer, name: Dimmer}]})");
    // 1280 - 20 and 720 - 10 give the upper right corner, and the size of 100 by 50 goes off that.
    ExpectAt("Corner", {1160, 660, 1260, 710});

    Engine::Current().SetScreenSize({640, 480});
    // The canvas shrinks by the smaller of 640 / 1280 and 480 / 720, so offsets and sizes are
    // halved.
    ExpectAt("Corner", {580, 450, 630, 475});

    Engine::Current().SetScreenSize({3200, 1440});
    Canvas::SetSafeInsets({100, 0, 200, 0});
    // The scale is 2 here, and the safe area spans 100 to 3000 in x: 3000 - 2 * 20 = 2960. Inset
    // loses 20 units on each side, or 40 pixels, while the dimmer inside it still covers the whole
    // screen.
    ExpectAt("Corner", {2760, 1320, 2960, 1420});
    ExpectAt("Inset", {140, 40, 2960, 1400});
    ExpectAt("Dimmer", {0, 0, 3200, 1440});
}

TEST_F(CanvasLayoutTest, ScaleAndTurnApplyRoundThePivot) {
    LoadOnCanvas("{name: Hand, scale: 2, rotate: [0, 0, 90], RectTransform: {size: [100, 20], pivot: [0, 0.5]}}");
    // Scaled to 200 by 40, the hand turns about the middle of its left edge at (640, 360) and so
    // points up to 560.
    ExpectAt("Hand", {620, 360, 660, 560});
}

TEST_F(CanvasLayoutTest, RowsAndColumnsCloseUpWhenAChildGoesOff) {
    LoadOnCanvas(R"({use: kit/column, name: Column, spacing: 10, children: [
        {name: Title, RectTransform: {size: [50, 30]}},
        {use: kit/row, spacing: 20, children: [{name: Item$i, RectTransform: {size: [100, 60]}, repeat: {count: 3}}]}]})");
    // The row is 3 * 100 + 2 * 20 = 340 wide and the column 30 + 10 + 60 = 100 tall, centred on
    // the screen.
    ExpectAt("Column", {470, 310, 810, 410});
    ExpectAt("Title", {615, 380, 665, 410});
    Find("Item1").SetActive(false);
    // Two items take 220, from 530 to 750, and Item2 is the right one.
    ExpectAt("Item2", {650, 310, 750, 370});
}

TEST_F(CanvasLayoutTest, LongTextStaysInsideItsRectangle) {
    LoadOnCanvas(R"(
        {name: Line, RectTransform: {size: [200, 80]}, Text: {align: Left}},
        {name: Block, RectTransform: {size: [200, 80]}, Text: {wrap: true}})");
    for (const std::string_view name : {"Line", "Block"}) {
        // The last byte begins a UTF-8 character that never comes, and must not break the layout.
        Find<Text>(name).SetText("Not enough <color=ffcc33>coins</color> to buy this rather expensive café \xF0");
        const Rect ink = BoundsOf(MeshOf(name));
        const Rect room = RectOf(name).Grown(3);
        EXPECT_TRUE(room.Contains(ink.Min) && room.Contains(ink.Max)) << name;
        EXPECT_GT(ink.Size().x, 150) << name;
        EXPECT_EQ(ink.Size().y > 50, name == "Block");
    }
}

TEST_F(CanvasLayoutTest, ALongPriceStaysOnItsButton) {
    LoadOnCanvas("{use: kit/coin-button, name: Buy, size: [140, 60], text: 1234567890}");
    EXPECT_GT(RectOf("Mark").Min.x, RectOf("Buy").Min.x);
    EXPECT_LT(RectOf("Label").Max.x, RectOf("Buy").Max.x);
}

TEST_F(CanvasLayoutTest, OnlyWhatShowsCanBeRead) {
    LoadOnCanvas(R"(
        {use: kit/label, text: "Get <color=ffcc33>x2</color> <3"},
        {use: kit/label, text: off, active: false},
        {use: kit/label, text: away, at: [-9999, -9999, 0]},
        {CanvasGroup: {alpha: 0}, children: [{use: kit/label, text: faded}]})");
    // The colour tag is dropped, but "<3", which opens no tag, stays.
    EXPECT_EQ(Interface::VisibleTexts(), std::vector<std::string>{"Get x2 <3"});
}

TEST_F(CanvasLayoutTest, ADialSweepsClockwiseFromTheTopAndSurvivesAnyAmount) {
    LoadOnCanvas("{name: Dial, RectTransform: {size: [100, 100]}, Image: {fill: Radial}}");
    const float whole = AreaOf(MeshOf("Dial"));
    // Amounts outside 0 to 1 are clamped and NAN counts as 0. The quarter must stay last, as the
    // check below the loop measures it.
    const std::pair<float, float> cases[] = {{7, 1}, {0.875f, 0.875f}, {0.5f, 0.5f}, {-1, 0}, {NAN, 0}, {0.25f, 0.25f}};
    for (const auto& [amount, share] : cases) {
        Find<Image>("Dial").SetFillAmount(amount);
        EXPECT_NEAR(AreaOf(MeshOf("Dial")) / whole, share, 1e-3) << amount;
    }
    // A quarter clockwise from the top fills the upper right, so its lower left corner is the
    // dial's centre.
    EXPECT_LT(Distance(BoundsOf(MeshOf("Dial")).Min, Vector2(640, 360)), 0.01f);
}

TEST_F(CanvasLayoutTest, WorldLabelsThatKeepClearRiseOffNearerOnesAndNothingElse) {
    // A row of tags one behind another, a tag to the side, and one that does not keep clear.
    const std::pair<const char*, Vector3> tags[] = {
        {"Near", {0, 0, 5}}, {"Behind", {0.3f, 0.05f, 7}}, {"Further", {-0.2f, 0.1f, 9}}, {"Aside", {4, 0, 7}}};
    std::string scene =
        "- {name: Heedless, at: [0, 0, 6], Canvas: {space: World, facesCamera: true}, "
        "RectTransform: {size: [120, 30]}}\n";
    for (const auto& [name, at] : tags) {
        scene += Format(
            "- {{name: {}, at: [{}, {}, {}], Canvas: {{space: World, facesCamera: true, keepsClear: true}}, "
            "RectTransform: {{size: [120, 30]}}}}\n",
            name, at.x, at.y, at.z);
    }
    Load(scene);

    const View view({.Position = {0, 0, 0}}, {1280, 720}, 100);
    // Heedless takes index 0, so canvases[i] belongs to tags[i - 1].
    std::vector<const Canvas*> canvases{Find("Heedless").Get<Canvas>()};
    for (const auto& tag : tags) canvases.push_back(Find(tag.first).Get<Canvas>());
    // The same object is asked again later, as which tag stays above depends on what it settled
    // before.
    CanvasClearance clearance;
    const std::span<const float> lifts = clearance.Lifts(view, canvases);
    EXPECT_EQ(lifts[0], 0) << "Heedless";
    EXPECT_EQ(lifts[1], 0) << "Near";
    EXPECT_GT(lifts[2], 0) << "Behind";
    EXPECT_GT(lifts[3], lifts[2]) << "Further";
    EXPECT_EQ(lifts[4], 0) << "Aside";

    // Where they are seen once risen, in the clip space's x and y.
    const auto seen = [&](size_t index) {
        const Vector3 centre = canvases[index]->Object().Position() + kUp * lifts[index];
        const auto project = [&](Vector3 point) {
            const Vector4 clip = view.WorldToClip * Vector4(point, 1);
            return Vector2(clip) / clip.w;
        };
        return Rect{project(centre - Vector3(0.6f, 0.15f, 0)), project(centre + Vector3(0.6f, 0.15f, 0))};
    };
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i + 1; j < canvases.size(); ++j) {
            EXPECT_TRUE(seen(i).Within(seen(j)).IsEmpty()) << tags[i - 1].first << " and " << tags[j - 1].first;
        }
    }

    // One that has risen stays above one that it only just passes, not one that it clearly passes.
    for (const auto& [z, isStillAbove] : {std::pair(4.8f, true), std::pair(3.5f, false)}) {
        // Near stands at 5: at 4.8 Behind is nearer by just 0.2 and keeps its lift, while at 3.5
        // the two change roles and Near rises.
        Find("Behind").SetPosition({0.3f, 0.05f, z});
        Frames();
        const std::span<const float> after = clearance.Lifts(view, canvases);
        EXPECT_EQ(after[2] > 0, isStillAbove) << z;
        EXPECT_EQ(after[1] > 0, !isStillAbove) << z;
    }
}

TEST_F(CanvasLayoutTest, UnknownNamesAreFaults) {
    EXPECT_NE(FaultOf("[{Icon: {name: no-such}}]").find("no icon named 'no-such'"), std::string::npos);
    EXPECT_NE(FaultOf("[{RectTransform: {anchor: Upper}}]").find("no anchor named 'Upper'"), std::string::npos);
}

}  // namespace
}  // namespace hop
