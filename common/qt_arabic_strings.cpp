#include "common/qt_arabic_strings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace common {

bool installQtArabicStrings() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // qt_ar pulls in qtbase_ar and the other modules' files where they exist.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if ((translator->load(QStringLiteral("qt_ar"), folder) ||
         translator->load(QStringLiteral("qtbase_ar"), folder)) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace common
