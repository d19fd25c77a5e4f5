/*
 * Composes the clipboard texts and the confirmation messages for the copy commands.
 * copyMarkedVerses reads the results file once, matching each marked id in turn and numbering the
 * verses it finds.
 */
#include "orvanta/search/copy_texts.h"

#include "orvanta/store/surah_info.h"
#include "orvanta/store/verse_record_reader.h"

namespace orvanta {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kGoAndPaste = QStringLiteral("اذهب والصق في المكان الذي تريد");

// "ـ(" n ")ـ": the count between tatweels, outside the parentheses.
QString countInBrackets(int count) {
    // A count of 4 gives "ـ(4)ـ".
    return QStringLiteral("ـ(") + QString::number(count) + QStringLiteral(")ـ");
}

// Number 3 for verse 5 gives "3 - { text } ", then the surah name with 5 right after it and no
// blank between, then CR LF.
QString numberedVerse(int number, const VerseRecord& record, const QString& surahName) {
    return QString::number(number) + QStringLiteral(" - { ") + record.AyahText +
           QStringLiteral(" } ") + surahName + record.AyahNo + kLineEnd;
}

} // namespace

QString shownVerseWithTafsir(const QString& verse, const QString& tafsir1, const QString& tafsir2,
                             VisibleTafsir visible) {
    QString text;
    if (visible.first)
        text = verse + kLineEnd + tafsir1;
    // When both flags are set, this assignment replaces the first one, so only Tafsir2 is kept.
    if (visible.second)
        text = verse + kLineEnd + tafsir2;
    return text;
}

MarkedVersesCopy copyMarkedVerses(const QString& resultsFile, const QStringList& markedIds,
                                  bool withTafsir, VisibleTafsir visible) {
    MarkedVersesCopy copy;
    VerseRecordReader reader;
    if (!reader.open(resultsFile))
        return copy;
    VerseRecord record;
    for (const QString& id : markedIds) {
        // The reader is never rewound: the list and the file are in the
        // same order.
        if (!reader.nextWithId(id, record))
            continue;
        // Counted only when found, so an id missing from the file leaves no gap in the numbering.
        ++copy.count;
        LoadSurahInfo(record);
        const QString verse = numberedVerse(copy.count, record, SurahInfo().SurahName);
        if (!withTafsir) {
            copy.text += verse;
            continue;
        }
        if (visible.first)
            copy.text += verse + record.Tafsir1 + kLineEnd + kLineEnd;
        // With both panes visible, the numbered verse is written twice, once before each tafsir.
        if (visible.second)
            copy.text += verse + record.Tafsir2 + kLineEnd + kLineEnd;
    }
    return copy;
}

QString verseCopiedText() {
    return QStringLiteral(" تم نسخ الآية الحالية") + u' ' + kGoAndPaste;
}

QString verseAndTafsirCopiedText() {
    return QStringLiteral(" تم نسخ الآية الحالية وتفسيرها") + u' ' + kGoAndPaste;
}

QString markedVersesCopiedText(int count) {
    // No blank before "اذهب" here, unlike the message with tafsir.
    return QStringLiteral(" تم نسخ الآيات المحددة  وعددها") + countInBrackets(count) + kGoAndPaste;
}

QString markedVersesAndTafsirCopiedText(int count) {
    return QStringLiteral(" تم نسخ الآيات المحددة وتفسيرها  وعددها") + countInBrackets(count) +
           u' ' + kGoAndPaste;
}

} // namespace orvanta
