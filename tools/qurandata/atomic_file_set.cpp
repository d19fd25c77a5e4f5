#include "tools/qurandata/atomic_file_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace qurandata {

namespace fs = std::filesystem;

namespace {

fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

bool sameContent(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() != content.size())
        return false;
    return file.readAll() == content;
}

bool isThere(const QString& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(nativePath(path), ec));
}

// A second name for a file about to be replaced: a hard link, so that the
// file never leaves its place while the set is written, or a copy where the
// file system has no hard links.
bool keepAside(const QString& path, const QString& aside, QString* error) {
    std::error_code ec;
    fs::create_hard_link(nativePath(path), nativePath(aside), ec);
    if (!ec)
        return true;
    ec.clear();
    if (fs::copy_file(nativePath(path), nativePath(aside), ec))
        return true;
    *error = QString::fromStdString(ec.message());
    if (ec != std::errc::file_exists)
        QFile::remove(aside); // what a copy broken off left
    return false;
}

struct Pending {
    QString name;
    QString target;
    std::unique_ptr<QTemporaryFile> temp;
    QString aside;        // the old file's second name; empty when there was none
    bool renamed = false; // the new file stands in the target's place
    bool leftNew = false; // ... and the old one could not be put back
};

// Gives the files already replaced their old content back, the latest first.
// What cannot be put back is told in the outcome, file by file.
void putBack(std::vector<Pending>& pending, const QList<NamedContent>& files,
             const RenameFile& rename, FileSetOutcome* outcome) {
    QStringList failures;
    for (auto p = pending.rbegin(); p != pending.rend(); ++p) {
        if (!p->renamed) {
            if (!p->aside.isEmpty())
                QFile::remove(p->aside);
            continue;
        }
        QString why;
        if (p->aside.isEmpty()) {
            // There was no old file: the new one goes again.
            QFile file(p->target);
            if (file.remove())
                continue;
            why = file.errorString();
            failures.append(QStringLiteral("removing the new %1 failed too: %2").arg(p->name, why));
        } else {
            if (rename(p->aside, p->target, &why))
                continue;
            failures.append(
                QStringLiteral("putting the old %1 back failed too (it is kept as %2): %3")
                    .arg(p->name, p->aside, why));
        }
        p->leftNew = true;
    }
    if (failures.isEmpty())
        return;

    outcome->error += QStringLiteral("; ") + failures.join(QStringLiteral("; "));
    for (const NamedContent& file : files) {
        bool isNew = true; // a file that was already up to date holds the new content
        for (const Pending& p : pending) {
            if (p.name == file.name)
                isNew = p.leftNew;
        }
        (isNew ? outcome->leftNew : outcome->leftOld).append(file.name);
    }
}

} // namespace

bool renameFile(const QString& from, const QString& to, QString* error) {
    std::error_code ec;
    fs::rename(nativePath(from), nativePath(to), ec);
    if (!ec)
        return true;
    *error = QString::fromStdString(ec.message());
    return false;
}

FileSetOutcome writeFileSet(const QString& folder, const QList<NamedContent>& files,
                            const RenameFile& rename) {
    FileSetOutcome outcome;
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        outcome.error = QStringLiteral("%1: cannot create the folder").arg(folder);
        return outcome;
    }

    std::vector<Pending> pending;
    for (const NamedContent& file : files) {
        const QString target = dir.filePath(file.name);
        if (sameContent(target, file.content))
            continue;
        if (QFileInfo(target).isDir()) {
            outcome.error = QStringLiteral("%1: a folder stands in the file's place").arg(target);
            return outcome;
        }
        auto temp =
            std::make_unique<QTemporaryFile>(dir.filePath(file.name + QStringLiteral(".XXXXXX")));
        if (!temp->open() || temp->write(file.content) != file.content.size() || !temp->flush() ||
            !temp->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ReadOther)) {
            outcome.error = QStringLiteral("%1: %2").arg(target, temp->errorString());
            return outcome; // the temporary files remove themselves
        }
        temp->close();
        if (temp->error() != QFileDevice::NoError) {
            outcome.error = QStringLiteral("%1: %2").arg(target, temp->errorString());
            return outcome;
        }
        pending.push_back({file.name, target, std::move(temp), QString(), false, false});
    }

    for (Pending& p : pending) {
        if (!isThere(p.target))
            continue;
        const QString aside = p.temp->fileName() + QStringLiteral(".old");
        QString why;
        if (!keepAside(p.target, aside, &why)) {
            outcome.error =
                QStringLiteral("%1: cannot keep the old file aside: %2").arg(p.target, why);
            putBack(pending, files, rename, &outcome);
            return outcome;
        }
        p.aside = aside;
    }

    for (Pending& p : pending) {
        QString why;
        if (!rename(p.temp->fileName(), p.target, &why)) {
            outcome.error = QStringLiteral("%1: %2").arg(p.target, why);
            putBack(pending, files, rename, &outcome);
            return outcome;
        }
        p.temp->setAutoRemove(false);
        p.renamed = true;
    }

    for (const Pending& p : pending) {
        // A second name left behind would only take room; the set is whole.
        if (!p.aside.isEmpty())
            QFile::remove(p.aside);
        outcome.replaced.append(p.name);
    }
    outcome.written = true;
    return outcome;
}

} // namespace qurandata
