/*
 * Checks how pet progress is collected, completed, queued for notice and finally owned, against a
 * small set of hand-made table rows. Progress enters through UpdateData, which picks pets by
 * unlock kind, clamps the value to the row's target and queues a pet's id once it completes. The
 * queue is then read by picking or flushing, while DataCheck brings details, queue and the farm's
 * owned pets into line. The host counts saves, so the tests can also tell a changed record from an
 * untouched one.
 */
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "farm/pets/pet_fixture.h"
#include "foundation/foundation_tables.h"
#include "foundation/secure_int_prefs.h"

namespace cardstead {
namespace {

using pets_test::PetTables;

// Pets of the kinds the rules tell apart; steps 45 and 46 of objects 7 and 8.
struct CollectionTables : PetTables {
  // English is selected because the unlock text is later compared word for word.
  CollectionTables() {
    FoundationTables::GameText().SetLanguageCode(static_cast<int>(AppLanguage::ENG));
    // Pets 10 and 11 share quest step 45 on purpose, to show how two matches are handled. Pet 900
    // has no unlock kind, so it stays out of the collection percentage.
    data->exportFarmPetsList = {Pet(900, PET_UNLOCK_TYPE::NONE, 0),          Pet(4, PET_UNLOCK_TYPE::LUCKY_BONUS, 10),
                                Pet(6, PET_UNLOCK_TYPE::KLONEDIKE_SCORE, 3000), Pet(10, PET_UNLOCK_TYPE::QUEST, 45),
                                Pet(11, PET_UNLOCK_TYPE::QUEST, 45),          Pet(28, PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 2, 1),
                                Pet(32, PET_UNLOCK_TYPE::ETC, 777),           Pet(26, PET_UNLOCK_TYPE::ALL_GAME_GRADE, 1)};
    ExportFarmStep a, b;
    // Quest pets refer to the step row's id, while the farm stores an object and its step: pet 10
    // wants 45, which means object 7 at step 2.
    a.id = 45, a.oid = 7, a.step = 2;
    b.id = 46, b.oid = 8, b.step = 1;
    data->exportFarmStepList = {a, b};
    data->exportZooAnimalList = {{101, AnimalType::HORSE, 0, 0, "foal"}, {103, AnimalType::HORSE, 70, 300, "bay"},
                                 {104, AnimalType::HORSE, 30, 900, "grey"}};
  }
  UserPetCollectionData& pets() { return host.pets(); }
};

TEST(PetCollection, AddKindsCompleteClampedAndQueueOnceThenStop) {
  CollectionTables t;
  // GetDetail hands back a detail that can be written even when none was there, whereas
  // detailData.Get merely looks one up and gives null for an unknown id.
  t.pets().GetDetail(4).val = 8;
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::LUCKY_BONUS, 5, true));
  const UserPetCollectionDetail& lucky = *t.pets().detailData.Get(4);
  EXPECT_EQ(lucky.val, 10) << "8 + 5 against 10";
  EXPECT_TRUE(lucky.isComplete);
  EXPECT_EQ(t.pets().latestCompletedPets, (std::vector<int32_t>{4}));
  // The last argument asks for a save, but one happens only when something changed. The second
  // call passes true as well and the count stays at 1.
  EXPECT_EQ(t.host.saves, 1);
  EXPECT_FALSE(t.pets().UpdateData(PET_UNLOCK_TYPE::LUCKY_BONUS, 5, true)) << "a complete pet is never reopened";
  EXPECT_EQ(t.pets().latestCompletedPets.size(), 1u);
  EXPECT_EQ(t.host.saves, 1) << "nothing changed: no save";
}

