/*
 * Loads one add-on library, keeps it only after a handshake and a name check, and looks its
 * exports up by name. Module stays set only for an accepted library, and the virtual BindExports
 * then binds what a derived kind needs. While Module is set, the destructor calls on_close and
 * unloads.
 */
#include "import/TBasicAdditionalInfo.h"

#include <QFile>
#include <dlfcn.h>

#include "base/QdRandom.h"
#include "import/AddOnText.h"

TBasicAdditionalInfo::~TBasicAdditionalInfo()
{
    if (Module) {
        CallOnClose();
        Unload();
    }
}

bool TBasicAdditionalInfo::BindExports()
{
    return true;
}

void TBasicAdditionalInfo::CallOnClose()
{
    if (auto onClose = FindExport<AddOnCloseFunction>("on_close"))
        onClose();
}

bool TBasicAdditionalInfo::Load()
{
    if (Module)
        Unload();

    const QString path = Rules.ResolveLibrary(DllName);
    if (path.isEmpty())
        return false;
    // RTLD_NOW makes an unresolvable symbol fail the open here; RTLD_LOCAL keeps the library's
    // symbols from serving libraries loaded later.
    Module = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!Module)
        return false;

    QString reportedName;
    std::int32_t reportedIdBase = 0;
    const auto getName = FindExport<AddOnGetAdditionalNameFunction>("get_additional_name");
    // The handshake runs before the name is asked for, and the name must equal the registered Name
    // exactly.
    const bool accepted =
        Authenticate() && getName &&
        ReadAddOnText(
            [&](char16_t* buffer, std::int32_t capacity, std::int32_t* length) {
                return getName(buffer, capacity, length, &reportedIdBase) != 0;
            },
            reportedName) &&
        reportedName == Name;
    if (!accepted) {
        Unload();
        return false;
    }
    DataIdBase = reportedIdBase;
    return BindExports();
}

bool TBasicAdditionalInfo::Authenticate()
{
    const auto init = FindExport<AddOnInitFunction>("init");
    if (!init)
        return false;

    InitRandomSeed();
    std::uint32_t challenge = 0;
    for (int i = 0; i < 4; ++i)
        challenge |= (RandomInt(256) & 0xFFu) << (8 * i);
    const std::uint32_t check = AddOnHandshakeCheck(Rules.Table.data(), challenge);

    const std::uint32_t reply = init(challenge, check);
    const auto freeByte = AddOnHandshakeByte(reply, 1);
    return reply == AddOnHandshakeReply(Rules.Table.data(), challenge, check, freeByte);
}

void* TBasicAdditionalInfo::FindExportAddress(const char* name) const
{
    return Module ? ::dlsym(Module, name) : nullptr;
}

void TBasicAdditionalInfo::Unload()
{
    ::dlclose(Module);
    // Clearing Module keeps the destructor and a later Load from closing the library twice.
    Module = nullptr;
}
