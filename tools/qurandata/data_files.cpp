/*
 * Turns the parsed source and the optional tafsir texts into verse records, and those records into
 * the bytes of the three data files. assembleVerses numbers each verse by walking the surah verse
 * counts and looks up its page and juz in the source's ranges. It refuses any text that code page
 * 1256 cannot encode or that holds a character the finder keys use. verseRecordFile and finderFile
 * then only lay the verses out and encode them.
 */
#include "tools/qurandata/data_files.h"

#include "common/cp1256.h"
#include "tools/qurandata/verse_normaliser.h"

#include <algorithm>

namespace qurandata {

namespace {

// The verse finder reads keys by these characters; a verse must not hold them.
bool isKeyCharacter(QChar c) {
    // In ASCII, '.' to '9' runs over '.', '/' and the ten digits, which are the characters of keys
    // such as "12/2".
    return c.unicode() >= u'.' && c.unicode() <= u'9';
}

// A linear search that returns the 1-based number of the range holding the verse, or 0 when no
// range holds it.
int rangeIndexOf(const std::vector<VerseRange>& ranges, int running) {
    for (size_t i = 0; i < ranges.size(); ++i)
        if (running >= ranges[i].first && running <= ranges[i].last)
            return int(i) + 1;
    return 0;
}

QByteArray encodeChecked(const QString& text) {
    bool lossless = false;
    const QByteArray bytes = common::cp1256::encode(text, &lossless);
    Q_ASSERT(lossless);
    return bytes;
}

} // namespace

std::optional<std::vector<BuiltVerse>> assembleVerses(const QuranSource& source,
                                                      const std::vector<QString>& tafsir1,
                                                      const std::vector<QString>& tafsir2,
                                                      QString* error) {
    std::vector<BuiltVerse> verses;
    verses.reserve(source.verses.size());
    int surah = 1;
    int ayah = 0;
    for (size_t i = 0; i < source.verses.size(); ++i) {
        // When the ayah passes the surah's count, numbering moves to the next surah: if surah 1
        // holds 7 verses, the eighth verse becomes 2:1.
        if (++ayah > source.surahVerseCounts[surah - 1]) {
            ++surah;
            ayah = 1;
        }
        const int running = int(i) + 1;
        BuiltVerse v;
        v.surah = surah;
        v.ayah = ayah;
        v.page = rangeIndexOf(source.pages, running);
        v.juz = rangeIndexOf(source.juz, running);
        v.text = normaliseArabicText(source.verses[i]);
        // A tafsir list shorter than the verses leaves the remaining verses' tafsir empty.
        if (i < tafsir1.size())
            v.tafsir1 = tafsir1[i];
        if (i < tafsir2.size())
            v.tafsir2 = tafsir2[i];

        // The check runs on the normalised text, since that is the text that gets encoded.
        const qsizetype bad = common::cp1256::firstUnencodable(v.text);
        if (bad >= 0) {
            *error = QStringLiteral("verse %1:%2: character U+%3 has no code in code page 1256")
                         .arg(surah)
                         .arg(ayah)
                         .arg(QString::number(v.text[bad].unicode(), 16).toUpper());
            return std::nullopt;
        }
        if (std::any_of(v.text.cbegin(), v.text.cend(), isKeyCharacter)) {
            *error =
                QStringLiteral("verse %1:%2 holds a digit, \".\" or \"/\"").arg(surah).arg(ayah);
            return std::nullopt;
        }
        verses.push_back(std::move(v));
    }
    return verses;
}

QByteArray verseRecordFile(const std::vector<BuiltVerse>& verses) {
    QString text;
    text.reserve(int(verses.size()) * 400);
    int running = 0;
    for (const BuiltVerse& v : verses) {
        const QString lines[] = {QString::number(++running),
                                 QString::number(v.surah),
                                 QString::number(v.page),
                                 QString::number(v.ayah),
                                 v.text,
                                 QString::number(v.juz),
                                 v.tafsir1,
                                 v.tafsir2};
        for (const QString& line : lines) {
            text += line;
            text += QStringLiteral("\r\n");
        }
    }
    return encodeChecked(text);
}

QByteArray finderFile(const std::vector<BuiltVerse>& verses, bool vocalised) {
    QString text;
    text.reserve(int(verses.size()) * 120);
    for (const BuiltVerse& v : verses) {
        text += u' ';
        text += vocalised ? v.text : withoutHarakat(v.text);
        // The key is the ayah and then the surah, so verse 5 of surah 2 ends in " 5/2".
        text += QStringLiteral(" %1/%2").arg(v.ayah).arg(v.surah);
    }
    // The closing space means every key, the last one included, has a space on each side.
    text += u' ';
    return encodeChecked(text);
}

} // namespace qurandata
