#include "Game/Match/Fielding/FieldingConstants.h"

namespace
{
// Each literal is the float nearest to the decimal written.
constexpr float kFieldingConstantsValues[Game::FieldingConstants::kCount] = {
    0.0f,                                                                       // 0
    0.8f,  0.1f,  180.0f, 0.9f, 0.4f, 9.0f,  18.8f, 30.0f, 30.0f, 5.0f,         // 1-10
    5.0f,  2.5f,  3.0f,   40.0f, 30.0f, 0.1f, 2.0f, 0.1f, 0.5f,  0.4f,          // 11-20
    0.1f,  0.4f,  0.7f,   0.3f, 0.45f, 0.8f, 0.1f, 0.45f, 0.5f,  0.5f,          // 21-30
    0.2f,  0.3f,  0.1f,   0.5f, 0.1f,  1.0f, 7.0f, 0.3f,  0.5f,  0.3f,          // 31-40
    1.0f,  2.0f,  1.2f,   40.0f, 1.5f, 1.5f, 0.8f, 0.6f,  5.0f,  2.0f,          // 41-50
    0.75f, 75.0f, 150.0f, 225.0f, 1.0f, 1.5f, 40.0f, 70.0f, 0.05f, 0.15f,       // 51-60
    55.0f, 75.0f, 0.95f,  30.0f, 100.0f, 0.5f, 10.0f, 0.2f, 0.4f,  3.0f,        // 61-70
    5.0f,  1.0f,  4.0f,   3.0f, 10.0f, 1.5f, 3.0f,  1.5f,  0.25f, 1.5f,         // 71-80
    0.5f,  2.5f,  2.0f,                                                         // 81-83
};
}  // namespace

namespace Game
{
float FieldingConstants::Get(int32_t index)
{
    if (index < 0 || index >= kCount)
        return 0.0f;
    return kFieldingConstantsValues[index];
}
}  // namespace Game
