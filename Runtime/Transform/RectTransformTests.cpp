#include "Runtime/Transform/RectTransform.h"
#include <cmath>
#include "Runtime/Transform/RectTransformAnimation.h"
#include "Runtime/Transform/RectTransformTransfer.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

class SpriteRenderer;

// A stand-in for the sprite renderer class: only its type matters here.
class TestSpriteRenderer : public Nuvex::Component
{
public:
    TestSpriteRenderer(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SpriteRenderer>(); }
};

namespace
{
class RectTransformTest : public TransformTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<TestSpriteRenderer, Nuvex::Component>({"SpriteRenderer", "", "Tests", 212},
                                                                  &TypeContainer<SpriteRenderer>::rtti);
    }

    // A root rect transform whose rect is (0, 0, width, height).
    RectTransform* MakeCanvas(float width, float height, bool recorder = false)
    {
        RectTransform* canvas = MakeRect("canvas", nullptr, recorder);
        canvas->SetPivot(Vector2f(0, 0));
        canvas->SetSizeDelta(Vector2f(width, height));
        return canvas;
    }

    static Vector2f StoredAnchoredPosition(RectTransform& t)
    {
        TestWriter writer(kTransferSkipGameObjectComponentLinks);
        t.Transfer(writer);
        // Ten floats of the Transform part, then anchor min, anchor max, anchored position.
        Vector2f v;
        std::memcpy(&v, writer.Bytes().data() + 40 + 16, sizeof(v));
        return v;
    }

    static float Ulps(float value, int steps)
    {
        for (int i = 0; i < steps; ++i)
            value = std::nextafter(value, 1e30f);
        return value;
    }
};

bool SameRect(const TransformRect& r, float x, float y, float w, float h)
{
    return std::fabs(r.x - x) < 1e-4f && std::fabs(r.y - y) < 1e-4f && std::fabs(r.width - w) < 1e-4f &&
           std::fabs(r.height - h) < 1e-4f;
}
} // namespace

TEST_F(RectTransformTest, NewRectTransformSitsAtItsAnchorsInTheParentRect)
{
    RectTransform* canvas = MakeCanvas(200, 100);
    EXPECT_TRUE(SameRect(canvas->GetRect(), 0, 0, 200, 100));
    RectTransform* child = MakeRect("child", canvas);
    EXPECT_EQ(child->GetAnchorMin(), Vector2f(0.5f, 0.5f));
    EXPECT_EQ(child->GetSizeDelta(), Vector2f(100, 100));
    EXPECT_EQ(child->GetPivot(), Vector2f(0.5f, 0.5f));
    EXPECT_TRUE(Near(child->GetLocalPosition(), Vector3f(100, 50, 0)));
    EXPECT_TRUE(SameRect(child->GetRect(), -50, -50, 100, 100));
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2f(0, 0));
}

TEST_F(RectTransformTest, StretchedChildrenFollowTheParentSizeChildrenFirst)
{
    RectTransform* canvas = MakeCanvas(200, 100, true);
    RectTransform* child = MakeRect("child", canvas, true);
    child->SetAnchorMin(Vector2f(0, 0));
    child->SetAnchorMax(Vector2f(1, 1));
    child->SetSizeDelta(Vector2f(0, 0));
    EXPECT_TRUE(SameRect(child->GetRect(), -100, -50, 200, 100));
    EXPECT_TRUE(Near(child->GetLocalPosition(), Vector3f(100, 50, 0)));

    HeardMessages().clear();
    canvas->SetSizeDelta(canvas->GetSizeDelta() + Vector2f(10, 0));
    EXPECT_FLOAT_EQ(child->GetRect().width, 210);
    EXPECT_EQ(HeardMessages(), (std::vector<std::string>{"child:OnRectTransformDimensionsChange",
                                                         "canvas:OnRectTransformDimensionsChange"}));
}

