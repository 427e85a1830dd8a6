#pragma once

#include <QString>
#include <cstdint>

#include "boring/TBasicAdditionalData.h"
#include "import/AddOnLoadRules.h"

// One registered add-on library: it is loaded, then accepted only after the handshake
// through "init" and when "get_additional_name" reports the registered name. The library
// stays loaded while the record lives and gets "on_close" before it is unloaded.
class TBasicAdditionalInfo {
public:
    TBasicAdditionalInfo() = default;
    TBasicAdditionalInfo(const TBasicAdditionalInfo&) = delete;
    TBasicAdditionalInfo& operator=(const TBasicAdditionalInfo&) = delete;
    virtual ~TBasicAdditionalInfo();

    // Binds the exports a derived record needs.
    virtual bool BindExports();
    void CallOnClose();

    // Loads DllName anew (a library loaded before is unloaded without "on_close") and keeps it
    // when it is accepted and its exports are bound. A library refused before the binding is
    // unloaded at once; one whose binding fails stays until the record goes.
    bool Load();
    bool Authenticate();

    TAdditionalModule Module = nullptr;
    QString DllName;
    QString Name;
    // The id of the add-on's first data kind.
    std::int32_t DataIdBase = 0;
    // Where the library may come from and the handshake table.
    TAddOnLoadRules Rules;

protected:
    template <typename Function>
    Function FindExport(const char* name) const
    {
        return reinterpret_cast<Function>(FindExportAddress(name));
    }

private:
    void* FindExportAddress(const char* name) const;
    void Unload();
};
