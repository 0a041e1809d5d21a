// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What every drill screen does alike, whatever its exercises look like: the exercise list with its
// marks, the start / end / do-again button, submitting and showing answers, the clock, the pause
// before the next open row, the mark written in over a judged exercise, page keys, the settings
// dialog fifty milliseconds after opening, the settings file, and the set handed to the learning
// records when it finishes or is left half way.
//
// A drill adds its entry (how the pupil writes an answer), its keypad and how its exercise is
// drawn, through the hooks below. The list columns are numbered alike in every drill.

#include "drills/common/DrillSession.h"
#include "drills/common/screen/DrillPanel.h"
#include "drills/common/screen/DrillSettingsStore.h"
#include "drills/common/screen/WorksheetJob.h"
#include "records/Records.h"
#include "shell/ModeScreen.h"

#include <QColor>
#include <QHash>
#include <QRegion>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace tallix::platform {
class ReportList;
}

namespace tallix::drills {

// The ids of the controls every drill screen has.
struct DrillControlIds
{
    int back;
    int showAnswer;
    int settings;
    int start;
    int submit;
    int list;
};

// Where the exercise list stands (in dialog units) and how wide its visible columns are (in design
// pixels); the text column is `textWidths` times the list's inner width, so that it never wraps.
struct DrillListPlace
{
    QRect units;
    int markWidth;
    int numberWidth;
    int textWidths;
};

class DrillScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    ~DrillScreen() override;

    // Columns of an exercise row: the mark, the number, the exercise, two of the drill's own and
    // the hidden status, "" for an open row, "1" solved, "-1" answered wrong, "-2" answer shown.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kTextColumn = 2;
    static constexpr int kStatusColumn = 5;

    // What Repaint refreshes on the window besides redrawing the canvas.
    enum class RefreshArea
    {
        All,
        Statistics,
        Exercise,
    };

    static constexpr int kClockLimit = DrillSessionBase::kClockLimit;

    // The id of the button that prints a worksheet, the same in every drill.
    static constexpr int kPrintSheetId = 1290;

    // The folder the settings file is kept in: Tallix's configuration folder (empty without one).
    static QString SettingsFolder();
    // The same while the screen is open, as it was when the settings were read.
    const std::optional<std::filesystem::path>& ConfigFolder() const { return m_store->Folder(); }

    // Redraws the whole canvas and refreshes `area` of the window.
    void Repaint(RefreshArea area);

    // ---- the handlers the controls, keys and timers drive ----
    void OnStartEndAgain();
    void OnSettings();
    void OnSubmit();
    void OnSelectedRowChanged();
    void OnPageKey(bool down);
    virtual void OnShowAnswer() = 0;
    virtual void OnKeypad(int id) = 0;
    // The dialog, then the file dialog or the print dialog, then the sheet made on a worker.
    void OnPrintSheet();

    // ---- 错题再练: a set of the last set's mistakes ----
    static constexpr int kReplayId = 1120;
    // Starts a set of exactly the exercises the finished set missed; nothing when none is there.
    void OnReplay();
    // A finished set with mistakes, and nothing being made: the replay button is shown.
    bool IsReplayAvailable() const;
    platform::SkinButton* ReplayButton() const { return m_replayButton; }

    // ---- state, for tests ----
    platform::ReportList* List() const { return m_list; }
    platform::SkinButton* Button(int id) const;
    // The start button's normal picture for the current state ("开始", "结束" or "再做一遍").
    Picture StartButtonPicture() const;
    bool IsClockRunning() const { return m_clock.isActive(); }
    bool IsAdvancePending() const { return m_advanceTimer.isActive(); }
    bool IsSettingsPending() const { return m_settingsTimer.isActive(); }
    // Whether a judged answer's mark is still being written in, and how far (0 to 1).
    bool IsFeedbackRunning() const { return m_markAnimation.Running(); }
    qreal FeedbackProgress() const { return m_markAnimation.Progress(); }
    const QRegion& LastInvalidated() const { return m_lastInvalidated; }
    // Tests seed new sets with a fixed value instead of the time.
    void SetSeedOverride(std::optional<std::uint32_t> seed) { m_seedOverride = seed; }
    // One tick of each timer, as the timer would run it.
    void RunSettingsDue() { SettingsDue(); }
    void RunAdvance() { AdvanceDue(); }
    void RunClockTick() { ClockTick(); }
    void RunFeedbackFrame() { FeedbackFrame(); }
    // The worksheet being written or printed, if any.
    WorksheetJob& SheetJob() const { return *m_sheetJob; }
    // Moves the clock on without ticking through every second.
    void SetElapsed(int seconds) { m_session.SetElapsed(seconds); }

    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

protected:
    DrillScreen(shell::ScreenHost& host, const shell::ScreenInfo& info, DrillSessionBase& session,
                std::unique_ptr<DrillSettingsStore> store, const DrillControlIds& ids, QColor markColour);

