#pragma once
// The serialized form of RectTransform: the Transform part (TransformTransfer.h),
// then "m_AnchorMin", "m_AnchorMax", "m_AnchoredPosition", "m_SizeDelta" and
// "m_Pivot", each a Vector2f (x, y). Older data names the anchored position
// "m_Position" (kRectTransformOldAnchoredPositionName); the type-tree reader
// accepts it under the new name. Reading marks the rect for recomputation.
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/TransformTransfer.h"

inline constexpr const char* kRectTransformOldAnchoredPositionName = "m_Position";

template<typename TransferFunction>
void RectTransform::Transfer(TransferFunction& transfer)
{
    Transform::Transfer(transfer);
    transfer.Transfer(m_AnchorMin, "m_AnchorMin", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_AnchorMax, "m_AnchorMax", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_AnchoredPosition, "m_AnchoredPosition", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_SizeDelta, "m_SizeDelta", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_Pivot, "m_Pivot", kTransferFloatVectorMetaFlag);
    if (transfer.IsReading())
        m_RectDirty = true;
}
