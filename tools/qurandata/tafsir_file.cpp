#include "tools/qurandata/tafsir_file.h"

#include "common/cp1256.h"
#include "tools/qurandata/verse_normaliser.h"

#include <QFile>
#include <QStringDecoder>

namespace qurandata {

QString TafsirFileError::message() const {
    if (line > 0 && column > 0)
        return QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(reason);
    if (line > 0)
        return QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(reason);
    return QStringLiteral("%1: %2").arg(file, reason);
}

namespace {

bool isDecimal(QStringView s) {
    if (s.isEmpty() || s.size() > 4)
        return false;
    for (const QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Characters tafsir texts commonly carry that code page 1256 writes another
// way: Arabic-Indic digits are its ASCII digits (shown as Arabic digits by an
// Arabic reader), and the ornate Quranic brackets its plain parentheses,
// opening "﴿" as "(" and closing "﴾" as ")", mirrored in right-to-left text
// as the ornate ones look.
QString withCodePageEquivalents(QString text) {
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(char16_t(u'0' + (u - 0x0660)));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(char16_t(u'0' + (u - 0x06F0)));
        else if (u == 0xFD3F)
            c = QChar(u'(');
        else if (u == 0xFD3E)
            c = QChar(u')');
    }
    return text;
}

QString codePoint(char32_t c) {
    return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper(), 4, u'0');
}

// The length of the character at i: two for a surrogate pair.
qsizetype characterLength(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); i += characterLength(text, i))
        ++count;
    return count;
}

// The names users know the control characters by that turn up in text files.
QString controlName(char32_t c) {
    switch (c) {
    case 0x00:
        return QStringLiteral("null");
    case 0x08:
        return QStringLiteral("backspace");
    case 0x0B:
        return QStringLiteral("vertical tab");
    case 0x0C:
        return QStringLiteral("form feed");
    case 0x0D:
        return QStringLiteral("carriage return");
    case 0x1A:
        return QStringLiteral("end-of-file mark");
    case 0x1B:
        return QStringLiteral("escape");
    case 0x7F:
        return QStringLiteral("delete");
    case 0x85:
        return QStringLiteral("next line");
    default:
        return QString();
    }
}

// A character as the user can look for it: its code point, and the
// character itself where it shows on its own.
QString characterShown(char32_t c) {
    const QChar::Category category = QChar::category(c);
    const bool showsAlone = QChar::isPrint(c) && category != QChar::Mark_NonSpacing &&
                            category != QChar::Mark_SpacingCombining &&
                            category != QChar::Mark_Enclosing && !QChar::isSpace(c);
    if (!showsAlone)
        return codePoint(c);
    return QStringLiteral("%1 \"%2\"").arg(codePoint(c), QString::fromUcs4(&c, 1));
}

struct TextFault {
    int column = 0; // of the line, counted in characters from 1
    QString reason;
};

// The first character of a line's text that the data files cannot carry
// once the text is normalised: a control character, or one that code page
// 1256 has no code for. Every such character passes the normalisation
// unchanged, so each one is judged on its own, where the user can find it.
std::optional<TextFault> firstFault(QStringView line, qsizetype textStart) {
    const QStringView text = line.mid(textStart);
    for (qsizetype at = 0, length = 0; at < text.size(); at += length) {
        length = characterLength(text, at);
        const QStringView character = text.mid(at, length);
        const char32_t c = length == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                       : char32_t(character[0].unicode());
        const bool control = QChar::category(c) == QChar::Other_Control;
        if (!control && common::cp1256::firstUnencodable(character) < 0)
            continue;
        const QString carried = withCodePageEquivalents(normaliseArabicText(character));
        if (carried.isEmpty())
            continue; // a tab, or a mark the normalisation drops
        QString reason;
        if (control) {
            const QString name = controlName(c);
            reason = QStringLiteral("control character %1%2 in the text")
                         .arg(codePoint(c),
                              name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name));
        } else if (common::cp1256::firstUnencodable(carried) >= 0) {
            reason = QStringLiteral("character %1 cannot be written in code page 1256")
                         .arg(characterShown(c));
        } else {
            continue;
        }
        return TextFault{int(characterCount(line.first(textStart + at))) + 1, reason};
    }
    return std::nullopt;
}

} // namespace

TafsirFile readTafsirFile(const QString& path, const std::vector<int>& surahVerseCounts) {
    TafsirFile result;
    auto refuse = [&](int line, const QString& reason, int column = 0) {
        result.texts.clear();
        result.error = TafsirFileError{path, line, column, reason};
        return result;
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(0, file.errorString());
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    // Running index of the first verse of every surah.
    std::vector<int> firstIndex;
    int total = 0;
    for (const int count : surahVerseCounts) {
        firstIndex.push_back(total);
        total += count;
    }
    std::vector<int> seenOnLine(total, 0);
    result.texts.assign(total, QString());

    // A file without a single line feed but with carriage returns comes
    // from an old Mac: its carriage returns end its lines.
    const char lineEnd = !bytes.contains('\n') && bytes.contains('\r') ? '\r' : '\n';
    const QList<QByteArray> lines = bytes.split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        QByteArray raw = lines[i];
        if (raw.endsWith('\r'))
            raw.chop(1);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString line = utf8.decode(raw);
        if (utf8.hasError())
            return refuse(lineNo, QStringLiteral("not UTF-8 text"));
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;

        const qsizetype bar1 = line.indexOf(u'|');
        const qsizetype bar2 = bar1 < 0 ? -1 : line.indexOf(u'|', bar1 + 1);
        if (bar2 < 0)
            return refuse(lineNo, QStringLiteral("expected sura|aya|text"));
        const QStringView suraText = QStringView(line).first(bar1).trimmed();
        const QStringView ayaText = QStringView(line).mid(bar1 + 1, bar2 - bar1 - 1).trimmed();
        if (!isDecimal(suraText) || !isDecimal(ayaText))
            return refuse(lineNo, QStringLiteral("the sura and aya must be whole numbers"));
        const int sura = suraText.toInt();
        const int aya = ayaText.toInt();
        if (sura < 1 || sura > int(surahVerseCounts.size()) || aya < 1 ||
            aya > surahVerseCounts[sura - 1])
            return refuse(lineNo, QStringLiteral("there is no verse %1:%2").arg(sura).arg(aya));
        const int index = firstIndex[sura - 1] + aya - 1;
        if (seenOnLine[index])
            return refuse(lineNo, QStringLiteral("verse %1:%2 is given again (first on line %3)")
                                      .arg(sura)
                                      .arg(aya)
                                      .arg(seenOnLine[index]));
        seenOnLine[index] = lineNo;

        if (const std::optional<TextFault> fault = firstFault(line, bar2 + 1))
            return refuse(lineNo, fault->reason, fault->column);
        result.texts[index] =
            withCodePageEquivalents(normaliseArabicText(QStringView(line).mid(bar2 + 1)));
    }

    int missing = 0;
    int firstMissing = -1;
    for (int i = 0; i < total; ++i)
        if (!seenOnLine[i] && missing++ == 0)
            firstMissing = i;
    if (missing > 0) {
        int sura = 1;
        while (sura < int(firstIndex.size()) && firstIndex[sura] <= firstMissing)
            ++sura;
        const int aya = firstMissing - firstIndex[sura - 1] + 1;
        QString reason = QStringLiteral("verse %1:%2 is missing").arg(sura).arg(aya);
        if (missing > 1)
            reason += QStringLiteral(" (%1 verses in all)").arg(missing);
        return refuse(0, reason);
    }
    return result;
}

} // namespace qurandata
