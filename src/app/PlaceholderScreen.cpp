/*
 * Builds the screen for modes that only have a placeholder. A static table holds their ScreenInfo,
 * and InfoFor looks a mode up in it. Initialise draws the mode's background with a rounded panel
 * carrying the title and a fixed notice, then adds the back button so the usual hosting can return
 * to the menu.
 */
#include "app/PlaceholderScreen.h"

#include "platform/Cursors.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/SkinButton.h"

#include <QPainter>
#include <QPainterPath>

using namespace tallix::platform;

namespace tallix::shell {

namespace {

// The timer number -1 means no timer is stopped on back. The screen enters from the bottom and
// leaves toward the bottom.
const ScreenInfo kPlaceholderInfos[] = {
    {.mode = kModeChainGame,
     .screenClass = "ChainScreen",
     .enterFrom = Side::Bottom,
     .inEasing = EasingB(10, 210),
     .leaveToward = Side::Bottom,
     .outEasing = EasingB(10, 210),
     .timerStoppedOnBack = -1,
     .backButton = 1140,
     .backButtonUnits = QRect(10, 399, 71, 18),
     .backSkin = kGameBackSkin,
     .background = Picture::ChainBackground,
     .title = u"乘法接龙"},
};

} // namespace

PlaceholderScreen::PlaceholderScreen(ScreenHost& host, const ScreenInfo& info) : ModeScreen(host, info) {}

const ScreenInfo* PlaceholderScreen::InfoFor(int mode)
{
    // This is a linear scan, and the returned pointer refers into the static table, so it stays
    // valid for the program's life.
    for (const ScreenInfo& info : kPlaceholderInfos) {
        if (info.mode == mode)
            return &info;
    }
    return nullptr;
}

void PlaceholderScreen::Initialise()
{
    LoadCanvas(LoadResourcePicture(Info().background), QColor(0xFF, 0xF8, 0xE7));
    QPainter painter(&Canvas());
    painter.setRenderHint(QPainter::Antialiasing);
    // A panel 501 wide at x 240 is centred on the 981-pixel canvas: 240 + 250.5 = 490.5 = 981 / 2.
    const QRect panel(240, 250, 501, 170);
    QPainterPath path;
    path.addRoundedRect(panel, 18, 18);
    painter.fillPath(path, QColor(255, 255, 255, 225));
    painter.setPen(QPen(QColor(0xE6, 0xD9, 0xB8), 2));
    painter.drawPath(path);
    painter.setPen(QColor(0x1F, 0x3A, 0x5F));
    painter.setFont(MakeFont(QStringLiteral("华文行楷"), 30));
    painter.drawText(panel.adjusted(0, 20, 0, -80), Qt::AlignCenter, QString::fromUtf16(Info().title));
    painter.setFont(MakeFont(QStringLiteral("黑体"), 14));
    painter.drawText(panel.adjusted(0, 100, 0, -20), Qt::AlignCenter,
                     QStringLiteral("这个模式正在制作中，敬请期待。"));
    painter.end();

    m_back = AddBackButton();
    m_back->setCursor(LoadCursor(Cursor::PointingHand));
}

} // namespace tallix::shell
