/*
 * Checks SwitchKeyboard against a fake desktop that records each step it is asked to take. It also
 * checks the helpers that turn an XKB symbols string into layout names, and a layout name into a
 * layout number. Each switching row gives the layout list, the active index, the letter, the
 * layout expected afterwards and the number of steps taken.
 */
#include "orvanta/shell/switch_keyboard.h"
#include "orvanta/shell/xkb_layout_names.h"

#include <QTest>

using namespace orvanta;

namespace {

// A desktop with a list of layouts, one of them active.
class FakeLayouts : public KeyboardLayouts {
public:
    // active must be a valid index into layouts, since currentLayout reads it with at().
    FakeLayouts(QList<quint32> layouts, int active) : layouts_(layouts), active_(active) {}
    quint32 currentLayout() const override { return layouts_.at(active_); }
    void activateNext() override {
        active_ = (active_ + 1) % layouts_.size();
        ++switches;
    }
    void activatePrevious() override {
        // Adding the size before subtracting keeps the index from going negative: at index 0 of 2
        // layouts, (0 + 2 - 1) % 2 = 1, the last one.
        active_ = (active_ + layouts_.size() - 1) % layouts_.size();
        ++switches;
    }
    // Counts every step in either direction; a row expecting 0 proves SwitchKeyboard made no call
    // at all.
    int switches = 0;

private:
    QList<quint32> layouts_;
    int active_;
};

} // namespace

class TestSwitchKeyboard : public QObject {
    Q_OBJECT
private slots:
    void switching_data();
    void switching();
    void xkbLayouts_data();
    void xkbLayouts();
    void inputLocales();
};

void TestSwitchKeyboard::switching_data() {
    QTest::addColumn<QList<quint32>>("layouts");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("language");
    QTest::addColumn<quint32>("after");
    QTest::addColumn<int>("switches");

    const QList<quint32> usArabic = {kUsEnglishLayout, kArabicLayout};
    const QList<quint32> ukUsArabic = {kUkEnglishLayout, kUsEnglishLayout, kArabicLayout};
    QTest::newRow("a from English") << usArabic << 0 << "a" << kArabicLayout << 1;
    QTest::newRow("A like a") << usArabic << 0 << "A" << kArabicLayout << 1;
    QTest::newRow("a while Arabic") << usArabic << 1 << "a" << kArabicLayout << 0;
    QTest::newRow("e from Arabic") << usArabic << 1 << "e" << kUsEnglishLayout << 1;
    QTest::newRow("E like e") << usArabic << 1 << "E" << kUsEnglishLayout << 1;
    QTest::newRow("e while English") << usArabic << 0 << "e" << kUsEnglishLayout << 0;
    // Only the single letters a and e, in either case, switch; another letter, an empty string or
    // a longer text leaves both the layout and the count alone.
    QTest::newRow("x does nothing") << usArabic << 0 << "x" << kUsEnglishLayout << 0;
    QTest::newRow("empty does nothing") << usArabic << 0 << "" << kUsEnglishLayout << 0;
    QTest::newRow("longer text does nothing") << usArabic << 0 << "ar" << kUsEnglishLayout << 0;
    // With UK English first, a from UK English takes no step, while e from it steps back once: (0
    // + 3 - 1) % 3 = 2, which is Arabic, not US English.
    QTest::newRow("a while UK English") << ukUsArabic << 0 << "a" << kUkEnglishLayout << 0;
    QTest::newRow("a steps to the next layout") << ukUsArabic << 1 << "a" << kArabicLayout << 1;
    QTest::newRow("e steps back one layout") << ukUsArabic << 0 << "e" << kArabicLayout << 1;
}

void TestSwitchKeyboard::switching() {
    QFETCH(QList<quint32>, layouts);
    QFETCH(int, active);
    QFETCH(QString, language);
    FakeLayouts desktop(layouts, active);
    SwitchKeyboard(desktop, language);
    QTEST(desktop.currentLayout(), "after");
    QTEST(desktop.switches, "switches");
}

void TestSwitchKeyboard::xkbLayouts_data() {
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QStringList>("layouts");
    // Names come out in the order of the symbols, keep their variants and lose the :n suffix; pc,
    // inet(...), group(...) and option entries such as ctrl(nocaps) are dropped wherever they
    // stand.
    QTest::newRow("English and Arabic")
        << "pc+us+ara:2+inet(evdev)+group(alt_shift_toggle)" << QStringList{"us", "ara"};
    QTest::newRow("one layout") << "pc+us+inet(evdev)" << QStringList{"us"};
    QTest::newRow("variants") << "pc+us(intl)+ara(digits):2+gb:3+inet(evdev)"
                              << QStringList{"us(intl)", "ara(digits)", "gb"};
    QTest::newRow("Arabic first") << "pc+ara+us:2+inet(evdev)" << QStringList{"ara", "us"};
    QTest::newRow("options after the first layout")
        << "pc+us+ctrl(nocaps)+compose(ralt)+ara:2" << QStringList{"us", "ara"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestSwitchKeyboard::xkbLayouts() {
    QFETCH(QString, symbols);
    QTEST(xkbLayoutsFromSymbols(symbols), "layouts");
}

void TestSwitchKeyboard::inputLocales() {
    QCOMPARE(inputLocaleOfXkbLayout(u"us"), kUsEnglishLayout);
    QCOMPARE(inputLocaleOfXkbLayout(u"ara"), kArabicLayout);
    QCOMPARE(inputLocaleOfXkbLayout(u"gb"), kUkEnglishLayout);
    // US International is another layout than US English.
    QCOMPARE(inputLocaleOfXkbLayout(u"us(intl)"), 0u);
    // A name with no known layout also yields 0.
    QCOMPARE(inputLocaleOfXkbLayout(u"de"), 0u);
}

QTEST_GUILESS_MAIN(TestSwitchKeyboard)
#include "test_switch_keyboard.moc"
