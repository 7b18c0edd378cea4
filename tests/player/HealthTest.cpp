/*
 * Puts objects with Health into a scene, hurts them and checks the events, the bars and the damage
 * numbers that follow. Crate starts a scene with a single object of 100 hit points and returns its
 * Health, through which the test deals damage and adds listeners. A bar is reached through HpBar,
 * which reads as false once the bar has been given up, so Fill may be called only while there is
 * one.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "game/events/GameEvents.h"
#include "player/HealthBar.h"
#include "player/PlayerRun.h"

namespace hop {
namespace {

class HitPoints : public PlayerRun {
protected:
    // The fields are spliced in behind the hit points, and doubled braces come out single: "_exp:
    // 7" gives "- {name: Crate, at: [0, 0, 5], Health: {_hp: 100, _exp: 7}}".
    Health& Crate(std::string_view fields, std::string_view type = "Health") {
        Play(Format("- {{name: Crate, at: [0, 0, 5], {}: {{_hp: 100, {}}}}}", type, fields));
        return Find<Health>("Crate");
    }

    static float Fill(const Health& health) { return health.HpBar->Object().Find("Fill")->Get<Image>()->FillAmount(); }
};

TEST_F(HitPoints, AKillIsToldOnceInOrderBeforeTheRemoval) {
    // Held by Ref because the object is removed during the test. The Ref then reads as false,
    // where a plain reference would dangle.
    const Ref<Health> crate = &Crate("_exp: 7, _delayDead: 2, _isDestroyOnDead: true, _isDisableOnDead: true");
    std::string told;
    EventDead::Listeners().Add(nullptr, [&](const EventDead& event) { told += Format("bus {}, ", event.Exp); });
    crate->EventHit.Add(nullptr, [&] { told += "hit, "; });
    crate->EventDead.Add(nullptr, [&] { told += "content, "; });
    crate->OnDead.Add(nullptr, [&] { told += "code"; });
    // The first hit of 130 kills. The second finds the crate dead and must add nothing to the
    // text, not even through its own callback. The value stops at 0 and does not go to -30.
    for (int i = 0; i < 2; ++i) crate->TakeDamage(130, {}, [&] { told += "killer, "; });
    EXPECT_EQ(told, "hit, killer, bus 7, content, code");
    EXPECT_EQ(crate->Value(), 0);

    // The removal is due 2 seconds after the death: the crate is there at 1.9 and gone at 2.1.
    Wait(1.9f);
    EXPECT_TRUE(crate);
    Wait(0.2f);
    EXPECT_FALSE(crate);
}

TEST_F(HitPoints, TheImmortalLoseNothingButAreStillKnocked) {
    Health& crate = Crate("_isImmortal: true");
    Vector3 knock;
    crate.KnockDirection.Add(nullptr, [&](Vector3 direction) { knock = direction; });
    crate.EventHit.Add(nullptr, [] { ADD_FAILURE(); });
    crate.TakeDamage(500, kRight);
    EXPECT_EQ(knock, kRight);
    EXPECT_EQ(Fill(crate), 1);
}

TEST_F(HitPoints, ABarShownByAHitGoesAfterAQuietSpellAndIsUsedAgain) {
    Health& crate = Crate("_offsetHealthBar: [0, 2, 0], _isShakeWhenHit: true");
    crate.TakeDamage(10, {});
    const HealthBar* bar = crate.HpBar;
    ASSERT_TRUE(bar);
    // The second hit comes 9 seconds after the first and starts the quiet spell afresh. The bar
    // therefore still shows 9 seconds later, at (100 - 10 - 15) / 100 = 0.75, and is gone 10.1
    // seconds after the last hit.
    Wait(9);
    EXPECT_EQ(bar->Object().Position(), Vector3(0, 2, 5)) << "the jiggle has left no drift";
    crate.TakeDamage(15, {});
    Wait(9);
    EXPECT_EQ(Fill(crate), 0.75f);
    Wait(1.1f);
    EXPECT_FALSE(crate.HpBar || bar->Object().IsActive());

    crate.TakeDamage(1, {});
    // The same bar comes back, which is why it has to be switched off and not destroyed when it
    // goes.
    EXPECT_EQ(crate.HpBar, bar);
    crate.TakeDamage(100, {});
    EXPECT_FALSE(crate.HpBar || bar->Object().IsActive());
}

TEST_F(HitPoints, ABarOnTheScreenFollowsItsOwnerAndGoesWithIt) {
    Health& crate = Crate("_uiType: UI");
    crate.TakeDamage(62.5f, {});
    SceneObject& bar = crate.HpBar->Object();
    EXPECT_EQ(bar.Find("Label")->Get<Text>()->String(), "37.5/100");

    crate.Object().SetPosition({3, 0, 5});
    Frames(2);
    EXPECT_NEAR(bar.Get<RectTransform>()->AnchoredPosition().x, 170, 30);
    crate.Object().SetPosition({0, 0, -20});
    Frames();
    // With its owner at z = -20 the bar is parked far off the screen.
    EXPECT_EQ(bar.Get<RectTransform>()->AnchoredPosition(), Vector2(-9999));
    crate.Object().Destroy();
    Frames(2);
    // The bar outlives its owner and is only switched off, so the reference is still good here.
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(HitPoints, AnObjectThatReturnsWearsOneFullBar) {
    Play("- {name: Crate, Health: {_hp: 10}, InitHealthBar: {_recycleHealthBar: combat/world-bar}}");
    Health& crate = Find<Health>("Crate");
    crate.TakeDamage(5, {});
    crate.Object().SetActive(false);
    crate.Object().SetActive(true);
    EXPECT_EQ(crate.Object().GetAllInChildren<HealthBar>().size(), 1U);
    // The crate left with 5 of 10 and comes back full.
    EXPECT_EQ(Fill(crate), 1);
}

TEST_F(HitPoints, TwoObjectsNeverShareABar) {
    Play("- {name: First, Health: {_hp: 10}}\n- {name: Second, Health: {_hp: 10}}");
    Health& first = Find<Health>("First");
    Health& second = Find<Health>("Second");
    first.TakeDamage(1, {});
    first.Object().SetActive(false);
    second.TakeDamage(5, {});
    // The return restores the full 10, so the next hit of 2 leaves 0.8. If the earlier loss of 1
    // were kept, it would be 0.7. The second object keeps its own 5 of 10.
    first.Object().SetActive(true);
    first.TakeDamage(2, {});
    EXPECT_EQ(Fill(first), 0.8f);
    EXPECT_EQ(Fill(second), 0.5f);
}

TEST_F(HitPoints, ADamageNumberIsShortenedAndEndsByItself) {
    Crate("_isShowTextHealth: true").TakeDamage(1500, {});
    const Text& number = Find<Text>("Number");
    // The number tells the damage dealt, 1500, though the crate had only 100 to lose.
    EXPECT_EQ(number.String(), "-1.5K");
    EXPECT_EQ(number.Color(), Color(1, 0, 0, 1));
    Wait(1);
    EXPECT_FALSE(number.IsLive());
}

TEST_F(HitPoints, ADamageNumberSaysWhatWasDealtAndNeverMinusNought) {
    for (const auto& [damage, shown] :
         {std::pair(12.25f, "-12.25"), std::pair(0.04f, "-0.04"), std::pair(999.5f, "-999.5"), std::pair(0.f, "")}) {
        SCOPED_TRACE(damage);
        Crate("_isShowTextHealth: true").TakeDamage(damage, {});
        const SceneObject* number = Scene::FindAnywhere("Number");
        // A missing number and an inactive one both count as "", which is what damage of 0 must
        // give.
        EXPECT_EQ(number && number->IsActive() ? number->Get<Text>()->String() : "", shown);
    }
}

}  // namespace
}  // namespace hop
