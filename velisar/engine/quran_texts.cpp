/*
 * Loads the vocalised and plain data files from the program folder, decoding each from code page
 * 1256. A missing file is shown through the callback and ends loading. A file that cannot be
 * opened or read leaves its text empty. Every step is logged.
 */
#include "velisar/engine/quran_texts.h"

#include "common/cp1256.h"
#include "velisar/engine/sora_names.h"
#include "velisar/log_categories.h"

#include <QFile>
#include <QFileInfo>

namespace velisar {

namespace {

// A regular file counts whatever its permissions; a folder of that name or
// a dangling link does not.
bool dataFileExists(const QString& path) {
    // A folder or broken link with the data file's name fails here and so counts as missing.
    return QFileInfo(path).isFile();
}

QString readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(velisarData, "cannot open %s (%s): its text stays empty", qUtf8Printable(path),
               qUtf8Printable(file.errorString()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    // readAll() gives no failure of its own, so the device's error is checked after it.
    if (file.error() != QFileDevice::NoError) {
        qCInfo(velisarData, "cannot read %s (%s): its text stays empty", qUtf8Printable(path),
               qUtf8Printable(file.errorString()));
        return {};
    }
    const QString text = common::cp1256::decode(bytes);
    qCInfo(velisarData, "read %s: %lld bytes, %lld characters", qUtf8Printable(path),
           qlonglong(bytes.size()), qlonglong(text.size()));
    return text;
}

} // namespace

void QuranTexts::Fill_Sora_Names() {
    Sora_Names = soraNameTable();
}

LoadOutcome QuranTexts::Open_Moshaf_Data_File(const QString& programFolder,
                                              const ShowVelisarMessage& show) {
    const QString folder = programFolder.endsWith(u'/') ? programFolder : programFolder + u'/';
    // References tie each file's name and code to the text member it fills; the order sets which
    // missing file is reported.
    const struct {
        const QString& name;
        const QString& code;
        QString& text;
    } files[] = {{kVocalizedFileName, kVocalizedFileCode, Vocalized_Text},
                 {kPlainFileName, kPlainFileCode, Plain_Text}};
    for (const auto& file : files) {
        const QString path = folder + file.name;
        // A text already read stays filled when a later file is missing.
        if (!dataFileExists(path)) {
            qCInfo(velisarData, "%s is missing: the program ends", qUtf8Printable(path));
            // An empty callback only logs.
            if (show)
                show(missingFileMessage(file.code));
            return LoadOutcome::EndProgram;
        }
        file.text = readWholeFile(path);
    }
    return LoadOutcome::Loaded;
}

} // namespace velisar
