#include "Runtime/Serialize/TypeTree.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class TypeTreeTest : public ::testing::Test
{
protected:
    // The common-string lookup is made by a start-up callback.
    void SetUp() override { ExecuteInitializations(); }
    void TearDown() override { ExecuteCleanups(); }

    // A child of `parent` named `name` of type `type` and size `size`.
    static TypeTreeCursor Add(TypeTree& tree, const TypeTreeCursor& parent, const char* name, const char* type = "int",
                              int32_t size = 4)
    {
        const TypeTreeCursor child = tree.AddChildNode(parent);
        tree.SetNameString(child, name);
        tree.SetTypeString(child, type);
        tree.GetNode(child).m_ByteSize = size;
        return child;
    }

    // root { a { a1, a2 { a21 } }, b, c { c1 } }
    static void BuildSample(TypeTree& tree)
    {
        tree.SetNameString(tree.Root(), "Base");
        tree.SetTypeString(tree.Root(), "Sample");
        const TypeTreeCursor a = Add(tree, tree.Root(), "a", "Pair", 8);
        Add(tree, a, "a1");
        const TypeTreeCursor a2 = Add(tree, a, "a2", "Inner", 4);
        Add(tree, a2, "a21");
        Add(tree, tree.Root(), "b");
        const TypeTreeCursor c = Add(tree, tree.Root(), "c", "Inner", 4);
        Add(tree, c, "c1");
    }
};

TEST_F(TypeTreeTest, AFreshTreeHoldsOnlyItsRoot)
{
    TypeTree tree;
    ASSERT_EQ(tree.GetNodeCount(), 1u);
    const TypeTreeNode& root = tree.Root().GetNode();
    EXPECT_EQ(root.m_Version, 1);
    EXPECT_EQ(root.m_Depth, 0);
    EXPECT_EQ(root.m_IsArray, 0);
    EXPECT_EQ(root.m_TypeOffset, 0u);
    EXPECT_EQ(root.m_NameOffset, 0u);
    EXPECT_EQ(root.m_ByteSize, -1);
    EXPECT_EQ(root.m_Index, -1);
    EXPECT_EQ(root.m_MetaFlag, 0u);
    EXPECT_TRUE(tree.GetStringBuffer().empty());
    EXPECT_TRUE(tree.GetByteOffsets().empty());
    EXPECT_EQ(tree.GetMemoryLabel().identifier, kMemTypeTree.identifier);
    EXPECT_EQ(tree.GetStringBuffer().get_memory_label().identifier, kMemTypeTree.identifier);

    Add(tree, tree.Root(), "x");
    tree.Reset();
    EXPECT_EQ(tree.GetNodeCount(), 1u) << "reset gives a fresh tree again";
    EXPECT_TRUE(tree.GetStringBuffer().empty());
}

TEST_F(TypeTreeTest, AddedNodesLieOneLevelBelowTheirParentWithFreshDefaults)
{
    TypeTree tree;
    const TypeTreeCursor child = tree.AddChildNode(tree.Root());
    const TypeTreeCursor grandchild = tree.AddChildNode(child);
    const TypeTreeCursor second = tree.AddChildNode(tree.Root());
    EXPECT_EQ(child.GetNode().m_Depth, 1);
    EXPECT_EQ(grandchild.GetNode().m_Depth, 2);
    EXPECT_EQ(second.GetNode().m_Depth, 1);
    EXPECT_EQ(second.GetPosition(), 3u) << "appended at the end";
    const TypeTreeNode& node = grandchild.GetNode();
    EXPECT_EQ(node.m_Version, 1);
    EXPECT_EQ(node.m_ByteSize, -1);
    EXPECT_EQ(node.m_Index, -1);
    EXPECT_EQ(node.m_IsArray, 0);
    EXPECT_EQ(node.m_MetaFlag, 0u);
}

