/*
 * Plays short courses written as scene text and checks what each placed object does to the player,
 * to the rest of the course and to the saved values. A test loads its objects, moves the player
 * onto them with PutPlayerAt, lets time pass where needed and then looks the results up by object
 * name. The saved store outlives a load, so the tests that load the same text twice depend on what
 * the first pass saved.
 */
#include <gmock/gmock.h>

#include "game/Pref.h"
#include "game/data/PiecesCatalog.h"
#include "game/events/GameEvents.h"
#include "player/CharacterData.h"
#include "support/FlowRun.h"

namespace hop {
namespace {

using testing::Contains;
using testing::HasSubstr;

class CourseObjectsTest : public FlowRun {};

TEST_F(CourseObjectsTest, ALevelGateOpensAtTheLevelUpOrAtATouchAndStaysOpen) {
    const auto load = [this] {
        LoadCourse(R"(
- {use: game/level-gate, name: Low, at: [15, 0, 0], level: 1, id: 7}
- {use: game/level-gate, name: High, at: [-15, 0, 0], level: 2, id: 8})");
    };
    load();
    // One level up is enough for the gate of level 1, which opens with no one near it. The gate of
    // level 2 stays shut although the player stands at it.
    Player().Get<CharacterData>()->ForceLevel();
    PutPlayerAt({-15, 0, -2});
    EXPECT_FALSE(Find("Low/Bars").IsActive());
    EXPECT_TRUE(Find("High/Bars").IsActive());
    EXPECT_EQ(Store::GetInt("KEY_TRIGGER_LEVEL_UNLOCK_7"), 1);

    // This level is set without a level up, so High must still be shut after the load and open
    // only at the touch. Low is open at once because its unlock was saved under its id, 7.
    Pref::SetLevel(2);
    load();
    EXPECT_FALSE(Find("Low/Bars").IsActive());
    EXPECT_TRUE(Find("High/Bars").IsActive());
    PutPlayerAt({-15, 0, -2});
    EXPECT_FALSE(Find("High/Bars").IsActive());
}

TEST_F(CourseObjectsTest, RemoteSwitchesTakeContentAwayOnlyWhenTheyHaveArrived) {
    const auto load = [this](std::string_view config) {
        RestartWithConfig(config);
        StartServices();
        LoadCourse(R"(
- {use: game/side-content, name: Eight, map: map8}
- {use: game/side-content, name: Ten, map: map10}
- {name: Arena, ShowBoss: {_arrHidden: [Boss]}, children: [{name: Boss}]})");
        return Format("{:d}{:d}{:d}{:d}", Find("Eight/Content").IsActive(), Find("Ten/Content").IsActive(),
                      Find("Arena/Boss").IsActive(), Find("Rewards/Magnet").IsActive());
    };
    // The digits stand for Eight, Ten, the boss and the magnet reward, in that order. Once a
    // configuration has arrived, a map it leaves out counts as off, so map8 is hidden while map10
    // shows.
    EXPECT_EQ(load(R"({"map_config": {"map10": true}, "ingame_config": {"IsShowBoss": false}})"), "0100");
    // The value is a string that does not parse, so nothing counts as arrived and all four stay
    // on.
    EXPECT_EQ(load(R"({"map_config": "{broken"})"), "1111");
}

TEST_F(CourseObjectsTest, TheRocketGathersSpeedAndEndsTheGameAfterFiveSeconds) {
    LoadCourse("- {use: game/rocket, at: [15, 0, 0], override: {Rocket: {Rocket: {_speedMin: 1, _speedMax: 10}}}}");
    PutPlayerAt({15, 0, 0});
    EXPECT_FALSE(Player().Object().IsActive());
    Wait(4.8f);
    EXPECT_FALSE(Find("Ending").IsActive());
    Wait(1);
    EXPECT_TRUE(Find("Ending").IsActive());
    // The height is 2 seconds at the lowest speed, 1, plus 3 seconds at the highest, 10, which
    // makes 32. The 5.8 seconds waited add no climb beyond the fifth.
    EXPECT_NEAR(Find("Launchpad/Rocket").Position().y, 2 * 1 + 3 * 10, 0.5);
}

TEST_F(CourseObjectsTest, APieceIsAnnouncedWhenTouchedAndGoneOnceCollected) {
    const char* const piece = "- {use: game/piece, at: [15, 0, 0], piece: peaks3}";
    LoadCourse(piece);
    PutPlayerAt({15, 0, 0});
    EXPECT_FALSE(Find("Piece").IsActive());
    ASSERT_TRUE(EventReceivePieces::e().PiecesAsset);

    // Finishing the piece through the asset that the event carries is what the second load relies
    // on: there the piece is gone before anyone touches it.
    EventReceivePieces::e().PiecesAsset->SetIsFinish(true);
    EXPECT_EQ(Store::GetInt("Pieces_1_3"), 1);
    LoadCourse(piece);
    EXPECT_FALSE(Find("Piece").IsActive());
}

TEST_F(CourseObjectsTest, TheHazardFloorCarriesAShieldedPlayerUntilTheShieldEnds) {
    LoadCourse("- {use: game/hazard-floor, at: [0, -4, 0]}");
    Game().ShieldAdsActive();
    PutPlayerAt({300, 30, 600});
    HoldKey(Key::W);
    Wait(Game().ShieldTime() - 1);
    EXPECT_FALSE(Player().IsDead());
    EXPECT_NEAR(Player().Object().Position().y, -4.4, 0.1);
    EXPECT_GT(Player().Object().Position().z, 700);
    HoldKey(Key::W, false);
    Wait(2);
    EXPECT_TRUE(Player().IsDead());
}

TEST_F(CourseObjectsTest, VolumesSwitchSectionsReportCoinZonesAndEndTheGame) {
    LoadCourse(R"(
- {use: game/coin-zone, at: [15, 0, 0], room: 3, index: 4}
- {at: [15, 0, 0], layer: Trigger, BoxCollider: {isTrigger: true}, LoadMap: {_targetMask: Player, _listOpenMap: [~Section5]}}
- {at: [-15, 0, 0], layer: Trigger, BoxCollider: {isTrigger: true}, EndGame: {_targetMask: Player}})");
    // The coin zone and the section switch share this place, so one visit sets off both.
    PutPlayerAt({15, 0, 0});
    EXPECT_TRUE(Find("Section5").IsActive());
    EXPECT_FALSE(Find("Section0").IsActive());

    PutPlayerAt({-15, 0, 0});
    EXPECT_TRUE(Find("Ending").IsActive());
    // A second visit to the coin zone must not add another report.
    PutPlayerAt({15, 0, 0});
    EXPECT_THAT(Lines("analytics.jsonl"), Contains(HasSubstr("zone_coin")).Times(1));
}

}  // namespace
}  // namespace hop
