#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/FormTables.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerAppearance.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::AbilitySet;
using Game::FlagSet32;
using Game::PlayerAbilitySet;
using Game::PlayerRecord;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;
using ScriptApiTestSupport::RaisedBy;

PlayerRowDesc PlayerRecordDesc(int id, int position)
{
    PlayerRowDesc desc;
    desc.id = id;
    desc.position = position;
    return desc;
}

// The overall rating computed from scratch from the record's groups.
int32_t PlayerRecordFreshOverall(PlayerRecord* record, int32_t floor)
{
    const int32_t first = record->IsPitcher() ? 6 : 0;
    const FlagSet32 mask = record->get_ValueTable()->get_ActiveMask();
    int64_t total = 0;
    for (int32_t i = first; i < first + 4; ++i)
    {
        int64_t sum = 0;
        for (int32_t key = 0; key < 32; ++key)
            if (mask.IsSet(key))
                if (AbilitySet* group = record->get_ValueTable()->TryGet(key))
                    sum += group->GetGroup(i);
        total += std::max<int64_t>(sum, floor);
    }
    const int64_t rounded = static_cast<int64_t>(std::round(static_cast<double>(static_cast<float>(total) * 0.25f)));
    return static_cast<int32_t>(std::max<int64_t>(rounded, floor));
}

AbilitySet* PlayerRecordValues(int32_t detailValue)
{
    AbilitySet* values = AbilitySet::Create();
    for (int32_t i = 0; i < AbilitySet::kValueCount; ++i)
        values->Set(i, detailValue + i);
    (*values->m_Slots)[0]->m_Id = 77;
    (*values->m_Slots)[0]->SetValue(0, 5);
    return values;
}

class PlayerRecordTest : public ::testing::Test
{
protected:
    PlayerRecordTables m_Tables;
};

TEST_F(PlayerRecordTest, WithoutRowTheGettersAnswerTheirDefaults)
{
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::New(5, 999);
    EXPECT_EQ(nullptr, record->get_Row());
    EXPECT_EQ(5, record->get_InstanceId());
    EXPECT_EQ(0, record->get_Id());
    EXPECT_EQ(0, record->get_TemplateId());
    EXPECT_EQ(0, record->get_BackNumber());
    EXPECT_EQ(13, record->get_Position());
    EXPECT_EQ(6, record->get_StyleCode());
    EXPECT_EQ(6, record->get_PitchingStyle());
    EXPECT_EQ("", ScriptingStringToUtf8(record->get_Name()));
    EXPECT_FALSE(record->IsPitcher());
    EXPECT_FALSE(record->HasStyleMark());
    EXPECT_FALSE(record->IsStyleZeroOrTwo());
    EXPECT_TRUE(record->IsAtPosition(13));
    EXPECT_FALSE(record->IsAtPosition(2));
    EXPECT_FALSE(record->get_HasTextEntry());
    EXPECT_EQ(-1, record->get_GroupIndex());
    EXPECT_FALSE(record->IsInAnyGroup());
    EXPECT_EQ(2, record->get_FormCode());
    EXPECT_FALSE(record->CanPlayPosition(13)) << "no position row";
    record->SetAssignedPosition(4);
    record->SetAssignedOrder(3);
    EXPECT_EQ(4, record->m_BatterPosition);
    EXPECT_EQ(3, record->m_BattingOrder);
    EXPECT_EQ(13, record->m_PitcherPosition);
    EXPECT_EQ(nullptr, PlayerRecord::Create(5, 999)) << "the factory refuses an id without row";
}

TEST_F(PlayerRecordTest, PitcherPositionsUseThePitcherSlots)
{
    for (int position = 1; position <= 12; ++position)
        m_Tables.AddCompletePlayer(PlayerRecordDesc(100 + position, position));
    m_Tables.Load();
    for (int position = 1; position <= 12; ++position)
    {
        PlayerRecord* record = PlayerRecord::CreateById(100 + position);
        ASSERT_NE(nullptr, record);
        const bool pitcher = position == 1 || position >= 10;
        EXPECT_EQ(pitcher, record->IsPitcher()) << position;
        EXPECT_EQ(pitcher, PlayerRecord::IsPitcherPosition(position));
        EXPECT_EQ(13, record->get_AssignedPosition());
        EXPECT_EQ(-1, record->get_AssignedOrder());
        record->SetAssignedPosition(position);
        record->SetAssignedOrder(7);
        EXPECT_EQ(pitcher ? position : 13, record->m_PitcherPosition) << position;
        EXPECT_EQ(pitcher ? 13 : position, record->m_BatterPosition) << position;
        EXPECT_EQ(pitcher ? 7 : -1, record->m_PitcherOrder) << position;
        EXPECT_EQ(pitcher ? -1 : 7, record->m_BattingOrder) << position;
        EXPECT_EQ(position, record->get_AssignedPosition());
        EXPECT_EQ(7, record->get_AssignedOrder());
    }
    EXPECT_FALSE(PlayerRecord::IsPitcherPosition(13));
    EXPECT_FALSE(PlayerRecord::IsPitcherPosition(0));
}

