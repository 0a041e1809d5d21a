// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The frame: the program's one top-level window, without platform caption or border. It paints
// its own background (the title strip when windowed, tiles in full screen), carries its own
// minimise, size-toggle and close buttons, offers the window menu on a right click on its own
// surface and on Alt+Space, and hosts the menu or one open mode screen on its 981 x 699 content
// rectangle. No key press ever ends it.

#include "app/MenuEntries.h"
#include "app/ModeMenu.h"
#include "records/SqliteRecordStore.h"
#include "shell/ScreenHost.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace tallix::platform {
class SkinButton;
}
namespace tallix::classroom {
class Sender;
}

namespace tallix::records {
class DeliveryStatusSource;
class SqliteRecordStore;
} // namespace tallix::records

namespace tallix::app {

// How the frame shows itself: at the window's size or over the whole screen, and whether it is
// minimised from that.
enum class WindowSize
{
    Windowed,
    FullScreen,
};

struct WindowMode
{
    WindowSize size = WindowSize::FullScreen;
    bool minimised = false;

    friend bool operator==(const WindowMode&, const WindowMode&) = default;
};

class MainFrame : public QWidget, public shell::ScreenHost
{
    Q_OBJECT
public:
    // Runs the frame's initialisation: caption buttons, full-screen placement, the menu, the
    // background. The window mode is full screen at this point.
    explicit MainFrame(ShellServices& services);
    ~MainFrame() override;

    ModeMenu* MenuScreen() const { return m_menu; }
    // The open mode screen, or nullptr at the menu.
    shell::ModeScreen* OpenModeScreen() const;
    shell::ModeScreen* ModeScreenFor(shell::Mode mode) const;
    void SetModeScreen(shell::Mode mode, shell::ModeScreen* screen);
    // Clears the mode's reference; the frame is then at the menu.
    void ClearModeScreen(shell::Mode mode);
    // The open mode, nothing at the menu.
    std::optional<shell::Mode> CurrentMode() const { return m_currentMode; }
    void SetCurrentMode(shell::Mode mode) { m_currentMode = mode; }

    WindowMode CurrentWindowMode() const { return m_windowMode; }

    // The content rectangle for the current window mode (frame coordinates, logical pixels).
    QRect ContentRect() const;
    // The full-screen content rectangle on a screen of this logical size at the current scale.
    static QRect FullScreenContentRect(const QSize& screen);

    // The window menu's "100 %": the design at its natural size instead of filling the display
    // (the frame's fitted scale otherwise).
    void SetNaturalSize(bool natural);
    bool IsNaturalSize() const { return m_naturalSize; }

    // The caption-button commands and the window-menu commands.
    void ToggleSize();
    void Minimise();
    // Close button, window-menu Close and Alt+F4: back to the menu from a mode, else end.
    void CloseCommand();
    // Ends the program from outside the window (a termination signal, the session ending): the
    // open mode is closed as its back button closes it and destroyed at once, so that whatever it
    // keeps is written, then the frame ends. Nothing asks or waits on the way; a request arriving
    // inside a slide, a pause or a modal step is carried out once that step has unwound, and any
    // further request is ignored.
    void EndProgram();
    // Places frame, caption buttons, menu and open screen for the current window mode.
    void Layout();
    void RebuildBackground();

    // The caption buttons, as CaptionButton knows them.
    static constexpr int kMinimiseButton = 1000;
    static constexpr int kCloseButton = 1001;
    static constexpr int kToggleButton = 1002;
    // The window menu's commands, as WindowMenuAction knows them. A chosen entry is told apart
    // with its four lowest bits cleared, so every command keeps them clear.
    static constexpr int kCommandMinimise = 32;
    static constexpr int kCommandRestore = 48;
    static constexpr int kCommandMaximise = 64;
    static constexpr int kCommandNaturalSize = 80;
    static constexpr int kCommandClose = 0xF060;

    // The window menu: restore, minimise, maximise, 100 % and close.
    QMenu* WindowMenu() const { return m_windowMenu; }
    QAction* WindowMenuAction(int command) const;
    void ShowWindowMenu(const QPoint& globalPosition);

