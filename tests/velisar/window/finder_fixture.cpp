/*
 * Builds a finder window for tests, over the fixture's own fake word processor or over one passed
 * in, with a counted keyboard switch and end of program. It loads the window until it is active,
 * and drives a search and a double click the way a user would.
 */
#include "finder_fixture.h"

#include "support/platform_noise.h"
#include "support/typing.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace velisar {

// Passes the fixture's own fake, which is declared before window and so is constructed before the
// window gets it.
FinderFixture::FinderFixture(const QString& programFolder)
    : FinderFixture(wordProcessor, programFolder) {}

// lockDir is declared before window, so its folder already exists when the lock path is built.
FinderFixture::FinderFixture(WordProcessor& inUse, const QString& programFolder)
    : window(inUse, keyboard, {programFolder, lockDir.filePath(QStringLiteral("velisar.lock"))}) {
    // The window is raised and sized at every layout.
    dropPlatformWarnings();
    wordProcessor.running = false;
    window.setEndProgram([this] { ++ended; });
}

bool FinderFixture::load() {
    if (!window.Form_Load())
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

void search(FinderFixture& f, const QString& query) {
    auto* text = f.control<QLineEdit>(QStringLiteral("Text1"));
    text->setFocus();
    text->selectAll();
    QTest::keyClick(text, Qt::Key_Delete);
    typeText(text, query);
    QTest::keyClick(text, Qt::Key_Return);
}

// The first click selects the row; QTest's double click then sends only the second.
void doubleClick(QListWidget* list, int row) {
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace velisar