TEST_F(PlayerRecordTest, StyleMarksTestTheStyleOfThePlayersRole)
{
    struct Case
    {
        int position;
        int style;
        int pitchingStyle;
        bool mark;
        bool zeroOrTwo;
    };
    const Case cases[] = {
        {2, 2, 0, true, true}, {2, 3, 0, true, false}, {2, 0, 4, false, true}, {2, 4, 3, false, false},
        {1, 2, 3, true, true}, {10, 0, 5, true, true}, {11, 3, 2, false, false}, {12, 1, 4, true, false},
    };
    int id = 200;
    for (const Case& c : cases)
    {
        PlayerRowDesc desc = PlayerRecordDesc(++id, c.position);
        desc.style = c.style;
        desc.pitchingStyle = c.pitchingStyle;
        m_Tables.AddCompletePlayer(desc);
    }
    m_Tables.Load();
    id = 200;
    for (const Case& c : cases)
    {
        PlayerRecord* record = PlayerRecord::CreateById(++id);
        EXPECT_EQ(c.mark, record->HasStyleMark()) << id;
        EXPECT_EQ(c.zeroOrTwo, record->IsStyleZeroOrTwo()) << id;
        EXPECT_EQ(c.zeroOrTwo, record->HasStyleZeroOrTwo()) << id;
        EXPECT_EQ(c.pitchingStyle >= 3 && c.pitchingStyle <= 5, record->HasStyleMarkAs(true)) << id;
        EXPECT_EQ(c.style == 2 || c.style == 3, record->HasStyleMarkAs(false)) << id;
    }
}

TEST_F(PlayerRecordTest, PositionAptitudes)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.AddPlayer(PlayerRecordDesc(8, 4));
    // Positions 2..12: 0 at 2, 48 at 3, 49 at 4 (its own), 1 at 5, then 60.
    m_Tables.AddPositions(8, {0, 48, 49, 1, 60, 60, 60, 60, 60, 60, 0});
    m_Tables.AddPlayer(PlayerRecordDesc(9, 5));
    m_Tables.AddPositions(9, {60, 60, 60, 0, 60, 60, 60, 60, 60, 60, 60});
    m_Tables.Load();

    PlayerRecord* record = PlayerRecord::CreateById(8);
    EXPECT_EQ(0, record->GetPositionValue(1)) << "the table never fills position 1";
    EXPECT_EQ(48, record->GetPositionValue(3));
    EXPECT_EQ(0, record->GetPositionValue(0));
    EXPECT_EQ(0, record->GetPositionValue(13));
    EXPECT_EQ(0, record->GetPositionValue(-1));

    EXPECT_FALSE(record->IsOutOfPosition(0));
    EXPECT_TRUE(record->IsOutOfPosition(2)) << "aptitude 0";
    EXPECT_FALSE(record->IsOutOfPosition(4)) << "own position with aptitude";
    EXPECT_TRUE(record->IsOutOfPosition(5)) << "another position with aptitude 1";
    EXPECT_TRUE(record->IsOutOfPosition(13));

    EXPECT_TRUE(record->IsPoorAt(3)) << "48 is poor";
    EXPECT_FALSE(record->IsPoorAt(4)) << "49 is not";
    EXPECT_TRUE(record->IsPoorAt(2));
    EXPECT_FALSE(record->IsPoorAt(0));
    EXPECT_FALSE(record->IsPoorAt(13));

    EXPECT_TRUE(record->CanPlayPosition(13));
    EXPECT_FALSE(record->CanPlayPosition(2));
    EXPECT_TRUE(record->CanPlayPosition(3));
    EXPECT_FALSE(record->CanPlayPosition(12));

    PlayerRecord* ownZero = PlayerRecord::CreateById(9);
    EXPECT_TRUE(ownZero->IsOutOfPosition(5)) << "aptitude 0 at the own position is still out of position";
}

TEST_F(PlayerRecordTest, SkillLookupsReadTheSkillRow)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    EXPECT_EQ(101, record->GetSkillId(0));
    EXPECT_EQ(108, record->GetSkillId(7));
    EXPECT_EQ(0, record->GetSkillId(8));
    EXPECT_EQ(3, record->IndexOfSkill(104));
    EXPECT_EQ(8, record->IndexOfSkill(55)) << "no slot holds the id";
    EXPECT_TRUE(record->HasSkillAt(2));
    EXPECT_FALSE(record->HasSkillAt(8));
}

