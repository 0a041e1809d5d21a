#pragma once

// The vertical drill screen. It generates a drill for a VerticalDrillSession, which judges the
// working and keeps the rows, counters and clock; the screen lists the rows in a report list, lays
// out the selected exercise on the working board, takes digits cell by cell through an entry box
// that follows the current cell (keys, an on-screen keypad with arrows, clicks on the boxes),
// praises or encourages by voice, marks the board with a dotted tick or cross and ends a drill
// with a score. Its settings are read when the screen opens and written to the user's
// configuration folder when they are confirmed and when the screen goes.

#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalDrillSession.h"
#include "drills/vertical/VerticalSettings.h"
#include "drills/vertical/screen/VerticalBoardPainter.h"
#include "shell/ModeScreen.h"

#include <QHash>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace tallix::platform {
class ReportList;
}

namespace tallix::vertical {

class VerticalDrillScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    explicit VerticalDrillScreen(shell::ScreenHost& host);
    ~VerticalDrillScreen() override;

    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment, for the menu: a multiplication half worked.
    static QImage RenderPreview();

    // Control ids.
    static constexpr int kListId = 1094;
    static constexpr int kBackId = 1095;
    static constexpr int kShowAnswerId = 1096;
    static constexpr int kSettingsId = 1097;
    static constexpr int kStartId = 1098;
    static constexpr int kEntryBoxId = 1099;
    static constexpr int kSubmitId = 1100;
    static constexpr int kKeyZeroId = 1101;
    static constexpr int kKeyLeftId = 1102;
    static constexpr int kKeyRightId = 1103;
    static constexpr int kKeyUpId = 1113;
    static constexpr int kKeyDownId = 1114;
    // The keypad's digit buttons, digit d at index d.
    static constexpr int kDigitKeyIds[10] = {1101, 1110, 1111, 1112, 1107, 1108, 1109, 1104, 1105, 1106};

    // Screen timers.
    static constexpr int kSettingsTimer = 0;
    static constexpr int kAdvanceTimer = 1;
    static constexpr int kClockTimer = 2;
    static constexpr int kFeedbackTimer = 3; // frames of a judged working's mark being written in

    // Columns of an exercise row.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kTextColumn = 2;
    static constexpr int kExpectedColumn = 3;
    static constexpr int kEntriesColumn = 4;
    static constexpr int kStatusColumn = 5;

    // The folder prac2.cfg is kept in: Tallix's standard application configuration folder.
    static QString SettingsFolder();

    // Redraws the whole canvas and refreshes area 0 (board and statistics), 1 (statistics) or 2
    // (board) on the window.
    void Repaint(int area);

    // ---- the handlers the controls, keys and timers drive ----
    void OnStartEndAgain();
    void OnSettings();
    void OnSubmit();
    void OnShowAnswer();
    void OnSelectedRowChanged();
    void OnEntryChanged();
    void OnKeypad(int id);
    void OnBoardClick(const QPoint& point);
    // An arrow key: moves the entry box to the input cell it leads to.
    void MoveEntryBox(BoardMove move);
    void OnPageKey(bool down);

    // ---- state, for tests ----
    const VerticalDrillSession& Session() const { return m_session; }
    const VerticalBoard& Board() const { return m_board; }
    VerticalSettings& Settings() { return m_settings; }
    platform::ReportList* List() const { return m_list; }
    QLineEdit* EntryBox() const { return m_entryBox; }
    platform::SkinButton* Button(int id) const;
    Picture StartButtonPicture() const;
    bool IsClockRunning() const { return IsScreenTimerActive(kClockTimer); }
    bool IsAdvancePending() const { return IsScreenTimerActive(kAdvanceTimer); }
    // Whether a judged working's mark is still being written in, and how far (0 to 1).
    bool IsFeedbackRunning() const { return m_markAnimation.Running(); }
    qreal FeedbackProgress() const { return m_markAnimation.Progress(); }
    bool IsSettingsPending() const { return IsScreenTimerActive(kSettingsTimer); }
    const QRegion& LastInvalidated() const { return m_lastInvalidated; }
    void SetSeedOverride(std::optional<std::uint32_t> seed) { m_seedOverride = seed; }
    void RunTimer(int number) { OnScreenTimer(number); }
    void SetElapsed(int seconds) { m_session.SetElapsed(seconds); }

    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

protected:
    void CanvasRescaled() override { DrawCanvas(); }
    void Initialise() override;
    void FirstAction() override;
    void OnCancel() override;
    void OnConfirm() override;
    void OnScreenTimer(int number) override;
    // A set running is lost by leaving; a finished one keeps its score on the screen.
    bool HasWorkInProgress() const override { return m_session.State() == drills::DrillState::Running; }
    void mousePressEvent(QMouseEvent* event) override;

private:
    void DrawCanvas();
    void ShowRow(int row);
    void ShowAllRows();
    void ColourMarks();
    void ShowDrillState();
    void StartNewDrill();
    void StartFeedback();
    void CommonStart();
    void FinishDrill();
    void AdvanceToNextOpenRow();
    void HideEntryBox();
    // Puts the current cell's digit into the entry box and the box over the cell.
    void PlaceEntryBox();
    void FocusEntryBox();
    void SendKeyToEntryBox(int key, const QString& text);
    void SaveSettings();
    void LoadSettings();
    void TellAboutUnreadableSettings();
    bool CanWork() const;

    VerticalSettings m_settings;
    bool m_settingsLoaded = false;
    bool m_saveFailureTold = false;
    // False when there is no configuration folder or prac2.cfg is there but could not be read:
    // such a file is never written over.
    bool m_mayWriteSettings = false;
    bool m_unreadableSettings = false;
    VerticalDrillSession m_session;
    VerticalBoard m_board;
    std::optional<std::uint32_t> m_seedOverride;
    std::optional<VerticalBoardPainter> m_painter;

    platform::ReportList* m_list = nullptr;
    QLineEdit* m_entryBox = nullptr;
    QHash<int, platform::SkinButton*> m_buttons;
    // Set while the screen itself changes the entry box, so that the change is not stored.
    bool m_placingBox = false;
    // Set while the screen sends a key to the entry box, which then needs no screening.
    bool m_forwardingKey = false;
    QRegion m_lastInvalidated;
    shell::MarkAnimation m_markAnimation;
};

} // namespace tallix::vertical
