// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/ModeMenu.h"

#include "app/MainFrame.h"
#include "app/ModeRegistry.h"
#include "app/ProgramState.h"
#include "app/PupilChooser.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Colours.h"
#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/HelpWindow.h"
#include "platform/MediaLibrary.h"
#include "platform/Pictures.h"
#include "platform/PupilChip.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::app {

namespace {

constexpr int kMixedDrillButton = 1002;

// The pupil chip's right edge and top, in the corner above the preview that the title leaves free.
constexpr QPoint kPupilChipTopRight{966, 12};
const QColor kMenuAccent{0x3A, 0x8D, 0xDE};

struct MenuButton
{
    int id;
    int y; // dialog units
    Picture normal, pressed, hover, preview;
};

std::vector<MenuButton> MenuButtons()
{
    std::vector<MenuButton> buttons;
    for (const MenuEntry& m : MenuEntries())
        buttons.push_back({m.menuButton, m.menuButtonY, m.skinNormal, m.skinPressed, m.skinHover, m.preview});
    buttons.push_back({kHelpButton, 379, Picture::HelpMenuButton, Picture::HelpMenuButtonPressed,
                       Picture::HelpMenuButtonHover, Picture::HelpPreview});
    return buttons;
}

Picture PreviewOf(int button)
{
    for (const MenuButton& b : MenuButtons()) {
        if (b.id == button)
            return b.preview;
    }
    return Picture::None;
}

} // namespace

ModeMenu::ModeMenu(MainFrame& frame, ShellServices& services)
    : CanvasWidget(&frame), m_frame(frame), m_services(services)
{
    for (const MenuButton& b : MenuButtons()) {
        auto* button = new SkinButton(b.id, this);
        PlaceControl(button, DialogUnitsToPixels(QRect(7, b.y, 126, 35)));
        button->ApplyButtonSkin(b.normal, b.pressed, b.hover, Picture::None, Picture::MenuButtonMask);
        button->setCursor(LoadCursor(Cursor::PointingHand));
        connect(button, &SkinButton::clicked, this, [this, id = b.id] { OnButtonClicked(id); });
        connect(button, &SkinButton::Hovered, this, &ModeMenu::SetHovered);
        m_buttons.insert(b.id, button);
    }
    m_buttons.value(kMixedDrillButton)->setFocus();

    // Place itself in the frame; one pixel wider or taller than the content rectangle when the
    // screen's spare width or height is odd, until the frame's next layout.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QRect content = MainFrame::FullScreenContentRect(screen);
    SetDesignSize(QSize(981, 699));
    setGeometry(content.x(), content.y(), screen.width() - 2 * content.x(),
                content.height() + (screen.height() - content.height()) % 2);

    m_hovered = kMixedDrillButton;
    m_shotsShown = false;
    Compose();
    m_shotsShown = true;
}

void ModeMenu::paintEvent(QPaintEvent* event)
{
    CanvasWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        // The menu comes up at once with the drawn preview; the starting mode's real screen, which
        // takes a moment to render, and the sound output follow as soon as the menu is on the
        // screen.
        QTimer::singleShot(0, this, [this] {
            Compose();
            m_services.sounds.PrepareOutput();
            AddPupilChip();
            m_frame.StartClassroomDelivery();
        });
    }
}

void ModeMenu::LayBase()
{
    LoadCanvas(LoadCanvasPicture(Picture::MenuBase), kPaper);
    m_baseFactor = CanvasFactor();
}

void ModeMenu::Compose()
{
    // Every preview covers its whole area, so the base picture is laid once, and again only at
    // another scale or where a preview is missing.
    if (m_baseFactor != CanvasFactor())
        LayBase();
    const QRect area = Program().menuPreviewRect;
    if (!PutResourcePicture(Canvas(), area.topLeft(), PreviewOf(m_hovered))) {
        LayBase();
    } else {
        const QImage shot = m_shotsShown ? ShotOf(m_hovered) : QImage();
        if (!shot.isNull()) {
            QPainter painter(&Canvas());
            painter.drawImage(area.topLeft() + QPoint(kPreviewShot.left, kPreviewShot.top), shot);
        }
    }
    RepaintCanvas(area);
}