TEST_F(PlayerRecordTest, ConstructionBindsTheRowThenTheTextFlagThenTheBaseGroup)
{
    PlayerRowDesc desc = PlayerRecordDesc(7, 4);
    desc.partIds = {11, 0, 12};
    m_Tables.AddCompletePlayer(desc);
    m_Tables.AddBaseStats(8, std::vector<int>(21, 10));
    m_Tables.AddCompletePlayer(PlayerRecordDesc(9, 4));
    m_Tables.Load();
    Game::PlayerTextTable::get_Instance()->AddRow(Game::PlayerTextRow::New(7, ScriptingStringNew("a text")));
    Game::PlayerTextTable::get_Instance()->AddRow(Game::PlayerTextRow::New(9, ScriptingStringNew("")));
    Game::PlayerPartTable::get_Instance()->AddRow(Game::PlayerPartRow::New(11));
    Game::PlayerPartTable::get_Instance()->AddRow(Game::PlayerPartRow::New(12));
    Game::PlayerLookRow* look = Game::PlayerLookRow::New(7);
    (*look->m_Values)[21] = 2.5f;
    Game::PlayerLookTable::get_Instance()->AddRow(look);

    // A row object that is not the table's: the table's own replaces it.
    Game::PlayerRow* given = ScriptNew<Game::PlayerRow>();
    given->m_Id = 7;
    PlayerRecord* record = PlayerRecord::NewWithRow(3, given);
    EXPECT_EQ(Game::PlayerTable::GetRow(7), record->get_Row());
    EXPECT_EQ("Name7", ScriptingStringToUtf8(record->get_Name()));
    EXPECT_EQ(3, record->get_InstanceId());
    EXPECT_TRUE(record->get_HasTextEntry());
    EXPECT_EQ(-1, record->get_GroupIndex());
    ASSERT_NE(nullptr, record->get_SideRowA());
    ASSERT_NE(nullptr, record->get_SkillRow());
    ASSERT_NE(nullptr, record->get_PositionRow());
    ASSERT_EQ(3, record->get_PartRows()->Length());
    EXPECT_EQ(11, (*record->get_PartRows())[0]->m_Id);
    EXPECT_EQ(nullptr, (*record->get_PartRows())[1]);
    EXPECT_EQ(12, (*record->get_PartRows())[2]->m_Id);

    Game::PlayerAppearance* appearance = record->get_Appearance();
    ASSERT_NE(nullptr, appearance);
    EXPECT_EQ(3, appearance->get_InstanceId());
    EXPECT_EQ(7, appearance->get_PlayerId());
    EXPECT_EQ(4, appearance->get_Position());
    EXPECT_EQ(705, appearance->get_BackNumber());
    EXPECT_EQ(706, appearance->get_RowCode());
    EXPECT_EQ(2.5f, (*appearance->get_LookValues())[21]);

    AbilitySet* base = record->get_BaseGroup();
    ASSERT_NE(nullptr, base);
    EXPECT_EQ(50, base->Get(0));
    EXPECT_EQ(50, base->GetGroup(0));
    EXPECT_EQ(104, (*base->m_Slots)[3]->get_Id());
    EXPECT_NE((*record->get_SkillRow()->m_Slots)[3], (*base->m_Slots)[3]) << "the slots are copies";
    EXPECT_EQ(31, (*base->m_Slots)[3]->get_Value0());
    EXPECT_TRUE(record->get_ValueTable()->get_ActiveMask().Equals(1 << 30));
    EXPECT_TRUE(record->get_ValueTable()->get_PresentMask().Equals(1 << 30));

    EXPECT_FALSE(PlayerRecord::CreateById(9)->get_HasTextEntry()) << "an empty text is no entry";
    EXPECT_FALSE(PlayerRecord::NewWithRow(0, nullptr)->get_HasTextEntry());
}

TEST_F(PlayerRecordTest, SetRowRebindsAndRebuildsTheBaseGroup)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 1));
    m_Tables.AddBaseStats(9, {});
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    AbilitySet* base = record->get_BaseGroup();
    base->Set(0, 99);

    record->SetRow(nullptr);
    EXPECT_EQ(7, record->get_Id()) << "a null row changes nothing";
    EXPECT_EQ(99, base->Get(0));

    Game::PlayerRow* given = ScriptNew<Game::PlayerRow>();
    given->m_Id = 8;
    record->SetRow(given);
    EXPECT_EQ(Game::PlayerTable::GetRow(8), record->get_Row());
    EXPECT_TRUE(record->IsPitcher());
    EXPECT_EQ(base, record->get_BaseGroup()) << "the same group, rebuilt";
    EXPECT_EQ(50, base->Get(0));

    record->SetRowById(7);
    EXPECT_EQ(7, record->get_Id());
}

TEST_F(PlayerRecordTest, CoefficientArraysComeFromThePitchMixRows)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 1));  // mix columns 1..21 hold 1..21, rates 100..120
    m_Tables.AddPlayer(PlayerRecordDesc(8, 1));
    m_Tables.AddPitchMix(8, 1);
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    EXPECT_EQ(0.0f, (*record->get_CoefA())[0]);
    EXPECT_EQ(0.0f, (*record->get_CoefB())[0]);
    for (int32_t i = 1; i <= 13; ++i)
    {
        EXPECT_EQ(static_cast<float>(i), (*record->get_CoefA())[i]) << "A is not divided";
        EXPECT_EQ(static_cast<float>(99 + i) / 100.0f, (*record->get_CoefB())[i]);
    }
    for (int32_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(static_cast<float>(14 + i) / 100.0f, (*record->get_CoefC())[i]);
        EXPECT_EQ(static_cast<float>(113 + i) / 100.0f, (*record->get_CoefD())[i]);
    }
    PlayerRecord* noRates = PlayerRecord::CreateById(8);
    EXPECT_EQ(0.0f, (*noRates->get_CoefA())[1]) << "both rows are needed";
}

