/*
 * Goes through the character and pet catalogs in a running level and puts every entry to use: a
 * character is worn, runs and loses its head, a pet is added, follows and is removed again. Sets
 * that outlive the loop passes hold the voices, heads and pool names met so far, so two entries
 * sharing one show up as a refused insert or a set that is too small.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "game/data/DataManager.h"
#include "player/AnimState.h"
#include "player/ModelManager.h"
#include "player/pets/CharacterPetManager.h"
#include "player/pets/PetController.h"
#include "support/FlowRun.h"
#include "toolkit/pools/RecycleObject.h"

namespace hop {
namespace {

/// The shipped characters and pets, in a level.
class RosterTest : public FlowRun {
protected:
    void LoadSandbox() {
        Load("- use: game/sandbox");
        Wait(1);
    }
};

TEST_F(RosterTest, EveryCharacterRunsAndHasItsOwnVoiceAndFlyingHead) {
    constexpr int kLastCharacter = 19;
    LoadSandbox();
    std::set<SoundName> voices;
    std::set<std::string> heads;
    for (int id = 0; id <= kLastCharacter; ++id) {
        const auto character = DataManager::Instance().GetCharacterData(id);
        // The ids must run from 0 to 19 without a gap; a missing one ends the test before it is
        // dereferenced.
        ASSERT_TRUE(character) << id;
        SCOPED_TRACE(character->Name);
        EXPECT_TRUE(character->Avatar);
        EXPECT_TRUE(voices.insert(character->NameSoundCharacter).second);

        Game().ChangeSkin(id);
        HoldKey(Key::W);
        Wait(0.3f);
        SceneObject& model = Player().Anim()->Object();
        EXPECT_EQ(model.Get<Animator>()->State(), "run");
        HoldKey(Key::W, false);

        model.Get<ModelManager>()->OnDead();
        for (const RecycleObject* pooled : Scene::FindAll<RecycleObject>()) {
            if (pooled->Name.starts_with("Head of")) heads.insert(pooled->Name);
        }
        // Heads of earlier characters may be found again, which the set ignores. Character 0 must
        // leave one name and character 19 twenty.
        EXPECT_EQ(std::ssize(heads), id + 1) << "it lost another character's head";
    }
}

TEST_F(RosterTest, EveryPetComesOutOfThePoolAsItselfAndWalksAfterThePlayer) {
    LoadSandbox();
    const auto& kinds = DataManager::Instance().GetPetListAsset().PetAssets;
    ASSERT_FALSE(kinds.empty());
    std::set<std::string> poolNames;
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind->ID);
        EXPECT_TRUE(kind->Avatar);
        Player().Get<CharacterPetManager>()->AddPet(&*kind);
        HoldKey(Key::W);
        Wait(1.5f);
        const auto followers = Scene::FindAll<PetController>();
        ASSERT_EQ(followers.size(), 1u);
        EXPECT_TRUE(poolNames.insert(followers[0]->Get<RecycleObject>()->Name).second);
        EXPECT_EQ(followers[0]->Get<Animator>()->State(), "walk");
        EXPECT_GT(followers[0]->GetDamage(), 0);
        HoldKey(Key::W, false);
        // The next pass demands exactly one follower, so this pet has to go first.
        Player().Get<CharacterPetManager>()->RemovePet(*kind);
    }
}

}  // namespace
}  // namespace hop
