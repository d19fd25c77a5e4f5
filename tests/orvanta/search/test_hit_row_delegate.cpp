/*
 * Checks pixel for pixel that HitRowDelegate paints the search results list just as
 * QStyledItemDelegate does. It runs under a light and a dark palette, at device pixel ratios 1 and
 * 2, and with the list disabled. Each data row builds the results controls in a 900 by 500 widget
 * and fills them with 41 entries, the last too long to fit. It checks two rows and makes one
 * current. It then renders the list's viewport with each delegate at two scroll positions and
 * requires the two images to be identical.
 */
#include "../../support/dark_palette.h"
#include "orvanta/search/hit_list.h"
#include "orvanta/search/hit_row_delegate.h"
#include "orvanta/search/hits_model.h"
#include "orvanta/search/results_controls.h"
#include "orvanta/shell/font_substitutions.h"

#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

using namespace orvanta;

// The results list's rows must look exactly as the style paints a list
// entry: the same panel, check box, focus, colours, places and elision.
class TestHitRowDelegate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void paintsAsTheStyle_data();
    void paintsAsTheStyle();
};

void TestHitRowDelegate::initTestCase() {
    // Runs once, before all rows, so both delegates lay out the Arabic text with the same font
    // setup.
    installFontSubstitutions();
}

void TestHitRowDelegate::paintsAsTheStyle_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("pixelRatio");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("light") << false << 1.0 << true;
    QTest::newRow("dark desktop") << true << 1.0 << true;
    QTest::newRow("twice as sharp") << false << 2.0 << true;
    QTest::newRow("disabled") << false << 1.0 << false;
}

void TestHitRowDelegate::paintsAsTheStyle() {
    QFETCH(bool, dark);
    QFETCH(qreal, pixelRatio);
    QFETCH(bool, enabled);
    // The light palette is saved so it can be put back at the end, since useDarkPalette leaves the
    // dark one in place for later rows.
    const QPalette light = QApplication::palette();
    if (dark)
        useDarkPalette();

    QWidget area;
    area.resize(900, 500);
    const ResultsControls c = createResultsControls(&area);
    ResultEntries entries;
    for (int i = 1; i <= 40; ++i)
        entries.append(QStringLiteral("البقرة"), QByteArray::number(i), QByteArray::number(i + 7));
    // Wider than the list: elided.
    entries.append(QStringLiteral("سورة ذات اسم طويل جدا لا يتسع له عرض القائمة"), "5", "99");
    c.hits->append(entries);
    c.List1->setCheckState(1, Qt::Checked);
    c.List1->setCheckState(3, Qt::Checked);
    c.List1->setCurrentRow(3);
    c.List1->setEnabled(enabled);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    c.List1->setFocus();
    // A disabled list cannot take focus, so focus is only required when the list is enabled.
    QVERIFY(c.List1->hasFocus() || !enabled);

    const auto paint = [&](QAbstractItemDelegate* delegate, int firstRow) {
        c.List1->setItemDelegate(delegate);
        c.List1->scrollTo(c.List1->rowIndex(firstRow), QAbstractItemView::PositionAtTop);
        QWidget* const viewport = c.List1->viewport();
        // The image is sized in device pixels; at ratio 2, a 100 by 50 viewport gives a 200 by 100
        // image. setDevicePixelRatio lets render keep drawing in logical coordinates.
        QImage image((QSizeF(viewport->size()) * pixelRatio).toSize(),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // Both renders start from the same transparent pixels, so any difference comes from the
        // delegate alone.
        image.fill(Qt::transparent);
        viewport->render(&image);
        return image;
    };
    QStyledItemDelegate styled;
    HitRowDelegate hitRows;
    // Row 0 shows the checked and current rows at the top; row 30 scrolls toward the end of the 41
    // entries, where the elided one sits.
    for (const int firstRow : {0, 30}) {
        const QImage expected = paint(&styled, firstRow);
        const QImage actual = paint(&hitRows, firstRow);
        // The view holds only a pointer to the delegate, and both delegates are locals, so the
        // view is reset before they go out of scope.
        c.List1->setItemDelegate(nullptr);
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("rows from %1").arg(firstRow)));
    }
    QApplication::setPalette(light);
}

QTEST_MAIN(TestHitRowDelegate)
#include "test_hit_row_delegate.moc"
