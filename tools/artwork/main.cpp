// artwork_gen: draws every skin picture of orvandesk and saves them as PNG.
//   artwork_gen <output dir> <ORG table> <ORG1 table>
// or every skin picture of pellisdesk, drawn to its own tables:
//   artwork_gen --pellis <output dir> <ORG table> <ORG1 table>
// or the desktop's application icons of one program, as an icon theme tree
// (<output dir>/hicolor/<n>x<n>/apps/<program>.png):
//   artwork_gen --icons <output dir> orvandesk|pellisdesk
// The layout table decides where printed words and bar slots go, so pictures
// and controls stay in line when the layout changes.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

#include "tools/artwork/Art.h"

namespace {

// Carlito (fonts-crosextra-carlito) is metric-compatible with the tables'
// caption font and covers Latin and Cyrillic, so printed words match the
// captions. Loading the files directly keeps the pictures the same whatever
// else is installed.
void loadFonts() {
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/crosextra/");
    for (const char* f : {"Carlito-Regular.ttf", "Carlito-Bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(dir + QLatin1String(f)) < 0)
            std::fprintf(stderr, "artwork: %s not found, using the system's sans font\n", f);
    }
}

// The sizes desktops ask the hicolor theme for.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

int writeIcons(const QString& outDir, const QString& program) {
    // One drawing; each program has its own accent so the two tell apart in a menu.
    QColor accent;
    if (program == QLatin1String("orvandesk")) {
        accent = artwork::theme::kAccent;
    } else if (program == QLatin1String("pellisdesk")) {
        accent = QColor(0, 168, 190);
    } else {
        std::fprintf(stderr, "artwork: no icon for %s\n", qPrintable(program));
        return 1;
    }
    for (const int size : kIconSizes) {
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(outDir).arg(size);
        if (!QDir().mkpath(dir) ||
            !artwork::appIcon(size, accent).save(dir + "/" + program + ".png", "PNG")) {
            std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}

int save(const artwork::Pictures& pictures, const QString& dir) {
    const QDir out(dir);
    if (!out.mkpath(".")) return 1;
    for (const artwork::Picture& pic : pictures) {
        if (!pic.image.save(out.filePath(pic.name + ".png"), "PNG")) {
            std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(pic.name));
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--icons"))
        return writeIcons(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const bool pellis = argc == 5 && QLatin1String(argv[1]) == QLatin1String("--pellis");
    if (pellis) {
        --argc;
        ++argv;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: artwork_gen [--pellis] <output dir> <ORG> <ORG1>\n");
        return 1;
    }
    loadFonts();
    artwork::Layout l;
    if (!l.org.load(QString::fromLocal8Bit(argv[2]), "org") ||
        !l.page.load(QString::fromLocal8Bit(argv[3]), "org1")) {
        std::fprintf(stderr, "artwork: cannot read the tables\n");
        return 1;
    }
    artwork::setLayout(std::move(l));

    artwork::Pictures pictures;
    if (pellis) {
        artwork::addPellisPictures(pictures);
        return save(pictures, QString::fromLocal8Bit(argv[1]));
    }
    artwork::addPagePictures(pictures, "L1_", artwork::englishWords());
    artwork::addPagePictures(pictures, "L2_", artwork::russianWords());
    artwork::addPlaceholderSet(pictures, "L3_");
    artwork::addWindowPictures(pictures);
    artwork::addControlPictures(pictures);
    artwork::addGunPictures(pictures);

    return save(pictures, QString::fromLocal8Bit(argv[1]));
}
