/*
 * Parses an XKB symbols name into layouts indexed by group, and maps a layout name to the
 * program's layout constants. Option parts are recognised by their file name, the text before any
 * parenthesis, and are skipped.
 */
#include "orvanta/shell/xkb_layout_names.h"

#include "orvanta/shell/keyboard_layouts.h"

#include <QString>

namespace orvanta {

namespace {

// Symbol files that add options rather than a layout of their own.
bool isOptionPart(QStringView name) {
    static const QStringList kOptions = {
        QStringLiteral("pc"),      QStringLiteral("inet"),      QStringLiteral("group"),
        QStringLiteral("ctrl"),    QStringLiteral("compose"),   QStringLiteral("level3"),
        QStringLiteral("level5"),  QStringLiteral("lv3"),       QStringLiteral("lv5"),
        QStringLiteral("altwin"),  QStringLiteral("caps"),      QStringLiteral("capslock"),
        QStringLiteral("keypad"),  QStringLiteral("kpdl"),      QStringLiteral("nbsp"),
        QStringLiteral("japan"),   QStringLiteral("korean"),    QStringLiteral("terminate"),
        QStringLiteral("shift"),   QStringLiteral("srvr_ctrl"), QStringLiteral("mod_led"),
        QStringLiteral("grp_led"), QStringLiteral("eurosign"),  QStringLiteral("rupeesign"),
        QStringLiteral("evdev"),   QStringLiteral("aliases")};
    // The lookup is exact and case-sensitive.
    return kOptions.contains(name.toString());
}

} // namespace

QStringList xkbLayoutsFromSymbols(QStringView symbols) {
    QStringList layouts;
    // Example: "pc+us+ara:2+inet(evdev)" skips pc and inet, puts us in group 1 and ara in group 2,
    // and gives [us, ara].
    for (QStringView part : symbols.split(u'+')) {
        qsizetype colon = part.indexOf(u':');
        // The layout keeps any variant in parentheses; only the file name before "(" is checked
        // against the options.
        const QStringView layout = colon < 0 ? part : part.left(colon);
        const QStringView file =
            layout.left(layout.indexOf(u'(') < 0 ? layout.size() : layout.indexOf(u'('));
        if (file.isEmpty() || isOptionPart(file))
            continue;
        int group = 1;
        if (colon >= 0) {
            bool ok = false;
            group = part.mid(colon + 1).toInt(&ok);
            // Group numbers run from 1 to 4; a number outside that range, or one that does not
            // parse, drops the part.
            if (!ok || group < 1 || group > 4)
                continue;
        } else if (!layouts.isEmpty()) {
            // Without a group number only the first layout stands; later
            // parts without one modify it.
            continue;
        }
        // Gaps are filled with empty names: "us:1+ara:3" gives [us, "", ara].
        while (layouts.size() < group)
            layouts.append(QString());
        // A later part for the same group replaces the earlier one.
        layouts[group - 1] = layout.toString();
    }
    return layouts;
}

quint32 inputLocaleOfXkbLayout(QStringView layout) {
    if (layout == u"us")
        return kUsEnglishLayout;
    if (layout == u"ara")
        return kArabicLayout;
    if (layout == u"gb")
        return kUkEnglishLayout;
    // Any other layout, including one with a variant, maps to 0.
    return 0;
}

} // namespace orvanta