TEST_F(PlayerRecordTest, RefreshProgressMakesTheProgressAndEnsuresKeysZeroToFourInOrder)
{
    PlayerRowDesc desc = PlayerRecordDesc(7, 4);
    desc.templateId = 4242;
    m_Tables.AddCompletePlayer(desc);
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    EXPECT_FALSE(record->HasProgress());
    record->ApplyGroup(1, PlayerRecordValues(1));
    record->SetProgressValue(2.0);
    EXPECT_EQ(nullptr, record->GetGroup(1)) << "nothing before the progress exists";

    record->RefreshProgress();
    ASSERT_TRUE(record->HasProgress());
    EXPECT_EQ(7, record->get_Progress()->get_PlayerId());
    EXPECT_EQ(4242, record->get_Progress()->get_TemplateId());
    std::vector<int32_t> keys;
    record->get_ValueTable()->get_Groups()->ForEach([&](int32_t key, ScriptingObject*) { keys.push_back(key); });
    EXPECT_EQ((std::vector<int32_t>{30, 0, 1, 2, 3, 4}), keys);
    EXPECT_TRUE(record->get_ValueTable()->get_ActiveMask().Equals((1 << 30) | 0x1F));
    for (int32_t k = 0; k <= 4; ++k)
        EXPECT_NE(nullptr, record->GetGroup(k)) << k;
    EXPECT_EQ(nullptr, record->GetGroup(5));

    Game::PlayerProgress* progress = record->get_Progress();
    record->RefreshProgress();
    EXPECT_EQ(progress, record->get_Progress()) << "made once";
}

TEST_F(PlayerRecordTest, ApplyGroupKinds)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    record->RefreshProgress();
    AbilitySet* values = PlayerRecordValues(3);

    record->ApplyGroup(0, values);
    EXPECT_TRUE(record->get_Progress()->get_BonusChanged());
    EXPECT_EQ(3, record->GetGroup(0)->Get(0));
    EXPECT_EQ(77, (*record->GetGroup(0)->m_Slots)[0]->get_Id());

    for (int32_t kind : {1, 3, 4})
    {
        record->ApplyGroup(kind, values);
        record->ApplyGroup(kind, values);
        EXPECT_EQ(3 + 5, record->GetGroup(kind)->Get(5)) << "copied once: " << kind;
    }
    record->ApplyGroup(2, values);
    record->ApplyGroup(2, values);
    EXPECT_EQ(2 * (3 + 5), record->GetGroup(2)->Get(5)) << "added";
    EXPECT_EQ(2 * values->GetGroup(2), record->GetGroup(2)->GetGroup(2));
    EXPECT_EQ(77, (*record->GetGroup(2)->m_Slots)[0]->get_Id()) << "slots copied";

    record->ApplyGroup(5, values);
    record->ApplyGroup(-1, values);
    record->ApplyGroup(1, nullptr);
    EXPECT_EQ(3 + 5, record->GetGroup(1)->Get(5));

    record->ClearGroup(2);
    EXPECT_EQ(0, record->GetGroup(2)->Get(5));
    record->ClearGroup0();
    EXPECT_FALSE(record->get_Progress()->get_BonusChanged());
    EXPECT_EQ(0, record->GetGroup(0)->Get(0));
    record->ApplyGroup0(values);
    EXPECT_TRUE(record->get_Progress()->get_BonusChanged());
    record->ApplyGroup1(PlayerRecordValues(9));
    EXPECT_EQ(9, record->GetGroup(1)->Get(0));
}

TEST_F(PlayerRecordTest, GroupChangesMarkTheSetDirtyExceptAdding)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    record->RefreshProgress();
    PlayerAbilitySet* set = record->get_ValueTable();
    set->Recalculate(set->get_ActiveMask());
    EXPECT_FALSE(set->get_Dirty());
    record->ApplyGroup(1, PlayerRecordValues(1));
    EXPECT_TRUE(set->get_Dirty()) << "a copy marks the set dirty";
    set->Recalculate(set->get_ActiveMask());
    record->ApplyGroup(2, PlayerRecordValues(1));
    EXPECT_FALSE(set->get_Dirty()) << "an addition does not";
}

TEST_F(PlayerRecordTest, RatingsEqualAFreshComputationAfterEveryChange)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 11));
    m_Tables.SetFloor(30.0f);
    m_Tables.Load();
    for (int id : {7, 8})
    {
        PlayerRecord* record = PlayerRecord::CreateById(id);
        EXPECT_EQ(PlayerRecordFreshOverall(record, 30), record->GetOverall()) << id;
        EXPECT_EQ(50, record->GetOverall());
        record->RefreshProgress();
        EXPECT_EQ(PlayerRecordFreshOverall(record, 30), record->GetOverall());
        record->ApplyGroup(1, PlayerRecordValues(7));
        EXPECT_EQ(PlayerRecordFreshOverall(record, 30), record->GetOverall());
        record->GetOverall();
        record->ApplyGroup(2, PlayerRecordValues(3));  // no change callback
        const int32_t afterAdd = PlayerRecordFreshOverall(record, 30);
        EXPECT_EQ(afterAdd, record->GetOverall());
        record->ApplyGroup(2, PlayerRecordValues(3));
        EXPECT_NE(afterAdd, PlayerRecordFreshOverall(record, 30));
        EXPECT_EQ(PlayerRecordFreshOverall(record, 30), record->GetOverall()) << "an addition is seen at once";
        record->get_ValueTable()->Deactivate(1);
        EXPECT_EQ(PlayerRecordFreshOverall(record, 30), record->GetOverall());

        // Deep negative values: never below the floor.
        AbilitySet* low = AbilitySet::Create();
        low->SetAll(-500);
        record->ApplyGroup(3, low);
        EXPECT_EQ(30, record->GetOverall());
        EXPECT_EQ(30, record->SumBonusPrimary(0));
    }
}

