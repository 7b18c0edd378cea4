#include "support/TestRun.h"
#include "toolkit/pools/ObjectPooling.h"
#include "toolkit/pools/PoolerManager.h"
#include "toolkit/pools/PoolerObject.h"

namespace hop {
namespace {

class PoolsTest : public TestRun {
protected:
    PoolsTest() {
        AddFile("templates/test", R"(
dart: {name: Dart, active: false, RecycleObject: {Name: dart, IsRecycleOnDisable: true}}
puff: {name: Puff, Destructor: {TimeDestructor: 0.5, _isPooler: true}}
other-puff: {name: Puff, Destructor: {TimeDestructor: 0.5, _isPooler: true}}
rocket: {name: Rocket}
bolt: {name: Bolt, RecycleObject: {}}
)");
        Load("[{name: Pool, PoolerManager: {}}, {name: Level}]");
    }

    static Ref<RecycleObject> SpawnDart(bool isActive, SceneObject* parent = nullptr) {
        return PoolerManager::Instance().Spawn(Template<RecycleObject>::Load("test/dart"), isActive, parent);
    }
};

TEST_F(PoolsTest, TheFirstSingletonOutlivesItsSceneAndLaterCopies) {
    const Ref<PoolerManager> first = &PoolerManager::Instance();
    Load("[{name: Copy, PoolerManager: {}}]", "Next");
    Frames();
    EXPECT_EQ(Scene::FindAll<PoolerManager>(Search::All), std::vector{first.Get()});

    Restart();
    Load("[{name: Local, PoolerManager: {IsKeepAcrossScenes: false}}]");
    Load("[]", "Next");
    EXPECT_EQ(PoolerManager::Instance().Object().Name(), "PoolerManager_AutoCreate");
}

TEST_F(PoolsTest, ReusesObjectsInTheOrderTheyCameBackAndEachOnlyOnce) {
    const auto first = SpawnDart(false);
    const auto second = SpawnDart(false);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_EQ(second->Object().Name(), "Dart _ 1");

    second->Recycle();
    first->Object().SetActive(false);
    first->Object().SetActive(true);
    first->Recycle();

    EXPECT_EQ(SpawnDart(false, &Find("Level")), second);
    EXPECT_FALSE(second->Object().IsActive());
    EXPECT_EQ(second->Object().Parent(), &Find("Pool"));
    EXPECT_EQ(SpawnDart(true), first);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_EQ(SpawnDart(true)->Object().Name(), "Dart _ 2");

    // A template without a key goes by its object's name, under which its copies come back.
    const auto bolt = Template<RecycleObject>::Load("test/bolt");
    const Ref<RecycleObject> firstBolt = PoolerManager::Instance().Spawn(bolt, true);
    firstBolt->Recycle();
    EXPECT_EQ(PoolerManager::Instance().Spawn(bolt, true), firstBolt);
}

TEST_F(PoolsTest, OnlyIdleObjectsOfThePoolReachTheNextLevel) {
    const auto inUse = SpawnDart(true);
    const auto idleInLevel = SpawnDart(true, &Find("Level"));
    const auto idle = SpawnDart(true);
    idleInLevel->Recycle();
    idle->Recycle();

    Load("[]", "Next");
    EXPECT_TRUE(Scene::FindAll<RecycleObject>().empty());
    EXPECT_FALSE(inUse);
    EXPECT_EQ(SpawnDart(true), idle);

    Load("[]", "Third");
    EXPECT_FALSE(idle);
}

TEST_F(PoolsTest, EffectsReturnToTheirOwnPoolUntilItIsForgotten) {
    const auto puff = Template<>::Load("test/puff");
    const auto namesake = Template<>::Load("test/other-puff");
    const Ref<SceneObject> first = ObjectPooling::GetObject(puff);
    const Ref<SceneObject> other = ObjectPooling::GetObject(namesake);
    Wait(0.4f);
    EXPECT_TRUE(first->IsActive());
    Wait(0.2f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(ObjectPooling::GetObject(namesake), other);

    ObjectPooling::Refresh();
    Wait(0.6f);
    EXPECT_FALSE(other);
    EXPECT_EQ(Logged("<color=#FF0000>Puff not in pool</color>"), 1);
    EXPECT_NE(ObjectPooling::GetObject(puff), first);
}

TEST_F(PoolsTest, ACopyThatItsHolderSwitchedOffIsHandedOutAgain) {
    // A rocket, say, which switches itself off where it lands and is never handed back.
    const auto rocket = Template<>::Load("test/rocket");
    const Ref<SceneObject> first = ObjectPooling::GetObject(rocket);
    const Ref<SceneObject> second = ObjectPooling::GetObject(rocket);
    EXPECT_NE(first, second);
    second->SetActive(false);
    EXPECT_EQ(ObjectPooling::GetObject(rocket), second);
    EXPECT_TRUE(second->IsActive());
    EXPECT_TRUE(first->IsActive());

    // Handed back twice, it is still handed out once.
    ObjectPooling::ReturnObject(*first);
    ObjectPooling::ReturnObject(*first);
    EXPECT_EQ(ObjectPooling::GetObject(rocket), first);
    EXPECT_NE(ObjectPooling::GetObject(rocket), first);
}

TEST_F(PoolsTest, AListPoolAppendsAndReusesWhatIsHidden) {
    PoolerObject<RaskoEngine::Destructor> list{Template<RaskoEngine::Destructor>::Load("test/puff"), &Find("Level")};
    for (const int index : {0, 0, 1, 5}) list.Spawn(index);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);

    list.Hide(1);
    list.GetItem(1)->Object().Destroy();
    EXPECT_EQ(&list.SpawnRecycle(), list.GetItem(2));

    Frames();
    for (int refresh = 0; refresh < 2; ++refresh) {
        for (const int index : {0, 1, 2}) list.Spawn(index);
    }
    EXPECT_EQ(list.Count(), 3) << "a destroyed entry is made anew in its place";
    ASSERT_TRUE(list.GetItem(1));
    EXPECT_FALSE(list.GetItem(1)->Object().IsDestroyed());
}

}  // namespace
}  // namespace hop
