#include "Runtime/Scripting/Serialization/ScriptFieldPPtrRemap.h"

#include <utility>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"

using namespace ScriptFieldTest;

namespace
{
// Records every offered ID with the meta flags in force; answers `to` for
// `from` and the same ID for every other.
class RemapTestFunctor : public GenerateIDFunctor
{
public:
    int32_t from = -1;
    int32_t to = -1;
    std::vector<int32_t> offered;
    std::vector<int32_t> flags;

    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override
    {
        offered.push_back(instanceID);
        flags.push_back(metaFlags);
        return instanceID == from ? to : instanceID;
    }
};

class ScriptFieldPPtrRemapTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        InstallScriptFieldTables();
    }
    void TearDown() override
    {
        UninstallScriptFieldTables();
        ReleasePeers();
        objecttests::ObjectModelTest::TearDown();
    }

    // A live engine object with its managed wrapper.
    Engine::Texture* Live()
    {
        GameObject* native = Make<GameObject>();
        Engine::Texture* wrapper = ScriptNew<Engine::Texture>();
        wrapper->m_CachedPtr = native;
        native->SetCachedScriptingObject(wrapper);
        return wrapper;
    }
    static int32_t IdOf(Engine::Texture* wrapper) { return ScriptingObjectGetInstanceID(wrapper); }

    template<class T>
    static void Remap(T* object, RemapTestFunctor& functor, bool writeBack, uint32_t flags = 0)
    {
        PPtrRemapTransfer transfer(flags, &functor, writeBack);
        TransferScriptObjectPPtrRemap(transfer, object, ScriptingClassOf<T>(), nullptr);
    }
};
}  // namespace

TEST_F(ScriptFieldPPtrRemapTest, ClassesWithoutReferencesOfferNothing)
{
    Game::Bench* bench = ScriptNew<Game::Bench>();
    bench->i3 = 7;
    bench->name = ScriptingStringNew("plain");
    RemapTestFunctor functor;
    Remap(bench, functor, true);
    EXPECT_TRUE(functor.offered.empty()) << "ints, floats, vectors, strings and int arrays hold no reference";
    EXPECT_EQ(bench->values, nullptr) << "an int array is not in the references-only list: not even made empty";
    EXPECT_EQ(bench->i3, 7);
}

