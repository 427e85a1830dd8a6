#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "import/AddOnInterface.h"

// Which add-on libraries may be loaded at all, from the system-scope settings under the
// product family's key: library code runs as soon as it is loaded, before any handshake.
//   "AddOnsEnabled"        integer; 0 switches add-ons off (default on)
//   "AddOnFolder"          absolute path of the folder the libraries must lie in (no default:
//                          without it no add-on is loaded)
//   "AddOnHandshakeTable"  the handshake table as 128 hexadecimal digits (default: the
//                          built-in table)
// A value that is missing its folder, of the wrong type or malformed leaves add-ons off.
struct TAddOnLoadRules {
    using HandshakeTable = std::array<std::uint8_t, ADDON_HANDSHAKE_TABLE_SIZE>;

    bool Enabled = false;
    // The add-on folder as configured (cleaned) and with its links resolved.
    QString Folder;
    QString CanonicalFolder;
    HandshakeTable Table{};

    // The canonical path to load for a registered library path, or empty when it may not be
    // loaded: the path must be absolute, lie inside the folder both as written and once its
    // links are resolved, and name a regular file; that file and every folder from the
    // add-on folder down to it must be owned by root or the running user and writable
    // neither by their group nor by others.
    QString ResolveLibrary(const QString& dllName) const;
};

TAddOnLoadRules ReadAddOnLoadRules(const QString& basePath);
