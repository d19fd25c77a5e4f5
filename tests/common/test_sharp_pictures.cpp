#include "common/sharp_picture.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>

// The pictures of one program's resources (PICTURES, a resource folder, with
// at least FEWEST_PICTURES pictures) and how they are loaded. The suite runs
// this test at normal and at twice the scale (QT_SCALE_FACTOR=2).
class TestSharpPictures : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyPictureHasAPartnerOfTwiceItsSize();
    void partnerNames_data();
    void partnerNames();
    void loadedAtTheScreensScale_data();
    void loadedAtTheScreensScale();

private:
    QStringList pictures_; // the 1x pictures
};

void TestSharpPictures::initTestCase() {
    QDirIterator found(QStringLiteral(PICTURES), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!path.endsWith(QStringLiteral("@2x.png")))
            pictures_ << path;
    }
    QVERIFY2(pictures_.size() >= FEWEST_PICTURES, qPrintable(pictures_.join(u' ')));
}

// A partner missing, of another size or without its 1x picture: the screen
// at twice the scale shows a blurred picture, or a partner no one loads.
void TestSharpPictures::everyPictureHasAPartnerOfTwiceItsSize() {
    QStringList faults;
    QStringList partners;
    for (const QString& path : std::as_const(pictures_)) {
        const QString partner = common::doubleSizeName(path);
        partners << partner;
        const QSize size = QImageReader(path).size();
        const QSize partnerSize = QImageReader(partner).size();
        if (!partnerSize.isValid())
            faults << path + QStringLiteral(": no ") + partner;
        else if (partnerSize != size * 2)
            faults << QStringLiteral("%1: %2x%3, %4: %5x%6")
                          .arg(path)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(partner)
                          .arg(partnerSize.width())
                          .arg(partnerSize.height());
    }
    QDirIterator found(QStringLiteral(PICTURES), {QStringLiteral("*@2x.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        if (!partners.contains(path))
            faults << path + QStringLiteral(": no 1x picture");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestSharpPictures::partnerNames_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("partner");
    QTest::newRow("resource") << ":/a/button-hot.png"
                              << ":/a/button-hot@2x.png";
    QTest::newRow("dot in a folder") << "/x.y/icon"
                                     << "/x.y/icon@2x";
    QTest::newRow("two dots") << "tab.tafsir1.png"
                              << "tab.tafsir1@2x.png";
}

void TestSharpPictures::partnerNames() {
    QFETCH(QString, path);
    QFETCH(QString, partner);
    QCOMPARE(common::doubleSizeName(path), partner);
}

void TestSharpPictures::loadedAtTheScreensScale_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : std::as_const(pictures_))
        QTest::newRow(qPrintable(path)) << path;
}

// At twice the scale the partner, with every pixel of it; at normal scale
// the 1x picture. Both take the 1x picture's room in a window.
void TestSharpPictures::loadedAtTheScreensScale() {
    QFETCH(QString, path);
    const QSize size = QImageReader(path).size();
    const QPixmap picture = common::sharpPicture(path);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
    const qreal ratio = qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), size * ratio);
}

QTEST_MAIN(TestSharpPictures)
#include "test_sharp_pictures.moc"