TEST_F(RectTransformTest, ValuesWithinTenUnitsInTheLastPlaceChangeNothing)
{
    RectTransform* t = MakeRect("t", nullptr, true);
    t->SetSizeDelta(Vector2f(100, 40));
    HeardMessages().clear();
    t->SetSizeDelta(Vector2f(Ulps(100, 5), 40));
    EXPECT_EQ(t->GetSizeDelta(), Vector2f(100, 40));
    EXPECT_TRUE(HeardMessages().empty());
    t->SetSizeDelta(Vector2f(Ulps(100, 11), 40));
    EXPECT_EQ(t->GetSizeDelta().x, Ulps(100, 11));
    EXPECT_EQ(HeardMessages(), std::vector<std::string>{"t:OnRectTransformDimensionsChange"});

    EXPECT_TRUE(CompareApproximatelyUlps(0.0f, -0.0f));
    EXPECT_FALSE(CompareApproximatelyUlps(1e-45f, -1e-45f)) << "different signs are equal only when equal";
    EXPECT_TRUE(CompareApproximatelyUlps(-1.0f, Ulps(-1.0f, 10)));
}

TEST_F(RectTransformTest, TransformWritesShowInTheAnchoredPositionAtOnce)
{
    RectTransform* canvas = MakeCanvas(200, 100);
    RectTransform* child = MakeRect("child", canvas);
    child->SetLocalPosition(Vector3f(120, 60, 3));
    EXPECT_EQ(StoredAnchoredPosition(*child), Vector2f(0, 0)) << "lazily: not taken yet";
    EXPECT_TRUE(CompareApproximately(child->GetAnchoredPosition(), Vector2f(20, 10)));

    // A moved parent: its pending change is taken before the child's.
    child->SetLocalPosition(Vector3f(90, 40, 0));
    canvas->SetLocalPosition(Vector3f(5, 5, 0));
    EXPECT_TRUE(CompareApproximately(child->GetAnchoredPosition(), Vector2f(-10, -10)));
    EXPECT_TRUE(CompareApproximately(canvas->GetAnchoredPosition(), Vector2f(5, 5)));
}

TEST_F(RectTransformTest, ThePlayerLoopPassTakesEveryPendingMove)
{
    RectTransform* canvas = MakeCanvas(200, 100);
    RectTransform* a = MakeRect("a", canvas);
    RectTransform* b = MakeRect("b", canvas);
    a->SetLocalPosition(Vector3f(110, 50, 0));
    b->SetLocalPosition(Vector3f(100, 70, 0));
    const NativePlayerLoopFunction pass = GetRectTransformPlayerLoopFunction();
    ASSERT_NE(pass, nullptr);
    pass();
    EXPECT_TRUE(CompareApproximately(StoredAnchoredPosition(*a), Vector2f(10, 0)));
    EXPECT_TRUE(CompareApproximately(StoredAnchoredPosition(*b), Vector2f(0, 20)));
}

TEST_F(RectTransformTest, ReadingInsideADimensionsMessageDoesNotSynchroniseAgain)
{
    RectTransform* canvas = MakeCanvas(200, 100, true);
    static RectTransform* s_Other;
    static Vector2f s_ReadInside;
    s_Other = MakeRect("other", canvas);
    MessageRecorder::s_OnDimensionsChanged = [](MessageRecorder&) {
        s_Other->SetLocalPosition(Vector3f(130, 50, 0));
        s_ReadInside = s_Other->GetAnchoredPosition();
    };
    canvas->SetSizeDelta(Vector2f(200, 120));
    MessageRecorder::s_OnDimensionsChanged = nullptr;
    EXPECT_EQ(s_ReadInside, Vector2f(0, 0)) << "nested inside the size change";
    EXPECT_TRUE(CompareApproximately(s_Other->GetAnchoredPosition(), Vector2f(30, -10)));
}

