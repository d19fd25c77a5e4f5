// Draws Orvanta's pictures, each at its size and at twice its size
// ("name@2x.png", for screens at twice the scale), and makes its greeting
// chime, in the colours of the program (teal, gold, cream). What it writes
// is kept in the repository; run it again after changing a drawing or the
// chime:
//   cmake --build build --target orvanta_media
//   build/tools/orvanta_media/orvanta_media orvanta/shell/pictures orvanta/shell/data
// The window icon, orvanta.png, is the desktop icon's drawing, rendered by
// data/icons/render-icons.sh.
#include "artwork.h"
#include "chime.h"
#include "controls.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>

using namespace orvanta::media;

namespace {

struct Picture {
    const char* name;
    std::function<QImage(double)> draw;
};

QImage mirrored(const QImage& image) {
    return image.mirrored(true, false);
}

const Picture kPictures[] = {
    {"background", backgroundTexture},
    {"button-normal", [](double s) { return buttonTexture(s, false); }},
    {"button-hot", [](double s) { return buttonTexture(s, true); }},
    {"banner", banner},
    {"panel-end-right", panelEndRight},
    {"panel-end-left", [](double s) { return mirrored(panelEndRight(s)); }},
    {"bar-end-right", barEndRight},
    {"bar-end-left", [](double s) { return mirrored(barEndRight(s)); }},
    {"tab-tafsir1", [](double s) { return tafsirTab(s, false, QStringLiteral("تفسير الجلالين")); }},
    {"tab-tafsir2", [](double s) { return tafsirTab(s, true, QStringLiteral("التفسير الميسر")); }},
    {"icon-back", backIcon},
    {"icon-browse", browseIcon},
    {"icon-close", closeIcon},
    {"icon-format", formatIcon},
    {"icon-search", searchIcon},
    {"start-artwork", startArtwork},
    {"about-emblem", aboutEmblem},
    {"about-band", aboutBand},
};

bool save(const QImage& image, const QString& path) {
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvanta_media <pictures folder> <data folder>\n");
        return 2;
    }
    const QString pictures = QString::fromLocal8Bit(argv[1]) + u'/';
    const QString data = QString::fromLocal8Bit(argv[2]) + u'/';
    for (const Picture& picture : kPictures) {
        const QString name = pictures + QLatin1String(picture.name);
        if (!save(picture.draw(1), name + QStringLiteral(".png")) ||
            !save(picture.draw(2), name + QStringLiteral("@2x.png")))
            return 1;
    }
    QFile wav(data + QStringLiteral("besm.WAV"));
    if (!wav.open(QIODevice::WriteOnly) || wav.write(chime()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(wav.fileName()));
        return 1;
    }
    return 0;
}
