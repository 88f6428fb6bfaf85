#pragma once
// The serialized form of InputManager (the input settings asset, version 2):
// "m_Axes", a vector of "InputAxis" (version 3). Each axis, in order:
// "m_Name", "descriptiveName", "descriptiveNegativeName", "negativeButton",
// "positiveButton", "altNegativeButton", "altPositiveButton" (strings; note
// negative before positive, unlike the fields in memory), "gravity", "dead",
// "sensitivity" (floats), "snap", "invert" (bools), alignment to 4, then
// "type", "axis", "joyNum" (ints). Buttons are stored as key names: written
// through KeyCodeToName, read through KeyNameToCode (an empty or unknown name
// gives code 0). Settings of version 1 get the Submit and Cancel axes
// appended when read.
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/KeyCodes.h"

template<typename TransferFunction>
void InputAxisTransferButton(TransferFunction& transfer, int32_t& code, const char* name)
{
    core::string text;
    if (transfer.IsWriting())
        text = KeyCodeToName(code);
    transfer.Transfer(text, name);
    if (transfer.IsReading() && transfer.DidReadLastProperty())
        code = KeyNameToCode(text.c_str());
}

template<typename TransferFunction>
void InputAxis::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    transfer.Transfer(m_Name, "m_Name");
    if (transfer.IsReading())
        nameHash = InputAxisNameHash(m_Name.c_str(), m_Name.size());
    transfer.Transfer(descriptiveName, "descriptiveName");
    transfer.Transfer(descriptiveNegativeName, "descriptiveNegativeName");
    InputAxisTransferButton(transfer, negativeButton, "negativeButton");
    InputAxisTransferButton(transfer, positiveButton, "positiveButton");
    InputAxisTransferButton(transfer, altNegativeButton, "altNegativeButton");
    InputAxisTransferButton(transfer, altPositiveButton, "altPositiveButton");
    transfer.Transfer(gravity, "gravity");
    transfer.Transfer(dead, "dead");
    transfer.Transfer(sensitivity, "sensitivity");
    transfer.Transfer(snap, "snap");
    transfer.Transfer(invert, "invert");
    transfer.Align();
    transfer.Transfer(type, "type");
    transfer.Transfer(axis, "axis");
    transfer.Transfer(joyNum, "joyNum");
}

template<typename TransferFunction>
void InputManager::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_Axes, "m_Axes");
    if (transfer.IsReading() && transfer.IsVersionSmallerOrEqual(1))
        AddSubmitCancelAxes(m_Axes);
}