TEST_F(TypeTreeTest, CommonNamesAreStoredByOffsetWithBit31AndOwnNamesOnce)
{
    TypeTree tree;
    const std::string heapInt = "int";
    EXPECT_EQ(tree.InternString("int"), 0x800000DEu);
    EXPECT_EQ(tree.InternString(heapInt.c_str()), 0x800000DEu) << "from any pointer";
    EXPECT_EQ(tree.InternString(CommonString::kInt), 0x800000DEu);
    EXPECT_EQ(tree.InternString("m_CorrespondingSourceObject"), 0x80000000u | 1093u);
    EXPECT_TRUE(tree.GetStringBuffer().empty());

    EXPECT_EQ(tree.InternString("m_Pitcher"), 0u);
    EXPECT_EQ(tree.InternString(std::string("m_Pitcher").c_str()), 0u) << "the same offset again";
    EXPECT_EQ(tree.GetStringBuffer().size(), 10u) << "the buffer grew once";
    EXPECT_EQ(tree.InternString("m_Catcher"), 10u);
    EXPECT_EQ(tree.GetStringBuffer().size(), 20u);

    EXPECT_STREQ(tree.GetString(0x800000DEu), "int");
    EXPECT_EQ(tree.GetString(0x800000DEu), CommonString::kInt) << "a pointer into the common buffer";
    EXPECT_STREQ(tree.GetString(10), "m_Catcher");
    EXPECT_EQ(tree.GetString(20), nullptr) << "past the own buffer";
    EXPECT_EQ(tree.GetString(0x80000000u | 1122u), nullptr) << "past the common buffer";

    tree.SetTypeString(tree.Root(), "GameObject");
    tree.SetNameString(tree.Root(), "Base");
    EXPECT_STREQ(tree.Root().Type(), "GameObject");
    EXPECT_STREQ(tree.Root().Name(), "Base");
    EXPECT_EQ(tree.Root().GetNode().m_NameOffset, 0x80000000u | 55u);
}

TEST_F(TypeTreeTest, AStoredBufferWithoutItsLastTerminatorGivesNoNames)
{
    TypeTree tree;
    tree.InternString("m_Batter");
    tree.GetStringBuffer().back() = 'x';
    EXPECT_EQ(tree.GetString(0), nullptr);
    EXPECT_EQ(tree.InternString("m_Runner"), 10u) << "appending restores the terminator first";
    EXPECT_STREQ(tree.GetString(10), "m_Runner");
}

TEST_F(TypeTreeTest, CursorsMoveToChildrenSiblingsParentsAndLastSiblings)
{
    TypeTree tree;
    BuildSample(tree);
    const TypeTreeCursor root = tree.Root();
    const TypeTreeCursor a = root.Children();
    EXPECT_STREQ(a.Name(), "a");
    const TypeTreeCursor a1 = a.Children();
    EXPECT_STREQ(a1.Name(), "a1");
    EXPECT_FALSE(a1.Children().IsValid()) << "a leaf has no children";
    const TypeTreeCursor a2 = a1.Next();
    EXPECT_STREQ(a2.Name(), "a2");
    EXPECT_FALSE(a2.Next().IsValid()) << "the last child has no sibling although b follows one level up";
    EXPECT_STREQ(a.Next().Name(), "b");
    EXPECT_STREQ(a.Next().Next().Name(), "c");
    EXPECT_FALSE(a.Next().Next().Next().IsValid());

    const TypeTreeCursor a21 = a2.Children();
    EXPECT_EQ(a21.Parent(), a2);
    EXPECT_EQ(a2.Parent(), a);
    EXPECT_EQ(a.Parent(), root);
    EXPECT_FALSE(root.Parent().IsValid());

    EXPECT_STREQ(a.Last().Name(), "c");
    EXPECT_STREQ(a1.Last().Name(), "a2");
    EXPECT_EQ(a21.Last(), a21) << "a cursor without sibling is its own last";

    const TypeTreeCursor empty;
    EXPECT_FALSE(empty.Children().IsValid());
    EXPECT_FALSE(empty.Next().IsValid());
    EXPECT_FALSE(empty.Parent().IsValid());
    EXPECT_EQ(empty.Name(), nullptr);
}

TEST_F(TypeTreeTest, FindByPathFollowsDottedNames)
{
    TypeTree tree;
    BuildSample(tree);
    const TypeTreeCursor curve = Add(tree, tree.Root(), "m_Curve", "vector", -1);
    const TypeTreeCursor array = Add(tree, curve, "Array", "Array", -1);
    Add(tree, array, "size");
    struct Case
    {
        const char* path;
        const char* found; // null: nothing
    };
    const Case cases[] = {
        {"a.a2.a21", "a21"}, {"c.c1", "c1"}, {"b", "b"},       {"m_Curve.Array", "Array"}, {"m_Curve.Array.size", "size"},
        {"a.", nullptr},     {"a.a3", nullptr}, {"", nullptr}, {"a1", nullptr},            {"m_Cur", nullptr},
    };
    for (const Case& c : cases)
    {
        const TypeTreeCursor found = tree.Root().FindByPath(c.path);
        if (c.found == nullptr)
            EXPECT_FALSE(found.IsValid()) << c.path;
        else
            EXPECT_STREQ(found.Name(), c.found) << c.path;
    }
}

