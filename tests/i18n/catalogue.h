// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <QString>
#include <QStringList>

namespace i18n_check {

// What a committed catalogue (.ts) lacks against one extracted afresh from the code.
struct CatalogueReport {
    QStringList unfinished;    // entries without a finished translation
    QStringList obsolete;      // entries for texts the code no longer has
    QStringList missing;       // texts in the code without an entry
    QStringList placeholders;  // translations whose %1, %2, … differ from their source's
    QStringList identical;     // translations equal to their English source: for a look only
    QString error;             // a catalogue that cannot be read
    bool passes() const {
        return error.isEmpty() && unfinished.isEmpty() && obsolete.isEmpty() && missing.isEmpty() &&
               placeholders.isEmpty();
    }
};

// Entries are named "context: source" (and " (comment)" when there is one).
CatalogueReport compareCatalogues(const QString& committedXml, const QString& freshXml);

}  // namespace i18n_check
