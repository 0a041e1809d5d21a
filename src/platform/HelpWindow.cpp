#include "platform/HelpWindow.h"

#include "platform/DisplayScale.h"

#include <QFileInfo>
#include <QGuiApplication>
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

QPointer<HelpWindow>& OpenWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

// Pixel measures of a page, "15px" or width="720", at the design scale.
QString ScaledPage(QString page)
{
    static const QRegularExpression measure(
        QStringLiteral(R"re((\d+(?:\.\d+)?)px|\b(width|height)\s*=\s*"(\d+)")re"));
    QString scaled;
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = measure.globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        scaled += QStringView(page).mid(done, match.capturedStart() - done);
        if (match.capturedLength(1) > 0) {
            const double pixels = match.captured(1).toDouble() * DesignScale();
            scaled += QString::number(std::max(1, qRound(pixels))) + QStringLiteral("px");
        } else {
            scaled +=
                QStringLiteral("%1=\"%2\"").arg(match.captured(2)).arg(ToLogical(match.captured(3).toInt()));
        }
        done = match.capturedEnd();
    }
    scaled += QStringView(page).mid(done);
    return scaled;
}

// A page browser that shows the page at the design scale: its pixel measures enlarged and its
// pictures made at the screen's full resolution for their enlarged size, smoothly, where the
// document would stretch them pixel by pixel.
class ScaledBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (DesignScale() == 1.0 || !loaded.isValid())
            return loaded;
        if (type == QTextDocument::HtmlResource) {
            const QString page = loaded.userType() == QMetaType::QByteArray
                                     ? QString::fromUtf8(loaded.toByteArray())
                                     : loaded.toString();
            return ScaledPage(page);
        }
        if (type == QTextDocument::ImageResource) {
            QImage picture = loaded.userType() == QMetaType::QImage ? loaded.value<QImage>()
                                                                    : QImage::fromData(loaded.toByteArray());
            if (picture.isNull())
                return loaded;
            const QSizeF shown = picture.deviceIndependentSize() * CanvasFactor();
            picture = picture.scaled(qRound(shown.width()), qRound(shown.height()), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            picture.setDevicePixelRatio(CanvasFactor());
            return picture;
        }
        return loaded;
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("帮助与关于"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    const int margin = ToLogical(12);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(ToLogical(layout->spacing()));
    m_browser = new ScaledBrowser(this);
    // Links to other pages open here too; nothing leaves the program.
    m_browser->setOpenExternalLinks(false);
    QFont reading = m_browser->font();
    reading.setPixelSize(ToLogical(15));
    m_browser->document()->setDefaultFont(reading);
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
    if (!QFileInfo(page).isFile())
        return false;
    HelpWindow* window = OpenWindow();
    if (window == nullptr) {
        window = new HelpWindow(owner);
        OpenWindow() = window;
    }
    window->m_browser->setSource(QUrl::fromLocalFile(page));
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

HelpWindow* HelpWindow::Current()
{
    return OpenWindow();
}

} // namespace tallix::platform
