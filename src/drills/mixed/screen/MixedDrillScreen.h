// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The mixed-operation drill screen. It generates a set of exercises for a MixedDrillSession, which
// judges the answers and keeps the rows, counters and clock; the screen lists the rows in a report
// list, draws the current exercise large with a blank that fills as the pupil types, takes the
// answer through the answer box and an on-screen keypad, praises or encourages by voice, marks the
// exercise with a drawn tick or cross and ends a set with a percentage. Its settings are read when
// the screen opens and written to the user's configuration folder when it is destroyed.

#include "drills/common/screen/DrillScreen.h"
#include "drills/mixed/MixedDrillSession.h"
#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/MixedDrillPainter.h"
#include "drills/mixed/screen/MixedExerciseLayout.h"

#include <QImage>
#include <QString>

#include <chrono>
#include <future>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace tallix::mixed {

class MixedDrillScreen : public drills::DrillScreen
{
    Q_OBJECT
public:
    explicit MixedDrillScreen(shell::ScreenHost& host);
    ~MixedDrillScreen() override;

    // The mode, slides, back button and background of this screen.
    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment, for the menu: an exercise answered right.
    static QImage RenderPreview();

    // Control ids.
    static constexpr int kBackId = 1023;
    static constexpr int kShowAnswerId = 1024;
    static constexpr int kListId = 1025;
    static constexpr int kSettingsId = 1026;
    static constexpr int kStartId = 1027;
    static constexpr int kAnswerBoxId = 1044;
    static constexpr int kAnswerLabelId = 1045;
    static constexpr int kSubmitId = 1046;
    static constexpr int kKeyOneId = 1072; // keys 1..9 are 1072..1080
    static constexpr int kKeyPointId = 1081;
    static constexpr int kKeyZeroId = 1082;
    static constexpr int kBackspaceKeyId = 1083;
    static constexpr int kClearKeyId = 1084;
    // The print-sheet button's own spot, in dialog units: at the right end of the row of buttons,
    // under the submit button's right edge.
    static constexpr QRect kPrintSheetUnits{566, 407, 71, 18};

    // The exercise row's own columns: the expected answer and the pupil's, both hidden.
    static constexpr int kExerciseColumn = kTextColumn;
    static constexpr int kAnswerColumn = 3;
    static constexpr int kPupilColumn = 4;

    static constexpr int kAnswerBoxLength = 15;

    // Areas of the canvas.
    static constexpr QRect kExerciseArea = MixedDrillPainter::kExerciseArea;
    static constexpr QRect kStatisticsArea = MixedDrillPainter::kStatisticsArea;

    // Where the "错题再练" button stands, in dialog units.
    static constexpr QRect kReplayUnits = QRect(478, 407, 71, 18);

    // A set of exactly these exercises in this order, in place of a generated one, shown as a
    // replay of mistakes ("错题再练"). False, and nothing changes, for an empty list.
    bool StartReplaySet(const std::vector<MixedExercise>& exercises);
    // The mixed entries of the mistakes book as such a set (the records screen's 错题本).
    bool StartMistakesReplay(const std::vector<records::Mistake>& mistakes) override;

    // ---- the handlers the controls, keys and timers drive ----
    void OnShowAnswer() override;
    void OnAnswerChanged();
    void OnKeypad(int id) override;

    // ---- state, for tests ----
    const MixedDrillSession& Session() const { return m_session; }
    mixed::DrillState DrillState() const { return m_session.State(); }
    int CurrentRow() const { return m_session.CurrentRow(); }
    int Elapsed() const { return m_session.Elapsed(); }
    int Right() const { return m_session.Right(); }
    int Wrong() const { return m_session.Wrong(); }
    int Percent() const { return m_session.Percent(); }
    MixedDrillSettings& Settings() { return m_settings->Record(); }
    QLineEdit* AnswerBox() const { return m_answerBox; }
    QLabel* AnswerLabel() const { return m_answerLabel; }
    // The layout of the exercise the last repaint drew.
    const MixedExerciseLayout& LastLayout() const { return m_layout; }
    // Whether a new set is still being made; the screen shows that it is preparing it.
    bool IsPreparing() const { return m_preparing; }
    // How long starting a set waits for it before showing that it is preparing (tests: zero).
    void SetPrepareWait(std::chrono::milliseconds wait) { m_prepareWait = wait; }

protected:
    void Initialise() override;
    void OnCancel() override;
    bool IsBusy() const override { return m_preparing; }

private:
    using Store = drills::DrillSettingsStoreOf<MixedDrillSettings>;

    // The set: made on a worker thread, listed, drawn.
    void StartNewSet() override;
    // Looks whether the set being made on the worker thread is there.
    void PrepareCheck();
    void FinishPreparing();
    // Forgets a set still being made, so that it cannot replace a set started meanwhile.
    void DropPreparingSet();
    // Lists the session's rows and starts them.
    void ListAndStart();
    void StartMissedReplay() override;
    bool RunSettingsDialog() override;
    DrillWorksheet Worksheet() override;
    void DrawCanvas() override;
    void ShowRowCells(int row) override;

    // The entry: the answer box, the label that shows a settled answer, the keypad.
    void ShowSelectedRow() override;
    drills::SubmitResult SubmitEntry() override;
    void ShowSettledAnswer() override;
    void ShowWrongAnswerNote() override;
    void SetEntryOpen(bool open) override;
    void FocusEntry() override;
    void BeginSetRecord(records::DrillSetRecord& record) override;
    records::MissedExercise RecordedRow(int row) const override;

    struct PreparedSet
    {
        std::vector<MixedExercise> exercises;
        RandomSource random;
    };

    MixedDrillSession m_session;
    // The form of the set on the list, as the records name it.
    std::string m_setForm;
    Store* m_settings = nullptr; // owned by the base, which saves it when the screen goes
    bool m_preparing = false;
    // The set being made; destroying it waits for the worker, which touches nothing of the screen.
    std::future<PreparedSet> m_pendingSet;
    std::chrono::milliseconds m_prepareWait{50};
    QTimer m_prepareTimer;

    std::unique_ptr<MixedDrillPainter> m_painter;
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_answerLabel = nullptr;

    MixedExerciseLayout m_layout;
};

} // namespace tallix::mixed