TEST_F(PlayerRecordTest, PitcherOverallAveragesAbilitiesSixToNine)
{
    m_Tables.AddPlayer(PlayerRecordDesc(7, 1));
    m_Tables.AddBaseStats(7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70, 70, 71, 71, 72, 72, 73, 73});
    m_Tables.AddSkills(7, {1, 2, 3, 4, 5, 6, 7, 8});
    m_Tables.SetFloor(-100.0f);
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    EXPECT_EQ(72, record->GetOverall()) << "71.5 rounds away from zero";
    EXPECT_EQ(0, record->GetOverallMasked(FlagSet32(1 << 31))) << "a mask without groups sums 0";
    EXPECT_EQ(0, record->get_ValueTable()->BatterOverall(record->get_ValueTable()->get_ActiveMask()));
}

TEST_F(PlayerRecordTest, MaskedSumsCountMinusOnePastAGroupAndKeepTheFloor)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.SetFloor(-100.0f);
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    record->RefreshProgress();
    record->ApplyGroup(1, PlayerRecordValues(4));

    const FlagSet32 three((1 << 30) | (1 << 0) | (1 << 1));
    EXPECT_EQ(-3, record->SumBonusPrimaryMasked(10, three)) << "-1 from each of three groups";
    EXPECT_EQ(-3, record->SumBonusSecondaryMasked(21, three));
    EXPECT_EQ(-6, record->SumBonusPrimary(10)) << "six present groups";
    EXPECT_EQ(-3, record->SumSkillMasked(8, three)) << "a slot past the slots";
    EXPECT_EQ(0, record->SumSkillPartMasked(8, 0, three));
    EXPECT_EQ(50 + 4, record->SumBonusSecondaryMasked(0, three));
    EXPECT_EQ(50 + 4, record->SumBonusSecondaryMasked(0, FlagSet32(-1))) << "every key: the other groups hold 0";
    // Slot 0: base group copy of the skill row (1, 2) -> value 1; group 1 slot (77: 5, 0) -> 2.
    EXPECT_EQ(1 + 2, record->SumSkillMasked(0, three));
    EXPECT_EQ(3, record->SumSkillById(101));
    EXPECT_EQ(-6, record->SumSkillById(555)) << "an unknown skill reads index 8";
    EXPECT_EQ(1 + 5, record->SumSkillPartMasked(0, 0, three));
    EXPECT_EQ(2 + 0, record->SumSkillPartByIdMasked(101, 1, three));
    EXPECT_EQ(0, record->SumBonusPrimaryMasked(10, FlagSet32())) << "an empty mask sums nothing";

    m_Tables.SetFloor(2.9f);
    m_Tables.Load();
    EXPECT_EQ(2, record->SumBonusPrimaryMasked(10, three)) << "the floor, truncated";
    m_Tables.SetFloor(-2.9f);
    m_Tables.Load();
    EXPECT_EQ(-2, record->SumBonusPrimaryMasked(10, three)) << "truncated toward zero";
}

TEST_F(PlayerRecordTest, CloneSharesProgressAndAbilitiesAndCopiesTheForm)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 1));
    m_Tables.Load();
    Game::PlayerTextTable::get_Instance()->AddRow(Game::PlayerTextRow::New(7, ScriptingStringNew("x")));
    PlayerRecord* record = PlayerRecord::Create(70, 7);
    record->RefreshProgress();
    record->set_Condition(50);
    record->set_Stamina(8);
    record->set_Flag(true);
    record->set_SortStamp(123456789012LL);
    record->set_GroupIndex(2);
    record->SetExtra(ScriptNew<Game::PlayerForm>());
    record->SetAssignedPosition(1);
    record->SetAssignedOrder(2);
    record->m_BatterPosition = 5;
    record->m_BattingOrder = 6;
    record->SetFormValue(4);
    Game::PlayerTextTable::get_Instance()->Unload();

    PlayerRecord* copy = record->Clone();
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(record, copy);
    EXPECT_EQ(70, copy->get_InstanceId());
    EXPECT_EQ(record->get_ValueTable(), copy->get_ValueTable());
    EXPECT_EQ(record->get_Progress(), copy->get_Progress());
    ASSERT_NE(nullptr, copy->get_Form());
    EXPECT_NE(record->get_Form(), copy->get_Form()) << "a form of its own";
    EXPECT_EQ(record->get_FormCode(), copy->get_FormCode());
    EXPECT_EQ(record->get_Form()->get_Row(), copy->get_Form()->get_Row());
    EXPECT_EQ(record->get_Form()->get_Value(), copy->get_Form()->get_Value());
    copy->SetFormValue(0);
    EXPECT_EQ(0, copy->get_FormCode());
    EXPECT_EQ(4, record->get_FormCode()) << "the original keeps its form";
    EXPECT_EQ(0, copy->get_Condition());
    EXPECT_EQ(8, copy->get_Stamina());
    EXPECT_TRUE(copy->get_Flag());
    EXPECT_EQ(123456789012LL, copy->get_SortStamp());
    EXPECT_EQ(-1, copy->get_GroupIndex());
    EXPECT_EQ(nullptr, copy->get_Extra());
    EXPECT_FALSE(copy->get_HasTextEntry()) << "its own flag, computed again";
    EXPECT_EQ(1, copy->m_PitcherPosition);
    EXPECT_EQ(2, copy->m_PitcherOrder);
    EXPECT_EQ(5, copy->m_BatterPosition);
    EXPECT_EQ(6, copy->m_BattingOrder);

    copy->ApplyGroup(1, PlayerRecordValues(6));
    EXPECT_EQ(6, record->GetGroup(1)->Get(0)) << "group changes are seen by both";

    PlayerRecord* rowless = PlayerRecord::New(1, 0);
    EXPECT_EQ(nullptr, rowless->Clone());
}

