// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The vertical drill screen. It generates a drill for a VerticalDrillSession, which judges the
// working and keeps the rows, counters and clock; the screen lists the rows in a report list, lays
// out the selected exercise on the working board, takes digits cell by cell through an entry box
// that follows the current cell (keys, an on-screen keypad with arrows, clicks on the boxes),
// praises or encourages by voice, marks the board with a dotted tick or cross and ends a drill
// with a score. Its settings are read when the screen opens and written to the user's
// configuration folder when they are confirmed and when the screen goes.

#include "drills/common/screen/DrillScreen.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalDrillSession.h"
#include "drills/vertical/VerticalEntryOptions.h"
#include "drills/vertical/VerticalSettings.h"
#include "drills/vertical/screen/VerticalBoardPainter.h"

#include <QRegion>
#include <QString>

#include <optional>

class QLineEdit;

namespace tallix::vertical {

class VerticalDrillScreen : public drills::DrillScreen
{
    Q_OBJECT
public:
    explicit VerticalDrillScreen(shell::ScreenHost& host);

    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment, for the menu: a multiplication half worked.
    static QImage RenderPreview();

    // Control ids.
    static constexpr int kListId = 1094;
    static constexpr int kBackId = 1095;
    // The print-sheet button's own spot, in dialog units: in the column of buttons, between the
    // show-answer button and the back button.
    static constexpr QRect kPrintSheetUnits{537, 374, 71, 18};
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

    // The exercise row's own columns, both hidden: the expected digits and the pupil's.
    static constexpr int kExpectedColumn = 3;
    static constexpr int kEntriesColumn = 4;

    static inline const QRect kStatisticsArea = VerticalBoardPainter::kStatisticsArea;

    // Where the "错题再练" button stands, in dialog units: in the column's gap between the settings
    // button and the start button, clear of the print-sheet button below.
    static constexpr QRect kReplayUnits = QRect(537, 291, 71, 18);

    // A drill of exactly these problems in this order, in place of generated ones, each board
    // laid out from its text as for a generated exercise, shown as a replay of mistakes
    // ("错题再练"). False, and nothing changes, when no problem makes an exercise.
    bool StartReplaySet(const std::vector<VerticalProblem>& problems);
    // The vertical entries of the mistakes book as such a set (the records screen's 错题本).
    bool StartMistakesReplay(const std::vector<records::Mistake>& mistakes) override;

    // ---- the handlers the controls, keys and timers drive ----
    void OnShowAnswer() override;
    void OnEntryChanged();
    void OnKeypad(int id) override;
    void OnBoardClick(const QPoint& point);
    // An arrow key: moves the entry box to the input cell it leads to.
    void MoveEntryBox(BoardMove move);

    // ---- state, for tests ----
    const VerticalDrillSession& Session() const { return m_session; }
    const VerticalBoard& Board() const { return m_board; }
    VerticalSettings& Settings() { return m_settings->Record(); }
    const VerticalEntryOptions& EntryOptions() const { return m_entryOptions; }
    QLineEdit* EntryBox() const { return m_entryBox; }

    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

protected:
    void Initialise() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using Store = drills::DrillSettingsStoreOf<VerticalSettings>;

    void StartNewSet() override;
    // Lists the session's rows and starts them.
    void ListAndStart();
    void StartMissedReplay() override;
    bool RunSettingsDialog() override;
    DrillWorksheet Worksheet() override;
    QString ShownRowRefusalText() const override;
    void DrawCanvas() override;
    void ShowRowCells(int row) override;

    // The entry: a one-digit box over the board's current cell.
    bool CanWork() const;
    void ShowSelectedRow() override;
    // Puts the current cell's digit into the entry box and the box over the cell while the row
    // takes digits; hides it otherwise.
    void PlaceEntryBox();
    void SetEntryOpen(bool open) override;
    void ShowSettledAnswer() override;
    void FocusEntry() override;
    void SendKeyToEntryBox(int key, const QString& text);
    // With the option on, a digit just written takes the box on to the next cell of the working.
    void MoveOnAfterDigit();
    drills::SubmitResult SubmitEntry() override;
    void BeginSetRecord(records::DrillSetRecord& record) override;
    records::MissedExercise RecordedRow(int row) const override;

    VerticalDrillSession m_session;
    Store* m_settings = nullptr; // owned by the base, which saves it when the screen goes
    VerticalBoard m_board;
    std::optional<VerticalBoardPainter> m_painter;
    VerticalEntryOptions m_entryOptions;
    // The options file was there but could not be read: it is never written over.
    bool m_entryOptionsUnreadable = false;

    QLineEdit* m_entryBox = nullptr;
    // Set while the screen itself changes the entry box, so that the change is not stored.
    bool m_placingBox = false;
    // Set while the screen sends a key to the entry box, which then needs no screening.
    bool m_forwardingKey = false;
};

} // namespace tallix::vertical
