// data/velisar.xcd, the layer of LibreOffice's configuration that the install
// puts beside the office's own: a Writer started the ordinary way, without
// any --accept option and on a brand-new profile, opens the pipe it names,
// and that is the pipe Velisar's link looks for.
#include "headless_writer.h"
#include "velisar/link/libreoffice/writer_link.h"
#include "velisar/link/libreoffice/writer_pipe_name.h"
#include "writer_test_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace velisar;

namespace {

const QString kSharedRegistry = QStringLiteral("/etc/libreoffice/registry");
const QString kBootstrap = QStringLiteral("/usr/lib/libreoffice/program/fundamentalrc");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestInstalledWriterLayer : public QObject {
    Q_OBJECT
private slots:
    void layerNamesTheLinksPipe();
    void writerStartedTheOrdinaryWayListens();
};

void TestInstalledWriterLayer::layerNamesTheLinksPipe() {
    const QByteArray layer = readAll(QStringLiteral(WRITER_LAYER));
    const QByteArray url = "<value>pipe,name=" + writerPipeName().toLatin1() +
                           ";urp;StarOffice.ComponentContext</value>";
    QCOMPARE(layer.count(url), 1);
    QCOMPARE(layer.count("ooSetupConnectionURL"), 1);
}

// The office's shared layer is replaced by a folder of the test's own that
// holds the same files and the installed layer, as the install leaves
// /etc/libreoffice/registry. The test's layer names a pipe of its own, so a
// Writer the user runs meanwhile keeps its pipe and is never reached.
void TestInstalledWriterLayer::writerStartedTheOrdinaryWayListens() {
    QTemporaryDir registry;
    QVERIFY(registry.isValid());
    const QDir shared(kSharedRegistry);
    for (const QString& name : shared.entryList({QStringLiteral("*.xcd")}, QDir::Files))
        QVERIFY(QFile::link(shared.filePath(name), registry.filePath(name)));
    const QString pipe = QStringLiteral("velisar_layer_%1").arg(QCoreApplication::applicationPid());
    QByteArray layer = readAll(QStringLiteral(WRITER_LAYER));
    layer.replace("pipe,name=" + writerPipeName().toLatin1() + ';',
                  "pipe,name=" + pipe.toLatin1() + ';');
    QVERIFY(layer.contains(pipe.toLatin1()));
    QFile copy(registry.filePath(QStringLiteral("velisar.xcd")));
    QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(layer) == layer.size());
    copy.close();

    // The office's own list of layers, with the test's folder for the
    // shared one.
    static const QRegularExpression layersLine(QStringLiteral("^CONFIGURATION_LAYERS=(.*)$"),
                                               QRegularExpression::MultilineOption);
    const QRegularExpressionMatch layers = layersLine.match(QString::fromUtf8(readAll(kBootstrap)));
    QVERIFY2(layers.hasMatch(), "no CONFIGURATION_LAYERS in the office's fundamentalrc");
    QString ours = layers.captured(1);
    const QString sharedUrl = QStringLiteral("xcsxcu:file://") + kSharedRegistry;
    QCOMPARE(ours.count(sharedUrl), 1);
    ours.replace(sharedUrl, QStringLiteral("xcsxcu:file://") + registry.path());

    HeadlessWriter writer;
    writer.setExtraArguments({QStringLiteral("-env:CONFIGURATION_LAYERS=") + ours});
    QVERIFY2(writer.start(false, pipe), "Writer does not open the layer's pipe");
    WriterTestDocument document(pipe);
    WriterLink link(pipe, kTestCallLimit);
    QVERIFY(link.attach());
    QCOMPARE(link.identity(), QStringLiteral("LibreOffice"));
    QCOMPARE(link.documentCount(), 1);
    // Only its owner can connect to the pipe's socket.
    const QFileInfo socket(QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(getuid()).arg(pipe));
    QVERIFY(socket.exists());
    QCOMPARE(socket.ownerId(), getuid());
    QVERIFY(!(socket.permissions() & (QFile::WriteGroup | QFile::WriteOther)));
}

QTEST_GUILESS_MAIN(TestInstalledWriterLayer)
#include "test_installed_writer_layer.moc"
