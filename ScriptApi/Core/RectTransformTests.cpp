#include "ScriptApi/Core/RectTransform.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include "ScriptApi/Core/EngineObjectTestFixture.h"

using ScriptApiTestSupport::RaisedBy;

namespace
{
namespace RectTestsApi = NuvexEngine;

// Counts the calls of the reapply-driven-properties listeners.
std::vector<std::string> s_RectTestsHeard;

class ScriptRectTransform : public engineobjecttests::EngineObjectFixture
{
protected:
    void TearDown() override
    {
        RectTestsApi::RectTransform::s_ReapplyDrivenProperties = nullptr;
        s_RectTestsHeard.clear();
        EngineObjectFixture::TearDown();
    }
    // Centred anchors and pivot, size (100, 50), at the anchors.
    static RectTestsApi::RectTransform* MakeCentred(const char* name)
    {
        RectTestsApi::RectTransform* rect = MakeRectObject(name);
        rect->set_anchorMin(RectTestsApi::Vector2(0.5f, 0.5f));
        rect->set_anchorMax(RectTestsApi::Vector2(0.5f, 0.5f));
        rect->set_pivot(RectTestsApi::Vector2(0.5f, 0.5f));
        rect->set_anchoredPosition(RectTestsApi::Vector2(0, 0));
        rect->set_sizeDelta(RectTestsApi::Vector2(100, 50));
        return rect;
    }
    static void ExpectVector(const RectTestsApi::Vector2& actual, float x, float y, const char* what)
    {
        EXPECT_NEAR(actual.x, x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, y, 1e-4f) << what;
    }
};

// A listener's target: a script object whose method records the call.
class RectTestsListener : public ScriptingObject
{
public:
    void OnReapply(RectTestsApi::RectTransform* driven)
    {
        s_RectTestsHeard.push_back(driven != nullptr ? ScriptingStringToUtf8(driven->get_name()) : "null");
    }
};

RectTestsApi::RectTransform::ReapplyDrivenProperties* RectTestsMakeListener()
{
    RectTestsListener* target = ScriptNew<RectTestsListener>();
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<RectTestsListener>(), "OnReapply");
    return static_cast<RectTestsApi::RectTransform::ReapplyDrivenProperties*>(
        ScriptingDelegateCreate(ScriptingClassOf<RectTestsApi::RectTransform::ReapplyDrivenProperties>(), target, method));
}
}  // namespace

NUVEX_SCRIPT_CLASS(RectTestsListener, ScriptingObject, "ScriptApiCore.Tests.dll", "Tests", "RectTestsListener");
NUVEX_SCRIPT_METHOD(RectTestsListener, OnReapply);

TEST_F(ScriptRectTransform, OffsetsAreDerivedAndWrittenSizeFirst)
{
    RectTestsApi::RectTransform* rect = MakeCentred("Panel");
    ExpectVector(rect->get_offsetMin(), -50, -25, "offsetMin");
    ExpectVector(rect->get_offsetMax(), 50, 25, "offsetMax");
    rect->set_offsetMin(RectTestsApi::Vector2(-60, -25));
    ExpectVector(rect->get_sizeDelta(), 110, 50, "the size grows by the change");
    ExpectVector(rect->get_anchoredPosition(), -5, 0, "the position moves by half of it");
    rect->set_offsetMax(RectTestsApi::Vector2(70, 25));
    ExpectVector(rect->get_sizeDelta(), 130, 50, "offsetMax grows the size");
    ExpectVector(rect->get_anchoredPosition(), 5, 0, "and moves by the pivot share");
    ExpectVector(rect->get_offsetMin(), -60, -25, "the other edge stays");

    rect->set_localPosition(RectTestsApi::Vector3(1, 2, 3));
    rect->set_anchoredPositionWithZ(RectTestsApi::Vector3(7, 8, 9));
    ExpectVector(rect->get_anchoredPosition(), 7, 8, "x and y go to the anchored position");
    EXPECT_NEAR(rect->get_localPosition().z, 9.0f, 1e-5f) << "z to the local position";
}

TEST_F(ScriptRectTransform, CornersGoClockwiseFromBottomLeftAndBadArraysAreLogged)
{
    RectTestsApi::RectTransform* rect = MakeCentred("Panel");
    rect->set_localScale(RectTestsApi::Vector3(2, 2, 1));
    rect->set_localPosition(RectTestsApi::Vector3(10, 0, 0));
    auto* five = ScriptNewArray<RectTestsApi::Vector3>(5);
    (*five)[4] = RectTestsApi::Vector3(9, 9, 9);
    rect->GetLocalCorners(five);
    const float local[4][2] = {{-50, -25}, {-50, 25}, {50, 25}, {50, -25}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR((*five)[i].x, local[i][0], 1e-4f) << i;
        EXPECT_NEAR((*five)[i].y, local[i][1], 1e-4f) << i;
    }
    rect->GetWorldCorners(five);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR((*five)[i].x, 10 + 2 * local[i][0], 1e-3f) << i;
        EXPECT_NEAR((*five)[i].y, 2 * local[i][1], 1e-3f) << i;
    }
    EXPECT_EQ((*five)[4].x, 9.0f) << "elements past the fourth are left alone";

    auto& logged = engineobjecttests::ScriptLogEntries();
    auto* three = ScriptNewArray<RectTestsApi::Vector3>(3);
    (*three)[0] = RectTestsApi::Vector3(1, 1, 1);
    rect->GetWorldCorners(three);
    rect->GetLocalCorners(three);
    rect->GetWorldCorners(nullptr);
    ASSERT_EQ(logged.size(), 3u);
    for (const auto& entry : logged)
        EXPECT_EQ(entry.type, RectTestsApi::LogType::Error);
    EXPECT_NE(logged[0].text, logged[1].text) << "each form has its own message";
    EXPECT_EQ((*three)[0].x, 1.0f) << "untouched";
}

