#include "Runtime/Transform/RectTransformAnimation.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class RectTransformAnimationTest : public TransformTest
{
};
} // namespace

TEST_F(RectTransformAnimationTest, EveryPropertyReadsAndWritesItsComponent)
{
    size_t count = 0;
    const RectTransformAnimatedProperty* properties = GetRectTransformAnimatedProperties(count);
    ASSERT_EQ(count, 11u);
    RectTransform* t = MakeRect("t");
    for (size_t i = 0; i < count; ++i)
    {
        const RectTransformAnimatedProperty& p = properties[i];
        SCOPED_TRACE(p.name);
        const float value = 0.25f + float(i);
        p.set(*t, value);
        EXPECT_FLOAT_EQ(p.get(*t), value);
    }
    EXPECT_EQ(t->GetSizeDelta(), Vector2f(7.25f, 8.25f));
    EXPECT_EQ(t->GetPivot(), Vector2f(9.25f, 10.25f));
    EXPECT_FLOAT_EQ(t->GetLocalPosition().z, 0.25f);
}

TEST_F(RectTransformAnimationTest, SettingOneComponentKeepsTheOther)
{
    RectTransform* t = MakeRect("t");
    t->SetAnchoredPosition(Vector2f(3, 4));
    FindRectTransformAnimatedProperty("m_AnchoredPosition.x")->set(*t, 9);
    EXPECT_EQ(t->GetAnchoredPosition(), Vector2f(9, 4));
    const Vector3f before = t->GetLocalPosition();
    FindRectTransformAnimatedProperty("m_LocalPosition.z")->set(*t, -2);
    EXPECT_EQ(t->GetLocalPosition(), Vector3f(before.x, before.y, -2));
    EXPECT_EQ(FindRectTransformAnimatedProperty("m_LocalPosition.x"), nullptr);
    EXPECT_EQ(FindRectTransformAnimatedProperty(nullptr), nullptr);
}
