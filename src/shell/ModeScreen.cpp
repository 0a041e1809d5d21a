// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "shell/ModeScreen.h"

#include "platform/DisplayScale.h"
#include "platform/PauseHelper.h"
#include "platform/ProgramEnding.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "records/RecordStore.h"

#include <QKeyEvent>
#include <QPointer>

#include <chrono>

using namespace tallix::platform;

namespace tallix::shell {

namespace {
const char16_t* const kLeaveQuestion = u"真的要结束这次练习，回到主菜单吗？";
} // namespace

ModeScreen::ModeScreen(ScreenHost& host, const ScreenInfo& info)
    : CanvasWidget(host.ScreenParent()), m_host(host), m_info(info)
{
    hide();
    SetDesignSize(QSize(981, 699));
    ResizeCanvas(QSize(981, 699));
}

ModeScreen::~ModeScreen() = default;

void ModeScreen::Create()
{
    Initialise();
    m_host.SlideIn(*this);
    ShowRecordMessages();
    FirstAction();
}

void ModeScreen::Cancel()
{
    if (m_closing)
        return;
    m_closing = true;
    if (m_info.backStops == BackStop::Clock)
        StopClock();
    OnCancel();
    PlaySound(Sound::SlideOut);
    m_host.SlideOut(*this);
    m_host.ScreenClosed(*this);
    // Destroying the window releases the screen's drawing resources with it.
    hide();
    deleteLater();
}

bool ModeScreen::BackToMenu()
{
    if (m_closing)
        return true;
    if (m_askingToLeave)
        return false;
    // While the program ends from outside a panel answers No by itself, which would keep the
    // screen open and refuse the quit: the ending is looked at before anything is asked.
    const bool ending = m_programEnding || platform::IsProgramEnding();
    if (!ending && HasWorkInProgress()) {
        m_askingToLeave = true;
        const QPointer<ModeScreen> alive(this);
        const MessageResult answer =
            ShowMessagePanel(this, PanelArea(), PanelStyle(), QString::fromUtf16(kLeaveQuestion),
                             QString::fromUtf16(m_info.title), MessageIcon::Question, MessageButtons::YesNo);
        if (!alive)
            return true;
        m_askingToLeave = false;
        // The program may have begun to end while the panel stood: its ending closes the screen.
        if (answer != MessageResult::Yes || m_closing)
            return m_closing;
    }
    Cancel();
    return true;
}

bool ModeScreen::StartMistakesReplay(const std::vector<records::Mistake>&)
{
    return false;
}

PanelLook ModeScreen::PanelStyle() const
{
    // The drills' accents on the screens' paper and ink.
    const QColor accent =
        m_info.mode == Mode::VerticalDrill ? QColor(0x2B, 0xAE, 0x8E) : QColor(0x3A, 0x8D, 0xDE);
    return PanelLook{accent, QColor(0x1F, 0x3A, 0x5F), QColor(0xFF, 0xF8, 0xE7)};
}

KeyDisposal ModeScreen::PreTranslateKey(QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return KeyDisposal::Deliver;
    switch (event.key()) {
    case Qt::Key_Escape:
        BackToMenu();
        return KeyDisposal::Consumed;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OnConfirm();
        return KeyDisposal::Consumed;
    default:
        return KeyDisposal::Deliver;
    }
}

SkinButton* ModeScreen::AddSkinButton(int id, const QRect& dialogUnits, const ButtonSkin& skin)
{
    auto* button = new SkinButton(id, this);
    PlaceControl(button, DialogUnitsToPixels(dialogUnits));
    button->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    button->show();
    return button;
}

SkinButton* ModeScreen::AddBackButton()
{
    SkinButton* back = AddSkinButton(m_info.backButton, m_info.backButtonUnits, m_info.backSkin);
    connect(back, &SkinButton::clicked, this, &ModeScreen::BackToMenu);
    return back;
}

void ModeScreen::PlaySound(Sound sound)
{
    Sounds().Play(sound);
}

std::int64_t ModeScreen::SecondsNow()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void ModeScreen::ShowRecordMessages()
{
    const QPointer<ModeScreen> alive(this);
    for (const std::string& message : m_host.Records().TakeMessages()) {
        // While the program ends from outside the panel only writes to standard error.
        ShowMessagePanel(this, PanelArea(), PanelStyle(), QString::fromStdString(message),
                         QString::fromUtf16(m_info.title), MessageIcon::Warning);
        if (!alive)
            return;
    }
}

} // namespace tallix::shell