TEST_F(ScriptRectTransform, PlaceAtParentEdgeAndSizeAlongAxis)
{
    RectTestsApi::RectTransform* rect = MakeCentred("Panel");
    rect->PlaceAtParentEdge(RectTestsApi::RectTransform::Edge::Right, 10, 200);
    ExpectVector(rect->get_anchorMin(), 1, 0.5f, "anchorMin x to the right edge");
    ExpectVector(rect->get_anchorMax(), 1, 0.5f, "anchorMax x to the right edge");
    ExpectVector(rect->get_sizeDelta(), 200, 50, "width");
    ExpectVector(rect->get_anchoredPosition(), -110, 0, "inset from the right");
    rect->PlaceAtParentEdge(RectTestsApi::RectTransform::Edge::Bottom, 5, 20);
    ExpectVector(rect->get_anchoredPosition(), -110, 15, "inset from the bottom, the pivot's share of the size");
    rect->PlaceAtParentEdge(static_cast<RectTestsApi::RectTransform::Edge>(9), 0, 40);
    EXPECT_NEAR(rect->get_anchorMin().x, 0.0f, 1e-5f) << "an unknown edge is Left";

    rect->SetSizeAlongAxis(RectTestsApi::RectTransform::Axis::Horizontal, 300);
    EXPECT_NEAR(rect->get_sizeDelta().x, 300.0f, 1e-4f) << "no RectTransform parent: parent size (0, 0)";

    RectTestsApi::RectTransform* parent = MakeCentred("Parent");
    parent->set_sizeDelta(RectTestsApi::Vector2(400, 200));
    RectTestsApi::RectTransform* child = MakeRectObject("Child");
    child->SetParent(parent, false);
    child->set_anchorMin(RectTestsApi::Vector2(0, 0));
    child->set_anchorMax(RectTestsApi::Vector2(0.5f, 1));
    child->SetSizeAlongAxis(RectTestsApi::RectTransform::Axis::Horizontal, 250);
    child->SetSizeAlongAxis(RectTestsApi::RectTransform::Axis::Vertical, 250);
    ExpectVector(child->get_sizeDelta(), 50, 50, "the size less the anchored share of the parent");
    const RectTestsApi::Vector2 before = child->get_sizeDelta();
    EXPECT_EQ(RaisedBy([&] { child->SetSizeAlongAxis(static_cast<RectTestsApi::RectTransform::Axis>(2), 1); }).rfind("IndexOutOfRangeException", 0), 0u);
    ExpectVector(child->get_sizeDelta(), before.x, before.y, "nothing written");

    Object* parentObject = static_cast<Object*>(parent->m_CachedPtr);
    DestroyObjectHighLevelChecked(static_cast<::Transform*>(parentObject)->GetGameObjectPtr(), false);
    RectTestsApi::RectTransform* orphan = MakeRectObject("Orphan");
    orphan->SetSizeAlongAxis(RectTestsApi::RectTransform::Axis::Vertical, 70);
    EXPECT_NEAR(orphan->get_sizeDelta().y, 70.0f, 1e-4f);
    EXPECT_EQ(RaisedBy([&] { child->get_rect(); }), "NullReferenceException: ") << "destroyed with its parent";
}

TEST_F(ScriptRectTransform, ReapplyListenersAreAddedRemovedAndInvoked)
{
    RectTestsApi::RectTransform* rect = MakeCentred("Panel");
    RectTestsApi::RectTransform::SendReapplyDrivenProperties(rect);
    EXPECT_TRUE(s_RectTestsHeard.empty()) << "nobody listens";
    auto* first = RectTestsMakeListener();
    auto* second = RectTestsMakeListener();
    RectTestsApi::RectTransform::add_reapplyDrivenProperties(first);
    RectTestsApi::RectTransform::add_reapplyDrivenProperties(second);
    RectTestsApi::RectTransform::SendReapplyDrivenProperties(rect);
    EXPECT_EQ(s_RectTestsHeard, (std::vector<std::string>{"Panel", "Panel"}));
    RectTestsApi::RectTransform::remove_reapplyDrivenProperties(first);
    RectTestsApi::RectTransform::remove_reapplyDrivenProperties(second);
    EXPECT_EQ(RectTestsApi::RectTransform::s_ReapplyDrivenProperties, nullptr);

    // Four threads add and remove at once: nothing is lost.
    constexpr int kPerThread = 50;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            ScriptingThreadAttachIfNeeded();
            std::vector<RectTestsApi::RectTransform::ReapplyDrivenProperties*> mine;
            for (int i = 0; i < kPerThread; ++i)
            {
                mine.push_back(RectTestsMakeListener());
                RectTestsApi::RectTransform::add_reapplyDrivenProperties(mine.back());
            }
            for (int i = 0; i < kPerThread / 2; ++i)
                RectTestsApi::RectTransform::remove_reapplyDrivenProperties(mine[static_cast<size_t>(i)]);
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    s_RectTestsHeard.clear();
    RectTestsApi::RectTransform::SendReapplyDrivenProperties(rect);
    EXPECT_EQ(s_RectTestsHeard.size(), 4u * kPerThread / 2);
}
