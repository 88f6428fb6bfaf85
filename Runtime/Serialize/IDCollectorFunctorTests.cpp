#include "Runtime/Serialize/IDCollectorFunctor.h"
#include <map>
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferEntries.h"

using namespace objecttests;

// An asset with a strong and a weak reference.
class CollectedAsset : public NamedObject
{
public:
    CollectedAsset(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CollectedAsset>(); }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        if constexpr (std::is_same_v<TransferFunction, PPtrRemapTransfer>)
            ++s_Walks[GetInstanceID()];
        TransferInstanceIDReference(transfer, strong, "m_Strong", "PPtr<Object>", kStrongPPtrMask);
        TransferInstanceIDReference(transfer, weak, "m_Weak", "PPtr<Object>", kNoTransferFlags);
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    int32_t strong = 0;
    int32_t weak = 0;
    static inline std::map<int32_t, int> s_Walks;
};

NUVEX_DEFINE_TRANSFER_ENTRIES(CollectedAsset)

namespace
{
class IDCollectorFunctorTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override { RegisterNativeClass<CollectedAsset, NamedObject>({"CollectedAsset", "", "Tests", 15102}); }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        CollectedAsset::s_Walks.clear();
    }
    static std::set<int32_t> Sorted(const InstanceIDSet& set)
    {
        std::set<int32_t> sorted;
        for (int32_t id : set)
            sorted.insert(id);
        return sorted;
    }
};

TEST_F(IDCollectorFunctorTest, OnlyStrongReferencesAreFollowed)
{
    CollectedAsset* root = Make<CollectedAsset>();
    CollectedAsset* strongChild = Make<CollectedAsset>();
    CollectedAsset* weakChild = Make<CollectedAsset>();
    CollectedAsset* behindWeak = Make<CollectedAsset>();
    CollectedAsset* behindStrong = Make<CollectedAsset>();
    root->strong = strongChild->GetInstanceID();
    root->weak = weakChild->GetInstanceID();
    weakChild->strong = behindWeak->GetInstanceID();
    strongChild->strong = behindStrong->GetInstanceID();

    InstanceIDSet set(kMemTempAlloc);
    CollectStrongReferences(*root, set);
    EXPECT_EQ(Sorted(set), (std::set<int32_t>{root->GetInstanceID(), strongChild->GetInstanceID(), behindStrong->GetInstanceID()}));
    EXPECT_EQ(CollectedAsset::s_Walks.count(weakChild->GetInstanceID()), 0u);
}

TEST_F(IDCollectorFunctorTest, AnObjectThatReferencesItselfIsVisitedOnce)
{
    CollectedAsset* a = Make<CollectedAsset>();
    CollectedAsset* b = Make<CollectedAsset>();
    a->strong = a->GetInstanceID();
    a->weak = b->GetInstanceID();
    b->strong = a->GetInstanceID();

    InstanceIDSet set(kMemTempAlloc);
    CollectStrongReferences(*a, set);
    EXPECT_EQ(Sorted(set), std::set<int32_t>{a->GetInstanceID()});
    EXPECT_EQ(CollectedAsset::s_Walks[a->GetInstanceID()], 1);

    // A cycle through two objects: each once.
    a->strong = b->GetInstanceID();
    CollectedAsset::s_Walks.clear();
    InstanceIDSet cycle(kMemTempAlloc);
    CollectStrongReferences(*a, cycle);
    EXPECT_EQ(Sorted(cycle), (std::set<int32_t>{a->GetInstanceID(), b->GetInstanceID()}));
    EXPECT_EQ(CollectedAsset::s_Walks[a->GetInstanceID()], 1);
    EXPECT_EQ(CollectedAsset::s_Walks[b->GetInstanceID()], 1);
}

TEST_F(IDCollectorFunctorTest, WeakOrMissingReferencesAnswerTheirIDAndAddNothing)
{
    InstanceIDSet set(kMemTempAlloc);
    IDCollectorFunctor collector(set);
    EXPECT_EQ(collector.GenerateInstanceID(-12345, kStrongPPtrMask), -12345) << "nothing under that ID";
    EXPECT_EQ(collector.GenerateInstanceID(0, kStrongPPtrMask), 0);
    CollectedAsset* asset = Make<CollectedAsset>();
    EXPECT_EQ(collector.GenerateInstanceID(asset->GetInstanceID(), kHideInEditorMask), asset->GetInstanceID());
    collector.WalkPending();
    EXPECT_EQ(set.size(), 0u);
}

TEST_F(IDCollectorFunctorTest, ALongChainIsWalkedWithoutRecursion)
{
    std::vector<CollectedAsset*> chain;
    for (int i = 0; i < 20000; ++i)
        chain.push_back(Make<CollectedAsset>());
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        chain[i]->strong = chain[i + 1]->GetInstanceID();
    InstanceIDSet set(kMemTempAlloc);
    CollectStrongReferences(*chain[0], set);
    EXPECT_EQ(set.size(), chain.size());
}
} // namespace
