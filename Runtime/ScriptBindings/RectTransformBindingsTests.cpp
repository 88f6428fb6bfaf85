#include "Runtime/ScriptBindings/RectTransformBindings.h"
#include <gtest/gtest.h>
#include "Runtime/Math/Vector2.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/Transform/RectTransform.h"

using namespace bindingtests;

namespace
{
class RectTransformBindings : public BindingFixture
{
protected:
    // A game object whose transform is a RectTransform.
    static RectTransform* MakeRectObject(const char* name)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        RectTransform* rect = Make<RectTransform>();
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(rect));
        go->Activate();
        return rect;
    }
};
} // namespace

TEST_F(RectTransformBindings, StoredQuantitiesRoundTripAndTheRectFollows)
{
    RectTransform* rect = MakeRectObject("Panel");
    ScriptingObjectPtr self = Wrap(rect);
    const Vector2f half(0.5f, 0.5f);
    const Vector2f size(100.0f, 50.0f);
    const Vector2f at(3.0f, -4.0f);
    RectTransform_Bindings::set_anchorMin_Injected(self, &half);
    RectTransform_Bindings::set_anchorMax_Injected(self, &half);
    RectTransform_Bindings::set_pivot_Injected(self, &half);
    RectTransform_Bindings::set_sizeDelta_Injected(self, &size);
    RectTransform_Bindings::set_anchoredPosition_Injected(self, &at);
    Vector2f out;
    RectTransform_Bindings::get_anchorMin_Injected(self, &out);
    EXPECT_EQ(out, half);
    RectTransform_Bindings::get_anchorMax_Injected(self, &out);
    EXPECT_EQ(out, half);
    RectTransform_Bindings::get_pivot_Injected(self, &out);
    EXPECT_EQ(out, half);
    RectTransform_Bindings::get_sizeDelta_Injected(self, &out);
    EXPECT_EQ(out, size);
    RectTransform_Bindings::get_anchoredPosition_Injected(self, &out);
    EXPECT_EQ(out, at);
    TransformRect r;
    RectTransform_Bindings::get_rect_Injected(self, &r);
    EXPECT_EQ(r, (TransformRect{-50.0f, -25.0f, 100.0f, 50.0f})) << "centred on the pivot";
    EXPECT_NE(RuntimeResolveInternalCall("NuvexEngine.RectTransform::get_rect_Injected(NuvexEngine.Rect&)"), nullptr);
}

TEST_F(RectTransformBindings, AMissingOrPlainTransformRaisesNullReference)
{
    GameObject* plain = MakeGameObject("Plain");
    Vector2f out(7.0f, 7.0f);
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), DestroyedWrapper("Gone"), Wrap(&TransformOf(*plain))})
    {
        ScriptingExceptionPtr raised = Raised([&] { RectTransform_Bindings::get_sizeDelta_Injected(self, &out); });
        EXPECT_EQ(ClassOf(raised), "NullReferenceException");
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), "");
    }
    EXPECT_EQ(out, Vector2f(7.0f, 7.0f)) << "nothing written";
}
