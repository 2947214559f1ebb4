// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "catalogue.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace i18n_check {

namespace {
// Compares two Qt translation catalogues given as XML text. One forward pass over each fills a map
// keyed by context, source and comment, and the two maps are then matched by key: a committed
// entry goes to at most one list of the report, and a key found just in the fresh map is missing.
// A catalogue that cannot be read ends the comparison with an error and empty lists. QMap iterates
// in key order, so the lists come out sorted whatever the order in the XML.
struct Entry {
    QString translation;
    bool unfinished = false;
    bool obsolete = false;
};

using Entries = QMap<QString, Entry>;

QString entryName(const QString& context, const QString& source, const QString& comment) {
    return context + QStringLiteral(": ") + source +
           (comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + u')');
}

// The placeholders a text fills ("%1", "%2", …), whatever their order or repetition.
QSet<QString> placeholdersOf(const QString& text) {
    // One digit is matched, so "%12" counts as "%1" followed by a plain 2.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// Reads every <message> of a catalogue; an error text when it is not one.
QString read(const QString& xml, Entries& entries) {
    QXmlStreamReader in(xml);
    QString context;
    bool sawRoot = false;
    while (!in.atEnd()) {
        in.readNext();
        if (!in.isStartElement()) continue;
        if (in.name() == u"TS") sawRoot = true;
        if (in.name() == u"name") context = in.readElementText();
        if (in.name() != u"message") continue;
        QString source, comment;
        Entry entry;
        // Also stops at atEnd(), which a parse error sets too; without it a message cut short
        // would loop forever.
        while (!(in.isEndElement() && in.name() == u"message") && !in.atEnd()) {
            in.readNext();
            if (!in.isStartElement()) continue;
            if (in.name() == u"source") {
                source = in.readElementText();
            } else if (in.name() == u"comment") {
                comment = in.readElementText();
            } else if (in.name() == u"translation") {
                // The type is an attribute of the start tag, so it is read before readElementText
                // moves the reader on to the end tag.
                const auto type = in.attributes().value(QStringLiteral("type"));
                entry.unfinished = type == u"unfinished";
                entry.obsolete = type == u"vanished" || type == u"obsolete";
                entry.translation = in.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        }
        // A second message of the same name replaces the first.
        entries.insert(entryName(context, source, comment), entry);
    }
    if (in.hasError()) return in.errorString();
    if (!sawRoot) return QStringLiteral("not a catalogue (no <TS> element)");
    return {};
}
}  // namespace

CatalogueReport compareCatalogues(const QString& committedXml, const QString& freshXml) {
    CatalogueReport report;
    Entries committed, fresh;
    if (const QString why = read(committedXml, committed); !why.isEmpty()) {
        report.error = QStringLiteral("committed catalogue: ") + why;
        return report;
    }
    if (const QString why = read(freshXml, fresh); !why.isEmpty()) {
        report.error = QStringLiteral("extracted catalogue: ") + why;
        return report;
    }
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        // Takes all that follows the first ": ", so "Inicio: Quotient left: %1" gives "Quotient
        // left: %1".
        const QString source = it.key().section(QStringLiteral(": "), 1);
        // The first test that holds decides: an unfinished entry is not also checked for its
        // placeholders.
        if (it->obsolete || !fresh.contains(it.key()))
            report.obsolete << it.key();
        else if (it->unfinished || it->translation.isEmpty())
            report.unfinished << it.key();
        else if (placeholdersOf(it->translation) != placeholdersOf(source))
            report.placeholders << it.key();
        else if (it->translation == source)
            report.identical << it.key();
    }
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it)
        if (!committed.contains(it.key())) report.missing << it.key();
    return report;
}

}  // namespace i18n_check
