#pragma once
// The bodies of an object class's five backend entries
// (Object::VirtualTransfer): each calls the class's Transfer template with
// the backend. The class declares them with NUVEX_DECLARE_TRANSFER_ENTRIES
// (Object.h); its source file includes its <Class>Transfer.h, then this
// header, and writes
//
//     NUVEX_DEFINE_TRANSFER_ENTRIES(MyClass)
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

#define NUVEX_DEFINE_TRANSFER_ENTRIES(CLASS)                                                \
    void CLASS::VirtualTransfer(SequentialWriteTransfer& transfer) { Transfer(transfer); } \
    void CLASS::VirtualTransfer(SequentialReadTransfer& transfer) { Transfer(transfer); }  \
    void CLASS::VirtualTransfer(PPtrRemapTransfer& transfer) { Transfer(transfer); }      \
    void CLASS::VirtualTransfer(TypeTreeBuildTransfer& transfer) { Transfer(transfer); }  \
    void CLASS::VirtualTransfer(TypeTreeReadTransfer& transfer) { Transfer(transfer); }
