#include "velisar/engine/search_texts.h"

#include "velisar/engine/verse_key.h"

namespace velisar {

namespace {

// A number written in place: every row builds its reference and label, and
// a string of its own for each number would cost more than the rest.
struct Decimal {
    explicit Decimal(qint64 n) : size(writeDecimal(n, digits)) {}
    QStringView view() const { return QStringView(digits, size); }
    char16_t digits[20];
    int size;
};

} // namespace

QString progressText(qsizetype scanPosition, qsizetype textLength, const QString& query) {
    const double percent = double(scanPosition) / double(textLength) * 100;
    // The general number form with as many digits as a double carries, of
    // which the label keeps four characters: 12.5, 33.3, 100, 0.00.
    return QString::number(percent, 'g', 15).left(4) + QStringLiteral("%   البحث عن : ") + query;
}

QString finishedText(const QString& query) {
    return QStringLiteral("100%   ") + query;
}

QString resultRef(int verse, int surah, const QStringList& soraNames) {
    const QStringView prefix = soraNames.isEmpty() ? QStringView() : QStringView(soraNames.front());
    const QStringView name =
        surah >= 0 && surah < soraNames.size() ? QStringView(soraNames.at(surah)) : QStringView();
    const Decimal number(verse);
    QString ref;
    ref.reserve(number.size + prefix.size() + name.size() + 2);
    ref.append(u'(').append(number.view()).append(u')').append(prefix).append(name);
    return ref;
}

QString resultEntry(QStringView verseText, const QString& ref) {
    QString entry;
    entry.reserve(verseText.size() + ref.size() + 3);
    entry.append(u'{').append(verseText).append(u"} ").append(ref);
    return entry;
}

QString resultLabel(qsizetype n, const QString& ref) {
    const Decimal number(n);
    QString label;
    label.reserve(number.size + 2 + ref.size());
    label.append(number.view()).append(u"- ").append(ref);
    return label;
}

QString resultCountText(qsizetype count) {
    return QStringLiteral("عدد النتائج : ") + QString::number(count);
}

} // namespace velisar