    // ---- the drill's part ----
    virtual void DrawCanvas() = 0;
    // Makes a new set from the settings and shows it (the start button in the ready state, and
    // confirmed settings).
    virtual void StartNewSet() = 0;
    // Shows the settings dialog; true when it was confirmed.
    virtual bool RunSettingsDialog() = 0;
    // What a worksheet of this drill holds: the drill's count and title, and its exercises laid
    // out from a copy of the current settings.
    struct DrillWorksheet
    {
        int count;
        QString title;
        WorksheetJob::LayOut layOut;
    };
    virtual DrillWorksheet Worksheet() = 0;
    // The row's own cells besides its mark and status.
    virtual void ShowRowCells(int row) = 0;
    // The current row was selected: show its exercise and what the pupil wrote into it.
    virtual void ShowSelectedRow() = 0;
    // Judges what the pupil wrote into the current row.
    virtual SubmitResult SubmitEntry() = 0;
    // The entry takes answers (a set starts) or takes none (the set is over).
    virtual void SetEntryOpen(bool open) = 0;
    // The current row's answer is settled, right or shown because the set ended.
    virtual void ShowSettledAnswer() = 0;
    virtual void FocusEntry() = 0;
    // True while nothing may act on the set (it is still being made).
    virtual bool IsBusy() const { return false; }
    // Starts the finished set's mistakes (the session's MissedExercises) as a replay set.
    virtual void StartMissedReplay() = 0;
    // What the pupil is told when an answer to a row whose answer was shown is refused.
    virtual QString ShownRowRefusalText() const;
    // A wrong answer was judged; the drill may say more about it than the mark does.
    virtual void ShowWrongAnswerNote() {}
    // A set starts: the drill names its mode and settings in the record the set will leave.
    virtual void BeginSetRecord(records::DrillSetRecord& record) = 0;
    // What the records keep of a row: its text, and for a missed row what makes it again.
    virtual records::MissedExercise RecordedRow(int row) const = 0;

    // ---- what the drill's part uses ----
    // A running set is lost by leaving; a finished one keeps its score on the screen.
    bool HasWorkInProgress() const override { return m_session.State() == DrillState::Running; }
    void FirstAction() override;
    void OnCancel() override;
    void StopClock() override { m_clock.stop(); }
    void OnConfirm() override;
    void CanvasRescaled() override { DrawCanvas(); }

    // What RefreshArea::Statistics and RefreshArea::Exercise refresh; RefreshArea::All refreshes both.
    void SetRefreshAreas(const QRegion& statistics, const QRegion& exercise);

    // The back button, the fixed buttons and the keypad; every button that is not one of the
    // fixed ones is a key and reaches OnKeypad.
    void AddButtons(const std::vector<shell::ButtonPlace>& places);
    void AddList(const DrillListPlace& place);
    // The print-sheet button at `units`; it is there before a set and after it, never during one,
    // so that the key cannot give a running set's answers away.
    void AddPrintSheetButton(const QRect& units);
    // The "错题再练" button at `units`, in a spot no other control uses at any scale; hidden until
    // a set ends with mistakes.
    void AddReplayButton(const QRect& units);
    void ShowReplayButton();
    // A replay set needs no settings: the dialog the screen opens by itself after opening stays
    // shut when a replay set is started first.
    void CancelSettingsDue() { m_settingsTimer.stop(); }
    DrillSettingsStore& SettingsStore() const { return *m_store; }
    // Drops a pending move to the next row of the last set, seeds the random source for a new set
    // and empties the list.
    void PrepareNewSet();
    // Appends row `row` to the list with its number and exercise text.
    void ListRow(int row, const QString& text);
    // Row 0 selected, the clock running: a set is on.
    void CommonStart();
    void ShowRow(int row);
    void ShowAllRows();
    void ColourMarks();
    void ShowDrillState();
    void StartFeedback();
    void StopFeedback();
    // The pause after a settled answer, before the next open row is selected.
    void StartAdvance();
    void AdvanceToNextOpenRow();
    void FinishSet();
    // Between two exercises (the pause before the next one, a set being made, no set running)
    // the screen itself holds the focus, so that Space and Enter reach no button and no entry;
    // otherwise the entry has it.
    bool IsBetweenExercises() const;
    // Hands the set to the records: a running set that is left is kept as abandoned with what
    // was done, unless nothing was.
    void RecordSet(records::SetKind kind);
    void RecordLeftSet();
    void RestoreFocus();
    qreal MarkProgress() const { return m_markAnimation.Progress(); }

private:
    // What the timers run.
    void SettingsDue();
    void AdvanceDue();
    void ClockTick();
    void FeedbackFrame();
    bool CanPrintSheet() const;
    void ShowPrintSheetButton();
    void SheetFinished(const QString& failure);

    DrillSessionBase& m_session;
    std::unique_ptr<DrillSettingsStore> m_store;
    DrillControlIds m_ids;
    QColor m_markColour;
    std::optional<std::uint32_t> m_seedOverride;
    MarkAnimation m_markAnimation;
    // Opens the settings dialog a moment after the screen has slid in.
    QTimer m_settingsTimer;
    QTimer m_advanceTimer;
    QTimer m_clock;
    // Frames of a judged answer's mark being written in.
    QTimer m_feedbackTimer;
    platform::ReportList* m_list = nullptr;
    QHash<int, platform::SkinButton*> m_buttons;
    platform::SkinButton* m_replayButton = nullptr;
    QRegion m_statisticsArea;
    QRegion m_exerciseArea;
    QRegion m_lastInvalidated;
    // The mode, settings and start of the set on the list.
    records::DrillSetRecord m_setRecord;
    // Where the sheet being made goes, for the message should it fail.
    QString m_sheetDestination;
    // Declared last, so destroyed first: a sheet still being made is waited for while the
    // screen is whole.
    std::unique_ptr<WorksheetJob> m_sheetJob;
};

} // namespace tallix::drills
