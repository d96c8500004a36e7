// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

#include <QStandardPaths>

#include <cstring>

namespace registry {

void TableRegistry::setValue(HKEY root, const QByteArray &subKey, const QByteArray &valueName,
                             std::uint32_t type, const QByteArray &data)
{
    // Keys and value names are stored lower-cased and every lookup lower-cases its argument the
    // same way; setting a value also creates its key, and setting the same name again replaces it.
    m_keys[{root, subKey.toLower()}][valueName.toLower()] = Value{type, data};
}

void TableRegistry::setString(HKEY root, const QByteArray &subKey, const QByteArray &valueName,
                              const QByteArray &text)
{
    // The NUL is part of the stored bytes, so queryValue reports the text plus one byte, e.g. 5
    // for "abcd".
    setValue(root, subKey, valueName, REG_SZ, text + '\0');
}

void TableRegistry::addKey(HKEY root, const QByteArray &subKey)
{
    // operator[] creates an empty value map for a new key and leaves an existing one untouched.
    m_keys[{root, subKey.toLower()}];
}

void TableRegistry::removeKey(HKEY root, const QByteArray &subKey)
{
    m_keys.remove({root, subKey.toLower()});
}

LSTATUS TableRegistry::openKey(HKEY root, const QByteArray &subKey, REGSAM access, HKEY *result)
{
    if (!result)
        return ERROR_INVALID_HANDLE;
    const KeyName name{root, subKey.toLower()};
    // The key's presence is checked before the rights, so an unknown key gives
    // ERROR_FILE_NOT_FOUND whatever access is asked for.
    if (!m_keys.contains(name))
        return ERROR_FILE_NOT_FOUND;
    // KEY_ALL_ACCESS has bits that KEY_READ lacks, so it is refused.
    if (access & ~KEY_READ)
        return ERROR_ACCESS_DENIED;
    *result = m_next++;
    // Handles count up from 1 and are never reused, so a closed handle stays invalid.
    m_open.insert(*result, name);
    return ERROR_SUCCESS;
}

LSTATUS TableRegistry::queryValue(HKEY key, const QByteArray &valueName, std::uint32_t *type,
                                  unsigned char *data, std::uint32_t *size)
{
    const auto nyitott = m_open.constFind(key);
    if (nyitott == m_open.cend() || !size)
        return ERROR_INVALID_HANDLE;
    const auto &értékek = m_keys[*nyitott];
    const auto érték = értékek.constFind(valueName.toLower());
    if (érték == értékek.cend())
        return ERROR_FILE_NOT_FOUND;

    const auto kell = std::uint32_t(érték->data.size());
    if (type)
        *type = érték->type;
    // Without a buffer only the type and size are reported; a buffer that is too small, e.g. 1024
    // bytes against a 2000-byte value, gets ERROR_MORE_DATA with *size set to 2000.
    if (data && kell > *size) {
        *size = kell;
        return ERROR_MORE_DATA;
    }
    if (data)
        std::memcpy(data, érték->data.constData(), kell);
    *size = kell;
    return ERROR_SUCCESS;
}

LSTATUS TableRegistry::closeKey(HKEY key)
{
    // Closing an unknown or already closed handle gives ERROR_INVALID_HANDLE.
    return m_open.remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

QStringList sysInfoPrograms()
{
    return {
        QStringLiteral("hardinfo"),
        QStringLiteral("hardinfo2"),
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
    };
}

QString findSysInfoTool()
{
    // The first name found in PATH wins, so the list's order is the order of preference.
    for (const QString &név : sysInfoPrograms()) {
        const QString útvonal = QStandardPaths::findExecutable(név);
        if (!útvonal.isEmpty())
            return útvonal;
    }
    return {};
}

namespace {

class PathRegistry : public TableRegistry
{
public:
    LSTATUS openKey(HKEY root, const QByteArray &subKey, REGSAM access, HKEY *result) override
    {
        // When no tool is found, the key is removed rather than given an empty path, so the read
        // of the full-path entry fails and the window falls back to the folder key.
        const QByteArray kulcs = msinfo::útvonal_kulcs.toLocal8Bit();
        const QString eszköz = findSysInfoTool();
        if (eszköz.isEmpty())
            removeKey(HKEY_LOCAL_MACHINE, kulcs);
        else
            setString(HKEY_LOCAL_MACHINE, kulcs, msinfo::útvonal_érték.toLocal8Bit(), eszköz.toLocal8Bit());
        return TableRegistry::openKey(root, subKey, access, result);
    }
};

}  // namespace

std::shared_ptr<Registry> systemRegistry()
{
    return std::make_shared<PathRegistry>();
}

}  // namespace registry