TEST_F(RectTransformTest, ReparentingRelaysOutOrKeepsTheWorldRect)
{
    RectTransform* wide = MakeCanvas(200, 100);
    RectTransform* narrow = MakeCanvas(50, 40);
    narrow->SetLocalPosition(Vector3f(300, 0, 0));
    RectTransform* stretched = MakeRect("stretched", wide);
    stretched->SetAnchorMin(Vector2f(0, 0));
    stretched->SetAnchorMax(Vector2f(1, 1));
    stretched->SetSizeDelta(Vector2f(0, 0));
    ASSERT_TRUE(stretched->SetParent(narrow, kLocalPositionStays));
    EXPECT_TRUE(SameRect(stretched->GetRect(), -25, -20, 50, 40)) << "laid out again in the new parent";

    RectTransform* kept = MakeRect("kept", wide);
    kept->SetAnchoredPosition(Vector2f(10, 5));
    const Vector3f world = kept->GetPosition();
    ASSERT_TRUE(kept->SetParent(narrow, kWorldPositionStays));
    EXPECT_TRUE(Near(kept->GetPosition(), world, 1e-3f));
    EXPECT_TRUE(SameRect(kept->GetRect(), -50, -50, 100, 100)) << "the size stays";
    EXPECT_TRUE(CompareApproximately(kept->GetAnchoredPosition(), Vector2f(-215, 35), 1e-3f))
        << "world (110, 55) is (-190, 55) in the parent, whose anchors sit at (25, 20)";
}

TEST_F(RectTransformTest, DefaultsFollowASpriteRenderer)
{
    static bool s_HasSprite;
    s_HasSprite = false; // a repeated run starts without a sprite again
    RectTransformServices services;
    services.getSprite = [](Nuvex::Component&, RectTransformSpriteInfo& out) {
        if (!s_HasSprite)
            return false;
        out.rectWidth = 200;
        out.rectHeight = 100;
        out.pixelsToUnits = 100;
        out.boundsCenter = Vector3f(0.5f, 0, 0);
        out.boundsExtent = Vector3f(1, 0.5f, 0);
        return true;
    };
    SetRectTransformServices(services);

    RectTransform* plain = MakeRect("plain");
    plain->ResetToDefaults();
    EXPECT_EQ(plain->GetSizeDelta(), Vector2f(100, 100)) << "no sprite renderer: unchanged";

    GameObject* go = MakeGameObject("sprite", true, true);
    go->AddComponentAtEnd(static_cast<Nuvex::Component*>(
        ProduceObject(TypeOf<SpriteRenderer>(), TypeOf<SpriteRenderer>(), 0, kMemBaseObject, kCreateObjectDefault)));
    RectTransform& t = static_cast<RectTransform&>(TransformOf(*go));
    t.ResetToDefaults();
    EXPECT_EQ(t.GetSizeDelta(), Vector2f(1, 1)) << "a renderer without a sprite";
    s_HasSprite = true;
    t.ResetToDefaults();
    EXPECT_EQ(t.GetSizeDelta(), Vector2f(2, 1));
    EXPECT_TRUE(CompareApproximately(t.GetPivot(), Vector2f(0.25f, 0.5f)));
}

TEST_F(RectTransformTest, ResetRestoresTheDefaults)
{
    RectTransform* t = MakeRect("t");
    t->SetAnchorMin(Vector2f(0, 0));
    t->SetAnchoredPosition(Vector2f(3, 4));
    t->SetSizeDelta(Vector2f(1, 2));
    t->ResetAfterReplacement();
    EXPECT_EQ(t->GetAnchorMin(), Vector2f(0.5f, 0.5f));
    EXPECT_EQ(t->GetSizeDelta(), Vector2f(100, 100));
    EXPECT_EQ(StoredAnchoredPosition(*t), Vector2f(3, 4)) << "a replacement keeps its anchored position";
    EXPECT_TRUE(t->IsRectDirty());
    t->Reset();
    EXPECT_EQ(StoredAnchoredPosition(*t), Vector2f(0, 0));
    EXPECT_EQ(t->GetSerializedLocalScale(), Vector3f(1, 1, 1));
}