TEST_F(PlayerRecordTest, FormCalls)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    EXPECT_EQ(2, record->get_FormCode());
    record->SetForm(0, 4, 1);
    EXPECT_EQ(2, record->get_FormCode()) << "a row id of 0 or less changes nothing";
    record->SetForm(3, 4, 1);
    EXPECT_EQ(4, record->get_FormCode());
    EXPECT_EQ(1, record->get_Form()->get_Value());
    record->SetFormValue(5);
    EXPECT_EQ(5, record->get_FormCode());
}

TEST_F(PlayerRecordTest, SetFormAndApplyFormLevelTakeTheGroupFromTheFormGroupTable)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    m_Tables.SetAsset("FormGroupTable", "3\t4\t1\n5\t0\t1\n");
    ASSERT_TRUE(Game::FormGroupTable::get_Instance()->Load());
    PlayerRecord* record = PlayerRecord::CreateById(7);
    record->SetForm(3, 1, 1);
    ASSERT_NE(nullptr, record->get_Form()->get_Group());
    EXPECT_EQ(3, record->get_Form()->get_Group()->m_Id);
    EXPECT_EQ(1, record->get_FormCode()) << "a direct set keeps the given grade";
    EXPECT_FALSE(record->get_Form()->get_IsBaseGrade());

    // The level picks another group and keeps the grade and key.
    PlayerRecord::ApplyFormLevel(record, 5);
    EXPECT_EQ(5, record->get_Form()->get_Group()->m_Id);
    EXPECT_EQ(1, record->get_FormCode());
    EXPECT_EQ(1, record->get_Form()->get_Key());

    // A form started from its group, with an offset the clone keeps.
    record->get_Form()->Init(3, -1, 1);
    EXPECT_EQ(3, record->get_FormCode());
    PlayerRecord* copy = record->Clone();
    EXPECT_EQ(-1, copy->get_Form()->get_Offset());
    EXPECT_TRUE(copy->get_Form()->get_IsBaseGrade() == record->get_Form()->get_IsBaseGrade());
    Game::FormGroupTable::get_Instance()->Unload();

    record->m_Form = nullptr;
    EXPECT_EQ(2, record->get_FormCode()) << "without a form";
}

TEST_F(PlayerRecordTest, CreateWithLineupPutsThePlaceInTheFieldsOfThePlayersRole)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 1));
    m_Tables.AddCompletePlayer(PlayerRecordDesc(9, 6));
    m_Tables.Load();
    PlayerRecord* pitcher = PlayerRecord::CreateWithLineup(8, 11, 4);
    ASSERT_NE(nullptr, pitcher);
    EXPECT_EQ(8, pitcher->get_InstanceId());
    EXPECT_EQ((std::vector<int32_t>{11, 4, 13, -1}),
              (std::vector<int32_t>{pitcher->m_PitcherPosition, pitcher->m_PitcherOrder, pitcher->m_BatterPosition, pitcher->m_BattingOrder}));
    PlayerRecord* batter = PlayerRecord::CreateWithLineup(9, 6, 2);
    ASSERT_NE(nullptr, batter);
    EXPECT_EQ((std::vector<int32_t>{13, -1, 6, 2}),
              (std::vector<int32_t>{batter->m_PitcherPosition, batter->m_PitcherOrder, batter->m_BatterPosition, batter->m_BattingOrder}));
    EXPECT_EQ(nullptr, PlayerRecord::CreateWithLineup(999, 6, 2)) << "no row";
}

TEST_F(PlayerRecordTest, FielderPositionsAreEveryCodeButThePitchers)
{
    for (int32_t code = -1; code <= 14; ++code)
        EXPECT_EQ(!(code == 1 || (code >= 10 && code <= 12)), PlayerRecord::IsFielderPosition(code)) << code;
}

TEST_F(PlayerRecordTest, ApplyFormLevelBindsTheLevelsFormRowAndLogsANullPlayer)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(7, 4));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::CreateById(7);
    record->SetFormValue(3);
    PlayerRecord::ApplyFormLevel(record, 5);
    EXPECT_EQ(3, record->get_FormCode()) << "the code stays until the form rules give one";
    PlayerRecord::ApplyFormLevel(record, 0);
    EXPECT_EQ(3, record->get_FormCode());
    GameLogTesting::Recorder log;
    PlayerRecord::ApplyFormLevel(nullptr, 2);
    EXPECT_EQ(1, log.Count(Game::GameLogKind::Error));
}

