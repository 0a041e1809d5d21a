// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/HelpWindow.h"

#include "platform/DisplayScale.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace tallix::platform {

namespace {

// Holds at most one help window. The QPointer turns null by itself once the window, deleted on
// close, is gone, so ShowPage then builds a fresh one.
QPointer<HelpWindow>& OpenWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

// Pixel measures of a page, "15px" or width="720", at the design scale.
QString ScaledPage(const QString& page)
{
    // Group 1 is a CSS length in px, possibly fractional. Groups 2 and 3 are a width or height
    // attribute and its integer value. Only double-quoted whole numbers match the attribute form.
    static const QRegularExpression measure(
        QStringLiteral(R"re((\d+(?:\.\d+)?)px|\b(width|height)\s*=\s*"(\d+)")re"));
    QString scaled;
    // End of the previous match; the text between matches is copied unchanged.
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = measure.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        scaled += QStringView(page).mid(done, match.capturedStart() - done);
        if (match.capturedLength(1) > 0) {
            // Example: at a design scale of 1.5, "15px" gives 22.5 and becomes "23px". At scale 1,
            // "0.4px" rounds to 0 and is raised to "1px".
            const double pixels = match.captured(1).toDouble() * DesignScale();
            scaled += QString::number(std::max(1, qRound(pixels))) + QStringLiteral("px");
        } else {
            // Attribute values go through ToLogical, keeping the attribute's own name and quotes.
            scaled +=
                QStringLiteral("%1=\"%2\"").arg(match.captured(2)).arg(ToLogical(match.captured(3).toInt()));
        }
        done = match.capturedEnd();
    }
    // The tail after the last match, or the whole page when nothing matched.
    scaled += QStringView(page).mid(done);
    return scaled;
}

// The widths the page sets for its pictures, in design pixels, by file name.
QHash<QString, int> PictureWidths(const QString& page)
{
    // Each img tag is found first and then searched for src and width, so their order inside the
    // tag does not matter.
    static const QRegularExpression tag(QStringLiteral(R"re(<img\b[^>]*>)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(QStringLiteral(R"re(\bsrc\s*=\s*"([^"]*)")re"));
    static const QRegularExpression width(QStringLiteral(R"re(\bwidth\s*=\s*"(\d+)")re"));
    QHash<QString, int> widths;
    QRegularExpressionMatchIterator it = tag.globalMatch(page);
    while (it.hasNext()) {
        const QString img = it.next().captured(0);
        const QRegularExpressionMatch src = source.match(img);
        const QRegularExpressionMatch w = width.match(img);
        // Pictures without a width are left out. The key is the bare file name, so a later tag
        // naming the same file replaces the earlier width.
        if (src.hasMatch() && w.hasMatch())
            widths.insert(QUrl(src.captured(1)).fileName(), w.captured(1).toInt());
    }
    return widths;
}

// A page browser that shows the page at the design scale, its pixel measures enlarged. Its
// pictures are made smoothly at the size they are shown at and the screen's full resolution,
// where the document would stretch or shrink them pixel by pixel.
class ScaledBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // The widths gathered when the page itself loads are what the image branch looks up for each
    // picture that page names.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (!loaded.isValid())
            return loaded;
        if (type == QTextDocument::HtmlResource) {
            // A page read from a file arrives as bytes and is decoded as UTF-8.
            const QString page = loaded.userType() == QMetaType::QByteArray
                                     ? QString::fromUtf8(loaded.toByteArray())
                                     : loaded.toString();
            // Taken from the unscaled page, so the widths stay in design pixels.
            m_pictureWidths = PictureWidths(page);
            return DesignScale() == 1.0 ? loaded : QVariant(ScaledPage(page));
        }
        if (type == QTextDocument::ImageResource) {
            QImage picture = loaded.userType() == QMetaType::QImage ? loaded.value<QImage>()
                                                                    : QImage::fromData(loaded.toByteArray());
            if (picture.isNull())
                return loaded;
            // Zero means the page gave this picture no width.
            const int width = m_pictureWidths.value(name.fileName(), 0);
            // Example: a 400×300 picture given width="200" is designed at 200×150. Without a
            // width, the picture's own device-independent size is used.
            const QSizeF design = width > 0 ? QSizeF(width, width * picture.deviceIndependentSize().height() /
                                                                picture.deviceIndependentSize().width())
                                            : picture.deviceIndependentSize();
            const QSize pixels = (design * CanvasFactor()).toSize();
            // A picture already at that pixel size and ratio is returned untouched, sparing a
            // resample.
            if (pixels == picture.size() && picture.devicePixelRatio() == CanvasFactor())
                return loaded;
            // The device pixel ratio set next makes the document lay the picture out at its pixel
            // size divided by CanvasFactor.
            picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(CanvasFactor());
            return picture;
        }
        return loaded;
    }

private:
    // Widths by file name, from the page loaded most recently.
    QHash<QString, int> m_pictureWidths;
};

} // namespace

// Private: windows are only made through ShowPage.
HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("帮助与关于"));
    // Deletion on close is what clears the QPointer in OpenWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    const int margin = ToLogical(12);
    layout->setContentsMargins(margin, margin, margin, margin);
    // Keeps the layout's default spacing, converted like the other measures.
    layout->setSpacing(ToLogical(layout->spacing()));
    m_browser = new ScaledBrowser(this);
    // Links to other pages open here too; nothing leaves the program.
    m_browser->setOpenExternalLinks(false);
    QFont reading = m_browser->font();
    reading.setPixelSize(ToLogical(15));
    m_browser->document()->setDefaultFont(reading);
    // The border is at least one pixel wide even where the conversion would give zero.
    m_browser->setStyleSheet(QStringLiteral("QTextBrowser { background: #FFF8E7; border: %1px solid #E6D9B8; "
                                            "border-radius: %2px; }")
                                 .arg(std::max(1, ToLogical(1)))
                                 .arg(ToLogical(8)));
    layout->addWidget(m_browser);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setFont(ScaledFont(close->font()));
    close->setMinimumSize(ToLogical(QSize(96, 30)));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Most of the screen, never more than the page needs.
    QSize size = ToLogical(QSize(940, 680));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    resize(size);
}

bool HelpWindow::ShowPage(QWidget* owner, const QString& page)
{
    // Checked before anything is built, so a missing page opens no window.
    if (!QFileInfo(page).isFile())
        return false;
    // An open window is reused even when another owner asks; it keeps its first owner as parent.
    HelpWindow* window = OpenWindow();
    if (window == nullptr) {
        window = new HelpWindow(owner);
        OpenWindow() = window;
    }
    // Loading the page goes through loadResource again, so the picture widths follow the new page.
    window->m_browser->setSource(QUrl::fromLocalFile(page));
    window->show();
    // Raising and activating bring an already open window to the front.
    window->raise();
    window->activateWindow();
    return true;
}

HelpWindow* HelpWindow::Current()
{
    return OpenWindow();
}

} // namespace tallix::platform
