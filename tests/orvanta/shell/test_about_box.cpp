/*
 * Checks AboutBox: the place of each control in twips, its window traits, its texts and whether
 * they fit, its two clickable labels, and its OK button. The file also checks showHelp, which
 * opens helpFilePath through the desktop or through the viewer at helpViewerPath. For the whole
 * test case, desktop_ is the URL handler for the file, https and mailto schemes, so
 * QDesktopServices::openUrl on those schemes reaches desktop_.opened instead of a real program;
 * init clears that list. The help tests build a program folder in a temporary folder, point
 * setAppDir at it, shape help.mht and the viewer as a file, link, folder or nothing, and record
 * message boxes with MessageBoxWatcher.
 */
#include "common/twips_geometry.h"
#include "orvanta/shell/about_box.h"
#include "orvanta/shell/font_substitutions.h"
#include "orvanta/shell/help_command.h"
#include "orvanta/shell/message_box.h"
#include "orvanta/store/app_dir.h"
#include "support/message_box_watcher.h"
#include "support/recording_desktop.h"
#include "tests/orvanta/fresh_run.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace orvanta;

class TestAboutBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void controls_data();
    void controls();
    void box();
    void texts();
    void textsFit();
    void links();
    void okCloses();
    void help_data();
    void help();
    void helpViewer_data();
    void helpViewer();

private:
    // desktop_ receives opened URLs through its "open" slot; owner_ is the parent passed to every
    // box.
    RecordingDesktop desktop_;
    QWidget owner_;
};

void TestAboutBox::initTestCase() {
    // Runs once for the whole case, before any AboutBox is built.
    installFontSubstitutions();
    // QDesktopServices then calls desktop_'s "open" slot with the URL for each of these schemes.
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &desktop_, "open");
}

