// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// check_catalogue COMMITTED.ts FRESH.ts: fails when the committed catalogue has an unfinished or
// obsolete entry, lacks one for a text of the code, or has a translation whose placeholders
// (%1, %2, …) differ from its source's; lists translations equal to their source.
#include <QFile>
#include <cstdio>

#include "catalogue.h"

namespace {
bool readFile(const char* path, QString& text) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

void list(const char* what, const QStringList& names) {
    for (const QString& name : names) std::printf("%s: %s\n", what, name.toUtf8().constData());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: check_catalogue COMMITTED.ts FRESH.ts\n", stderr);
        return 2;
    }
    QString committed, fresh;
    if (!readFile(argv[1], committed) || !readFile(argv[2], fresh)) {
        std::fprintf(stderr, "check_catalogue: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    const auto report = i18n_check::compareCatalogues(committed, fresh);
    if (!report.error.isEmpty()) {
        std::fprintf(stderr, "check_catalogue: %s\n", report.error.toUtf8().constData());
        return 2;
    }
    list("unfinished", report.unfinished);
    list("obsolete", report.obsolete);
    list("missing", report.missing);
    list("placeholders differ", report.placeholders);
    list("same as English (check)", report.identical);
    if (!report.passes()) {
        std::printf(
            "%s: %lld unfinished, %lld obsolete, %lld missing, %lld with other placeholders; run the "
            "update_translations target, translate the new entries and keep each %%1, %%2, ... of the source\n",
            argv[1], static_cast<long long>(report.unfinished.size()), static_cast<long long>(report.obsolete.size()),
            static_cast<long long>(report.missing.size()), static_cast<long long>(report.placeholders.size()));
        return 1;
    }
    return 0;
}