TEST_F(PlayerRecordTest, MissingSideRowsLeaveThosePartsEmpty)
{
    // Player 7 has only its player row; 8 lacks its skill row; 9 lacks its
    // base detail row.
    m_Tables.AddPlayer(PlayerRecordDesc(7, 4));
    m_Tables.AddPlayer(PlayerRecordDesc(8, 1));
    m_Tables.AddBaseStats(8, std::vector<int>(21, 40));
    m_Tables.AddPositions(8, std::vector<int>(11, 60));
    m_Tables.AddPlayer(PlayerRecordDesc(9, 4));
    m_Tables.AddSkills(9, {1, 2, 3, 4, 5, 6, 7, 8});
    m_Tables.SetFloor(0.0f);
    m_Tables.Load();

    for (int id : {7, 8, 9})
    {
        PlayerRecord* record = nullptr;
        EXPECT_EQ("nothing raised", RaisedBy([&] { record = PlayerRecord::CreateById(id); })) << id;
        ASSERT_NE(nullptr, record) << id;
        EXPECT_EQ(id, record->get_Id());
        EXPECT_EQ(nullptr, record->get_Appearance()) << "no look row";
        EXPECT_EQ(nullptr, record->get_BaseGroup()) << "the tables make no group";
        EXPECT_TRUE(record->get_ValueTable()->get_PresentMask().IsSet(30));
        EXPECT_EQ("nothing raised", RaisedBy([&] {
            record->RefreshProgress();
            record->ApplyGroup(0, PlayerRecordValues(1));
            record->ApplyGroup(2, PlayerRecordValues(1));
            record->ClearGroup(1);
            EXPECT_EQ(0, record->GetOverall());
            EXPECT_EQ(0, record->SumSkillById(3));
            record->SetRowById(id);
        })) << id;
        EXPECT_EQ(nullptr, record->GetGroup(0));
        EXPECT_TRUE(record->get_Progress()->get_BonusChanged());
    }
    PlayerRecord* noPositions = PlayerRecord::CreateById(7);
    for (int32_t p = 0; p <= 13; ++p)
        EXPECT_EQ(0, noPositions->GetPositionValue(p)) << p;
    EXPECT_FALSE(noPositions->CanPlayPosition(4));
    EXPECT_EQ(0, noPositions->GetSkillId(0)) << "no skill row";
    EXPECT_EQ(8, noPositions->IndexOfSkill(1));
    EXPECT_FALSE(noPositions->HasSkillAt(0));

    PlayerRecord* withPositions = PlayerRecord::CreateById(8);
    EXPECT_EQ(60, withPositions->GetPositionValue(2));
    Game::PlayerRow* other = Game::PlayerTable::GetRow(7);
    withPositions->SetRow(other);
    EXPECT_EQ(0, withPositions->GetPositionValue(2)) << "rebinding to a player without aptitudes clears them";
}

TEST_F(PlayerRecordTest, CreateMakesARecordOnlyForAPlayerWithARow)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 6));
    m_Tables.Load();
    PlayerRecord* record = PlayerRecord::Create(40, 8);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(40, record->get_InstanceId());
    EXPECT_EQ(8, record->get_Id());
    PlayerRecord* byId = PlayerRecord::CreateById(8);
    ASSERT_NE(nullptr, byId);
    EXPECT_EQ(8, byId->get_InstanceId()) << "the instance id is the player id";
    EXPECT_NE(record, byId);
    EXPECT_EQ(nullptr, PlayerRecord::Create(40, 999));
    EXPECT_EQ(nullptr, PlayerRecord::CreateById(999));
}

TEST_F(PlayerRecordTest, CreateWithLineupFillsThePitcherFieldsForPositionCodeTen)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 10));
    m_Tables.Load();
    PlayerRecord* reliever = PlayerRecord::CreateWithLineup(8, 10, 6);
    ASSERT_NE(nullptr, reliever);
    EXPECT_EQ((std::vector<int32_t>{10, 6, 13, -1}),
              (std::vector<int32_t>{reliever->m_PitcherPosition, reliever->m_PitcherOrder, reliever->m_BatterPosition, reliever->m_BattingOrder}));
}

// Slot item n adds n to ability 0.
void PlayerRecordTestSlotBonus(int32_t itemId, AbilitySet* into)
{
    into->Add(0, itemId);
}

ScriptingListOf<Game::PlayerSlotEntry*>* PlayerRecordSlotEntries(std::vector<std::pair<int32_t, int32_t>> pairs)
{
    ScriptingListOf<Game::PlayerSlotEntry*>* list = ScriptListNew<Game::PlayerSlotEntry*>(3);
    for (const auto& [index, value] : pairs)
        ScriptListAdd(list, Game::PlayerSlotEntry::New(index, value));
    return list;
}

