// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/screen/MixedDrillScreen.h"

#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/MixedSetWords.h"
#include "drills/mixed/screen/AnswerValidator.h"
#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "expr/Expression.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Texts.h"
#include "platform/reportlist/ReportList.h"
#include "records/Records.h"
#include "shell/ScreenPreview.h"
#include "worksheet/WorksheetExercises.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <vector>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::mixed {

namespace {

// Both Initialise and RenderPreview take their buttons from here, so the preview shows the same
// keypad and buttons as the live screen.
std::vector<shell::ButtonPlace> FixedButtons()
{
    std::vector<shell::ButtonPlace> buttons = {
        {MixedDrillScreen::kShowAnswerId, QRect(164, 407, 71, 18),
         shell::Skin(Picture::ShowAnswerButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kStartId, QRect(246, 407, 71, 18),
         shell::Skin(Picture::StartButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kSettingsId, QRect(395, 407, 71, 18),
         shell::Skin(Picture::SettingsButton, Picture::ScreenButtonMask)},
        {MixedDrillScreen::kSubmitId, QRect(524, 376, 113, 24),
         shell::Skin(Picture::SubmitButton, Picture::SubmitButtonMask)},
        {MixedDrillScreen::kKeyZeroId, QRect(541, 333, 51, 25),
         shell::Skin(Picture::MixedKeyZero, Picture::MixedKeyZeroMask)},
        {MixedDrillScreen::kKeyPointId, QRect(593, 333, 25, 25),
         shell::Skin(Picture::MixedKeyPoint, Picture::MixedKeySquareMask)},
        {MixedDrillScreen::kBackspaceKeyId, QRect(541, 225, 38, 25),
         shell::Skin(Picture::MixedKeyBackspace, Picture::MixedKeyWideMask)},
        {MixedDrillScreen::kClearKeyId, QRect(580, 225, 38, 25),
         shell::Skin(Picture::MixedKeyClear, Picture::MixedKeyWideMask)},
    };
    // Keys 1..9 in three rows, 1 2 3 at the bottom.
    for (int digit = 1; digit <= 9; ++digit) {
        // Each digit's skin is looked up three pictures further on from MixedKeyOne than the
        // previous digit's.
        const Picture first = PictureAfter(Picture::MixedKeyOne, 3 * (digit - 1));
        // Column (digit - 1) % 3, with rows rising 24 units each. For example, digit 5 sits at
        // column 1, row 1, which is (567, 285), and digit 7 at (541, 261).
        buttons.push_back({MixedDrillScreen::kKeyOneId + digit - 1,
                           QRect(541 + 26 * ((digit - 1) % 3), 309 - 24 * ((digit - 1) / 3), 25, 25),
                           shell::Skin(first, Picture::MixedKeySquareMask)});
    }
    return buttons;
}

} // namespace

const shell::ScreenInfo MixedDrillScreen::kScreenInfo{.mode = shell::Mode::MixedDrill,
                                                      .enterFrom = shell::Side::Top,
                                                      .inEasing = shell::EasingB(15, 231),
                                                      .leaveToward = shell::Side::Top,
                                                      .outEasing = shell::EasingB(10, 210),
                                                      .backStops = shell::BackStop::Clock,
                                                      .backButton = 1023,
                                                      .backButtonUnits = QRect(18, 407, 71, 18),
                                                      .backSkin = shell::kDrillBackSkin,
                                                      .background = Picture::MixedDrillBackground,
                                                      .title = u"四则混合运算"};

// The settings store is built here and passed to the base class, which owns it. The list of ids
// handed over names the buttons the base class manages.
MixedDrillScreen::MixedDrillScreen(shell::ScreenHost& host)
    : DrillScreen(host, kScreenInfo, m_session,
                  std::make_unique<Store>(
                      drills::DrillSettingsFiles{kMixedSettingsFileName, kMixedSettingsSpareFileName},
                      LoadMixedDrillSettings, SaveMixedDrillSettings),
                  {kBackId, kShowAnswerId, kSettingsId, kStartId, kSubmitId, kListId}, kMarkRed)
{
    // This downcast holds because the store given to the base class in the constructor is a Store.
    m_settings = static_cast<Store*>(&SettingsStore());
    // The timer calls PrepareCheck, which polls for a set that was still being made after
    // StartNewSet's short wait.
    ConnectTimer(m_prepareTimer, &MixedDrillScreen::PrepareCheck);
}

// The worker making a set goes (and is waited for) with the screen's members, before the settings
// are saved.
MixedDrillScreen::~MixedDrillScreen() = default;

// A fixed seed and fixed settings make the same four-step, two-digit set on every call. The first
// row is then submitted with its own answer, and its marked state is painted on a fresh painter.
QImage MixedDrillScreen::RenderPreview()
{
    MixedDrillSettings settings;
    settings.stepCount = 4;
    settings.maxDigits = 2;
    RandomSource random(2024);
    MixedDrillSession session;
    session.Start(GenerateMixedExerciseSet(settings, random));
    session.Submit(session.Current()->answer, random);
    MixedDrillView view;
    view.row = session.Current();
    view.state = session.State();
    view.maxDigits = settings.maxDigits;
    // The fields follow DrawCanvas's order: elapsed time, right, exercise count, wrong.
    view.statistics = {75, session.Right(), settings.exerciseCount, session.Wrong()};
    QImage canvas;
    MixedDrillPainter().Paint(canvas, view);
    std::vector<shell::ButtonPlace> buttons = FixedButtons();
    // FixedButtons leaves out the back button, so the preview adds it from kScreenInfo.
    buttons.push_back({kScreenInfo.backButton, kScreenInfo.backButtonUnits, kScreenInfo.backSkin});
    return shell::ComposeScreenPreview(canvas, buttons);
}

// Settings are loaded before DrawCanvas, which reads the digits from them, and m_painter must
// exist by then too.
void MixedDrillScreen::Initialise()
{
    AddButtons(FixedButtons());
    AddPrintSheetButton(kPrintSheetUnits);
    m_painter = std::make_unique<MixedDrillPainter>();
    AddList({QRect(187, 11, 443, 139), 50, 50, 2});
    AddReplayButton(kReplayUnits);
    SettingsStore().Load();

    const QFont answerFont = MakeFont(QStringLiteral("黑体"), 16);
    m_answerLabel = new QLabel(this);
    m_answerLabel->setObjectName(QString::number(kAnswerLabelId));
    m_answerLabel->setFont(answerFont);
    PlaceControl(m_answerLabel, DialogUnitsToPixels(QRect(99, 382, 159, 14)));
    QPalette labelColours = m_answerLabel->palette();
    labelColours.setColor(QPalette::WindowText, drills::kTextRed);
    m_answerLabel->setPalette(labelColours);
    m_answerLabel->setAutoFillBackground(false);
    m_answerLabel->show();

    m_answerBox = new QLineEdit(this);
    m_answerBox->setObjectName(QString::number(kAnswerBoxId));
    m_answerBox->setFont(answerFont);
    PlaceControl(m_answerBox, DialogUnitsToPixels(QRect(349, 380, 159, 17)));
    m_answerBox->setMaxLength(kAnswerBoxLength);
    // The validator is parented to the box, so the box deletes it. It rewrites full-width
    // characters in the box's text as they are entered.
    m_answerBox->setValidator(new AnswerValidator(m_answerBox));
    QPalette boxColours = m_answerBox->palette();
    boxColours.setColor(QPalette::Text, kAnswerBlue);
    m_answerBox->setPalette(boxColours);
    // Every edit, including one made by setText or by a keypad key, reaches OnAnswerChanged.
    connect(m_answerBox, &QLineEdit::textChanged, this, &MixedDrillScreen::OnAnswerChanged);
    m_answerBox->show();

    // The exercise refresh area also takes in the answer label and the replay badge, so repainting
    // the exercise refreshes them as well.
    QRegion exercise(kExerciseArea);
    exercise += ControlDesignRect(m_answerLabel);
    // The replay badge changes only when a set starts, which refreshes everything.
    exercise += MixedDrillPainter::kReplayBadgeArea;
    SetRefreshAreas(kStatisticsArea, exercise);

    DrawCanvas();
}

// Stops the timer first, so PrepareCheck cannot finish a set after the cancel.
void MixedDrillScreen::OnCancel()
{
    m_prepareTimer.stop();
    DrillScreen::OnCancel();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void MixedDrillScreen::DrawCanvas()
{
    // The view is built fresh from the session on every draw; the painter keeps no drill state
    // between calls.
    MixedDrillView view;
    view.row = m_session.Current();
    view.state = m_session.State();
    view.preparing = m_preparing;
    view.maxDigits = Settings().maxDigits;
    view.typedAnswer = m_answerBox->text();
    // A replay has as many exercises as there were mistakes, whatever the settings say.
    const int exercises = m_session.IsReplay() ? m_session.RowCount() : Settings().exerciseCount;
    view.statistics = {m_session.Elapsed(), m_session.Right(), exercises, m_session.Wrong(),
                       m_session.IsReplay()};
    view.percent = m_session.Percent();
    view.markProgress = MarkProgress();
    m_layout = m_painter->Paint(Canvas(), view);
}

// ---------------------------------------------------------------------------------------------
// The entry: an answer box, its label and a keypad

void MixedDrillScreen::ShowRowCells(int row)
{
    List()->SetCellText(
        row, kPupilColumn,
        QString::fromStdU16String(m_session.Rows()[static_cast<std::size_t>(row)].pupilAnswer));
}

// Shows the current row's expected answer in the red label, or clears the label when there is no
// row.
void MixedDrillScreen::ShowSettledAnswer()
{
    const MixedDrillRow* current = m_session.Current();
    m_answerLabel->setText(current != nullptr ? QString::fromStdU16String(current->answer) : QString());
}

void MixedDrillScreen::ShowWrongAnswerNote()
{
    // The cross alone would leave a pupil whose value is right wondering what is wrong with it.
    if (m_session.IsWrongOnlyInForm())
        m_answerLabel->setText(QStringLiteral("得数要写成最简形式"));
}

// setText emits textChanged when the text differs, so OnAnswerChanged also runs here with the
// row's stored answer. An answered row shows its expected answer in the label; any other row
// clears the label.
void MixedDrillScreen::ShowSelectedRow()
{
    const MixedDrillRow* current = m_session.Current();
    m_answerBox->setText(current != nullptr ? QString::fromStdU16String(current->pupilAnswer) : QString());
    if (current != nullptr && !AwaitsAnswer(current->status))
        ShowSettledAnswer();
    else
        m_answerLabel->clear();
    Repaint(RefreshArea::All);
}

void MixedDrillScreen::SetEntryOpen(bool open)
{
    m_answerBox->setReadOnly(!open);
}

void MixedDrillScreen::FocusEntry()
{
    m_answerBox->setFocus(Qt::OtherFocusReason);
    // Puts the caret at the end without selecting, so typing appends to what is already there.
    m_answerBox->end(false);
}

drills::SubmitResult MixedDrillScreen::SubmitEntry()
{
    // The shared random source is passed along with the answer.
    return m_session.Submit(m_answerBox->text().toStdU16String(), Random());
}

// ---------------------------------------------------------------------------------------------
// Handlers

void MixedDrillScreen::StartNewSet()
{
    PrepareNewSet();
    // The set is made on a worker thread from a copy of the random source, whose state comes
    // back with the set, so the draws are the same as if it were made here. Most sets are ready
    // within the short wait below and appear at once; a large one shows that it is being prepared
    // while the window goes on painting.
    m_preparing = true;
    // The lambda captures copies of the settings and the random source, so the worker shares no
    // state with the screen while it runs.
    m_pendingSet = std::async(std::launch::async, [settings = Settings(), random = Random()]() mutable {
        PreparedSet prepared;
        prepared.exercises = GenerateMixedExerciseSet(settings, random);
        prepared.random = random;
        return prepared;
    });
    // A set ready within m_prepareWait is started at once, skipping the preparing state.
    if (m_pendingSet.wait_for(m_prepareWait) == std::future_status::ready) {
        FinishPreparing();
        return;
    }
    // The session is emptied so no row of the previous set is drawn under the preparing note. The
    // timer then polls every 20 ms.
    m_session = MixedDrillSession();
    m_answerBox->clear();
    m_answerLabel->clear();
    Repaint(RefreshArea::All);
    m_prepareTimer.start(20);
    RestoreFocus();
}

void MixedDrillScreen::FinishPreparing()
{
    m_prepareTimer.stop();
    // get() leaves m_pendingSet invalid, which PrepareCheck's valid() test relies on.
    PreparedSet prepared = m_pendingSet.get();
    m_preparing = false;
    // Taking back the worker's random state keeps later draws in the same sequence as if the set
    // had been made on this thread.
    Random() = prepared.random;
    m_session.Start(prepared.exercises);
    ListAndStart();
}

void MixedDrillScreen::ListAndStart()
{
    // Each row is listed with its exercise as displayed and its expected answer in the answer
    // column before the set starts.
    for (int row = 0; row < m_session.RowCount(); ++row) {
        const MixedDrillRow& exercise = m_session.Rows()[static_cast<std::size_t>(row)];
        ListRow(row, platform::ShownExpression(exercise.exercise));
        List()->SetCellText(row, kAnswerColumn, QString::fromStdU16String(exercise.answer));
    }
    CommonStart();
    RestoreFocus();
}

// Blocks until the worker returns, then drops its set; the random source is left as it was.
void MixedDrillScreen::DropPreparingSet()
{
    if (!m_preparing)
        return;
    m_prepareTimer.stop();
    m_pendingSet.wait();
    m_pendingSet = {};
    m_preparing = false;
}

// An empty list returns false and changes nothing, not even a set being prepared.
bool MixedDrillScreen::StartReplaySet(const std::vector<MixedExercise>& exercises)
{
    if (exercises.empty())
        return false;
    DropPreparingSet();
    CancelSettingsDue();
    PrepareNewSet();
    m_session.StartReplay(exercises);
    ListAndStart();
    return true;
}

bool MixedDrillScreen::StartMistakesReplay(const std::vector<records::Mistake>& mistakes)
{
    // Records of other modes, and records that MixedExerciseOfRecord refuses, are skipped. If none
    // are left, StartReplaySet returns false.
    std::vector<MixedExercise> exercises;
    for (const records::Mistake& mistake : mistakes) {
        if (mistake.mode != records::Mode::Mixed)
            continue;
        if (std::optional<MixedExercise> exercise =
                MixedExerciseOfRecord(mistake.text, mistake.expected, mistake.form))
            exercises.push_back(std::move(*exercise));
    }
    return StartReplaySet(exercises);
}

void MixedDrillScreen::StartMissedReplay()
{
    StartReplaySet(m_session.MissedExercises());
}

// An Ignored outcome returns without restoring focus; any outcome other than Shown only restores
// it.
void MixedDrillScreen::OnShowAnswer()
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    const ShowAnswerOutcome outcome = m_session.ShowAnswer();
    if (outcome == ShowAnswerOutcome::Ignored)
        return;
    if (outcome == ShowAnswerOutcome::Shown) {
        ShowRow(m_session.CurrentRow());
        ColourMarks();
        ShowSettledAnswer();
        StartAdvance();
        Repaint(RefreshArea::All);
    }
    RestoreFocus();
}

void MixedDrillScreen::OnAnswerChanged()
{
    // The first repaint shows the typed text in the blank. When AnswerEdited reports a change, the
    // label is cleared and the row is shown again.
    Repaint(RefreshArea::All);
    if (m_session.AnswerEdited(m_answerBox->text().toStdU16String())) {
        m_answerLabel->clear();
        ShowRow(m_session.CurrentRow());
        Repaint(RefreshArea::All);
    }
}

void MixedDrillScreen::OnKeypad(int id)
{
    if (m_preparing)
        return; // nothing to act on until the set is there
    if (id == kClearKeyId) {
        m_answerBox->clear();
    } else {
        // Defaults to Backspace with character 8, so kBackspaceKeyId, like any id not matched
        // below, deletes at the caret. For example, kKeyOneId + 4 becomes Key_5 with "5".
        int key = Qt::Key_Backspace;
        QString text = QString(QChar(8));
        if (id >= kKeyOneId && id < kKeyOneId + 9) {
            key = Qt::Key_1 + (id - kKeyOneId);
            text = QString(QChar(u'1' + (id - kKeyOneId)));
        } else if (id == kKeyZeroId) {
            key = Qt::Key_0;
            text = QStringLiteral("0");
        } else if (id == kKeyPointId) {
            key = Qt::Key_Period;
            text = QStringLiteral(".");
        }
        // The key reaches the answer box as typed, so it edits at the caret like a real key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_answerBox, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_answerBox, &release);
    }
    FocusEntry();
}

bool MixedDrillScreen::RunSettingsDialog()
{
    MixedSettingsDialog dialog(Settings(), this);
    return dialog.Run() == QDialog::Accepted;
}

drills::DrillScreen::DrillWorksheet MixedDrillScreen::Worksheet()
{
    // The lambda captures a copy of the settings, so the sheet uses the settings in force when
    // Worksheet was called.
    const std::u16string_view title = worksheet::kMixedSheetTitle;
    return {Settings().exerciseCount, QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())),
            [settings = Settings()](int count, const worksheet::SheetRequest& request,
                                    const worksheet::TextMeasure& measure) {
                return worksheet::MixedDrillSheet(settings, count, request, measure);
            }};
}

void MixedDrillScreen::PrepareCheck()
{
    // valid() guards against polling an empty future, such as one already taken by get() or reset
    // by DropPreparingSet.
    if (m_pendingSet.valid() && m_pendingSet.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FinishPreparing();
}

void MixedDrillScreen::BeginSetRecord(records::DrillSetRecord& record)
{
    record.mode = records::Mode::Mixed;
    record.settings = DescribeMixedSettings(Settings());
    // The form is kept with the set, so every row recorded later carries the form the set began
    // with, even if the settings change meanwhile.
    m_setForm = MixedFormWord(Settings());
}

records::MissedExercise MixedDrillScreen::RecordedRow(int row) const
{
    const MixedDrillRow& exercise = m_session.Rows()[static_cast<std::size_t>(row)];
    records::MissedExercise recorded;
    // The exercise, expected answer and pupil's answer are stored as UTF-8, alongside the set's
    // form word.
    recorded.text = expr::ToUtf8(exercise.exercise);
    recorded.expected = expr::ToUtf8(exercise.answer);
    recorded.lastAnswer = expr::ToUtf8(exercise.pupilAnswer);
    recorded.form = m_setForm;
    return recorded;
}

} // namespace tallix::mixed
