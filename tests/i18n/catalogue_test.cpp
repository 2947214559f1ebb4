// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "catalogue.h"

namespace {
using i18n_check::compareCatalogues;

// Checks the catalogue comparison on small catalogues built in memory. One helper wraps messages
// in a document with the single context "Inicio", another writes one message around a ready-made
// translation element, so a test can choose its type attribute. Most tests compare a committed
// catalogue with the shared fresh one, which holds "Fractions" and "Base b", and look at the lists
// of the report as well as its verdict.
QString catalogue(const QString& messages) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
               "<TS version=\"2.1\" language=\"es\" sourcelanguage=\"en\">\n"
               "<context>\n    <name>Inicio</name>\n") +
           messages + QStringLiteral("</context>\n</TS>\n");
}

// The translation is a whole element, tags included, and is inserted unescaped, as is the source;
// a text with "<" or "&" would have to be escaped by the caller.
QString message(const QString& source, const QString& translation) {
    return QStringLiteral("    <message>\n        <source>") + source + QStringLiteral("</source>\n        ") +
           translation + QStringLiteral("\n    </message>\n");
}

// Its entries are unfinished, yet that fails nothing: of the fresh catalogue just the names are
// compared.
const QString kFresh = catalogue(message("Fractions", "<translation type=\"unfinished\"></translation>") +
                                 message("Base b", "<translation type=\"unfinished\"></translation>"));

TEST(CatalogueCheck, AFinishedCatalogueOfEveryTextPassesAndListsTranslationsEqualToTheirSource) {
    const auto report = compareCatalogues(catalogue(message("Fractions", "<translation>Fracciones</translation>") +
                                                    message("Base b", "<translation>Base b</translation>")),
                                          kFresh);
    EXPECT_TRUE(report.passes());
    // An equal translation is listed but does not count against passes().
    EXPECT_EQ(report.identical, QStringList{"Inicio: Base b"});
}

// The pointer to member picks the report list in which the fault must show up, so one loop can
// check them all.
struct Fault {
    const char* name;
    QString committed;
    QStringList i18n_check::CatalogueReport::*list;
    QString entry;
};

TEST(CatalogueCheck, EachFaultOfTheCommittedCatalogueFailsAndIsNamed) {
    const QString fractions = message("Fractions", "<translation>Fracciones</translation>");
    const QString base = message("Base b", "<translation>Base b</translation>");
    // The unfinished case repeats its source as translation, and must still be listed as
    // unfinished because that is tested before equality. The empty case has no type attribute, so
    // the empty text alone must be enough. The last two differ in the same way: one is marked
    // vanished, the other is absent from the fresh catalogue without any mark.
    const Fault faults[] = {
        {"unfinished",
         catalogue(fractions + message("Base b", "<translation type=\"unfinished\">Base b</translation>")),
         &i18n_check::CatalogueReport::unfinished, "Inicio: Base b"},
        {"empty", catalogue(fractions + message("Base b", "<translation></translation>")),
         &i18n_check::CatalogueReport::unfinished, "Inicio: Base b"},
        {"missing", catalogue(fractions), &i18n_check::CatalogueReport::missing, "Inicio: Base b"},
        {"vanished",
         catalogue(fractions + base + message("Nine shapes", "<translation type=\"vanished\">Nueve</translation>")),
         &i18n_check::CatalogueReport::obsolete, "Inicio: Nine shapes"},
        {"not in the code", catalogue(fractions + base + message("Nine shapes", "<translation>Nueve</translation>")),
         &i18n_check::CatalogueReport::obsolete, "Inicio: Nine shapes"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        const auto report = compareCatalogues(fault.committed, kFresh);
        EXPECT_FALSE(report.passes());
        // Comparing the whole list also shows that the sound entries beside the fault were not put
        // in it.
        EXPECT_EQ(report.*fault.list, QStringList{fault.entry});
    }
}

// A translation must fill the same placeholders as its source, in any order and as often as
// it likes; one that drops, adds or renumbers one fails.
TEST(CatalogueCheck, ATranslationWhosePlaceholdersDifferFromItsSourceFails) {
    struct Case {
        const char* translation;
        bool passes;
    };
    const Case cases[] = {
        {"Cociente: %1;  %2", true},     {"%2, tras dividir: %1", true},
        {"%1 (%1);  %2", true},          {"Cociente: ;  %2", false},
        {"Cociente: %1", false},         {"Cociente: %1;  %3", false},
        {"Cociente: %1;  %2 %3", false}, {"Cociente", false},
    };
    // The source has a ": " of its own, so it also checks that the name is split at the first one;
    // split at the last, the source would be cut to "%1;  %2".
    const QString source = QStringLiteral("Quotient left: %1;  %2");
    const QString fresh = catalogue(message(source, "<translation type=\"unfinished\"></translation>"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        const auto report = compareCatalogues(
            catalogue(message(source, QStringLiteral("<translation>") + c.translation + "</translation>")), fresh);
        EXPECT_EQ(report.passes(), c.passes);
        EXPECT_EQ(report.placeholders, c.passes ? QStringList{} : QStringList{"Inicio: " + source});
        // A wrong placeholder must not be reported under another heading as well.
        EXPECT_TRUE(report.unfinished.isEmpty() && report.missing.isEmpty() && report.obsolete.isEmpty());
    }
}

TEST(CatalogueCheck, SameSourceInAnotherContextIsAnotherEntry) {
    // Renaming the context changes both names, so no entry matches: the fresh two are missing and
    // the committed two obsolete, in key order with "Base b" first.
    QString other = kFresh;
    other.replace("<name>Inicio</name>", "<name>EscenaArea</name>");
    const auto report = compareCatalogues(catalogue(message("Fractions", "<translation>Fracciones</translation>") +
                                                    message("Base b", "<translation>Base</translation>")),
                                          other);
    EXPECT_EQ(report.missing, (QStringList{"EscenaArea: Base b", "EscenaArea: Fractions"}));
    EXPECT_EQ(report.obsolete, (QStringList{"Inicio: Base b", "Inicio: Fractions"}));
}

TEST(CatalogueCheck, TextThatIsNotACatalogueIsAnError) {
    // Well-formed XML, refused for want of a TS element.
    EXPECT_FALSE(compareCatalogues(QStringLiteral("<html><body/></html>"), kFresh).error.isEmpty());
    // The source element is still open when the context's end tag comes, so the XML reader itself
    // reports the error.
    EXPECT_FALSE(compareCatalogues(catalogue(QStringLiteral("<message><source>")), kFresh).error.isEmpty());
}
}  // namespace