    platform::SkinButton* CaptionButton(int id) const;
    bool HasEnded() const { return m_ended; }

    static QSize ScreenSize();

    // ScreenHost: screens slide between the menu and the frame's edges.
    QWidget* ScreenParent() override { return this; }
    void SlideIn(shell::ModeScreen& screen) override;
    void SlideOut(shell::ModeScreen& screen) override;
    void ScreenClosed(shell::ModeScreen& screen) override;
    platform::SoundPlayer& Sounds() override { return m_services.sounds; }
    platform::PauseHelper& Pauser() override { return m_services.pause; }
    RandomSource& Random() override { return m_services.random; }
    records::RecordStore& Records() override;
    void OpenReplay(shell::Mode drill, std::vector<records::Mistake> mistakes) override;
    records::DeliveryStatus Delivery() override;
    std::optional<shell::ClassServer> ClassServerConfig() override;

    // Starts delivering the records to the classroom server when the system's configuration names
    // one (tallix/records.conf); does nothing otherwise, or when already started. Called once the
    // menu is on the screen, so that the start never waits for it.
    void StartClassroomDelivery();
    // The delivery's status for a screen's note; none while no classroom server is configured.
    records::DeliveryStatusSource* ClassroomDelivery();

Q_SIGNALS:
    // The frame's own cancel ran: the program is to end.
    void Ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Moves the screen and the menu together step by step, repainting the frame after each step.
    void RunSlide(shell::ModeScreen& screen, const QRect& screenStart, const QRect& menuStart,
                  const QPoint& direction, int distance, const shell::Easing& easing);
    void PlaceCaptionButtons(int frameWidth);
    // Sets the program's design scale for the current window mode and size choice.
    void ChooseScale();
    void SetMenuEntries(bool restore, bool minimise, bool maximise);
    // The window menu's entries for the window size, not minimised.
    void SetMenuEntriesForSize();
    void OnSizeChanged(bool restored);
    void EndFrame();
    bool InsideNestedStep() const;
    // Closes what is open and ends the frame once no nested step is under way.
    void FinishEnding();
    bool FilterKeyPress(QWidget* target, QKeyEvent& event);

    ShellServices& m_services;
    // The learning records of DefaultRecordsFile(); the file is opened at the first record.
    std::unique_ptr<records::SqliteRecordStore> m_records;
    // Ended before the records store, so that its last delivery reads a file still written.
    std::unique_ptr<classroom::Sender> m_classroom;
    bool m_classroomTried = false;
    ModeMenu* m_menu = nullptr;
    shell::PerMode<QPointer<shell::ModeScreen>> m_screens;
    std::optional<shell::Mode> m_currentMode;
    WindowMode m_windowMode;
    platform::SkinButton* m_minimise = nullptr;
    platform::SkinButton* m_toggle = nullptr;
    platform::SkinButton* m_close = nullptr;
    // The frame's tile (full screen) or title strip (windowed), at the canvas factor.
    QImage m_backgroundPiece;
    bool m_backgroundWindowed = false;
    bool m_iconSet = false;
    QMenu* m_windowMenu = nullptr;
    QFont m_menuDesignFont; // the window menu's font and width at design scale 1
    int m_menuDesignWidth = 0;
    QAction* m_restoreAction = nullptr;
    QAction* m_minimiseAction = nullptr;
    QAction* m_maximiseAction = nullptr;
    QAction* m_closeAction = nullptr;
    QAction* m_naturalSizeAction = nullptr;
    bool m_naturalSize = false;
    QSize m_captionDesignSize;
    bool m_dragPending = false;
    bool m_manualDrag = false;
    QPoint m_dragOffset;
    bool m_inLayout = false;
    QSize m_laidOutSize;
    bool m_inToggle = false;
    bool m_ended = false;
    bool m_endRequested = false;
    int m_slideDepth = 0;
    const QKeyEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
};

} // namespace tallix::app
