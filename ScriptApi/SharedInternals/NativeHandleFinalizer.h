#pragma once
// The finaliser of a script class that owns a block of native memory
// through a handle (its first field): the class's destroying binding with
// the handle, in a protected block, then the base class's finaliser, which
// runs whether or not the binding raised; an exception of the binding is
// raised again after the base finaliser.
//
//   void AsyncOperation::Finalize()
//   {
//       FinalizeNativeHandle([this] { InternalDestroy(m_Ptr); }, [this] { YieldInstruction::Finalize(); });
//   }
template<class DestroyHandle, class BaseFinalize>
inline void FinalizeNativeHandle(DestroyHandle&& destroyHandle, BaseFinalize&& baseFinalize)
{
    try
    {
        destroyHandle();
    }
    catch (...)
    {
        baseFinalize();
        throw;
    }
    baseFinalize();
}