TEST_F(ScriptFieldPPtrRemapTest, ReferencesAreOfferedInOrderAndReplacedOnlyUnderWriteBack)
{
    Engine::Texture* a = Live();
    Engine::Texture* b = Live();
    Game::References* references = ScriptNew<Game::References>();
    references->texture = a;
    references->textures = ScriptNewArray<Engine::Texture*>(3);
    for (int i = 0; i < 3; ++i)
        (*references->textures)[i] = a;
    ScriptingArrayOf<Engine::Texture*>* array = references->textures;

    RemapTestFunctor collect;
    collect.from = IdOf(a);
    collect.to = IdOf(b);
    Remap(references, collect, false);
    EXPECT_EQ(collect.offered, (std::vector<int32_t>{IdOf(a), IdOf(a), IdOf(a), IdOf(a)}));
    EXPECT_EQ(references->texture, a) << "without write-back the answer is ignored";
    EXPECT_EQ((*references->textures)[2], a);

    RemapTestFunctor remap;
    remap.from = IdOf(a);
    remap.to = IdOf(b);
    Remap(references, remap, true);
    EXPECT_EQ(remap.offered.size(), 4u);
    EXPECT_EQ(references->texture, b);
    EXPECT_EQ(references->textures, array) << "the same array object";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((*references->textures)[i], b);
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ScriptFieldPPtrRemapTest, ADestroyedObjectIsOfferedAsZeroAndIsNullAfterAnyPass)
{
    for (bool writeBack : {false, true})
    {
        SCOPED_TRACE(writeBack);
        Game::References* references = ScriptNew<Game::References>();
        references->texture = ScriptNew<Engine::Texture>();  // its native object is gone
        references->textures = ScriptNewArray<Engine::Texture*>(2);
        (*references->textures)[1] = ScriptNew<Engine::Texture>();
        RemapTestFunctor functor;
        Remap(references, functor, writeBack);
        EXPECT_EQ(functor.offered, (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(references->texture, nullptr);
        EXPECT_EQ((*references->textures)[1], nullptr);
    }
}

TEST_F(ScriptFieldPPtrRemapTest, ANullReferenceArrayIsOfferedNothingAndBecomesEmptyOnlyUnderWriteBack)
{
    Game::References* references = ScriptNew<Game::References>();
    RemapTestFunctor functor;
    Remap(references, functor, false);
    EXPECT_EQ(functor.offered, (std::vector<int32_t>{0})) << "only the single reference";
    EXPECT_EQ(references->textures, nullptr);
    Remap(references, functor, true);
    ASSERT_NE(references->textures, nullptr);
    EXPECT_EQ(references->textures->Length(), 0);
    EXPECT_EQ(functor.offered.size(), 2u);
}

TEST_F(ScriptFieldPPtrRemapTest, NullNestedClassesWithReferencesGetInstancesWhileCollectingAndFixedBuffersOfferNothing)
{
    Engine::Texture* a = Live();
    Game::ReferencesOnly* holder = ScriptNew<Game::ReferencesOnly>();
    holder->texture = a;
    holder->fixedHolder.buffer = {1, {2, 3, 4}};
    RemapTestFunctor functor;
    Remap(holder, functor, false);
    // texture, referencing.texture, exposed.defaultValue: nothing for the
    // fixed buffer of ints nor the nested class without references.
    EXPECT_EQ(functor.offered, (std::vector<int32_t>{IdOf(a), 0, 0}));
    ASSERT_NE(holder->referencing, nullptr) << "a default instance even in a collecting pass";
    EXPECT_EQ(holder->referencing->texture, nullptr);
    EXPECT_EQ(holder->plain, nullptr) << "a nested class without references is not in the list";
    EXPECT_EQ(holder->fixedHolder.buffer.rest[2], 4);
}

TEST_F(ScriptFieldPPtrRemapTest, TheNineStyleReferencesInTheirOrder)
{
    Game::EngineTypes* types = ScriptNew<Game::EngineTypes>();
    types->style = ScriptNew<TestGUIStyle>();
    types->style->Construct();
    for (int i = 0; i < 8; ++i)
        types->style->Peer()->states[i].background = 101 + i;
    types->style->Peer()->font = 109;
    types->styles = ScriptNewArray<TestGUIStyle*>(1);  // a null element: a default style, nine zeros

    RemapTestFunctor collect;
    Remap(types, collect, false);
    EXPECT_EQ(collect.offered,
              (std::vector<int32_t>{101, 102, 103, 104, 105, 106, 107, 108, 109, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "normal, hover, active, focused, the four on-states, then the font";

    RemapTestFunctor remap;
    remap.from = 109;
    remap.to = 200;
    Remap(types, remap, true);
    EXPECT_EQ(types->style->Peer()->font, 200);
    EXPECT_EQ(types->style->Peer()->states[7].background, 108);
    ASSERT_NE((*types->styles)[0], nullptr) << "the element's style object is made when the styles are copied back";
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ScriptFieldPPtrRemapTest, MetaFlagsOfTheFieldAreInForceWhileItsReferencesAreOffered)
{
    Engine::Texture* a = Live();
    Game::References* references = ScriptNew<Game::References>();
    references->texture = a;
    RemapTestFunctor functor;
    PPtrRemapTransfer transfer(0, &functor, false);
    transfer.PushMetaFlag(0x40);
    TransferScriptObjectPPtrRemap(transfer, references, ScriptingClassOf<Game::References>(), nullptr);
    EXPECT_EQ(transfer.GetMetaFlags(), 0x40) << "every push was popped";
    ASSERT_EQ(functor.flags.size(), 1u);
    EXPECT_EQ(functor.flags[0] & 0x40, 0x40) << "the flags around the script object reach the functor";
}

TEST_F(ScriptFieldPPtrRemapTest, CallbacksBeforeUnlessFlag0x80AndAfterOnlyUnderWriteBack)
{
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    outer->value = 1;
    RemapTestFunctor functor;
    Remap(outer, functor, false);
    // The nested class is in the list for its callbacks.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer before", "inner before"}))
        << "a collecting pass never calls OnAfterDeserialize";
    Calls().clear();
    Remap(outer, functor, true, kTransferNoScriptSerializationCallbacks);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"inner after 0", "outer after 1"})) << "0x80 stops only OnBeforeSerialize";
    Calls().clear();
    Remap(outer, functor, true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer before", "inner before", "inner after 0", "outer after 1"}));
    EXPECT_TRUE(functor.offered.empty());
}