const QImage& ModeMenu::ShotOf(int button)
{
    static const QImage kNone;
    const MenuEntry* entry = FindMenuEntryByButton(button);
    if (entry == nullptr)
        return kNone;
    if (m_shotsFactor.Moved())
        m_shots.Fill(std::nullopt);
    std::optional<QImage>& shot = m_shots[entry->mode];
    if (!shot) {
        // Rendered once: a mode without a renderer keeps its drawn preview (a null shot).
        // Made at the canvas's resolution, so that the shot is as sharp as the frame around it.
        QImage screen = m_services.modes.RenderPreview(entry->mode);
        if (!screen.isNull()) {
            const double factor = CanvasFactor();
            screen = screen.scaled(qRound(kPreviewShot.width * factor), qRound(kPreviewShot.height * factor),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            screen.setDevicePixelRatio(factor);
        }
        shot = std::move(screen);
    }
    return *shot;
}

void ModeMenu::AddPupilChip()
{
    // Drawn text would load the caption font before the first picture; the chip comes with the
    // records it names, once the menu is on the screen.
    m_pupilChip = new platform::PupilChip(kMenuAccent, this);
    PlaceControl(m_pupilChip,
                 QRect(kPupilChipTopRight - QPoint(1, 0), QSize(1, platform::PupilChip::kDesignHeight)));
    m_pupilChip->setCursor(LoadCursor(Cursor::PointingHand));
    connect(m_pupilChip, &QAbstractButton::clicked, this, &ModeMenu::OpenPupilPanel);
    ShowChosenPupil();
    m_pupilChip->show();
}

void ModeMenu::ShowChosenPupil()
{
    m_pupilChip->SetName(QString::fromStdString(m_frame.Records().ChosenPupil()));
}

void ModeMenu::OpenPupilPanel()
{
    const PanelLook look{kMenuAccent, QColor(0x1F, 0x3A, 0x5F), kPaper};
    PupilPanel panel(this, Program().menuPreviewRect, look,
                     PupilActionsOn(m_frame.Records(), [this] { ShowChosenPupil(); }));
    panel.Run();
    ShowChosenPupil();
}

void ModeMenu::SetHovered(int id)
{
    if (id == m_hovered)
        return;
    m_hovered = id;
    Compose();
}

void ModeMenu::OnButtonClicked(int id)
{
    if (id == kHelpButton) {
        OpenHelpPage();
        return;
    }
    const MenuEntry* info = FindMenuEntryByButton(id);
    if (info == nullptr)
        return;
    QTimer*& timer = m_launchTimers[info->mode];
    if (timer == nullptr) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, this, [this, mode = info->mode] { Launch(mode); });
    }
    timer->start();
}

bool ModeMenu::IsLaunchPending(Mode mode) const
{
    const QTimer* timer = m_launchTimers[mode];
    return timer != nullptr && timer->isActive();
}

void ModeMenu::Launch(Mode mode)
{
    const MenuEntry* info = FindMenuEntry(mode);
    if (info == nullptr || m_frame.OpenModeScreen() != nullptr)
        return;
    if (QTimer* timer = m_launchTimers[mode])
        timer->stop();
    m_services.sounds.Play(Sound::SlideIn);
    EnableModeButton(mode, false);

    ModeScreen* screen = m_services.modes.Construct(mode, m_frame);
    if (screen == nullptr) {
        EnableModeButton(mode, true);
        return;
    }
    m_frame.SetModeScreen(mode, screen);
    screen->Create(); // ends with the slide-in

    setEnabled(false);
    hide();
    m_frame.SetCurrentMode(mode);
}

void ModeMenu::EnableModeButton(Mode mode, bool enable)
{
    if (const MenuEntry* info = FindMenuEntry(mode)) {
        if (SkinButton* button = m_buttons.value(info->menuButton, nullptr))
            button->setEnabled(enable);
    }
}

void ModeMenu::MoveFocus(int delta)
{
    // Top to bottom in the order the buttons stand; disabled buttons are skipped.
    std::vector<SkinButton*> order;
    for (const MenuButton& b : MenuButtons()) {
        SkinButton* button = m_buttons.value(b.id);
        if (button->isEnabled())
            order.push_back(button);
    }
    if (order.empty())
        return;
    int current = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->hasFocus())
            current = static_cast<int>(i);
    }
    const int count = static_cast<int>(order.size());
    const int next = current < 0 ? 0 : ((current + delta) % count + count) % count;
    SkinButton* chosen = order[static_cast<size_t>(next)];
    chosen->setFocus(delta > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The preview shows the mode the keys have reached, as it shows the one under the mouse.
    SetHovered(chosen->Id());
}

KeyDisposal ModeMenu::PreTranslateKey(QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyDisposal::Deliver;
    switch (event.key()) {
    case Qt::Key_Escape:
        return KeyDisposal::Discard;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveFocus(1);
        return KeyDisposal::Consumed;
    case Qt::Key_Up:
    case Qt::Key_Left:
        MoveFocus(-1);
        return KeyDisposal::Consumed;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The focused push button is the default one: Enter presses it.
        for (SkinButton* button : std::as_const(m_buttons)) {
            if (button->hasFocus() && button->isEnabled()) {
                button->click();
                break;
            }
        }
        return KeyDisposal::Consumed;
    default:
        return KeyDisposal::Deliver;
    }
}

bool ModeMenu::OpenHelpPage()
{
    // Inside the program rather than in a browser: a desktop without a web launcher would show
    // nothing, and a pupil should not be sent out of the program to read it.
    return HelpWindow::ShowPage(Program().frame, MediaLibrary::DataPath(QStringLiteral("help/index.html")));
}

} // namespace tallix::app
