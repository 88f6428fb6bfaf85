#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Fielding/FormationConstants.h"

namespace
{
using Game::FormationConstants;

// The numbers in their four runs, as the match code fixes them; between the
// runs a field left at zero, and the flag after the second run's zero.
const std::vector<std::vector<float>> kFormationConstantsRuns = {
    {0.8f, 0.8f, 1.0f, 1.5f, 2.5f, 0.5f, 2.0f, 55.0f, 2.5f, 2.8f, 200.0f, 0.5f, 0.1f, 0.05f, 0.2f, 0.1f, 3.5f, 1.25f, 0.8f, 0.5f, 5.0f, 0.45f},
    {0.5f, 1.0f, 1.0f, 0.2f, 0.8f, 1.0f, 2.0f, 20.0f, 70.0f, 2.0f, 0.6f, 0.4f, 2.0f, 10.0f, 10.0f, 41.0f, 0.8f, 0.5f, 0.35f, 2.2f, 1.25f, 1.0f, 0.4f, 0.34f, 0.22f, 0.86f, 0.1f, 0.5f, 0.2f, 0.47f, 10.0f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 0.5f, 1.5f, 3.0f, 4.5f, 0.5f, 1.0f, 1.5f, 0.8f, 0.5f, 1.0f, 0.5f, 2.0f, 0.6f, 0.1f, 0.5f, 0.5f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 3.0f, 3.0f, 3.0f, 0.3f, 30.0f, 0.6f, 0.2f, 0.45f, 0.35f},
    {0.3f, 0.3f, 2.0f, 1.0f, 0.25f, 0.25f, 2.0f, 1.0f, 0.5f, 0.4f, 0.8f, 0.6f, 0.4f, 1.0f, 2.5f, 5.0f},
    {2.0f, 30.0f, 3.0f, 15.0f, 5.0f, 0.5f, 0.3f, 0.8f, 10.0f},
};

TEST(FormationConstantsTest, TheNumbersTheZerosAndTheFlagSitAtTheirDeclaredFields)
{
    std::vector<float> numbers;
    std::vector<int32_t> zeros;
    int32_t flagField = -1;
    for (int32_t field = 0; field < FormationConstants::kFieldCount; ++field)
    {
        if (FormationConstants::IsNumberField(field))
            numbers.push_back(FormationConstants::Get(field));
        else if (field == FormationConstants::kFlagField)
            flagField = field;
        else
            zeros.push_back(field);
    }
    std::vector<float> expected;
    for (const std::vector<float>& run : kFormationConstantsRuns)
        expected.insert(expected.end(), run.begin(), run.end());
    ASSERT_EQ(116u, expected.size());
    EXPECT_EQ(expected, numbers);
    EXPECT_EQ((std::vector<int32_t>{22, 92, 110}), zeros) << "after the first run, after the second, after the third";
    EXPECT_EQ(93, flagField) << "the flag follows the second zero";
    EXPECT_TRUE(FormationConstants::get_Flag());
    for (int32_t zero : zeros)
        EXPECT_EQ(0.0f, FormationConstants::Get(zero)) << zero;
    // The runs in place: the first number of each run at its field.
    EXPECT_EQ(0.8f, FormationConstants::Get(0));
    EXPECT_EQ(0.5f, FormationConstants::Get(23));
    EXPECT_EQ(0.3f, FormationConstants::Get(94));
    EXPECT_EQ(2.0f, FormationConstants::Get(111));
    EXPECT_EQ(10.0f, FormationConstants::Get(119));
    for (int32_t outside : {-1, 120, 1000})
        EXPECT_EQ(0.0f, FormationConstants::Get(outside)) << outside;
}
}  // namespace
