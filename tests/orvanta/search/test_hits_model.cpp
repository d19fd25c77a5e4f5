/*
 * Tests HitsModel, the list model shown in the results view, together with HitVerseIds, a second
 * model constructed over it that gives each row's verse id. Rows arrive in batches through append.
 * Each ResultEntries row carries a surah name, an ayah number and a verse id, and its display text
 * is the surah, then " :آية ", then the number. Check marks are shared: a mark set through either
 * model reads back from the other, and both emit dataChanged. The tests also cover flags,
 * clearing, marks after appends, and QAbstractItemModelTester watching both models.
 */
#include "orvanta/search/hits_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace orvanta;

namespace {

// One search hit as a test writes it; the ayah number and verse id stay as QByteArray and go to
// ResultEntries::append unchanged.
struct Hit {
    QString surah;
    QByteArray ayahNo;
    QByteArray verseId;
};

// Builds one batch from the hits in order, so each hit's position in the list is its row within
// the batch.
ResultEntries entriesOf(const QList<Hit>& hits) {
    ResultEntries entries;
    for (const Hit& h : hits)
        entries.append(h.surah, h.ayahNo, h.verseId);
    return entries;
}

} // namespace

class TestHitsModel : public QObject {
    Q_OBJECT
private slots:
    void rowsAsTheSearchGaveThem_data();
    void rowsAsTheSearchGaveThem();
    void marksAreShared();
    void modelRulesKept();
};

void TestHitsModel::rowsAsTheSearchGaveThem_data() {
    // Each inner list is one append call; texts and ids give the expected rows over all batches,
    // in order.
    QTest::addColumn<QList<QList<Hit>>>("batches");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ids");
    const QString fatiha = QStringLiteral("الفاتحة");
    const QString baqara = QStringLiteral("البقرة");
    QTest::newRow("one search")
        << QList<QList<Hit>>{{{fatiha, "1", "1"}, {fatiha, "7", "7"}, {baqara, "255", "262"}}}
        << QStringList{fatiha + " :آية 1", fatiha + " :آية 7", baqara + " :آية 255"}
        << QStringList{"1", "7", "262"};
    // Added in two steps, a surah running on across them.
    QTest::newRow("two steps") << QList<QList<Hit>>{{{fatiha, "1", "1"}, {baqara, "2", "9"}},
                                                    {{baqara, "3", "10"}, {fatiha, "4", "4"}}}
                               << QStringList{fatiha + " :آية 1", baqara + " :آية 2",
                                              baqara + " :آية 3", fatiha + " :آية 4"}
                               << QStringList{"1", "9", "10", "4"};
    // Two empty appends must leave both models with no rows.
    QTest::newRow("nothing added") << QList<QList<Hit>>{{}, {}} << QStringList{} << QStringList{};
    // Bytes of the verse file's code page: 0xC7 is alef.
    QTest::newRow("code page bytes")
        << QList<QList<Hit>>{{{fatiha, "12", "\xC7\x31"}}} << QStringList{fatiha + " :آية 12"}
        << QStringList{QStringLiteral("ا1")};
}

void TestHitsModel::rowsAsTheSearchGaveThem() {
    QFETCH(QList<QList<Hit>>, batches);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ids);
    HitsModel hits;
    HitVerseIds verseIds(&hits);
    ResultEntries all;
    for (const QList<Hit>& batch : batches) {
        hits.append(entriesOf(batch));
        all.append(entriesOf(batch));
    }
    // HitVerseIds must follow every append, ending with the same number of rows as HitsModel.
    QCOMPARE(hits.rowCount(), texts.size());
    QCOMPARE(verseIds.rowCount(), texts.size());
    for (int row = 0; row < texts.size(); ++row) {
        QCOMPARE(hits.index(row).data().toString(), texts[row]);
        QCOMPARE(hits.index(row).data(HitsModel::VerseIdRole).toString(), ids[row]);
        QCOMPARE(verseIds.index(row, 0).data().toString(), ids[row]);
        // Every fresh row starts unchecked.
        QCOMPARE(hits.index(row).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }
    // A ResultEntries built from the same batches must give the texts and ids that the model shows
    // through its display role and VerseIdRole.
    QCOMPARE(all.texts(), texts);
    QCOMPARE(all.verseIds(), ids);
}

void TestHitsModel::marksAreShared() {
    HitsModel hits;
    HitVerseIds verseIds(&hits);
    const QString fatiha = QStringLiteral("الفاتحة");
    hits.append(entriesOf({{fatiha, "1", "1"}, {fatiha, "2", "2"}, {fatiha, "3", "3"}}));
    // The spies count the dataChanged signals that the marks set below raise on each model.
    QSignalSpy changed(&hits, &QAbstractItemModel::dataChanged);
    QSignalSpy idsChanged(&verseIds, &QAbstractItemModel::dataChanged);

    // Marked in the hidden list, marked in the visible one, and told to both.
    QVERIFY(verseIds.setData(verseIds.index(1, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(hits.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // One setData on the ids model raises exactly one signal on each model.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(idsChanged.size(), 1);
    QVERIFY(hits.setData(hits.index(2), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(verseIds.index(2, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The same mark again changes nothing and tells nobody.
    QVERIFY(hits.setData(hits.index(2), Qt::Checked, Qt::CheckStateRole));
    // Still two: the first mark on row 2 raised the second signal, and the repeat raised none.
    QCOMPARE(changed.size(), 2);
    // Only marks can be set, and only on a row there is.
    QVERIFY(!hits.setData(hits.index(0), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!hits.setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole));
    // The rejected display-role setData left the text as it was.
    QCOMPARE(hits.index(0).data().toString(), fatiha + " :آية 1");
    QVERIFY(hits.flags(hits.index(0)) & Qt::ItemIsUserCheckable);
    // Rows are checkable but not editable, so only the check state can change.
    QVERIFY(!(hits.flags(hits.index(0)) & Qt::ItemIsEditable));

    // Rows added later come unmarked; a cleared model forgets the marks.
    hits.append(entriesOf({{fatiha, "4", "4"}}));
    QCOMPARE(hits.index(3).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The mark on row 2 outlives the later append.
    QCOMPARE(hits.index(2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    hits.clear();
    QCOMPARE(hits.rowCount(), 0);
    hits.append(entriesOf({{fatiha, "1", "1"}, {fatiha, "2", "2"}, {fatiha, "3", "3"}}));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(hits.index(row).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// Qt's own checker of a model's rules, watching both models through
// appending, marking and clearing.
void TestHitsModel::modelRulesKept() {
    HitsModel hits;
    HitVerseIds verseIds(&hits);
    QAbstractItemModelTester hitsChecked(&hits,
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester idsChecked(&verseIds,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString name = QStringLiteral("النور");
    hits.append(entriesOf({{name, "35", "2826"}, {name, "36", "2827"}}));
    // An empty batch and a second clear of an already empty model are edge cases in which the
    // tester checks that no malformed insert or remove notice is sent.
    hits.append({});
    verseIds.setData(verseIds.index(0, 0), Qt::Checked, Qt::CheckStateRole);
    hits.append(entriesOf({{name, "37", "2828"}}));
    hits.clear();
    hits.clear();
    hits.append(entriesOf({{name, "35", "2826"}}));
    // The ids model followed the clear and the fresh append.
    QCOMPARE(verseIds.rowCount(), 1);
}

QTEST_GUILESS_MAIN(TestHitsModel)
#include "test_hits_model.moc"
