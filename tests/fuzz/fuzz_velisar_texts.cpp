// Velisar's loading of its two text files and a search over them. The
// input's first line is the text to search (code page 1256, cleaned as the
// window cleans it); the rest is "VelisarT.KRD", then, after a line "@@",
// "Velisar.KRD". Without that line the plain file is the vocalised one less
// its harakat, as the data builder makes it.
//
// Properties: both files load whole, byte for character; every row listed
// is a stretch of the vocalised text that ends right before its own key, with
// a label that numbers the row and names that verse and an existing surah;
// rows come in Mushaf order; a search without rows says so once.

#include "common/cp1256.h"
#include "fuzz_support.h"
#include "tests/velisar/engine/fake_finder_view.h"
#include "velisar/engine/clean_search_text.h"
#include "velisar/engine/quran_texts.h"
#include "velisar/engine/verse_key.h"
#include "velisar/engine/verse_search.h"

#include <QDir>
#include <QRegularExpression>

using namespace velisar;

namespace {

const QByteArray kPlainFileLine = "\n@@\n";

QByteArray withoutHarakat(QByteArrayView vocalised) {
    static const QByteArray harakat("\xF0\xF1\xF2\xF3\xF5\xF6\xF8\xFA");
    QByteArray plain;
    for (const char c : vocalised)
        if (!harakat.contains(c))
            plain += c;
    return plain;
}

struct Reference {
    int verse = 0;
    int surah = 0;
};

// The verse and surah a label names after "n- ", if it names one of the
// table's surahs.
std::optional<Reference> namedVerse(QStringView ref, const QStringList& names) {
    static const QRegularExpression form(QStringLiteral("^\\(([1-9][0-9]*)\\)(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(ref);
    if (!m.hasMatch())
        return std::nullopt;
    for (int surah = 1; surah < names.size(); ++surah)
        if (m.captured(2) == names[0] + names[surah])
            return Reference{m.captured(1).toInt(), surah};
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const auto [queryBytes, files] = fuzz::splitFirstLine(input);
    const qsizetype split = files.indexOf(kPlainFileLine);
    const QByteArrayView vocalisedBytes = split < 0 ? files : files.first(split);
    const QByteArray plainBytes = split < 0
                                      ? withoutHarakat(files)
                                      : files.sliced(split + kPlainFileLine.size()).toByteArray();
    const QString folder = fuzz::scratchPath(QStringLiteral("velisar"));
    static const bool made = QDir().mkpath(folder);
    FUZZ_CHECK(made);
    fuzz::writeFile(folder + QStringLiteral("/VelisarT.KRD"), vocalisedBytes);
    fuzz::writeFile(folder + QStringLiteral("/Velisar.KRD"), plainBytes);

    QuranTexts texts;
    texts.Fill_Sora_Names();
    QList<VelisarMessage> shown;
    const LoadOutcome loaded =
        texts.Open_Moshaf_Data_File(folder, [&](const VelisarMessage& m) { shown.append(m); });
    FUZZ_CHECK(loaded == LoadOutcome::Loaded && shown.isEmpty());
    FUZZ_CHECK(texts.Vocalized_Text == common::cp1256::decode(vocalisedBytes));
    FUZZ_CHECK(texts.Plain_Text == common::cp1256::decode(plainBytes));

    const QString query = Clean_Search_Text(common::cp1256::decode(queryBytes));
    if (query.isEmpty())
        return 0;
    FakeFinderView view;
    VerseSearch search(texts, view);
    FUZZ_CHECK(search.Find_Text_In_Quran(query));
    FUZZ_CHECK(!search.isSearching());

    const QStringList& rows = search.Result_Texts();
    FUZZ_CHECK(rows == view.rows);
    FUZZ_CHECK(search.Result_Labels().size() == rows.size());
    Reference last;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString prefix = QString::number(i + 1) + QStringLiteral("- ");
        const QString& label = search.Result_Labels()[i];
        FUZZ_CHECK(label.startsWith(prefix));
        const QString ref = label.mid(prefix.size());
        const std::optional<Reference> named = namedVerse(ref, texts.Sora_Names);
        FUZZ_CHECK(named.has_value());
        FUZZ_CHECK(named->surah > last.surah ||
                   (named->surah == last.surah && named->verse >= last.verse));
        last = *named;

        const QString& row = rows[i];
        FUZZ_CHECK(row.startsWith(u'{') && row.endsWith(QStringLiteral("} ") + ref));
        const QString verse = row.mid(1, row.size() - 3 - ref.size());
        FUZZ_CHECK(!verse.isEmpty() && !verse.contains(u'/'));
        FUZZ_CHECK(texts.Vocalized_Text.contains(verse + verseKey(named->verse, named->surah)));
    }
    if (rows.isEmpty())
        FUZZ_CHECK(view.messages.size() == 1 &&
                   view.calls.last() == QStringLiteral("nothingFound:") + query);
    else
        FUZZ_CHECK(view.messages.isEmpty() && view.calls.last().startsWith(u"results:"));
    return 0;
}
