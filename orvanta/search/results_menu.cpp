/*
 * Builds the results window's menu bar and returns its menus and items in a ResultsMenu. Two
 * helpers give each menu and item the design name as its object name. Each menu also gets its
 * caption and each item its shortcut and enabled state. Menus are only made here; they are added
 * to the bar in one place at the end, which fixes their order there.
 */
#include "orvanta/search/results_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace orvanta {

namespace {

// The menu is made but not added. Its menuAction carries the same name, so the bar's entry can be
// found by name too.
QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
    auto* m = new QMenu(caption, parent);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// Items start disabled unless the caller passes true; en and fik are the only items made enabled
// here.
QAction* item(QMenu* parent, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}, bool enabled = false) {
    QAction* a = parent->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(shortcut);
    a->setEnabled(enabled);
    return a;
}

} // namespace

ResultsMenu createResultsMenu(QMainWindow* window) {
    ResultsMenu m;
    QMenuBar* bar = window->menuBar();

    m.f = menu(bar, "f", QStringLiteral("ملف"));
    m.en = item(m.f, "en", QStringLiteral("إنهاء"), QKeySequence(Qt::CTRL | Qt::Key_Q), true);

    m.fi = menu(bar, "fi", QStringLiteral("بحث وتصفح"));
    m.fik =
        item(m.fi, "fik", QStringLiteral("بحث عن كلمة"), QKeySequence(Qt::CTRL | Qt::Key_F), true);
    m.fis = item(m.fi, "fis", QStringLiteral("تصفح المصحف"), QKeySequence(Qt::CTRL | Qt::Key_G));

    m.co = menu(bar, "co", QStringLiteral("النسخ"));
    m.coa = item(m.co, "coa", QStringLiteral("نسخ الآية"), QKeySequence(Qt::CTRL | Qt::Key_C));
    m.cot = item(m.co, "cot", QStringLiteral("نسخ الآية و تفسيرها"),
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    // The separator gets a name and the text "-" so it can be found like the other items.
    m.li = m.co->addSeparator();
    m.li->setObjectName(QStringLiteral("li"));
    m.li->setText(QStringLiteral("-"));
    // com is a submenu of co and is added after the separator, so it opens from the end of that
    // menu.
    m.com = menu(m.co, "com", QStringLiteral("نسخ المحدد"));
    m.co->addMenu(m.com);
    m.cop_2 =
        item(m.com, "cop_2", QStringLiteral("الآيات فقط"), QKeySequence(Qt::CTRL | Qt::Key_D));
    m.cop_3 =
        item(m.com, "cop_3", QStringLiteral("الآيات وتفسيرها"), QKeySequence(Qt::CTRL | Qt::Key_E));

    // tnsek is a plain action placed on the bar, with no menu behind it, and starts disabled.
    m.tnsek = new QAction(QStringLiteral("تنسيق"), bar);
    m.tnsek->setObjectName(QStringLiteral("tnsek"));
    m.tnsek->setEnabled(false);

    m.hel = menu(bar, "hel", QStringLiteral("مساعدة"));
    m.help_1 = item(m.hel, "help_1", QStringLiteral("تعليمات"), QKeySequence(Qt::Key_F1));
    m.he = item(m.hel, "he", QStringLiteral("حول"));

    // The bar shows its entries in the order they are added here.
    bar->addMenu(m.f);
    bar->addMenu(m.fi);
    bar->addMenu(m.co);
    bar->addAction(m.tnsek);
    bar->addMenu(m.hel);
    return m;
}

} // namespace orvanta
