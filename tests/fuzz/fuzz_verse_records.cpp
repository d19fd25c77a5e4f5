// The verse record reader on any file: the verse file "qor" and the results
// file are read by it. The input's first line is a VerseId to look for, the
// rest is the file.
//
// Properties: the reader delivers exactly the records a plain line split
// finds, each line byte for byte and free of CR and LF, decoded and
// undecoded; looking the records
// up one after the other by their ids, as the copy commands do, finds each
// of them in turn; looking up the given id finds exactly the records that
// carry it.

#include "common/cp1256.h"
#include "fuzz_support.h"
#include "orvanta/store/verse_record_reader.h"

#include <QList>

using namespace orvanta;

namespace {

QList<VerseRecord> readAllRecords(const QString& path) {
    QList<VerseRecord> records;
    VerseRecordReader reader;
    if (!reader.open(path))
        return records;
    VerseRecord record;
    while (reader.next(record))
        records.append(record);
    return records;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::startQt((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input(data, qsizetype(size));
    const auto [idBytes, fileBytes] = fuzz::splitFirstLine(input);
    const QString path = fuzz::scratchPath(QStringLiteral("qor"));
    fuzz::writeFile(path, fileBytes);

    const QList<QList<QByteArray>> expected = fuzz::plainRecords(fileBytes);
    const QList<VerseRecord> records = readAllRecords(path);
    FUZZ_CHECK(records.size() == expected.size());
    for (qsizetype r = 0; r < records.size(); ++r) {
        for (int i = 0; i < VerseRecord::kLineCount; ++i) {
            const QString& line = records[r].line(i);
            FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'));
            FUZZ_CHECK(common::cp1256::encode(line) == expected[r][i]);
        }
    }

    // The same records undecoded, as the word search reads them.
    {
        VerseRecordReader reader;
        FUZZ_CHECK(reader.open(path));
        VerseRecordLines lines;
        qsizetype n = 0;
        while (reader.nextLines(lines)) {
            FUZZ_CHECK(n < expected.size());
            for (int i = 0; i < VerseRecord::kLineCount; ++i)
                FUZZ_CHECK(lines.line[i] == expected[n][i]);
            ++n;
        }
        FUZZ_CHECK(n == expected.size());
    }

    // The hits one after the other by their ids, from one reader that is
    // never rewound.
    {
        VerseRecordReader reader;
        FUZZ_CHECK(reader.open(path));
        VerseRecord found;
        for (const VerseRecord& record : records) {
            FUZZ_CHECK(reader.nextWithId(record.VerseId, found));
            FUZZ_CHECK(found == record);
        }
        FUZZ_CHECK(!reader.next(found));
    }

    // Every record with the given id, compared letter for letter.
    const QString id = common::cp1256::decode(idBytes);
    QList<VerseRecord> withId;
    for (const VerseRecord& record : records)
        if (record.VerseId == id)
            withId.append(record);
    VerseRecordReader reader;
    FUZZ_CHECK(reader.open(path));
    VerseRecord found;
    qsizetype n = 0;
    while (reader.nextWithId(id, found)) {
        FUZZ_CHECK(n < withId.size() && found == withId[n]);
        ++n;
    }
    FUZZ_CHECK(n == withId.size());
    return 0;
}
