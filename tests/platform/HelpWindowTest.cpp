// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/HelpWindow.h"

#include "platform/DisplayScale.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace tallix::platform;

namespace tallix {
namespace {

// What the help window shows of a page with a 20-pixel title and a 40 x 30 picture set 100
// pixels wide.
struct Shown
{
    int readingPixels = 0; // the page's own text
    int titlePixels = 0;
    int pictureWidth = 0; // as laid out
    QSize picturePixels;  // as drawn
    QSize closeButton;
};

// Sets the design scale, opens the page and measures it, then deletes the window and puts the
// scale back to 1.0 so later tests start unscaled.
Shown ShowAt(double scale, const QString& page)
{
    SetDesignScale(scale);
    Shown shown;
    // On failure, returns the zeroed Shown, so the caller's expectations fail instead of using a
    // missing window.
    if (!HelpWindow::ShowPage(nullptr, page)) {
        ADD_FAILURE() << "page not shown";
        return shown;
    }
    HelpWindow* window = HelpWindow::Current();
    const QTextDocument* document = window->Browser()->document();
    shown.readingPixels = document->defaultFont().pixelSize();
    // Walks every fragment of every block. Image fragments give the laid-out width and the size of
    // the image the document holds under that name; the fragment with the title text gives the
    // title's pixel size.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QTextImageFormat image = format.toImageFormat();
                shown.pictureWidth = qRound(image.width());
                shown.picturePixels = document->resource(QTextDocument::ImageResource, QUrl(image.name()))
                                          .value<QImage>()
                                          .size();
            } else if (it.fragment().text().contains(QStringLiteral("标题"))) {
                shown.titlePixels = format.font().pixelSize();
            }
        }
    }
    if (auto* close = window->findChild<QPushButton*>())
        shown.closeButton = close->minimumSize();
    // The window is deleted before the scale is reset.
    delete window;
    SetDesignScale(1.0);
    return shown;
}

TEST(HelpWindow, ThePageIsShownAtTheDesignScale)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("picture.png"))));
    QFile page(folder.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(
        QStringLiteral("<html><head><style> .big { font-size: 20px; } </style></head><body>"
                       "<p class=\"big\">标题</p><p>正文</p><p><img src=\"picture.png\" width=\"100\"></p>"
                       "</body></html>")
            .toUtf8());
    page.close();

    const Shown plain = ShowAt(1.0, page.fileName());
    EXPECT_EQ(plain.readingPixels, 15);
    EXPECT_EQ(plain.titlePixels, 20);
    EXPECT_EQ(plain.pictureWidth, 100);
    // The picture is made smoothly at the size it is shown at.
    EXPECT_EQ(plain.picturePixels, QSize(100, 75));
    EXPECT_EQ(plain.closeButton, QSize(96, 30));

    // Every measure of the page grows by the scale.
    const Shown large = ShowAt(1.5, page.fileName());
    // Halves round up: 15 * 1.5 = 22.5 gives 23, and 75 * 1.5 = 112.5 gives 113; the button's 96 x
    // 30 gives exactly 144 x 45.
    EXPECT_EQ(large.readingPixels, 23);
    EXPECT_EQ(large.titlePixels, 30);
    EXPECT_EQ(large.pictureWidth, 150);
    EXPECT_EQ(large.picturePixels, QSize(150, 113));
    EXPECT_EQ(large.closeButton, QSize(144, 45));
}

} // namespace
} // namespace tallix
