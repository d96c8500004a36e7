// SPDX-License-Identifier: GPL-3.0-or-later
// The registry calls the About window needs to find the system information
// tool: open a key, read one value, close the key. The window talks only to
// this interface, so a table, the real Windows registry or a test's double can
// stand behind it. The constants carry the Windows values.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace registry {

using HKEY = std::uint32_t;     // a predefined root or a handle from openKey
using REGSAM = std::uint32_t;   // requested access rights
using LSTATUS = std::int32_t;   // result code of every call

inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;

inline constexpr REGSAM KEY_READ = 0x20019u;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003Fu;

inline constexpr std::uint32_t REG_SZ = 1;     // text with a closing NUL
inline constexpr std::uint32_t REG_DWORD = 4;  // 32-bit number, little-endian

inline constexpr LSTATUS ERROR_SUCCESS = 0;
inline constexpr LSTATUS ERROR_FILE_NOT_FOUND = 2;
inline constexpr LSTATUS ERROR_ACCESS_DENIED = 5;
inline constexpr LSTATUS ERROR_INVALID_HANDLE = 6;
inline constexpr LSTATUS ERROR_MORE_DATA = 234;

// Where Windows records the system information tool: either its full path,
// or the folder that holds msinfo32.
namespace msinfo {
inline const QString útvonal_kulcs = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString útvonal_érték = QStringLiteral("PATH");
inline const QString mappa_kulcs = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString mappa_érték = QStringLiteral("MSINFO");
inline const QString program_fájl = QStringLiteral("\\MSINFO32.EXE");
}  // namespace msinfo

class Registry
{
public:
    virtual ~Registry() = default;

    // Opens `subKey` under `root` with the `access` rights; on success
    // `*result` is a handle for queryValue and closeKey.
    virtual LSTATUS openKey(HKEY root, const QByteArray &subKey, REGSAM access, HKEY *result) = 0;
    // Copies the value's bytes into `data`, which holds `*size` bytes, and
    // sets `*type` and `*size` to the value's. A value that does not fit gives
    // ERROR_MORE_DATA with `*size` set to the size it needs.
    virtual LSTATUS queryValue(HKEY key, const QByteArray &valueName, std::uint32_t *type,
                               unsigned char *data, std::uint32_t *size) = 0;
    virtual LSTATUS closeKey(HKEY key) = 0;
};

// A registry held in memory. Key paths and value names compare without
// regard to case, as in Windows. Nothing can be written through a handle, so
// an open that asks for more than reading is refused, as it is for an
// ordinary user under HKEY_LOCAL_MACHINE.
class TableRegistry : public Registry
{
public:
    void setValue(HKEY root, const QByteArray &subKey, const QByteArray &valueName,
                  std::uint32_t type, const QByteArray &data);
    // A REG_SZ value, stored with its closing NUL.
    void setString(HKEY root, const QByteArray &subKey, const QByteArray &valueName, const QByteArray &text);
    // An empty key, for opening without values.
    void addKey(HKEY root, const QByteArray &subKey);
    void removeKey(HKEY root, const QByteArray &subKey);

    LSTATUS openKey(HKEY root, const QByteArray &subKey, REGSAM access, HKEY *result) override;
    LSTATUS queryValue(HKEY key, const QByteArray &valueName, std::uint32_t *type,
                       unsigned char *data, std::uint32_t *size) override;
    LSTATUS closeKey(HKEY key) override;

    int openHandles() const { return int(m_open.size()); }

private:
    struct Value
    {
        std::uint32_t type = 0;
        QByteArray data;
    };
    using KeyName = QPair<HKEY, QByteArray>;

    QMap<KeyName, QMap<QByteArray, Value>> m_keys;
    QMap<HKEY, KeyName> m_open;
    HKEY m_next = 1;
};

// The names of the system information programs this platform may have, in
// the order they are preferred.
QStringList sysInfoPrograms();
// The full path of the first of them found in PATH; empty when none is.
QString findSysInfoTool();

// The registry the About window reads on this platform. Without a Windows
// registry it is a table whose full-path entry, the one the window asks for
// first, holds the system information tool found in PATH. PATH is searched
// again each time a key is opened, so a tool installed or removed while the
// window is open counts at the next click.
std::shared_ptr<Registry> systemRegistry();

}  // namespace registry
