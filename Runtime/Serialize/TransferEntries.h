#pragma once
// The bodies of an object class's backend entries (Object::VirtualTransfer):
// each calls the class's Transfer template with the backend. Include in the
// class's source file, after its <Class>Transfer.h, and write
//
//     NUVEX_DEFINE_TRANSFER_ENTRIES(MyClass)
//
// The class declares the three overrides (see Component.h).
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"

#define NUVEX_DEFINE_TRANSFER_ENTRIES(CLASS)                                   \
    void CLASS::VirtualTransfer(SequentialWriteTransfer& transfer) { Transfer(transfer); } \
    void CLASS::VirtualTransfer(SequentialReadTransfer& transfer) { Transfer(transfer); }  \
    void CLASS::VirtualTransfer(PPtrRemapTransfer& transfer) { Transfer(transfer); }
