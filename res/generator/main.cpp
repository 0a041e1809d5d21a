// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// tallix-resgen: draws every picture of the media library into a folder and writes the
// resource collection file that rcc bundles; with "contact-sheet" it renders a bundle's
// pictures onto overview pages for review.

#include "Painting.h"
#include "Pictures.h"
#include "catalogue/PictureCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QResource>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <set>
#include <thread>

namespace {

using tallix::PictureInfo;
using tallix::PictureKind;

// Each drawing family is tried in turn, and the `||` chain stops at the first one that recognises
// the id. `DrawSmallPicture` returns false and leaves `out` untouched for any id outside its
// switch, so an id no family knows ends as false with an empty image.
bool DrawAny(int id, QImage& out)
{
    using namespace tallix::art;
    return DrawButtonPicture(id, out) || DrawScenePicture(id, out) || DrawPrizePicture(id, out) ||
           DrawSmallPicture(id, out);
}

// Rejects a drawing whose size is not the catalogued size times `scale`: a picture catalogued at
// 50×76 must come back as 100×152 at scale 2. Otherwise it writes the file under `folder/pictures`
// in the catalogued format and returns false with `error` filled on any failure.
bool SavePicture(const PictureInfo& info, int scale, const QImage& drawn, const QString& folder,
                 QString& error)
{
    if (drawn.width() != info.width * scale || drawn.height() != info.height * scale) {
        error = QString("picture %1 drawn at %2x%3 for scale %4, catalogued %5x%6")
                    .arg(info.id)
                    .arg(drawn.width())
                    .arg(drawn.height())
                    .arg(scale)
                    .arg(info.width)
                    .arg(info.height);
        return false;
    }
    const QString path =
        QString("%1/pictures/%2").arg(folder, QString::fromStdString(tallix::PictureFileName(info, scale)));
    bool ok = false;
    // A kind outside these three cases leaves `ok` false, so it is reported as a write failure.
    switch (info.kind) {
    case PictureKind::Bitmap:
        // BMP and JPG are written as 24-bit RGB without alpha. Only the PNG case keeps the alpha
        // channel. JPG is saved at quality 90.
        ok = drawn.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
        break;
    case PictureKind::Png:
        ok = drawn.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
        break;
    case PictureKind::Jpg:
        ok = drawn.convertToFormat(QImage::Format_RGB888).save(path, "JPG", 90);
        break;
    }
    if (!ok) {
        error = "cannot write " + path;
    }
    return ok;
}

// Creates the three subfolders, then draws and saves every catalogued picture at every scale on
// two threads. Cursors and icons follow on the calling thread, and the `.qrc` listing every
// written file comes last. Returns 1 at the first failure and 0 when everything was written.
int Generate(const QString& folder)
{
    // `mkpath` also succeeds when the folder already exists, so a rerun into the same folder
    // works.
    for (const char* sub : {"pictures", "cursors", "icons"}) {
        if (!QDir().mkpath(folder + "/" + sub)) {
            std::fprintf(stderr, "tallix-resgen: cannot create %s/%s\n", qPrintable(folder), sub);
            return 1;
        }
    }
    const auto& pictures = tallix::PictureCatalogue();

    // Two workers share the pictures at every scale; painting into QImage is safe off the main
    // thread, and each worker keeps its own scale.
    std::vector<std::pair<size_t, int>> jobs;
    // One job per (picture index, scale) pair, ordered scale by scale. With 3 pictures and 2
    // scales there are 6 jobs.
    for (const int scale : tallix::kPictureScales) {
        for (size_t i = 0; i < pictures.size(); ++i)
            jobs.emplace_back(i, scale);
    }
    // One error slot per worker. Each worker writes only its own slot, so the two threads never
    // touch the same string.
    std::vector<QString> errors(2);
    auto work = [&](int worker) {
        // Worker 0 takes the even jobs and worker 1 the odd ones. With 5 jobs, worker 0 does 0, 2
        // and 4, and worker 1 does 1 and 3.
        for (size_t j = worker; j < jobs.size(); j += 2) {
            const auto [i, scale] = jobs[j];
            // The scale is set just before drawing and put back to 1 straight after, on the
            // failing path too. Nothing drawn later on this thread therefore inherits a larger
            // scale.
            tallix::art::SetPictureScale(scale);
            QImage drawn;
            const bool drawnOk = DrawAny(pictures[i].id, drawn);
            tallix::art::SetPictureScale(1);
            if (!drawnOk) {
                // A worker stops at its first failure. The other worker still finishes its own
                // share before `join` returns.
                errors[worker] = QString("no drawing for picture %1").arg(pictures[i].id);
                return;
            }
            if (!SavePicture(pictures[i], scale, drawn, folder, errors[worker])) {
                return;
            }
        }
    };
    // The second thread runs the odd jobs while this thread runs the even ones. `join` must come
    // before the error slots are read.
    std::thread second(work, 1);
    work(0);
    second.join();
    // Only the first non-empty slot is printed, so worker 0's error wins when both failed.
    for (const auto& e : errors) {
        if (!e.isEmpty()) {
            std::fprintf(stderr, "tallix-resgen: %s\n", qPrintable(e));
            return 1;
        }
    }

    // The resource list is rebuilt from the catalogue in scale-then-picture order. It does not
    // depend on which worker wrote which file.
    QStringList files;
    for (const int scale : tallix::kPictureScales) {
        for (const auto& info : pictures)
            files << "pictures/" + QString::fromStdString(tallix::PictureFileName(info, scale));
    }
    for (const auto& cursor : tallix::CursorCatalogue()) {
        const QString name = QString("cursors/%1.png").arg(cursor.id);
        // Cursors and icons are drawn only after both workers have finished, on this thread alone.
        if (!tallix::art::DrawCursor(cursor.id).save(folder + "/" + name, "PNG")) {
            std::fprintf(stderr, "tallix-resgen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        files << name;
    }
    for (int size : tallix::IconSizes()) {
        const QString name = QString("icons/%1-%2.png").arg(tallix::kIconId).arg(size);
        if (!tallix::art::DrawIcon(size)
                 .convertToFormat(QImage::Format_ARGB32)
                 .save(folder + "/" + name, "PNG")) {
            std::fprintf(stderr, "tallix-resgen: cannot write %s\n", qPrintable(name));
            return 1;
        }
        files << name;
    }

    // Truncating the file means a rerun replaces the old collection instead of appending to it.
    QFile qrc(folder + "/tallixres.qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "tallix-resgen: cannot write the collection file\n");
        return 1;
    }
    QTextStream out(&qrc);
    // Paths are listed relative to the `.qrc` under prefix "/". A file written as
    // `cursors/154.png` is therefore read back as `:/cursors/154.png`, which is the form
    // `ContactSheet` uses.
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // The pictures read before the first paint on the design's screen (the menu's base, the
    // starting mode's preview, the frame's tile), at the design's size: kept uncompressed they are
    // decoded straight from the mapped bundle instead of being inflated first.
    QStringList uncompressed;
    for (const tallix::Picture early :
         {tallix::Picture::MenuBase, tallix::Picture::MixedDrillPreview, tallix::Picture::FrameTile}) {
        // A picture that `FindPicture` cannot find is simply not marked. Only list entries whose
        // names equal the name built here without a scale argument get the threshold.
        if (const tallix::PictureInfo* info = tallix::FindPicture(tallix::PictureId(early)))
            uncompressed << "pictures/" + QString::fromStdString(tallix::PictureFileName(*info));
    }
    for (const auto& f : files) {
        // With a threshold of 100, compression would have to save the whole file, so rcc stores
        // these entries as they are.
        out << (uncompressed.contains(f) ? "  <file threshold=\"100\">" : "  <file>") << f << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    return 0;
}

// Contact sheet -------------------------------------------------------------------------------

struct Tile
{
    QString label;
    QImage image;
};

// Paints an 8-pixel checkerboard over `r` so transparent areas of a picture are visible. The
// parity of the cell's column plus row picks light or dark, and the intersection clips cells at
// the edge.
void Checker(QPainter& p, const QRect& r)
{
    for (int y = r.top(); y < r.bottom(); y += 8) {
        for (int x = r.left(); x < r.right(); x += 8) {
            const bool dark = ((x - r.left()) / 8 + (y - r.top()) / 8) % 2;
            p.fillRect(QRect(x, y, 8, 8).intersected(r),
                       dark ? QColor(204, 204, 204) : QColor(240, 240, 240));
        }
    }
}

// Lays tiles out in rows on pages of the given width; each tile is scaled to fit a box.
int WritePages(const QString& folder, const QString& name, const QString& title,
               const std::vector<Tile>& tiles, int boxW, int boxH, int pageW = 1600, int maxPageH = 2000)
{
    // The 60 pixels on top are the title band. For the layouts sheet (boxes 770×560): cols =
    // (1600−14)/(770+14) = 2 and rows per page = (2000−60)/(560+34+14) = 3, so 6 tiles per page.
    const int labelH = 34, gap = 14, cols = std::max(1, (pageW - gap) / (boxW + gap));
    const int rowsPerPage = std::max(1, (maxPageH - 60) / (boxH + labelH + gap));
    const int perPage = cols * rowsPerPage;
    int pageCount = 0;
    // At least one column and one row per page are forced, so `perPage` is never 0 and the loop
    // always advances.
    for (size_t first = 0; first < tiles.size(); first += perPage) {
        const size_t count = std::min(tiles.size() - first, static_cast<size_t>(perPage));
        // Rows round up, and each page is only as tall as its rows. For example, 7 tiles in 5
        // columns give 2 rows, so a last page can be shorter.
        const int rows = static_cast<int>((count + cols - 1) / cols);
        QImage page(pageW, 60 + rows * (boxH + labelH + gap), QImage::Format_RGB32);
        page.fill(QColor(250, 250, 250));
        QPainter p(&page);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setFont(tallix::art::CaptionFont(24));
        p.setPen(Qt::black);
        p.drawText(QRect(gap, 10, pageW, 40), Qt::AlignLeft | Qt::AlignVCenter,
                   QString("%1 (%2)").arg(title).arg(pageCount + 1));
        for (size_t i = 0; i < count; ++i) {
            const Tile& t = tiles[first + i];
            const int col = static_cast<int>(i % cols), row = static_cast<int>(i / cols);
            const QRect box(gap + col * (boxW + gap), 60 + row * (boxH + labelH + gap), boxW, boxH);
            QSize fitted = t.image.size();
            fitted.scale(box.size(), Qt::KeepAspectRatio);
            // Small pictures are shown at a whole multiple of their size so their pixels stay crisp.
            if (t.image.width() * 2 <= boxW && t.image.height() * 2 <= boxH) {
                const int k = std::min(boxW / t.image.width(), boxH / t.image.height());
                fitted = t.image.size() * std::min(k, 4);
            }
            // The picture is centred in its box. The label goes just below the box, whatever size
            // the picture ended up.
            const QRect target(box.left() + (boxW - fitted.width()) / 2,
                               box.top() + (boxH - fitted.height()) / 2, fitted.width(), fitted.height());
            Checker(p, target);
            p.drawImage(target, t.image);
            p.setPen(QColor(180, 180, 180));
            // A grey frame hugging the picture shows its exact extent against the checkerboard.
            p.drawRect(target.adjusted(-1, -1, 0, 0));
            p.setPen(Qt::black);
            p.setFont(tallix::art::CaptionFont(14, false));
            p.drawText(QRect(box.left(), box.bottom() + 2, boxW, labelH),
                       Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, t.label);
        }
        p.end();
        ++pageCount;
        // Pages are numbered from 1, as in `OUT/small-1.png`. Each saved path is printed on
        // standard output.
        const QString path = QString("%1/%2-%3.png").arg(folder, name).arg(pageCount);
        if (!page.save(path)) {
            std::fprintf(stderr, "tallix-resgen: cannot write %s\n", qPrintable(path));
            // Returns −1 at the first page that cannot be saved. Pages saved before it stay on
            // disk.
            return -1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return pageCount;
}

QString KindName(PictureKind k)
{
    // Any kind other than Bitmap or Png is labelled JPG.
    return k == PictureKind::Bitmap ? "BMP" : k == PictureKind::Png ? "PNG" : "JPG";
}

QImage Load(const PictureInfo& info)
{
    // Reads the picture from the registered bundle. A missing resource gives a null image, which
    // `ContactSheet` checks for.
    return QImage(QString::fromStdString(tallix::PictureResourcePath(info)));
}

// A button face cut by its mask, as the program shows it: outside the mask the screen shows through.
QImage Masked(const QImage& face, const QImage& mask, const QColor& behind)
{
    // Only the area where face and mask overlap is examined. Face pixels beyond the mask's size
    // stay as they are.
    QImage out = face.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height() && y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width() && x < mask.width(); ++x) {
            // Only the colour bits are compared, so a mask pixel counts as "outside" when it is
            // pure white whatever its alpha.
            if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                line[x] = behind.rgba();
            }
        }
    }
    return out;
}

// A screen as the program shows it: its background with its buttons at their layout positions
// (dialog units converted with x * 6 / 4, y * 13 / 8), each cut by its mask.
struct Placement
{
    int face;
    int mask;
    int duX;
    int duY;
};

QImage ComposeScreen(int background, const std::vector<Placement>& buttons, int prize = 0)
{
    // Every id passed here, background, prize and each face and mask, must be in the catalogue,
    // because the lookup result is dereferenced directly.
    QImage screen = Load(*tallix::FindPicture(background)).convertToFormat(QImage::Format_RGB32);
    QPainter p(&screen);
    if (prize != 0) {
        // The prize picture goes at (15, 15) at 80/255 opacity, under the buttons drawn next.
        p.setOpacity(80 / 255.0);
        p.drawImage(15, 15, Load(*tallix::FindPicture(prize)));
        p.setOpacity(1.0);
    }
    for (const auto& b : buttons) {
        const QImage mask = Load(*tallix::FindPicture(b.mask));
        // Integer dialog-unit conversion truncates. The button at (41, 406) lands at 41·6/4 = 61
        // and 406·13/8 = 659.
        p.drawImage(b.duX * 6 / 4, b.duY * 13 / 8,
                    Masked(Load(*tallix::FindPicture(b.face)), mask, Qt::transparent));
    }
    return screen;
}

// Builds one composed tile per screen, with hand-placed button positions. The windowed frame is
// put first.
std::vector<Tile> ScreenLayouts()
{
    std::vector<Tile> tiles;
    tiles.push_back({"card table 1060", ComposeScreen(1060, {{1062, 1061, 41, 406},
                                                             {1065, 1061, 290, 406},
                                                             {1068, 1061, 519, 406},
                                                             {1233, 1061, 519, 361}})});
    tiles.push_back(
        {"block board 1071 with prize 1003 at opacity 80",
         ComposeScreen(
             1071,
             {{1073, 1061, 10, 399}, {1076, 1061, 114, 399}, {1079, 1061, 218, 399}, {1233, 1061, 322, 399}},
             1003)});
    tiles.push_back({"multiplication chain 1232", ComposeScreen(1232, {{1073, 1061, 10, 399},
                                                                       {1169, 1172, 149, 396},
                                                                       {1076, 1061, 321, 399},
                                                                       {1233, 1061, 496, 399}})});
    std::vector<Placement> mixed = {{1151, 1061, 18, 407},  {1160, 1061, 164, 407}, {1163, 1061, 246, 407},
                                    {1157, 1061, 395, 407}, {1169, 1172, 524, 376}, {1104, 1147, 541, 333},
                                    {1143, 1135, 593, 333}, {1137, 1148, 541, 225}, {1140, 1148, 580, 225}};
    // Nine digit keys form a 3×3 grid, each key three ids after the previous one. Digit 1 uses
    // face 1107 at (541, 309), digit 5 sits at (567, 285) and digit 9 at (593, 261): rows step
    // upward by 24 units.
    for (int d = 1; d <= 9; ++d) {
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        mixed.push_back({1107 + 3 * (d - 1), 1135, 541 + 26 * col, 309 - 24 * row});
    }
    tiles.push_back({"mixed drill 1150 (running)", ComposeScreen(1150, mixed)});
    std::vector<Placement> vertical = {{1157, 1061, 537, 266}, {1166, 1061, 537, 316}, {1160, 1061, 537, 348},
                                       {1151, 1061, 537, 400}, {1169, 1172, 378, 398}, {1184, 1214, 395, 327},
                                       {1224, 1214, 421, 327}, {1218, 1214, 395, 351}, {1215, 1214, 421, 351},
                                       {1221, 1214, 447, 351}, {1260, 1061, 537, 374}};
    for (int d = 1; d <= 9; ++d) {
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        // The same 3×3 grid with faces from 1184 + 3·d, so digit 1 uses 1187, shifted to x = 395.
        vertical.push_back({1184 + 3 * d, 1214, 395 + 26 * col, 303 - 24 * row});
    }
    tiles.push_back({"vertical drill 1149 (finished)", ComposeScreen(1149, vertical)});
    tiles.push_back(
        {"learning records 1267", ComposeScreen(1267, {{1151, 1061, 12, 404}, {1268, 1061, 560, 404}})});

    // The windowed frame: title strip, caption buttons and the menu with the mixed drill's preview.
    QImage frame(981, 727, QImage::Format_RGB32);
    QPainter p(&frame);
    // Picture 1246 fills the frame from the top-left. The menu screen then goes 28 pixels down,
    // below the title strip.
    p.drawImage(0, 0, Load(*tallix::FindPicture(1246)));
    QImage menu = ComposeScreen(1084, {{1228, 1085, 7, 115},
                                       {1086, 1085, 7, 159},
                                       {1089, 1085, 7, 203},
                                       {1237, 1085, 7, 247},
                                       {1092, 1085, 7, 291},
                                       {1263, 1085, 7, 335},
                                       {1095, 1085, 7, 379}});
    QPainter mp(&menu);
    // The mixed drill preview is pasted into the menu at (229, 187) before the menu goes into the
    // frame.
    mp.drawImage(229, 187, Load(*tallix::FindPicture(1082)));
    mp.end();
    p.drawImage(0, 28, menu);
    const QImage captionMask = Load(*tallix::FindPicture(1173));
    const int faces[3] = {1101, 1244, 1057};
    for (int i = 0; i < 3; ++i) {
        // The three caption buttons are right-aligned and share the width of mask 1173. Button i
        // starts at 981 − (3 − i)·width, so the last one ends at the frame's right edge.
        p.drawImage(981 - (3 - i) * captionMask.width(), 0,
                    Masked(Load(*tallix::FindPicture(faces[i])), captionMask, Qt::transparent));
    }
    p.end();
    // Inserted at the front so the frame is the first tile on the first layouts page.
    tiles.insert(tiles.begin(), {"windowed frame with the menu", frame});
    return tiles;
}

// Opens the bundle, sorts every catalogued picture into screens (width ≥ 700), prizes (JPG),
// button pictures (any id used by a skin) or small ones, in that order of tests. It then adds the
// masked buttons, cursors and icons read back from the bundle and writes one page set per group.
// Returns 1 on any failure.
int ContactSheet(const QString& bundle, const QString& folder)
{
    if (!QResource::registerResource(bundle)) {
        std::fprintf(stderr, "tallix-resgen: cannot open %s\n", qPrintable(bundle));
        return 1;
    }
    // The result is not checked. A folder that cannot be created shows up as a failed page save.
    QDir().mkpath(folder);
    std::vector<Tile> screens, buttons, masked, small, prizes;
    std::set<int> buttonIds;
    for (const auto& set : tallix::ButtonSkins()) {
        // Collecting every id of every skin lets a picture shared by several skins count once.
        buttonIds.insert({set.normal, set.pressed, set.hover, set.mask});
    }
    for (const auto& info : tallix::PictureCatalogue()) {
        const QImage img = Load(info);
        const QString label =
            QString("%1 %2 %3×%4").arg(info.id).arg(KindName(info.kind)).arg(info.width).arg(info.height);
        // A picture missing from the bundle still gets a tile, with "MISSING" in its label and a
        // 16×16 placeholder image.
        Tile t{img.isNull() ? label + " MISSING" : label,
               img.isNull() ? QImage(16, 16, QImage::Format_RGB32) : img};
        if (info.width >= 700) {
            screens.push_back(t);
        } else if (info.kind == PictureKind::Jpg) {
            prizes.push_back(t);
        } else if (buttonIds.count(info.id)) {
            buttons.push_back(t);
        } else {
            small.push_back(t);
        }
    }
    // Each button as normal, hover and pressed through its mask, over a strong colour so that any
    // pixel the mask lets through but the face leaves unpainted stands out.
    for (const auto& set : tallix::ButtonSkins()) {
        const PictureInfo* m = tallix::FindPicture(set.mask);
        const QImage mask = Load(*m);
        const QImage faces[3] = {Load(*tallix::FindPicture(set.normal)),
                                 Load(*tallix::FindPicture(set.hover)),
                                 Load(*tallix::FindPicture(set.pressed))};
        // Three faces side by side with 8 pixels between them, hence 3·width + 16.
        QImage row(m->width * 3 + 16, m->height, QImage::Format_ARGB32);
        row.fill(Qt::transparent);
        QPainter p(&row);
        for (int k = 0; k < 3; ++k) {
            p.drawImage(k * (m->width + 8), 0, Masked(faces[k], mask, QColor(255, 0, 255, 0)));
        }
        p.end();
        masked.push_back({QString("%1 / %2 / %3 (normal, hover, pressed) mask %4")
                              .arg(set.normal)
                              .arg(set.hover)
                              .arg(set.pressed)
                              .arg(set.mask),
                          row});
    }
    for (const auto& cursor : tallix::CursorCatalogue()) {
        // Cursors and icons are read from the bundle rather than redrawn, so the sheet shows what
        // was actually bundled.
        small.push_back({QString("cursor %1 hot (%2,%3)").arg(cursor.id).arg(cursor.hotX).arg(cursor.hotY),
                         QImage(QString(":/cursors/%1.png").arg(cursor.id))});
    }
    for (int size : tallix::IconSizes()) {
        small.push_back(
            {QString("icon 128 %1 px").arg(size), QImage(QString(":/icons/128-%1.png").arg(size))});
    }
    // `||` stops at the first page set that fails. Later sets are not written.
    if (WritePages(folder, "layouts", "Screens with their buttons", ScreenLayouts(), 770, 560) < 0 ||
        WritePages(folder, "screens", "Backgrounds, menu and previews", screens, 500, 357) < 0 ||
        WritePages(folder, "buttons", "Button pictures and masks", buttons, 200, 80) < 0 ||
        WritePages(folder, "masked", "Buttons through their masks", masked, 600, 130) < 0 ||
        WritePages(folder, "small", "Stamps, marks, markers, cursors and icon", small, 270, 200) < 0 ||
        WritePages(folder, "prizes", "Block game prize pictures", prizes, 300, 300) < 0) {
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set before `QGuiApplication` exists, so drawing text and images
    // needs no display. `qputenv` replaces any value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The argument counts must match exactly. Anything else prints the usage and exits with 2,
    // which is kept apart from the failure code 1.
    if (args.size() == 3 && args[1] == "generate") {
        return Generate(args[2]);
    }
    if (args.size() == 4 && args[1] == "contact-sheet") {
        return ContactSheet(args[2], args[3]);
    }
    std::fprintf(
        stderr,
        "usage: tallix-resgen generate OUTDIR\n       tallix-resgen contact-sheet BUNDLE.rcc OUTDIR\n");
    return 2;
}
