#pragma once

// The mixed-operation drill screen. It generates a set of exercises for a MixedDrillSession, which
// judges the answers and keeps the rows, counters and clock; the screen lists the rows in a report
// list, draws the current exercise large with a blank that fills as the pupil types, takes the
// answer through the answer box and an on-screen keypad, praises or encourages by voice, marks the
// exercise with a drawn tick or cross and ends a set with a percentage. Its settings are read when
// the screen opens and written to the user's configuration folder when it is destroyed.

#include "drills/mixed/MixedDrillSession.h"
#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/screen/MixedDrillPainter.h"
#include "drills/mixed/screen/MixedExerciseLayout.h"
#include "shell/DrillPanel.h"
#include "shell/ModeScreen.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace tallix::platform {
class ReportList;
}

namespace tallix::mixed {

class MixedDrillScreen : public shell::ModeScreen
{
    Q_OBJECT
public:
    explicit MixedDrillScreen(shell::ScreenHost& host);

    // The mode, slides, back button and background of this screen.
    static const shell::ScreenInfo kScreenInfo;
    // The screen in a typical moment, for the menu: an exercise answered right.
    static QImage RenderPreview();
    ~MixedDrillScreen() override;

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

    // Screen timers.
    static constexpr int kSettingsTimer = 0;
    static constexpr int kAdvanceTimer = 1;
    static constexpr int kClockTimer = 2;
    static constexpr int kPrepareTimer = 3;  // looks for the set being made on the worker thread
    static constexpr int kFeedbackTimer = 4; // frames of a judged answer's mark being written in

    // Columns of an exercise row. The status column is hidden; it holds "" for an open row, "1"
    // solved, "-1" answered wrong, "-2" answer shown.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kExerciseColumn = 2;
    static constexpr int kAnswerColumn = 3;
    static constexpr int kPupilColumn = 4;
    static constexpr int kStatusColumn = 5;

    static constexpr int kAnswerBoxLength = 15;
    static constexpr int kClockLimit = MixedDrillSession::kClockLimit;

    // Areas of the canvas.
    static constexpr QRect kExerciseArea = MixedDrillPainter::kExerciseArea;
    static constexpr QRect kStatisticsArea = MixedDrillPainter::kStatisticsArea;

    // The folder prac4.cfg is kept in, while the screen is open (none without XDG_CONFIG_HOME
    // and HOME).
    const std::optional<std::filesystem::path>& ConfigFolder() const { return m_configFolder; }

    // Redraws the whole canvas; mode 0 refreshes the exercise, the answer label and the
    // statistics on the window, mode 1 only the statistics.
    void Repaint(int mode);

    // ---- the handlers the controls, keys and timers drive ----
    void OnShowAnswer();
    void OnStartEndAgain();
    void OnSettings();
    void OnSubmit();
    void OnAnswerChanged();
    void OnSelectedRowChanged();
    void OnPageKey(bool down);
    void OnKeypad(int id);

    // ---- state, for tests ----
    const MixedDrillSession& Session() const { return m_session; }
    mixed::DrillState DrillState() const { return m_session.State(); }
    int CurrentRow() const { return m_session.CurrentRow(); }
    int Elapsed() const { return m_session.Elapsed(); }
    int Right() const { return m_session.Right(); }
    int Wrong() const { return m_session.Wrong(); }
    int Percent() const { return m_session.Percent(); }
    MixedDrillSettings& Settings() { return m_settings; }
    platform::ReportList* List() const { return m_list; }
    QLineEdit* AnswerBox() const { return m_answerBox; }
    QLabel* AnswerLabel() const { return m_answerLabel; }
    platform::SkinButton* Button(int id) const;
    // The start button's normal picture for the current state ("开始", "结束" or "再做一遍").
    Picture StartButtonPicture() const;
    bool IsClockRunning() const { return IsScreenTimerActive(kClockTimer); }
    bool IsAdvancePending() const { return IsScreenTimerActive(kAdvanceTimer); }
    bool IsSettingsPending() const { return IsScreenTimerActive(kSettingsTimer); }
    // Whether a judged answer's mark is still being written in, and how far (0 to 1).
    bool IsFeedbackRunning() const { return m_markAnimation.Running(); }
    qreal FeedbackProgress() const { return m_markAnimation.Progress(); }
    const QRegion& LastInvalidated() const { return m_lastInvalidated; }
    // The layout of the exercise the last repaint drew.
    const MixedExerciseLayout& LastLayout() const { return m_layout; }
    // Tests seed new sets with a fixed value instead of the time.
    void SetSeedOverride(std::optional<std::uint32_t> seed) { m_seedOverride = seed; }
    // Whether a new set is still being made; the screen shows that it is preparing it.
    bool IsPreparing() const { return m_preparing; }
    // How long starting a set waits for it before showing that it is preparing (tests: zero).
    void SetPrepareWait(std::chrono::milliseconds wait) { m_prepareWait = wait; }
    // One tick of a screen timer, as the timer would run it.
    void RunTimer(int number) { OnScreenTimer(number); }
    // Moves the clock on without ticking through every second.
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

private:
    void DrawCanvas();
    void StartFeedback();

    void SetCell(int row, int column, const QString& text);
    void ShowRow(int row);
    void ShowAllRows();
    void ColourMarks();
    void ShowDrillState();
    void StartNewSet();
    void FinishPreparing();
    void CommonStart();
    void FinishSet();
    void AdvanceToNextOpenRow();
    void FocusAnswerBox();
    void LoadSettings();
    void TellAboutUnreadableSettings();
    // Writes the settings to their file. `mayAsk`: a question may be put to the pupil.
    void SaveSettings(bool mayAsk);

    struct PreparedSet
    {
        std::vector<MixedExercise> exercises;
        RandomSource random;
    };

    MixedDrillSettings m_settings;
    bool m_settingsLoaded = false;
    bool m_saveFailureTold = false;
    bool m_preparing = false;
    // The set being made; destroying it waits for the worker, which touches nothing of the screen.
    std::future<PreparedSet> m_pendingSet;
    std::chrono::milliseconds m_prepareWait{50};
    std::optional<std::filesystem::path> m_configFolder;
    std::optional<const char*> m_saveFileName; // none: no file may be written without consent
    bool m_unreadableSettings = false;         // prac4.cfg is there but could not be read
    bool m_unreadableTold = false;
    bool m_spareRefused = false;
    MixedDrillSession m_session;
    std::optional<std::uint32_t> m_seedOverride;

    std::unique_ptr<MixedDrillPainter> m_painter;
    QFont m_listFont;
    QFont m_answerFont;
    shell::MarkAnimation m_markAnimation;

    platform::ReportList* m_list = nullptr;
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_answerLabel = nullptr;
    QHash<int, platform::SkinButton*> m_buttons;

    MixedExerciseLayout m_layout;
    QRegion m_lastInvalidated;
};

} // namespace tallix::mixed
