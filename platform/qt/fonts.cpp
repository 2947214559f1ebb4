// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSet>

namespace platform::qt {

namespace {

// The two faces the screens use (Theme.fontFamily, regular and bold).
const char* const kFaces[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

// Searched in this order when the caller names no directories; the first that holds both faces
// wins.
const QStringList kDefaultDirectories{
    QStringLiteral("/usr/share/fonts/truetype/dejavu"),
    QStringLiteral("/usr/share/fonts/dejavu-sans-fonts"),
    QStringLiteral("/usr/share/fonts/dejavu"),
    QStringLiteral("/usr/share/fonts/TTF"),
};

// Shared by the whole process. `covered` and `system` stay null until coverText first needs them,
// so a start that shows only covered ASCII text pays for neither.
struct State {
    bool limited = false;
    // Every character some font in use has.
    FcCharSet* covered = nullptr;
    // Characters already looked for among the installed fonts.
    QSet<char32_t> tried;
    // Font files already handed to Qt, including those it could not load, so that none is tried
    // twice.
    QSet<QString> added;
    // The full set-up, used only to search for fallbacks; it is not made the current
    // configuration.
    FcConfig* system = nullptr;
};

State& state() {
    static State s;
    return s;
}

bool holdsAppFont(const QString& directory) {
    for (const char* face : kFaces)
        if (!QFileInfo::exists(directory + QLatin1Char('/') + QLatin1String(face))) return false;
    return true;
}

// The ampersand goes first: the other way round, "<" would become "&lt;" and then "&amp;lt;".
QString escaped(QString text) {
    return text.replace(QLatin1Char('&'), QLatin1String("&amp;")).replace(QLatin1Char('<'), QLatin1String("&lt;"));
}

// The system's rules for how glyphs are drawn (hinting, antialiasing, the filter) and those
// about the app's own family, so that its text looks as it does with the full set-up.
QStringList renderingRules() {
    // Matched by hand: name filters would compile a regular expression each, at start.
    const auto matches = [](const QString& name) {
        const auto starts = [&](QLatin1String part) { return name.startsWith(part, Qt::CaseInsensitive); };
        const auto ends = [&](QLatin1String part) { return name.endsWith(part, Qt::CaseInsensitive); };
        // For example "10-hinting-slight.conf" and "57-dejavu-sans.conf" pass, while
        // "60-latin.conf" does not.
        return ((starts(QLatin1String("10-")) || starts(QLatin1String("11-"))) && ends(QLatin1String(".conf"))) ||
               ends(QLatin1String("-dejavu-sans.conf")) ||
               name.compare(QLatin1String("90-synthetic.conf"), Qt::CaseInsensitive) == 0;
    };
    QStringList files;
    const QDir confD(QStringLiteral("/etc/fonts/conf.d"));
    // Sorted by name because fontconfig applies rules in the order they are included, and the
    // number prefixes set that order.
    for (const QString& name : confD.entryList(QDir::Files | QDir::Readable, QDir::Name))
        if (matches(name)) files << confD.filePath(name);
    return files;
}

// Needs `covered` to exist already. The charset read here belongs to the pattern, so it is merged
// and not destroyed.
void addCharset(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch)
        FcCharSetMerge(state().covered, charset, nullptr);
}

void computeCovered() {
    state().covered = FcCharSetCreate();
    // The null configuration means the current one, so after limiting this counts the app's own
    // directory plus fonts added at run time, not all that is installed.
    for (FcSetName set : {FcSetSystem, FcSetApplication}) {
        FcFontSet* fonts = FcConfigGetFonts(nullptr, set);
        for (int i = 0; fonts && i < fonts->nfont; ++i) addCharset(fonts->fonts[i]);
    }
}

// The file fontconfig's full set-up would draw `c` with, for the app's family.
QString fallbackFile(char32_t c) {
    State& s = state();
    if (!s.system) s.system = FcInitLoadConfigAndFonts();
    if (!s.system) return {};
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcCharSetDestroy(wanted);
    // Both substitutions have to run before the sort: the first applies the configured rules, the
    // second fills in the defaults that matching relies on.
    FcConfigSubstitute(s.system, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(s.system, pattern, FcFalse, nullptr, &result);
    QString file;
    // The list is in order of preference, but its fonts need not have `c`, so the first whose
    // charset holds it is taken. The path belongs to the pattern, hence the copy into a QString
    // before the set is destroyed.
    for (int i = 0; sorted && i < sorted->nfont && file.isEmpty(); ++i) {
        FcCharSet* charset = nullptr;
        FcChar8* path = nullptr;
        if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, c) && FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &path) == FcResultMatch)
            file = QString::fromUtf8(reinterpret_cast<const char*>(path));
    }
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

bool limitFontsToAppFont(const QStringList& directories) {
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) return false;
    QString found;
    for (const QString& directory : directories.isEmpty() ? kDefaultDirectories : directories)
        if (holdsAppFont(directory)) {
            found = directory;
            break;
        }
    if (found.isEmpty()) return false;

    QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>%1</dir>\n").arg(escaped(found));
    xml +=
        QStringLiteral("<cachedir>/var/cache/fontconfig</cachedir>\n<cachedir prefix=\"xdg\">fontconfig</cachedir>\n");
    for (const QString& rules : renderingRules())
        xml += QStringLiteral("<include ignore_missing=\"yes\">%1</include>\n").arg(escaped(rules));
    xml += QStringLiteral("</fontconfig>\n");

    FcConfig* config = FcConfigCreate();
    const QByteArray utf8 = xml.toUtf8();
    // On failure the configuration is dropped before it becomes current, so fontconfig goes on to
    // its usual set-up and `limited` stays false.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(utf8.constData()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return false;
    }
    // No rescan: one would load the full set-up in place of this one.
    FcConfigSetRescanInterval(config, 0);
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    state().limited = true;
    return true;
}

bool fontsLimited() { return state().limited; }

void coverText(const QString& text) {
    State& s = state();
    if (!s.limited) return;
    // UCS-4 makes a surrogate pair one character, so characters beyond the 16-bit range are looked
    // up whole.
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 || s.tried.contains(c)) continue;
        if (!s.covered) computeCovered();
        if (FcCharSetHasChar(s.covered, c)) continue;
        // Marked before the search, so a character no installed font has costs one search and is
        // skipped from then on.
        s.tried.insert(c);
        const QString file = fallbackFile(c);
        if (file.isEmpty() || s.added.contains(file)) continue;
        s.added.insert(file);
        if (QFontDatabase::addApplicationFont(file) < 0) continue;
        // Merged at once so that later characters of the same text see the new font. With two
        // Arabic digits, the first may bring in a font that has both; the second is then found in
        // `covered` and starts no search.
        FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetApplication);
        for (int i = 0; fonts && i < fonts->nfont; ++i) addCharset(fonts->fonts[i]);
    }
}

}  // namespace platform::qt
