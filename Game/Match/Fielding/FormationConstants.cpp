#include "Game/Match/Fielding/FormationConstants.h"

namespace Game
{
namespace
{
constexpr float kFormationConstantsFields[FormationConstants::kFieldCount] = {
    0.8f, 0.8f, 1.0f, 1.5f, 2.5f, 0.5f, 2.0f, 55.0f, 2.5f, 2.8f,  // 0
    200.0f, 0.5f, 0.1f, 0.05f, 0.2f, 0.1f, 3.5f, 1.25f, 0.8f, 0.5f,  // 10
    5.0f, 0.45f, 0.0f /* zero */, 0.5f, 1.0f, 1.0f, 0.2f, 0.8f, 1.0f, 2.0f,  // 20
    20.0f, 70.0f, 2.0f, 0.6f, 0.4f, 2.0f, 10.0f, 10.0f, 41.0f, 0.8f,  // 30
    0.5f, 0.35f, 2.2f, 1.25f, 1.0f, 0.4f, 0.34f, 0.22f, 0.86f, 0.1f,  // 40
    0.5f, 0.2f, 0.47f, 10.0f, 1.0f, 0.5f, 0.5f, 1.0f, 1.0f, 0.5f,  // 50
    1.5f, 3.0f, 4.5f, 0.5f, 1.0f, 1.5f, 0.8f, 0.5f, 1.0f, 0.5f,  // 60
    2.0f, 0.6f, 0.1f, 0.5f, 0.5f, 2.0f, 2.0f, 2.0f, 1.0f, 1.0f,  // 70
    1.0f, 1.0f, 1.0f, 3.0f, 3.0f, 3.0f, 0.3f, 30.0f, 0.6f, 0.2f,  // 80
    0.45f, 0.35f, 0.0f /* zero */, 0.0f /* the flag */, 0.3f, 0.3f, 2.0f, 1.0f, 0.25f, 0.25f,  // 90
    2.0f, 1.0f, 0.5f, 0.4f, 0.8f, 0.6f, 0.4f, 1.0f, 2.5f, 5.0f,  // 100
    0.0f /* zero */, 2.0f, 30.0f, 3.0f, 15.0f, 5.0f, 0.5f, 0.3f, 0.8f, 10.0f,  // 110
};
}  // namespace

float FormationConstants::Get(int32_t field)
{
    if (field < 0 || field >= kFieldCount)
        return 0.0f;
    return kFormationConstantsFields[field];
}

bool FormationConstants::IsNumberField(int32_t field)
{
    if (field < 0 || field >= kFieldCount || field == kFlagField)
        return false;
    for (int32_t zero : kZeroFields)
        if (field == zero)
            return false;
    return true;
}
}  // namespace Game