TEST(PetCollection, ScoresKeepTheBestAndQuestPetsCompleteOneACall) {
  CollectionTables t;
  // Scores replace the value where lucky bonuses add to it: 2000 stays after 1500, and 9000 is cut
  // to the target of 3000, which completes the pet.
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::KLONEDIKE_SCORE, 2000, false));
  EXPECT_FALSE(t.pets().UpdateData(PET_UNLOCK_TYPE::KLONEDIKE_SCORE, 1500, true)) << "below the best";
  EXPECT_EQ(t.pets().detailData.Get(6)->val, 2000);
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::KLONEDIKE_SCORE, 9000, false));
  EXPECT_EQ(t.pets().detailData.Get(6)->val, 3000) << "clamped at the target";
  // Three calls, two of them real changes, and still no save: the changing ones passed false, and
  // the one that passed true changed nothing.
  EXPECT_EQ(t.host.saves, 0);

  // Step 46 exists in the step table, but no pet waits for it, so nothing changes.
  EXPECT_FALSE(t.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 46, false));
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 45, false));
  EXPECT_TRUE(t.pets().detailData.Get(10)->isComplete);
  EXPECT_FALSE(t.pets().detailData.Get(11)->isComplete) << "one QUEST pet a call";
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 45, false));
  // The queue keeps the order of completion across kinds: the score pet first, then one quest pet
  // for each matching call.
  EXPECT_EQ(t.pets().latestCompletedPets, (std::vector<int32_t>{6, 10, 11}));
}

TEST(PetCollection, AnimalCollectRecountsAndChangesOnlyWhenTheCountMoves) {
  CollectionTables t;
  // The value passed in is 0 throughout this test. The count comes from the zoo record, so it can
  // rise without the caller reporting a number.
  EXPECT_FALSE(t.pets().UpdateData(PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 0, true)) << "no zoo record: 0, unchanged at 0";
  EXPECT_EQ(t.pets().detailData.Get(28)->val, 0);
  ZooData& horses = t.host.root.farmZoo.OpenFarmZoo(AnimalType::HORSE);
  horses.adultAnimalDic.Set(103, 1);
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 0, false));
  EXPECT_EQ(t.pets().detailData.Get(28)->val, 1);
  // The recount gives 1 again, equal to the stored value, so the call reports no change.
  EXPECT_FALSE(t.pets().UpdateData(PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 0, false));
  // The second adult animal brings the count to the target of 2, which completes pet 28 and puts
  // it in the queue.
  horses.adultAnimalDic.Set(104, 1);
  EXPECT_TRUE(t.pets().UpdateData(PET_UNLOCK_TYPE::ALL_ANIMAL_COLLECT, 0, false));
  EXPECT_TRUE(t.pets().HasPetOnLastestList(28));
}

TEST(PetCollection, ForceCompleteSkipsOwnedPetsAndPickTakesTheLaterMatch) {
  CollectionTables t;
  t.host.root.userFarm.AddPetsItem(32);
  t.pets().ForceComplete(32, true);
  EXPECT_TRUE(t.pets().latestCompletedPets.empty()) << "an owned pet is not queued again";
  EXPECT_EQ(t.host.saves, 0);
  t.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 45, false);
  // Forcing pet 4 twice must leave one entry, and it lands between the two quest pets. That lets
  // the pick below show that it searches past an id of another kind.
  t.pets().ForceComplete(4, true);
  t.pets().ForceComplete(4, true);
  t.pets().UpdateData(PET_UNLOCK_TYPE::QUEST, 45, false);
  EXPECT_EQ(t.pets().latestCompletedPets, (std::vector<int32_t>{10, 4, 11}));
  // Picking also removes the id: 11 leaves the queue and 10 stays. With no match the result is 0
  // and the queue is untouched.
  EXPECT_EQ(t.pets().PickCompletedPetsByLast(PET_UNLOCK_TYPE::QUEST, 45), 11) << "the later of two";
  EXPECT_EQ(t.pets().PickCompletedPetsByLast(PET_UNLOCK_TYPE::QUEST, 46), 0);
  EXPECT_EQ(t.pets().latestCompletedPets, (std::vector<int32_t>{10, 4}));
  // Flushing returns the queue and empties it, so a caller that drops the result loses those
  // notices.
  EXPECT_EQ(t.pets().FlushCompletedPets(), (std::vector<int32_t>{10, 4}));
  EXPECT_TRUE(t.pets().latestCompletedPets.empty());
}

