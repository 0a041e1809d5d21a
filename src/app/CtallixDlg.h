#pragma once

// The frame: the program's one top-level window, without platform caption or border. It paints
// its own background (the title strip when windowed, tiles in full screen), carries its own
// minimise, size-toggle and close buttons, offers the window menu on a right click on its own
// surface and on Alt+Space, and hosts the menu or one open mode screen on its 981 x 699 content
// rectangle. No key press ever ends it.

#include "app/CMainDlg.h"
#include "app/ModeHosting.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;

namespace tallix {

class ModeScreen;
class SkinButton;

class CtallixDlg : public QWidget
{
    Q_OBJECT
public:
    // Runs the frame's initialisation: caption buttons, full-screen placement, the menu, the
    // background. The window mode is full screen at this point.
    explicit CtallixDlg(ShellServices& services);
    ~CtallixDlg() override;

    CMainDlg* MenuScreen() const { return m_menu; }
    // The open mode screen, or nullptr at the menu.
    ModeScreen* OpenModeScreen() const;
    ModeScreen* ModeScreenFor(int mode) const;
    void SetModeScreen(int mode, ModeScreen* screen);
    // Clears the mode's reference and returns the current mode index to -1.
    void ClearModeScreen(int mode);
    int CurrentMode() const { return m_currentMode; }
    void SetCurrentMode(int mode) { m_currentMode = mode; }

    // The content rectangle for the current window mode (frame coordinates).
    QRect ContentRect() const;

    // The caption-button commands and the window-menu commands.
    void ToggleSize();
    void Minimise();
    // Close button, window-menu Close and Alt+F4: back to the menu from a mode, else end.
    void CloseCommand();
    // Places frame, caption buttons, menu and open screen for the current window mode.
    void Layout();
    void RebuildBackground();

    // The window menu, its four entries: restore 48, minimise 32, maximise 64, close.
    QMenu* WindowMenu() const { return m_windowMenu; }
    QAction* WindowMenuAction(int command) const;
    void ShowWindowMenu(const QPoint& globalPosition);

    SkinButton* CaptionButton(int id) const;
    const QImage& Background() const { return m_background; }
    bool HasEnded() const { return m_ended; }

    static QSize ScreenSize();

signals:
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
    void PlaceCaptionButtons(int frameWidth);
    void SetMenuEntries(bool restore, bool minimise, bool maximise);
    void OnSizeChanged(bool restored);
    void EndFrame();
    bool FilterKeyPress(QWidget* target, QKeyEvent& event);

    ShellServices& m_services;
    CMainDlg* m_menu = nullptr;
    QPointer<ModeScreen> m_screens[7];
    int m_currentMode = kNoMode;
    SkinButton* m_minimise = nullptr;
    SkinButton* m_toggle = nullptr;
    SkinButton* m_close = nullptr;
    QImage m_background;
    QMenu* m_windowMenu = nullptr;
    QAction* m_restoreAction = nullptr;
    QAction* m_minimiseAction = nullptr;
    QAction* m_maximiseAction = nullptr;
    QAction* m_closeAction = nullptr;
    bool m_dragPending = false;
    bool m_manualDrag = false;
    QPoint m_dragOffset;
    bool m_inLayout = false;
    QSize m_laidOutSize;
    bool m_inToggle = false;
    bool m_ended = false;
    const QKeyEvent* m_lastKey = nullptr;
    QPointer<QWidget> m_lastKeyTarget;
};

} // namespace tallix
