// SPDX-License-Identifier: GPL-3.0-or-later
// What the About window takes from the system, faked for tests.
//
// A table registry that keeps count of what its user does with it: the opens
// that succeeded, the closes, the rights asked for and any close of a handle
// it never gave out.
#pragma once

#include "frm_about.h"
#include "registry.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <stdexcept>

class SzámlálóRegistry : public registry::TableRegistry
{
public:
    int megnyitások = 0;
    int zárások = 0;
    int hibás_zárások = 0;
    QList<registry::REGSAM> kért_jogok;

    registry::LSTATUS openKey(registry::HKEY root, const QByteArray &subKey, registry::REGSAM access,
                              registry::HKEY *result) override
    {
        kért_jogok.append(access);
        const auto r = TableRegistry::openKey(root, subKey, access, result);
        if (r == registry::ERROR_SUCCESS)
            ++megnyitások;
        return r;
    }

    registry::LSTATUS closeKey(registry::HKEY key) override
    {
        const auto r = TableRegistry::closeKey(key);
        ++(r == registry::ERROR_SUCCESS ? zárások : hibás_zárások);
        return r;
    }

    // Every key opened was closed once, and nothing else was closed.
    bool rendben_zárva() const
    {
        return openHandles() == 0 && megnyitások == zárások && hibás_zárások == 0;
    }
};

// The About window's needs: the counting registry, a file check and a starter
// that only note what they were asked and answer as told.
struct HamisRendszer
{
    std::shared_ptr<SzámlálóRegistry> reg = std::make_shared<SzámlálóRegistry>();
    QStringList létező_fájlok;
    bool indítás_sikerül = true;
    bool indító_dob = false;
    QStringList vizsgált;
    QStringList indított;

    frmAbout::Kellékek kellékek()
    {
        return {
            reg,
            [this](const QString &útvonal) {
                vizsgált.append(útvonal);
                return létező_fájlok.contains(útvonal);
            },
            [this](const QString &útvonal) {
                indított.append(útvonal);
                if (indító_dob)
                    throw std::runtime_error("no process");
                return indítás_sikerül && !útvonal.isEmpty();
            },
        };
    }

    // The entry that names the tool's full path.
    void eszköz(const QString &útvonal)
    {
        reg->setString(registry::HKEY_LOCAL_MACHINE, registry::msinfo::útvonal_kulcs.toLocal8Bit(),
                       registry::msinfo::útvonal_érték.toLocal8Bit(), útvonal.toLocal8Bit());
    }
    // The entry that names the folder holding it.
    void eszköz_mappa(const QString &mappa)
    {
        reg->setString(registry::HKEY_LOCAL_MACHINE, registry::msinfo::mappa_kulcs.toLocal8Bit(),
                       registry::msinfo::mappa_érték.toLocal8Bit(), mappa.toLocal8Bit());
    }
};