TEST_F(PlayerRecordTest, AddToStoreAddsAReserveRecordWithItsProgressItemsAndTheirBonusInGroupFour)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 6));
    m_Tables.Load();
    Game::PlayerStore* store = ScriptNew<Game::PlayerStore>();
    Game::SetPlayerSlotBonusLookup(&PlayerRecordTestSlotBonus);
    // Entry 0 names slot 2; the list is shorter than the three items.
    PlayerRecord* record = PlayerRecord::AddToStore(store, 40, 8, PlayerRecordSlotEntries({{2, 30}, {1, 5}}));
    Game::SetPlayerSlotBonusLookup(nullptr);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(record, store->FindInGroup(40, Game::PlayerStore::kReserveGroup));
    ASSERT_TRUE(record->HasProgress());
    Game::PlayerSlotList* items = record->get_Progress()->get_Items();
    EXPECT_EQ(5, items->Get(1)->get_Value());
    EXPECT_EQ(0, items->Get(2)->get_Value()) << "item 2 was set to 30, then to (2, 0) past the list's end";
    EXPECT_EQ(0, items->Get(0)->get_Value());
    EXPECT_EQ(5, record->GetGroup(4)->Get(0)) << "the bonus of the filled item";

    PlayerRecord* untouched = PlayerRecord::AddToStore(store, 41, 8, nullptr);
    ASSERT_NE(nullptr, untouched);
    EXPECT_TRUE(untouched->HasProgress());
    EXPECT_EQ(2, store->get_ReserveCount());
    EXPECT_EQ(nullptr, PlayerRecord::AddToStore(store, 42, 999, nullptr)) << "no row";
    EXPECT_EQ(nullptr, PlayerRecord::AddToStore(nullptr, 42, 8, nullptr)) << "no store";
    EXPECT_EQ(2, store->get_ReserveCount());
}

TEST_F(PlayerRecordTest, AddToStoreWithStateSetsTheProgressStateAndGroupThree)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 1));
    m_Tables.Load();
    Game::PlayerStore* store = ScriptNew<Game::PlayerStore>();
    AbilitySet* values = PlayerRecordValues(7);
    PlayerRecord* record = PlayerRecord::AddToStoreWithState(store, 40, 8, 120, 4, values, PlayerRecordSlotEntries({{0, 9}}));
    ASSERT_NE(nullptr, record);
    Game::PlayerGrowthState* state = record->get_Progress()->get_State();
    EXPECT_EQ(120, state->get_Points());
    EXPECT_EQ(4, state->get_Level());
    EXPECT_EQ(9, record->get_Progress()->get_Items()->Get(0)->get_Value());
    ASSERT_NE(nullptr, record->GetGroup(3));
    EXPECT_EQ(7, record->GetGroup(3)->Get(0));
    EXPECT_EQ(27, record->GetGroup(3)->Get(20));
    EXPECT_EQ(0, record->GetGroup(4)->Get(0)) << "no slot-item lookup: no bonus";
    EXPECT_EQ(nullptr, PlayerRecord::AddToStoreWithState(store, 41, 999, 1, 1, values, nullptr));
}

TEST_F(PlayerRecordTest, CreateWithStateBuildsTheSameRecordOutsideAnyStore)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 1));
    m_Tables.Load();
    Game::SetPlayerSlotBonusLookup(&PlayerRecordTestSlotBonus);
    PlayerRecord* record = PlayerRecord::CreateWithState(40, 8, 120, 4, PlayerRecordValues(7), PlayerRecordSlotEntries({{0, 9}, {1, 0}, {2, 3}}));
    Game::SetPlayerSlotBonusLookup(nullptr);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(40, record->get_InstanceId());
    EXPECT_FALSE(record->IsInAnyGroup()) << "in no store";
    Game::PlayerGrowthState* state = record->get_Progress()->get_State();
    EXPECT_EQ(120, state->get_Points());
    EXPECT_EQ(4, state->get_Level());
    EXPECT_EQ(3, record->get_Progress()->get_Items()->Get(2)->get_Value());
    EXPECT_EQ(12, record->GetGroup(4)->Get(0)) << "the bonuses of slots 0 and 2";
    EXPECT_EQ(27, record->GetGroup(3)->Get(20));
    EXPECT_EQ(nullptr, PlayerRecord::CreateWithState(41, 999, 1, 1, PlayerRecordValues(7), nullptr)) << "no row";
}

TEST_F(PlayerRecordTest, ApplyGrowthSetsTheGrowthStateOnlyForAPositiveValue)
{
    m_Tables.AddCompletePlayer(PlayerRecordDesc(8, 1));
    m_Tables.Load();
    struct Case
    {
        int32_t value, level;
        bool progressFirst;
        int32_t points, expectedLevel;
    };
    const Case cases[] = {{50, 2, false, 50, 2}, {7, 0, true, 7, 0}, {0, 3, true, 11, 1}, {-4, 3, true, 11, 1}};
    for (const Case& c : cases)
    {
        PlayerRecord* record = PlayerRecord::Create(40, 8);
        ASSERT_NE(nullptr, record);
        if (c.progressFirst)
        {
            record->RefreshProgress();
            record->get_Progress()->get_State()->set_Points(11);
            record->get_Progress()->get_State()->set_Level(1);
        }
        record->ApplyGrowth(c.value, c.level);
        ASSERT_TRUE(record->HasProgress()) << c.value;
        EXPECT_EQ(c.points, record->get_Progress()->get_State()->get_Points()) << c.value;
        EXPECT_EQ(c.expectedLevel, record->get_Progress()->get_State()->get_Level()) << c.value;
    }
}
}  // namespace
