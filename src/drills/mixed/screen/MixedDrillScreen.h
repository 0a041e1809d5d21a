#pragma once

// The mixed-operation drill screen. It keeps a set of generated exercises as rows of a report
// list, draws the current exercise large with a blank that fills as the pupil types, takes the
// answer through the answer box and an on-screen keypad, judges it by exact text comparison,
// praises or encourages by voice, marks the exercise with a drawn tick or cross, keeps the clock
// and the right/wrong counters, and ends a set with a percentage. Its settings are read when the
// screen opens and written to the user's configuration folder when it is destroyed.

#include "drills/mixed/MixedDrillSettings.h"
#include "drills/mixed/screen/MixedExerciseLayout.h"
#include "shell/ModeScreen.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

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

    // Columns of an exercise row.
    static constexpr int kMarkColumn = 0;
    static constexpr int kNumberColumn = 1;
    static constexpr int kExerciseColumn = 2;
    static constexpr int kAnswerColumn = 3;
    static constexpr int kPupilColumn = 4;
    static constexpr int kStatusColumn = 5;

    static constexpr int kAnswerBoxLength = 15;
    static constexpr int kClockLimit = 5999;

    // Drill states, shown by the start button's pictures.
    static const QString kReady;    // "开始"
    static const QString kRunning;  // "结束"
    static const QString kFinished; // "再做一遍"

    // Areas of the canvas.
    static const QRect kExerciseArea;
    static const QRect kStatisticsArea;

    // The folder prac4.cfg is kept in: Tallix's standard application configuration folder.
    static QString SettingsFolder();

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
    const QString& DrillState() const { return m_state; }
    int CurrentRow() const { return m_currentRow; }
    int Elapsed() const { return m_elapsed; }
    int Right() const { return m_right; }
    int Wrong() const { return m_wrong; }
    int Percent() const { return m_percent; }
    MixedDrillSettings& Settings() { return m_settings; }
    platform::ReportList* List() const { return m_list; }
    QLineEdit* AnswerBox() const { return m_answerBox; }
    QLabel* AnswerLabel() const { return m_answerLabel; }
    platform::SkinButton* Button(int id) const;
    // The start button's three pictures for the current state.
    std::array<int, 3> StartButtonPictures() const;
    bool IsClockRunning() const { return IsScreenTimerActive(kClockTimer); }
    bool IsAdvancePending() const { return IsScreenTimerActive(kAdvanceTimer); }
    bool IsSettingsPending() const { return IsScreenTimerActive(kSettingsTimer); }
    const QRegion& LastInvalidated() const { return m_lastInvalidated; }
    // The layout of the exercise the last repaint drew.
    const MixedExerciseLayout& LastLayout() const { return m_layout; }
    // Tests seed new sets with a fixed value instead of the time.
    void SetSeedOverride(std::optional<std::uint32_t> seed) { m_seedOverride = seed; }
    // One tick of a screen timer, as the timer would run it.
    void RunTimer(int number) { OnScreenTimer(number); }
    // Moves the clock on without ticking through every second.
    void SetElapsed(int seconds) { m_elapsed = seconds; }

    shell::KeyDisposal PreTranslateKey(QKeyEvent& event) override;

protected:
    void Initialise() override;
    void FirstAction() override;
    void OnCancel() override;
    void OnConfirm() override;
    void OnScreenTimer(int number) override;

private:
    void DrawCanvas();
    void DrawExercise(QPainter& painter);
    void DrawMark(const QString& status);
    void DrawStatistics(QPainter& painter);
    void DrawDigitalText(QPainter& painter, const QRect& rect, const QString& text);
    const QImage& Glyph(int sizeIndex, QChar c);

    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    void ColourMarks();
    void SetDrillState(const QString& state);
    void CommonStart();
    void FinishSet();
    void AdvanceToNextOpenRow();
    void FocusAnswerBox();

    MixedDrillSettings m_settings;
    bool m_settingsLoaded = false;
    QString m_state;
    int m_currentRow = 0;
    int m_elapsed = 0;
    int m_right = 0;
    int m_wrong = 0;
    int m_percent = -1;
    std::optional<std::uint32_t> m_seedOverride;

    QImage m_background;
    QImage m_scorePicture;
    std::array<QFont, 3> m_exerciseFonts; // 22, 16 and 13 points
    QFont m_listFont;
    QFont m_answerFont;
    QFont m_captionFont;
    QFont m_digitalFont;
    QFont m_percentFont;
    QHash<int, QImage> m_glyphs; // (size index << 16 | character) -> the character centred on clear

    platform::ReportList* m_list = nullptr;
    QLineEdit* m_answerBox = nullptr;
    QLabel* m_answerLabel = nullptr;
    QHash<int, platform::SkinButton*> m_buttons;

    MixedExerciseLayout m_layout;
    QRegion m_lastInvalidated;
};

} // namespace tallix::mixed
