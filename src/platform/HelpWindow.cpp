#include "platform/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace tallix::platform {

namespace {

QPointer<HelpWindow>& OpenWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("帮助与关于"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    m_browser = new QTextBrowser(this);
    // Links to other pages open here too; nothing leaves the program.
    m_browser->setOpenExternalLinks(false);
    QFont reading = m_browser->font();
    reading.setPixelSize(15);
    m_browser->document()->setDefaultFont(reading);
    m_browser->setStyleSheet(QStringLiteral("QTextBrowser { background: #FFF8E7; border: 1px solid #E6D9B8; "
                                            "border-radius: 8px; }"));
    layout->addWidget(m_browser);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setMinimumSize(96, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    // Most of the screen, never more than the page needs.
    QSize size(940, 680);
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