void TestAboutBox::cleanupTestCase() {
    // Unset here because desktop_ is destroyed with the test object, and the handlers must not
    // outlive it.
    for (const char* scheme : {"file", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestAboutBox::init() {
    startFreshRun();
    // Each test then sees only the URLs it opened itself.
    desktop_.opened.clear();
}

void TestAboutBox::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("rect");
    // Rectangles in twips, as x, y, width and height, the form twipsGeometry returns.
    QTest::newRow("Image1") << "Image1" << QRectF(1680, 120, 3000, 1200);
    QTest::newRow("the tall picture") << "Image2" << QRectF(120, 0, 1095, 2340);
    QTest::newRow("Label2") << "Label2" << QRectF(1560, 1320, 3255, 615);
    QTest::newRow("Label1") << "Label1" << QRectF(1560, 1920, 3255, 570);
    QTest::newRow("Label3") << "Label3" << QRectF(1440, 2520, 1695, 255);
    QTest::newRow("Label8") << "Label8" << QRectF(3360, 2520, 1440, 195);
    QTest::newRow("Command1") << "Command1" << QRectF(120, 2400, 1095, 330);
    // The frame shape is as large as the whole box, the same 5235 by 2895 twips that box()
    // converts to pixels.
    QTest::newRow("Shape1, round the whole box") << "Shape1" << QRectF(0, 0, 5235, 2895);
}

void TestAboutBox::controls() {
    QFETCH(QString, name);
    AboutBox hola(&owner_);
    auto* control = hola.findChild<QWidget*>(name);
    QVERIFY(control);
    QTEST(common::twipsGeometry(control), "rect");
    // Controls named Image… must also carry a loaded picture.
    if (auto* picture = qobject_cast<QLabel*>(control); picture && name.startsWith("Image"))
        QVERIFY(!picture->pixmap().isNull());
}

// Borderless, white, its own window owned by the window that opened it, and
// centred on the screen.
void TestAboutBox::box() {
    AboutBox hola(&owner_);
    QCOMPARE(hola.objectName(), QStringLiteral("hola"));
    QVERIFY(hola.isWindow());
    QCOMPARE(hola.parentWidget(), &owner_);
    QVERIFY(hola.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(hola.palette().color(QPalette::Window), QColor(Qt::white));
    // At 15 twips per pixel (96 dpi), 5235 by 2895 twips gives 349 by 193 pixels.
    const double perPixel = common::twipsPerPixel(&hola);
    QCOMPARE(hola.size(), QSize(qRound(5235 / perPixel), qRound(2895 / perPixel)));
    const QRect screen = hola.screen()->geometry();
    // Centring uses integer halves: on a 1920 by 1080 screen, a 349 by 193 box stands at (785,
    // 443).
    QCOMPARE(hola.pos(),
             QPoint((screen.width() - hola.width()) / 2, (screen.height() - hola.height()) / 2));
    QVERIFY(!hola.isModal());
}

void TestAboutBox::texts() {
    AboutBox hola(&owner_);
    // The lines are joined by CRLF, the separator textsFit splits on.
    QCOMPARE(hola.Label2()->text(),
             QStringLiteral("هــذا هو الإصدار الأول من البرنامـج وهو مجاني\r\n"
                            "لإثراء المكتبة الحاسوبية بالبرامج العربية المفيدة\r\n"
                            "دعــواتكــم الصالحـــة لـــي ولجميــع المسلميــن"));
    QCOMPARE(hola.Label8()->text(), QStringLiteral("المشرف على البرنامج"));
    QCOMPARE(hola.Label8()->toolTip(), QStringLiteral("بريد المشرف على البرنامج"));
    QVERIFY(hola.Label8()->font().underline());
    QCOMPARE(hola.Command1()->text(), QStringLiteral("موافق"));
    // The greeting names the project and credits the Quran text's source.
    QVERIFY(hola.Label1()->text().contains(QStringLiteral("QuranDesk")));
    QVERIFY(hola.Label1()->text().contains(QStringLiteral("tanzil.net")));
    QVERIFY(hola.Label1()->toolTip().contains(QStringLiteral("tanzil.net")));
    QVERIFY(hola.Label3()->text().contains(QStringLiteral("هـ")));
    // Both clickable labels show the pointing-hand cursor.
    for (QLabel* link : {hola.Label1(), hola.Label8()})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
}

// Every line of the labels stands whole in its label: as wide as the label
// at most, and the lines' ink within its height.
void TestAboutBox::textsFit() {
    AboutBox hola(&owner_);
    for (QLabel* label : {hola.Label1(), hola.Label2(), hola.Label3(), hola.Label8()}) {
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(QStringLiteral("\r\n"));
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        // The lines' ink is full line spacing for every line but the last, plus the tight height
        // of the last line's ink. Three lines at spacing 20, with 14 pixels of ink in the last,
        // need 54 pixels.
        const int inked = metrics.lineSpacing() * int(lines.size() - 1) +
                          metrics.tightBoundingRect(lines.last()).height();
        QVERIFY2(inked <= label->height(), qPrintable(label->objectName()));
    }
}

void TestAboutBox::links() {
    AboutBox hola(&owner_);
    hola.show();
    // The clicks below need the box on screen to reach the labels.
    QVERIFY(QTest::qWaitForWindowExposed(&hola));
    QTest::mouseClick(hola.Label1(), Qt::LeftButton);
    QTest::mouseClick(hola.Label8(), Qt::LeftButton);
    // One URL per click, in click order: the web address from Label1, then the mail link from
    // Label8.
    QCOMPARE(desktop_.opened, (QList<QUrl>{QUrl(QStringLiteral("https://tanzil.net")),
                                           QUrl(QStringLiteral("mailto:?subject=Orvanta"))}));
    // Elsewhere in the box a click opens nothing.
    QTest::mouseClick(hola.Label2(), Qt::LeftButton);
    QCOMPARE(desktop_.opened.size(), 2);
}

void TestAboutBox::okCloses() {
    QPointer<AboutBox> hola = new AboutBox(&owner_);
    hola->show();
    QVERIFY(QTest::qWaitForWindowExposed(hola));
    QTest::mouseClick(hola->Command1(), Qt::LeftButton);
    // Polls until the QPointer is null, as the box deletes itself only after the close is
    // processed.
    QTRY_VERIFY(!hola); // closed and discarded
}

// The help command opens help.mht when the program folder holds it as a
// file, whatever the file's permissions or the folder's visibility; else it
// says the help is missing.
void TestAboutBox::help_data() {
    // The folder name is made inside a fresh temporary folder; the leading dot in ".bin" hides it
    // on Unix.
    QTest::addColumn<QString>("folder"); // the program folder, in the test's folder
    QTest::addColumn<QString>("make");   // how help.mht is there
    QTest::addColumn<bool>("opened");
    QTest::newRow("a file") << "bin"
                            << "file" << true;
    QTest::newRow("read-only") << "bin"
                               << "read-only" << true;
    // Only being a file counts; read permission does not, so even an unreadable help.mht is
    // opened.
    QTest::newRow("unreadable") << "bin"
                                << "unreadable" << true;
    QTest::newRow("in a hidden folder") << ".bin"
                                        << "file" << true;
    QTest::newRow("a link to a file") << "bin"
                                      << "link" << true;
    QTest::newRow("missing") << "bin"
                             << "none" << false;
    // A folder and a link to nothing are not files, so both give the message instead.
    QTest::newRow("a folder named help.mht") << "bin"
                                             << "folder" << false;
    QTest::newRow("a link to nothing") << "bin"
                                       << "dangling link" << false;
}

void TestAboutBox::help() {
    QFETCH(QString, folder);
    QFETCH(QString, make);
    QFETCH(bool, opened);
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(folder));
    // helpFilePath follows the folder set here, which the next check confirms.
    setAppDir(dir.filePath(folder));
    const QString path = helpFilePath();
    QCOMPARE(path, dir.filePath(folder) + QStringLiteral("/help.mht"));
    if (make == "folder") {
        // help.mht is made as a directory.
        QVERIFY(dir.mkpath(path));
    } else if (make == "link") {
        QFile target(root.filePath(QStringLiteral("real.mht")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        // The link points to a real, empty file outside the program folder.
        QVERIFY(QFile::link(target.fileName(), path));
    } else if (make == "dangling link") {
        QVERIFY(QFile::link(root.filePath(QStringLiteral("gone.mht")), path));
    } else if (make != "none") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (make == "read-only")
            QVERIFY(f.setPermissions(QFile::ReadOwner));
        if (make == "unreadable")
            QVERIFY(f.setPermissions({}));
    }

    // Records each message box shown during showHelp, so the test can check its texts without
    // showing the box.
    MessageBoxWatcher boxes;
    showHelp(&owner_);
    if (opened) {
        QCOMPARE(desktop_.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(boxes.seen().isEmpty());
    } else {
        QVERIFY(desktop_.opened.isEmpty());
        QCOMPARE(boxes.seen().size(), 1);
        QCOMPARE(boxes.seen().first().title, QStringLiteral("عفوا"));
        QCOMPARE(boxes.seen().first().text, QStringLiteral("ملف التعليمات غير موجود"));
        // No icon is shown in the box.
        QCOMPARE(boxes.seen().first().icon, QMessageBox::NoIcon);
        // Right to left, the text standing at the right edge.
        QCOMPARE(boxes.seen().first().direction, Qt::RightToLeft);
        // visualAlignment swaps left and right for right to left, so an alignment given as leading
        // or left must come out as right here.
        QVERIFY(QStyle::visualAlignment(Qt::RightToLeft, boxes.seen().first().alignment) &
                Qt::AlignRight);
    }
}

// The viewer beside the program opens the help; the desktop's program only
// when no viewer can be started there. A stand-in viewer, a script, notes
// each file it is started on.
void TestAboutBox::helpViewer_data() {
    QTest::addColumn<QString>("viewer"); // what lies beside the program by its name
    QTest::addColumn<bool>("started");
    QTest::newRow("a program") << "program" << true;
    QTest::newRow("a link to a program") << "link" << true;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("not executable") << "not executable" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link to nothing") << "dangling link" << false;
}

void TestAboutBox::helpViewer() {
    QFETCH(QString, viewer);
    QFETCH(bool, started);
    QTemporaryDir root;
    QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("bin")));
    setAppDir(dir.filePath(QStringLiteral("bin")));
    const QString notes = root.filePath(QStringLiteral("started"));
    // The script appends its arguments as one line to root/started. Copied or linked as
    // bin/orvanta-help-viewer, its $0 lies in bin, so "../started" is the notes file.
    const QString script = root.filePath(QStringLiteral("viewer.sh"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >>\"$(dirname \"$0\")/../started\"\n");
        f.close();
        // Made executable, so the copy or link to it can be started.
        QVERIFY(f.setPermissions(f.permissions() | QFile::ExeOwner));
    }
    const QString path = helpViewerPath();
    QCOMPARE(path, dir.filePath(QStringLiteral("bin/orvanta-help-viewer")));
    if (viewer == "program") {
        QVERIFY(QFile::copy(script, path));
    } else if (viewer == "link") {
        QVERIFY(QFile::link(script, path));
    } else if (viewer == "not executable") {
        QVERIFY(QFile::copy(script, path));
        // A copy stripped to read and write only, so it cannot be started.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    } else if (viewer == "folder") {
        QVERIFY(dir.mkpath(path));
    } else if (viewer == "dangling link") {
        QVERIFY(QFile::link(root.filePath(QStringLiteral("gone")), path));
    }

    // No help document: the message, and no viewer started for it.
    MessageBoxWatcher boxes;
    // With no help.mht yet, the message appears and nothing is started or opened.
    showHelp(&owner_);
    QCOMPARE(boxes.seen().size(), 1);

    {
        // Creates an empty help.mht, closed again at the end of the block.
        QFile help(helpFilePath());
        QVERIFY(help.open(QIODevice::WriteOnly));
    }
    showHelp(&owner_);
    if (started) {
        // Started once, on the help document, of the two commands.
        auto notesRead = [&notes] {
            QFile f(notes);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        // The viewer runs as its own process, so the test polls up to 20 seconds for its line to
        // appear.
        QTRY_VERIFY_WITH_TIMEOUT(notesRead().endsWith(QLatin1Char('\n')), 20000);
        // Exactly one line naming the help file: the viewer was started once, and only by the
        // second call.
        QCOMPARE(notesRead(), helpFilePath() + QLatin1Char('\n'));
        QVERIFY(desktop_.opened.isEmpty());
    } else {
        // Without a usable viewer, the desktop opens the help file's local URL, and the script
        // never runs.
        QCOMPARE(desktop_.opened, QList<QUrl>{QUrl::fromLocalFile(helpFilePath())});
        QVERIFY(!QFile::exists(notes));
    }
    // Still one box: the second call showed no message.
    QCOMPARE(boxes.seen().size(), 1);
}

// QTEST_MAIN creates a full application, since these tests show windows and click on them.
QTEST_MAIN(TestAboutBox)
#include "test_about_box.moc"
