#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/Hub/FormBoostModel.h"
#include "Game/Data/Hub/PlayerPickData.h"
#include "Game/Data/Hub/PlayerPopupModel.h"
#include "Game/Data/LocalizedText.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using namespace Game;

class PlayerScreenModelsTest : public ::testing::Test
{
protected:
    void SetUp() override { SetGameUi(&m_Ui); }
    void TearDown() override { SetGameUi(nullptr); }
    RecordingGameUi m_Ui;
};

TEST_F(PlayerScreenModelsTest, TheResultResetKeepsItsFirstValueAndDescribesNoPlayerAsNothing)
{
    PlayerPopupResult* result = ScriptNew<PlayerPopupResult>();
    EXPECT_EQ(PlayerPopupResult::kNone, result->m_Kind);
    result->m_Kind = 4;
    result->m_ValueA = 1;
    result->m_ValueB = 2;
    result->m_ValueC = 3;
    result->Reset();
    EXPECT_EQ((std::vector<int32_t>{21, 1, 0, 0}), (std::vector<int32_t>{result->m_Kind, result->m_ValueA, result->m_ValueB, result->m_ValueC}));
    EXPECT_EQ(nullptr, result->Describe(nullptr));
    // The kind's label: a sub-ability's name, none past the last.
    EXPECT_EQ("Speed", ScriptingStringToUtf8(LocalizedText::GetSubAbilityName(4)));
    EXPECT_EQ("", ScriptingStringToUtf8(LocalizedText::GetSubAbilityName(PlayerPopupResult::kNone)));
    EXPECT_EQ("", ScriptingStringToUtf8(LocalizedText::GetSubAbilityName(-1)));
}

TEST_F(PlayerScreenModelsTest, ModelsComeFromTheOpenScreenOnlyWhenItHoldsOneOfTheirClass)
{
    PlayerPopupModel* fresh = PlayerPopupModel::GetOpen();
    ASSERT_NE(nullptr, fresh);
    EXPECT_TRUE(fresh->m_ShowExtra);
    EXPECT_EQ(PlayerPopupResult::kNone, fresh->m_Result->m_Kind);
    EXPECT_FALSE(fresh->HasProgress());

    PlayerPopupModel* open = ScriptNew<PlayerPopupModel>();
    m_Ui.SetScreenModel(PlayerPopupModel::kScreenSlot, open);
    EXPECT_EQ(open, PlayerPopupModel::GetOpen());
    // A screen holding another class's model gives a fresh one.
    m_Ui.SetScreenModel(FormBoostModel::kScreenSlot, open);
    FormBoostModel* boost = FormBoostModel::GetOpen();
    EXPECT_NE(static_cast<ScriptingObject*>(open), static_cast<ScriptingObject*>(boost));
    m_Ui.SetScreenModel(PlayerPickData::kScreenSlot, nullptr);
    EXPECT_NE(nullptr, PlayerPickData::GetOpen());
    EXPECT_TRUE(m_Ui.Calls().empty()) << "asking for a model is not recorded";
}

TEST_F(PlayerScreenModelsTest, TheFormBoostResetKeepsTheConfirmCallbackAndTheSelectionList)
{
    FormBoostModel* model = ScriptNew<FormBoostModel>();
    EXPECT_EQ((std::vector<int32_t>{5, 5, -1, -1}), (std::vector<int32_t>{model->m_Target, model->m_SlotForm, model->m_Owned, model->m_ItemId}));
    FormBoostConfirm* confirm = ScriptNew<FormBoostConfirm>();
    model->m_OnConfirm = confirm;
    model->m_Target = 3;
    model->m_Owned = 4;
    model->m_CellOptions->m_ServerValue = 9;
    model->m_CellOptions->m_ShowMark = true;
    ScriptListAdd(model->m_Selection, static_cast<PlayerRecord*>(nullptr));
    ScriptingListOf<PlayerRecord*>* selection = model->m_Selection;
    model->Reset();
    EXPECT_EQ(confirm, model->m_OnConfirm);
    EXPECT_EQ(selection, model->m_Selection);
    EXPECT_EQ(0, ScriptListCount(model->m_Selection));
    EXPECT_EQ((std::vector<int32_t>{5, -1, 0, 0}),
              (std::vector<int32_t>{model->m_Target, model->m_Owned, model->m_CellOptions->m_ServerValue, model->m_CellOptions->m_ShowMark}));
}

TEST_F(PlayerScreenModelsTest, ThePickDataStartsCountingDownWithEmptyTextsAndNoCandidates)
{
    PlayerPickData* data = ScriptNew<PlayerPickData>();
    EXPECT_TRUE(data->m_ShowCount && data->m_FilterByPosition && data->m_CountDown);
    EXPECT_EQ("", ScriptingStringToUtf8(data->m_NoteText));
    EXPECT_EQ(0, ScriptListCount(data->m_Picked));
    EXPECT_FALSE(data->RemoveCandidate(21)) << "no candidate list";
}
}  // namespace