TEST_F(RectTransformTest, ReplacingATransformKeepsItsPlaceAndPosition)
{
    const int32_t replaced =
        HierarchyDispatch().RegisterSystem("replaced", kHierarchyEventTransformReplaced, [](const TransformAccess*, uint32_t count) {
            HeardMessages().push_back("replaced:" + std::to_string(count));
        });
    Transform* parent = MakeTransform("parent");
    GameObject* go = MakeGameObject("go");
    Transform* old = &TransformOf(*go);
    ASSERT_TRUE(old->SetParent(parent));
    Transform* kid = MakeTransform("kid", old);
    old->SetLocalPosition(Vector3f(3, 4, 5));
    const TransformAccess access = old->GetTransformAccess();
    HierarchyDispatch().SetSystemInterested(*access.hierarchy, access.index, replaced, true);
    HeardMessages().clear();

    RectTransform* rect = Make<RectTransform>();
    ASSERT_TRUE(go->ReplaceTransformComponent(rect));
    EXPECT_EQ(&TransformOf(*go), rect);
    EXPECT_EQ(rect->GetTransformAccess(), access) << "the replacement takes the slot";
    EXPECT_EQ(rect->GetParent(), parent);
    EXPECT_EQ(parent->GetChild(0), rect);
    EXPECT_EQ(kid->GetParent(), rect);
    EXPECT_TRUE(Near(rect->GetLocalPosition(), Vector3f(3, 4, 5)));
    EXPECT_TRUE(CompareApproximately(StoredAnchoredPosition(*rect), Vector2f(3, 4)));
    EXPECT_EQ(HeardMessages(), std::vector<std::string>{"replaced:1"});
    EXPECT_TRUE(HierarchyDispatch().IsSystemInterested(*access.hierarchy, access.index,
                                                       RectTransform::GetParentHierarchyChangeSystem()));
    ExpectConsistentBlock(*parent);
}

TEST_F(RectTransformTest, RemovalIsAnnouncedToTheSubtreeAndDrivenPropertiesReapplied)
{
    static int s_Reapplied = 0;
    s_Reapplied = 0;
    RectTransformServices services;
    services.sendReapplyDrivenProperties = [](RectTransform&) { ++s_Reapplied; };
    SetRectTransformServices(services);

    RectTransform* t = MakeRect("t", nullptr, true);
    MakeRect("kid", t, true);
    HeardMessages().clear();
    t->Deactivate(1);
    EXPECT_EQ(HeardMessages(), (std::vector<std::string>{"t:OnRectTransformRemoved", "kid:OnRectTransformRemoved"}));
    EXPECT_EQ(s_Reapplied, 0) << "only while the scripting manager exists";

    Marker* scriptingManager = Make<Marker>();
    SetManagerBySlot(kScriptingManagerSlot, scriptingManager);
    t->Deactivate(0);
    EXPECT_EQ(s_Reapplied, 1);
    t->PostLoadSetup(0);
    EXPECT_EQ(s_Reapplied, 2);
    t->PostLoadSetup(3);
    EXPECT_EQ(s_Reapplied, 2) << "not after a load from disk";
    SetManagerBySlot(kScriptingManagerSlot, nullptr);
}

TEST_F(RectTransformTest, SerializedFormAddsTenFloats)
{
    RectTransform* t = MakeRect("t");
    t->SetAnchorMin(Vector2f(0.1f, 0.2f));
    t->SetAnchorMax(Vector2f(0.3f, 0.4f));
    t->SetAnchoredPosition(Vector2f(5, 6));
    t->SetSizeDelta(Vector2f(7, 8));
    t->SetPivot(Vector2f(0.9f, 1.0f));
    TestWriter writer(kTransferSkipGameObjectComponentLinks);
    t->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(0), (std::vector<std::string>{"m_LocalRotation", "m_LocalPosition", "m_LocalScale",
                                                              "m_AnchorMin", "m_AnchorMax", "m_AnchoredPosition",
                                                              "m_SizeDelta", "m_Pivot"}));
    ASSERT_EQ(writer.Bytes().size(), 80u);
    std::vector<uint8_t> tail(writer.Bytes().begin() + 40, writer.Bytes().end());
    std::vector<uint8_t> expected;
    for (float f : {0.1f, 0.2f, 0.3f, 0.4f, 5.0f, 6.0f, 7.0f, 8.0f, 0.9f, 1.0f})
        PutFloat(expected, f);
    EXPECT_EQ(tail, expected);
    EXPECT_EQ(writer.MetaFlagsOf("m_Pivot"), 0x200000);

    RectTransform* read = MakeRect("read");
    (void)read->GetRect();
    ASSERT_FALSE(read->IsRectDirty());
    TestReader reader(writer.Bytes(), kTransferSkipGameObjectComponentLinks);
    read->Transfer(reader);
    EXPECT_TRUE(read->IsRectDirty());
    EXPECT_EQ(read->GetSizeDelta(), Vector2f(7, 8));
}