TEST(PetCollection, DataCheckOwnsBuiltQuestPetsWithoutANoticeAndDropsWhatNoRowKnows) {
  CollectionTables t;
  UserInfoData& root = t.host.root;
  // Object 7 at step 2 meets step row 45, so both quest pets must become owned in a single pass,
  // unlike UpdateData with its one pet a call.
  root.userFarm.GetObjectData(7, true)->step = 2;
  root.userFarm.AddPetsItem(32);
  t.pets().GetDetail(5555).val = 3;
  // A doubled id is planted here to show that the check also tidies the queue and keeps the
  // first-seen order.
  t.pets().latestCompletedPets = {4, 4, 6};
  t.pets().DataCheck(root.userFarm);
  EXPECT_TRUE(root.userFarm.hasPetsItem(10));
  EXPECT_TRUE(root.userFarm.hasPetsItem(11)) << "every pet of a built step";
  EXPECT_TRUE(t.pets().detailData.Get(10)->isComplete);
  EXPECT_TRUE(t.pets().detailData.Get(32)->isComplete) << "an owned ETC pet";
  EXPECT_EQ(t.pets().detailData.Get(5555), nullptr);
  EXPECT_EQ(t.pets().latestCompletedPets, (std::vector<int32_t>{4, 6})) << "no notice, one id each";
  // Owned are 32, 10 and 11, out of eight rows less the one without an unlock kind: 3 / 7, about
  // 42.9 percent. Queued pets 4 and 6 do not count yet.
  EXPECT_FLOAT_EQ(t.pets().GetPetCollectPercent(), 3.0f / 7.0f * 100.0f);
}

TEST(PetCollection, ConfirmNewPetConfirmsOnlyAMarkerAtZero) {
  CollectionTables t;
  // A marker of 0 means new and not yet seen, 1 means confirmed. The separate counter holds how
  // many are still new, so it may drop just once for each marker.
  SecureIntPrefs::SetInt("newpet4", 0);
  SecureIntPrefs::SetInt(UserPetCollectionData::NEW_PET_COUNT_KEY, 2);
  UserPetCollectionData::ConfirmNewPet(4);
  EXPECT_EQ(SecureIntPrefs::GetInt("newpet4", -1), 1);
  EXPECT_EQ(SecureIntPrefs::GetInt(UserPetCollectionData::NEW_PET_COUNT_KEY, -1), 1);
  UserPetCollectionData::ConfirmNewPet(4);
  UserPetCollectionData::ConfirmNewPet(6);
  EXPECT_EQ(SecureIntPrefs::GetInt(UserPetCollectionData::NEW_PET_COUNT_KEY, -1), 1) << "1 or missing: nothing";
  // Confirming a pet without a marker must not create one, and the fallback of -1 in the reads
  // above keeps a missing key apart from a stored 0.
  EXPECT_FALSE(SecureIntPrefs::HasKey("newpet6"));
}

TEST(PetCollection, TextsFallBackByKind) {
  CollectionTables t;
  const std::string questText = t.data->GetFarmText("desc_45").value_or("");
  EXPECT_FALSE(questText.empty());
  // These rows are built on the spot and are not in the table, so their ids have no description of
  // their own and the fallback is reached.
  EXPECT_EQ(PetTables::Pet(986, PET_UNLOCK_TYPE::QUEST, 45).Description(), questText) << "no petdesc: the quest's text";
  EXPECT_EQ(t.data->GetFarmPetsById(6)->Description().empty(), false);
  ExportFarmPets bare = PetTables::Pet(987, PET_UNLOCK_TYPE::LUCKY_BONUS, 10);
  // The last resort for a description is the id as text, while an unlock description with nothing
  // to show is empty.
  EXPECT_EQ(bare.Description(), "987");
  EXPECT_EQ(bare.UnlockDescription(), "Get Lucky Bonus 10 times");
  EXPECT_EQ(PetTables::Pet(988, PET_UNLOCK_TYPE::ETC, 777).UnlockDescription(), "") << "no such mission";
  EXPECT_EQ(PetTables::Pet(989, PET_UNLOCK_TYPE::ALL_GAME_GRADE, 9).UnlockDescription(), "");
  // rfind with position 0 can match at the start alone, so this checks a prefix and leaves the
  // rest of the text open.
  EXPECT_EQ(PetTables::Pet(990, PET_UNLOCK_TYPE::SEASONEVENT_REWARD, 0, 4).UnlockDescription().rfind("[", 0), 0u);
  EXPECT_EQ(t.pets().Progress(4), "(0 / 10)");
  EXPECT_EQ(t.pets().Progress(26), "(0 / 1)");
  t.host.root.userFarm.AddPetsItem(26);
  // The stored detail was not touched in between; owning the pet is enough to show its progress as
  // full.
  EXPECT_EQ(t.pets().Progress(26), "(1 / 1)");
  EXPECT_EQ(t.pets().Progress(12345), "");
}

}  // namespace
}  // namespace cardstead
