#include "ScriptApi/Core/Behaviour.h"
#include <gtest/gtest.h>
#include "ScriptApi/Core/EngineObjectTestFixture.h"
#include "ScriptApi/Core/GameObject.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;

namespace BehaviourTestScripts
{
class Umpire : public NuvexEngine::CodeBehaviour
{
};
}  // namespace BehaviourTestScripts

NUVEX_SCRIPT_CLASS(BehaviourTestScripts::Umpire, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "BehaviourTests", "Umpire");

namespace
{
class ScriptBehaviour : public EngineObjectFixture
{
};
}  // namespace

TEST_F(ScriptBehaviour, EnabledFlagAndActiveAndEnabledGoThroughTheEngine)
{
    GameObject* native = MakeGameObject("Plate");
    auto* go = static_cast<NuvexEngine::GameObject*>(Wrap(native));
    BehaviourTestScripts::Umpire* umpire = go->AddComponent<BehaviourTestScripts::Umpire>();
    ASSERT_NE(umpire, nullptr);
    EXPECT_TRUE(umpire->get_enabled());
    EXPECT_TRUE(umpire->get_isActiveAndEnabled());

    umpire->set_enabled(false);
    EXPECT_FALSE(umpire->get_enabled());
    EXPECT_FALSE(umpire->get_isActiveAndEnabled());
    EXPECT_FALSE(static_cast<::Behaviour*>(umpire->m_CachedPtr)->GetEnabled()) << "the engine's flag changed";

    umpire->set_enabled(true);
    go->SetActive(false);
    EXPECT_TRUE(umpire->get_enabled()) << "its own flag stays";
    EXPECT_FALSE(umpire->get_isActiveAndEnabled()) << "but its game object is inactive";
}

TEST_F(ScriptBehaviour, ADestroyedBehaviourRaisesNullReference)
{
    auto* go = static_cast<NuvexEngine::GameObject*>(Wrap(MakeGameObject("Gone")));
    BehaviourTestScripts::Umpire* umpire = go->AddComponent<BehaviourTestScripts::Umpire>();
    NuvexEngine::Object::DestroyImmediate(umpire);
    EXPECT_EQ(RaisedBy([&] { umpire->get_enabled(); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { umpire->set_enabled(true); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { umpire->get_isActiveAndEnabled(); }), "NullReferenceException: ");
}
