#include "boring/TRockClass.h"

#include <utility>

#include "base/MessageSink.h"

const TRockClass* TRockClassList::GetItem(int index) const
{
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