TEST_F(TypeTreeTest, CommonNamesAreEqualOnlyAsTheSamePointer)
{
    const std::string heapInt = "int";
    const char* intInsideUnsignedInt = CommonString::kUnsignedInt + 9; // "unsigned int" ends in "int"
    ASSERT_STREQ(intInsideUnsignedInt, "int");
    EXPECT_TRUE(TypeTreeNameEqual(nullptr, nullptr));
    EXPECT_FALSE(TypeTreeNameEqual(nullptr, "int"));
    EXPECT_FALSE(TypeTreeNameEqual(CommonString::kInt, nullptr));
    EXPECT_TRUE(TypeTreeNameEqual(CommonString::kInt, CommonString::kInt));
    EXPECT_FALSE(TypeTreeNameEqual(CommonString::kInt, intInsideUnsignedInt)) << "both in the buffer: by address";
    EXPECT_TRUE(TypeTreeNameEqual(CommonString::kInt, heapInt.c_str())) << "otherwise by characters";
    EXPECT_TRUE(TypeTreeNameEqual(heapInt.c_str(), "int"));
    EXPECT_FALSE(TypeTreeNameEqual("int", "float"));
}

TEST_F(TypeTreeTest, EqualTreesIgnoreTheDescendantAlignedFlagAndIndices)
{
    TypeTree a;
    BuildSample(a);
    TypeTree b;
    BuildSample(b);
    EXPECT_TRUE(TypeTreeEqual(a, b));

    b.GetNodes()[2].m_MetaFlag |= kAnyChildUsesAlignBytesFlag | kHideInEditorMask;
    b.GetNodes()[3].m_Index = 17;
    b.SetByteOffset(TypeTreeCursor(&b, 1), 40);
    EXPECT_TRUE(TypeTreeEqual(a, b)) << "0x8000, other meta flags, m_Index and offsets do not count";

    struct Change
    {
        const char* what;
        void (*apply)(TypeTree&);
    };
    const Change changes[] = {
        {"the aligned flag", [](TypeTree& t) { t.GetNodes()[2].m_MetaFlag |= kAlignBytesFlag; }},
        {"a size", [](TypeTree& t) { t.GetNodes()[5].m_ByteSize = 8; }},
        {"a version", [](TypeTree& t) { t.GetNodes()[1].m_Version = 2; }},
        {"a name", [](TypeTree& t) { t.SetNameString(TypeTreeCursor(&t, 5), "bb"); }},
        {"a type", [](TypeTree& t) { t.SetTypeString(TypeTreeCursor(&t, 5), "float"); }},
        {"one more child", [](TypeTree& t) { t.AddChildNode(TypeTreeCursor(&t, 6)); }},
    };
    for (const Change& change : changes)
    {
        TypeTree changed;
        BuildSample(changed);
        change.apply(changed);
        EXPECT_FALSE(TypeTreeEqual(a, changed)) << change.what;
        EXPECT_FALSE(TypeTreeEqual(changed, a)) << change.what;
    }
    EXPECT_TRUE(TypeTreeEqual(a.Root().Children(), b.Root().Children())) << "subtrees compare alone";
}

TEST_F(TypeTreeTest, ByteOffsetsGrowWithUnknownEntriesAndCopyWithTheTree)
{
    TypeTree tree;
    BuildSample(tree);
    const TypeTreeCursor c1(&tree, 7);
    EXPECT_EQ(tree.GetByteOffset(c1), -1);
    tree.SetByteOffset(c1, 24);
    EXPECT_EQ(tree.GetByteOffsets().size(), 8u);
    EXPECT_EQ(tree.GetByteOffset(TypeTreeCursor(&tree, 3)), -1) << "new entries are unknown";
    EXPECT_EQ(tree.GetByteOffset(c1), 24);

    const TypeTree copy(tree);
    EXPECT_TRUE(TypeTreeEqual(copy, tree));
    EXPECT_EQ(copy.GetByteOffset(TypeTreeCursor(&copy, 7)), 24);
    EXPECT_STREQ(TypeTreeCursor(&copy, 7).Name(), "c1");
    EXPECT_EQ(copy.GetStringBuffer().size(), tree.GetStringBuffer().size());
}
} // namespace
