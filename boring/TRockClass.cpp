/*
 * Gives bounds-checked access to rock classes and a slot lookup of a class's four codes; the
 * non-const overloads call the const ones and cast constness away.
 */
#include "boring/TRockClass.h"

#include <utility>

#include "base/MessageSink.h"

const TRockClass* TRockClassList::GetItem(int index) const
{
    // An index outside 0 to GetCount() - 1 shows a message and yields nullptr.
    if (index < 0 || index >= GetCount()) {
        ShowMessageBox(QStringLiteral("error rockclass access"));
        return nullptr;
    }
    return &Classes[static_cast<std::size_t>(index)];
}

TRockClass* TRockClassList::GetItem(int index)
{
    return const_cast<TRockClass*>(std::as_const(*this).GetItem(index));
}

TTaggedInt* TRockClass::CodeInSlot(int slot)
{
    return const_cast<TTaggedInt*>(std::as_const(*this).CodeInSlot(slot));
}

const TTaggedInt* TRockClass::CodeInSlot(int slot) const
{
    // Slots 1 to 4 name the codes; any other slot yields nullptr, so callers must check.
    switch (slot) {
    case 1: return &Rock;
    case 2: return &Lithofacies;
    case 3: return &MetamorphicRock;
    case 4: return &MetamorphicLithofacies;
    default: return nullptr;
    }
}
