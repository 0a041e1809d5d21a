// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The program's own help page as the help window lays it out: pictures followed closely by their
// text, and a title set in from the edge as far as the text under it.

#include "platform/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

#include <optional>

namespace tallix {
namespace {

using platform::HelpWindow;

class HelpPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
        ASSERT_TRUE(HelpWindow::ShowPage(nullptr, page));
        m_document = HelpWindow::Current()->Browser()->document();
        // Lays the whole page out.
        m_document->documentLayout()->documentSize();
    }

    void TearDown() override { delete HelpWindow::Current(); }

    // The laid-out height of a block's picture, if it holds one.
    std::optional<double> PictureHeight(const QTextBlock& block) const
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            if (image.height() > 0)
                return image.height();
            const QImage picture =
                m_document->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            const QSizeF natural = picture.deviceIndependentSize();
            return image.width() > 0 ? image.width() * natural.height() / natural.width() : natural.height();
        }
        return std::nullopt;
    }

    QRectF Bounds(const QTextBlock& block) const
    {
        return m_document->documentLayout()->blockBoundingRect(block);
    }

    // Where a block's first line of text begins, in document coordinates (a block in a table cell
    // is laid out relative to its table, and its bounding rectangle tells where that is).
    double TextLeft(const QTextBlock& block) const
    {
        return Bounds(block).left() + block.layout()->lineAt(0).naturalTextRect().left();
    }

    QTextDocument* m_document = nullptr;
};

TEST_F(HelpPageTest, TextFollowsEveryPictureClosely)
{
    int pictures = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const std::optional<double> height = PictureHeight(block);
        if (!height)
            continue;
        ++pictures;
        SCOPED_TRACE(block.text().toStdString() + " #" + std::to_string(pictures));
        ASSERT_GT(*height, 100.0);
        const QRectF picture = Bounds(block);
        // The picture's own line, with little more than its paragraph's margins around it.
        EXPECT_LT(picture.height(), *height + 30.0);
        const QTextBlock next = block.next();
        ASSERT_TRUE(next.isValid());
        EXPECT_LT(Bounds(next).top() - picture.bottom(), 40.0);
    }
    EXPECT_EQ(pictures, 6); // the menu and the five modes
}

TEST_F(HelpPageTest, TheTitleStandsAsFarInAsTheText)
{
    QTextBlock title = m_document->begin();
    while (title.isValid() && !title.text().contains(QStringLiteral("使用帮助")))
        title = title.next();
    ASSERT_TRUE(title.isValid());
    QTextBlock body = title.next();
    while (body.isValid() && (body.text().trimmed().isEmpty() || PictureHeight(body)))
        body = body.next();
    ASSERT_TRUE(body.isValid());
    // The text keeps a margin from the page's edge, and the title as much from its band's edge.
    const double bodyInset = TextLeft(body) - m_document->documentMargin();
    EXPECT_GT(bodyInset, 10.0);
    // The band is the title block's own background, or that of the table cell holding it; it
    // reaches the page's edge, and the title stands in from it.
    double bandLeft = Bounds(title).left();
    bool coloured = title.blockFormat().background().style() != Qt::NoBrush;
    if (QTextTable* table = QTextCursor(title).currentTable()) {
        const QTextTableCellFormat cell = table->cellAt(QTextCursor(title)).format().toTableCellFormat();
        bandLeft -= cell.leftPadding();
        coloured = cell.background().style() != Qt::NoBrush;
    }
    EXPECT_TRUE(coloured);
    EXPECT_NEAR(bandLeft, m_document->documentMargin(), 1.0);
    EXPECT_NEAR(TextLeft(title) - bandLeft, bodyInset, 1.0);
    EXPECT_NEAR(TextLeft(title), TextLeft(body), 1.0);
}

} // namespace
} // namespace tallix