TEST_F(RectTransformTest, RoundTripsThroughEveryBackend)
{
    RectTransform* t = MakeRect("t");
    t->SetAnchorMin(Vector2f(0.1f, 0.2f));
    t->SetAnchoredPosition(Vector2f(5, 6));
    t->SetPivot(Vector2f(0.9f, 1.0f));
    RectTransform* viaTree = MakeRect("viaTree");
    transfertests::ExpectTransferRoundTrip(*t, *MakeRect("sequential"), *viaTree, kTransferSkipGameObjectComponentLinks);
    EXPECT_EQ(viaTree->GetAnchoredPosition(), Vector2f(5, 6));
}

TEST_F(RectTransformTest, TheAnchoredPositionIsFoundUnderItsFormerName)
{
    RectTransform* t = MakeRect("t");
    t->SetAnchoredPosition(Vector2f(11, 12));
    t->SetSizeDelta(Vector2f(3, 4));
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*t, kTransferSkipGameObjectComponentLinks);
    TypeTree tree;
    GenerateTypeTree(*t, tree, kTransferSkipGameObjectComponentLinks);
    const TypeTreeCursor field = tree.Root().FindByPath("m_AnchoredPosition");
    ASSERT_TRUE(field.IsValid());
    tree.SetNameString(field, kRectTransformOldAnchoredPositionName);

    RectTransform* read = MakeRect("read");
    EXPECT_TRUE(transfertests::ReadObjectBytesThroughTree(*read, tree, bytes, kTransferSkipGameObjectComponentLinks));
    EXPECT_EQ(read->GetAnchoredPosition(), Vector2f(11, 12));
    EXPECT_EQ(read->GetSizeDelta(), Vector2f(3, 4)) << "the fields after it are found in order again";
}

namespace
{
// Every change system slot but one is taken before the classes start: the
// transform's has-changed system gets the last one and the rect transform's
// registration fails.
class RectTransformWithoutChangeSystemTest : public RectTransformTest
{
protected:
    void BeforeClassInitialization() override
    {
        for (int i = 0; i < TransformChangeDispatch::kMaxSystems - 1; ++i)
            Dispatch().RegisterSystem("filler", KindBit(kTransformChangeTranslation));
    }
};
} // namespace

TEST_F(RectTransformWithoutChangeSystemTest, LayoutStillWorksAndNoBitIsMisused)
{
    ASSERT_EQ(RectTransform::GetChangeSystem(), -1);
    ASSERT_GE(Transform::GetHasChangedSystem(), 0);
    RectTransform* canvas = MakeCanvas(200, 100);
    RectTransform* child = MakeRect("child", canvas);
    child->SetAnchoredPosition(Vector2f(10, 20));
    EXPECT_TRUE(Near(child->GetLocalPosition(), Vector3f(110, 70, 0)));

    // Moves by other means are not seen without the system, and nothing else
    // is touched in its place.
    const TransformAccess a = child->GetTransformAccess();
    const uint64_t changedBefore = a.hierarchy->changedSystems[a.index];
    child->SetLocalPosition(Vector3f(0, 0, 0));
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2f(10, 20));
    EXPECT_EQ(a.hierarchy->changedSystems[a.index] & ~changedBefore & ~Dispatch().GetHasChangedSystemMask(), 0u);
    GetRectTransformPlayerLoopFunction()();
    EXPECT_EQ(child->GetAnchoredPosition(), Vector2f(10, 20));
}
