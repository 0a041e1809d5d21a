// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/screen/VerticalDrillScreen.h"

#include "common/RandomSource.h"
#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/VerticalSetWords.h"
#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "drills/vertical/screen/VerticalSettingsDialog.h"
#include "expr/Expression.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Texts.h"
#include "platform/reportlist/ReportList.h"
#include "records/Records.h"
#include "shell/ScreenPreview.h"
#include "worksheet/WorksheetExercises.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <vector>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::vertical {

namespace {

// The working judged last, remembered for as long as the program runs.
std::u16string& LastJudgedWorking()
{
    // Runs the vertical drill screen on top of DrillScreen. It lays out the fixed buttons and
    // digit keypad and keeps a VerticalBoard built from the current exercise. Every digit, arrow,
    // keypad press and board click is funnelled into one single-character QLineEdit placed over
    // the current input cell. The box's textChanged handler is where a digit reaches the session;
    // code that rewrites the box itself sets m_placingBox first so that change is not stored.
    // Selecting a row rebuilds the board, hands its expected working to the session, places the
    // box and repaints through VerticalBoardPainter.
    static std::u16string working(1, kNoDigit);
    return working;
}

std::vector<shell::ButtonPlace> FixedButtons()
{
    std::vector<shell::ButtonPlace> buttons = {
        {VerticalDrillScreen::kSettingsId, QRect(537, 266, 71, 18),
         shell::Skin(Picture::SettingsButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kStartId, QRect(537, 316, 71, 18),
         shell::Skin(Picture::StartButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kShowAnswerId, QRect(537, 348, 71, 18),
         shell::Skin(Picture::ShowAnswerButton, Picture::ScreenButtonMask)},
        {VerticalDrillScreen::kSubmitId, QRect(378, 398, 113, 24),
         shell::Skin(Picture::SubmitButton, Picture::SubmitButtonMask)},
        {VerticalDrillScreen::kKeyUpId, QRect(421, 327, 25, 25),
         shell::Skin(Picture::VerticalKeyUp, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyLeftId, QRect(395, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyLeft, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyDownId, QRect(421, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyDown, Picture::VerticalKeyMask)},
        {VerticalDrillScreen::kKeyRightId, QRect(447, 351, 25, 25),
         shell::Skin(Picture::VerticalKeyRight, Picture::VerticalKeyMask)},
    };
    // 7 8 9 on top, 1 2 3 at the bottom, 0 under the 1.
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 step 26 pixels right per column and 24 up per row. So 1 is at (395, 303),
        // 3 at (447, 303), 7 at (395, 255) and 9 at (447, 255).
        const QPoint place = digit == 0 ? QPoint(395, 327)
                                        : QPoint(395 + 26 * ((digit - 1) % 3), 303 - 24 * ((digit - 1) / 3));
        buttons.push_back(
            {VerticalDrillScreen::kDigitKeyIds[digit], QRect(place, QSize(25, 25)),
             shell::Skin(PictureAfter(Picture::VerticalKeyZero, 3 * digit), Picture::VerticalKeyMask)});
    }
    return buttons;
}

QRect ToQRect(const CellRect& rect)
{
    // Width and height are taken straight from the exclusive bounds, so the result matches the
    // painter's corner-form conversion.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

const shell::ScreenInfo VerticalDrillScreen::kScreenInfo{.mode = shell::Mode::VerticalDrill,
                                                         .enterFrom = shell::Side::Left,
                                                         .inEasing = shell::kEasingA,
                                                         .leaveToward = shell::Side::Left,
                                                         .outEasing = shell::kEasingA,
                                                         .backStops = shell::BackStop::Clock,
                                                         .backButton = 1095,
                                                         .backButtonUnits = QRect(537, 400, 71, 18),
                                                         .backSkin = shell::kDrillBackSkin,
                                                         .background = Picture::VerticalDrillBackground,
                                                         .title = u"竖式运算"};

VerticalDrillScreen::VerticalDrillScreen(shell::ScreenHost& host)
    : DrillScreen(host, kScreenInfo, m_session,
                  std::make_unique<Store>(drills::DrillSettingsFiles{kVerticalSettingsFileName},
                                          LoadVerticalSettings, SaveVerticalSettings),
                  {kBackId, kShowAnswerId, kSettingsId, kStartId, kSubmitId, kListId},
                  VerticalBoardPainter::kMarkRed),
      m_session(LastJudgedWorking())
{
    // The store handed to DrillScreen above was made as a Store, and this cast relies on that.
    m_settings = static_cast<Store*>(&SettingsStore());
}

QImage VerticalDrillScreen::RenderPreview()
{
    VerticalSettings settings;
    // Addition, subtraction, division and chains are switched off for the preview.
    settings.enableAdd = settings.enableSub = settings.enableDiv = settings.enableChain = 0;
    settings.multiplicandDigits = 3;
    // A fixed seed gives the same exercises, and so the same preview, every time.
    RandomSource random(12);
    VerticalDrillSession session;
    session.Start(GenerateVerticalExercises(settings, random));
    VerticalBoard board;
    board.Build(session.Current()->text, session.Current()->entries, &settings);
    session.SetExpected(board.Expected());
    // The first half of the working written in, right, in the order a pupil writes it.
    const std::u16string expected = board.Expected();
    const std::vector<int> order = board.WritingOrder();
    // The loop runs while 2k is less than the size, so a working of 7 cells fills order[0] to
    // order[3]: the first half, rounded up.
    for (std::size_t k = 0; 2 * k < order.size(); ++k) {
        const auto cell = static_cast<std::size_t>(order[k]);
        session.StoreEntry(order[k], expected[cell]);
    }
    // Rebuilt so the board shows the entries just stored.
    board.Build(session.Current()->text, session.Current()->entries, &settings);
    VerticalBoardPainter painter;
    QImage canvas(981, 699, QImage::Format_RGB32);
    // Read in DrawCanvas's field order, the statistics are 95 elapsed, 3 right, the set size and 1
    // wrong. The score shown is the session's percent.
    painter.Paint(canvas, board, session.Current(), drills::DrillStatistics{95, 3, settings.exerciseCount, 1},
                  session.Percent());
    std::vector<shell::ButtonPlace> buttons = FixedButtons();
    buttons.push_back({kScreenInfo.backButton, kScreenInfo.backButtonUnits, kScreenInfo.backSkin});
    return shell::ComposeScreenPreview(canvas, buttons);
}

void VerticalDrillScreen::Initialise()
{
    AddButtons(FixedButtons());
    AddPrintSheetButton(kPrintSheetUnits);
    // The painter must exist before the entry box takes its font and before DrawCanvas runs, since
    // DrawCanvas returns early without it.
    m_painter.emplace();
    AddList({QRect(372, 100, 273, 133), 25, 40, 3});
    AddReplayButton(kReplayUnits);
    SettingsStore().Load();
    // Without a config folder, the entry options keep the values they already have.
    if (ConfigFolder())
        m_entryOptionsUnreadable =
            LoadVerticalEntryOptions(*ConfigFolder(), m_entryOptions) == SettingsLoadStatus::Unreadable;

    m_entryBox = new QLineEdit(this);
    m_entryBox->setObjectName(QString::number(kEntryBoxId));
    m_entryBox->setFont(m_painter->CellFont());
    m_entryBox->setMaxLength(1);
    m_entryBox->setAlignment(Qt::AlignCenter);
    // The box stands inside the white input box; a thin blue edge shows the pupil where the next
    // digit goes also while the box has no focus and so no caret.
    m_entryBox->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid rgb(0, 0, 255); border-radius: 4px; "
                       "background: white; color: rgb(0, 0, 255); padding: 0px; }"));
    // The validator accepts an empty box or a single digit, so any other character is refused.
    m_entryBox->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), m_entryBox));
    QPalette colours = m_entryBox->palette();
    colours.setColor(QPalette::Text, VerticalBoardPainter::kEntryBlue);
    m_entryBox->setPalette(colours);
    // This is only a first placement; PlaceEntryBox moves the box onto the current cell whenever
    // it opens.
    PlaceControl(m_entryBox, DialogUnitsToPixels(QRect(271, 353, 20, 17)));
    connect(m_entryBox, &QLineEdit::textChanged, this, &VerticalDrillScreen::OnEntryChanged);
    // The box starts hidden and read-only until a row can be worked.
    SetEntryOpen(false);
    // The replay badge changes only when a drill starts, which refreshes everything.
    SetRefreshAreas(VerticalBoardPainter::kStatisticsArea,
                    QRegion(VerticalBoardPainter::kBoardArea) + VerticalBoardPainter::kReplayBadgeArea);

    DrawCanvas();
}

KeyDisposal VerticalDrillScreen::PreTranslateKey(QKeyEvent& event)
{
    // A digit the screen hands to the entry box itself goes straight in.
    if (m_forwardingKey)
        return KeyDisposal::Deliver;
    // Key combinations with Ctrl, Alt or Meta skip the board handling entirely.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return DrillScreen::PreTranslateKey(event);
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With the box hidden, arrow keys fall through to the base handling.
        if (m_entryBox->isHidden())
            break;
        MoveEntryBox(event.key() == Qt::Key_Left    ? BoardMove::Left
                     : event.key() == Qt::Key_Right ? BoardMove::Right
                     : event.key() == Qt::Key_Up    ? BoardMove::Up
                                                    : BoardMove::Down);
        return KeyDisposal::Consumed;
    default:
        // Keypad digits, and digits typed while no cell can be worked, are left to the base
        // handling.
        if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 &&
            !(event.modifiers() & Qt::KeypadModifier) && CanWork()) {
            // The box takes one character: emptied first, the digit that follows replaces its
            // content instead of being refused. The emptying itself is not stored, so typing the
            // digit already there changes nothing.
            m_placingBox = true;
            m_entryBox->clear();
            m_placingBox = false;
            // Typed while the list or a button has the focus, the digit would be lost there and
            // leave the box emptied but the cell's digit stored. Moving on after the digit needs
            // the box to have taken it first.
            if (QApplication::focusWidget() != m_entryBox || m_entryOptions.autoAdvance) {
                SendKeyToEntryBox(event.key(), event.text());
                FocusEntry();
                MoveOnAfterDigit();
                return KeyDisposal::Consumed;
            }
        }
        break;
    }
    // Also reached by a digit typed into the focused box when auto-advance is off; that digit goes
    // on with the box already emptied.
    return DrillScreen::PreTranslateKey(event);
}

void VerticalDrillScreen::mousePressEvent(QMouseEvent* event)
{
    // Only left clicks inside the board area select a cell; every press still reaches DrillScreen
    // afterwards.
    if (event->button() == Qt::LeftButton &&
        VerticalBoardLayout::InBoardArea(event->position().toPoint().x(), event->position().toPoint().y()))
        OnBoardClick(event->position().toPoint());
    DrillScreen::mousePressEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void VerticalDrillScreen::DrawCanvas()
{
    if (!m_painter)
        return;
    // A replay has as many exercises as there were mistakes, whatever the settings say.
    const int exercises = m_session.IsReplay() ? m_session.RowCount() : Settings().exerciseCount;
    const drills::DrillStatistics statistics{m_session.Elapsed(), m_session.Right(), exercises,
                                             m_session.Wrong(), m_session.IsReplay()};
    // In the Ready state no row is passed, so the board shows no digits and no mark.
    const VerticalExercise* row = m_session.State() == DrillState::Ready ? nullptr : m_session.Current();
    m_painter->Paint(Canvas(), m_board, row, statistics, m_session.Percent(), MarkProgress());
}

// ---------------------------------------------------------------------------------------------
// The entry: a one-digit box over the current cell, a keypad with arrows, clicks on the board

void VerticalDrillScreen::ShowRowCells(int row)
{
    // Fills the list's expected and entries columns for one row, replacing the placeholders that
    // ListAndStart wrote.
    const VerticalExercise& shown = m_session.Rows()[static_cast<std::size_t>(row)];
    List()->SetCellText(row, kExpectedColumn, QString::fromStdU16String(shown.expected));
    List()->SetCellText(row, kEntriesColumn, QString::fromStdU16String(shown.entries));
}

bool VerticalDrillScreen::CanWork() const
{
    const VerticalExercise* row = m_session.Current();
    // All conditions must hold: the drill is running, the current row still awaits an answer, and
    // the board's current cell is an input cell.
    return m_session.State() == DrillState::Running && row != nullptr && AwaitsAnswer(row->status) &&
           m_board.IsInputCell(m_board.Current());
}

void VerticalDrillScreen::SetEntryOpen(bool open)
{
    // Opening still goes through the CanWork check in PlaceEntryBox, so a request to open can end
    // with the box closed.
    if (open) {
        PlaceEntryBox();
        return;
    }
    // Hidden with the focus, the box would hand it on to the next button, where Space would
    // press it.
    if (m_entryBox->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_entryBox->setReadOnly(true);
    m_entryBox->hide();
}

void VerticalDrillScreen::ShowSettledAnswer()
{
    // A settled row takes no more digits.
    SetEntryOpen(false);
}

void VerticalDrillScreen::PlaceEntryBox()
{
    if (!CanWork()) {
        SetEntryOpen(false);
        return;
    }
    const int index = m_board.Current();
    // CanWork has confirmed a current row and an input cell, so `index` names the board cell whose
    // stored entry is shown.
    const char16_t entry = m_session.Current()->entries[static_cast<std::size_t>(index)];
    // m_placingBox stops OnEntryChanged from storing this programmatic text as the pupil's entry.
    m_placingBox = true;
    m_entryBox->setText(entry == kNoDigit ? QString() : QString(QChar(entry)));
    m_placingBox = false;
    PlaceControl(m_entryBox,
                 ToQRect(VerticalBoardLayout::EntryBoxOf(m_board.Cells()[static_cast<std::size_t>(index)])));
    m_entryBox->setReadOnly(false);
    m_entryBox->show();
}

void VerticalDrillScreen::FocusEntry()
{
    m_entryBox->setFocus(Qt::OtherFocusReason);
    // The caret goes to the end without a selection. With the one-character limit, a further key
    // is refused unless the box was emptied first.
    m_entryBox->end(false);
}

void VerticalDrillScreen::ShowSelectedRow()
{
    const VerticalExercise* current = m_session.Current();
    if (current == nullptr)
        return;
    // The board is rebuilt before SetExpected because the expected working is read from the
    // freshly built board.
    m_board.Build(current->text, current->entries, &Settings());
    m_session.SetExpected(m_board.Expected());
    ShowRow(m_session.CurrentRow());
    PlaceEntryBox();
    Repaint(RefreshArea::All);
}

drills::SubmitResult VerticalDrillScreen::SubmitEntry()
{
    return m_session.Submit(Random());
}

// ---------------------------------------------------------------------------------------------
// Handlers

void VerticalDrillScreen::StartNewSet()
{
    PrepareNewSet();
    m_session.Start(GenerateVerticalExercises(Settings(), Random()));
    ListAndStart();
}

bool VerticalDrillScreen::StartReplaySet(const std::vector<VerticalProblem>& problems)
{
    // If no problem has any text, this returns false without touching the current set.
    if (std::none_of(problems.begin(), problems.end(),
                     [](const VerticalProblem& problem) { return !VerticalProblemText(problem).empty(); }))
        return false;
    CancelSettingsDue();
    PrepareNewSet();
    m_session.StartReplay(problems);
    ListAndStart();
    RestoreFocus();
    return true;
}

bool VerticalDrillScreen::StartMistakesReplay(const std::vector<records::Mistake>& mistakes)
{
    std::vector<VerticalProblem> problems;
    for (const records::Mistake& mistake : mistakes) {
        // Records from other drill modes are skipped, and so are those that ProblemOfRecord cannot
        // turn back into a problem.
        if (mistake.mode != records::Mode::Vertical)
            continue;
        const std::u16string text = expr::FromUtf8(mistake.text);
        if (std::optional<VerticalProblem> problem =
                ProblemOfRecord({mistake.operation, mistake.operands}, text))
            problems.push_back(std::move(*problem));
    }
    return StartReplaySet(problems);
}

void VerticalDrillScreen::StartMissedReplay()
{
    StartReplaySet(m_session.MissedExercises());
}

void VerticalDrillScreen::ListAndStart()
{
    // Until a row is shown, its expected and entries columns hold the empty board string.
    const QString empty = QString::fromStdU16String(EmptyBoardString());
    for (int row = 0; row < m_session.RowCount(); ++row) {
        ListRow(row, platform::ShownExpression(m_session.Rows()[static_cast<std::size_t>(row)].text));
        List()->SetCellText(row, kExpectedColumn, empty);
        List()->SetCellText(row, kEntriesColumn, empty);
    }
    CommonStart();
}

void VerticalDrillScreen::OnEntryChanged()
{
    // Ignores text set by the screen itself, and any change made while no cell can be worked.
    if (m_placingBox || !CanWork())
        return;
    const QString text = m_entryBox->text();
    const char16_t digit = text.isEmpty() ? kNoDigit : text.front().unicode();
    // StoreEntry reports whether the change reopened the row. If it did, the whole screen is
    // repainted; otherwise only the exercise area is.
    const bool reopened = m_session.StoreEntry(m_board.Current(), digit);
    ShowRow(m_session.CurrentRow());
    Repaint(reopened ? RefreshArea::All : RefreshArea::Exercise);
}

void VerticalDrillScreen::MoveEntryBox(BoardMove move)
{
    if (m_entryBox->isHidden())
        return;
    const std::optional<int> target = m_board.MoveTarget(move);
    // If there is no neighbour in that direction, or the target is the same cell, nothing changes
    // and no repaint happens.
    if (!target || *target == m_board.Current())
        return;
    m_board.SetCurrent(*target);
    PlaceEntryBox();
    FocusEntry();
    Repaint(RefreshArea::Exercise);
}

void VerticalDrillScreen::OnKeypad(int id)
{
    if (m_entryBox->isHidden())
        return;
    switch (id) {
    case kKeyLeftId:
        MoveEntryBox(BoardMove::Left);
        return;
    case kKeyRightId:
        MoveEntryBox(BoardMove::Right);
        return;
    case kKeyUpId:
        MoveEntryBox(BoardMove::Up);
        return;
    case kKeyDownId:
        MoveEntryBox(BoardMove::Down);
        return;
    default:
        break;
    }
    int digit = 0;
    // Searches linearly for the pressed id. An id that is not a digit key leaves digit at 10, and
    // the press is ignored.
    while (digit < 10 && kDigitKeyIds[digit] != id)
        ++digit;
    if (digit == 10)
        return;
    // The box is emptied as in PreTranslateKey, so the keypad digit replaces the one already
    // there.
    m_placingBox = true;
    m_entryBox->clear();
    m_placingBox = false;
    SendKeyToEntryBox(Qt::Key_0 + digit, QString(QChar(u'0' + digit)));
    FocusEntry();
    MoveOnAfterDigit();
}

void VerticalDrillScreen::MoveOnAfterDigit()
{
    // An empty box means the digit was refused, so the box stays on the same cell.
    if (!m_entryOptions.autoAdvance || !CanWork() || m_entryBox->text().isEmpty())
        return;
    // The last cell of the working keeps the box: the pupil submits from there.
    const std::optional<int> next = m_board.NextInWritingOrder();
    if (!next)
        return;
    m_board.SetCurrent(*next);
    PlaceEntryBox();
    FocusEntry();
    Repaint(RefreshArea::Exercise);
}

void VerticalDrillScreen::SendKeyToEntryBox(int key, const QString& text)
{
    // The digit reaches the box as typed, so the box's own rules apply to it like to a real key.
    m_forwardingKey = true;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_entryBox, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(m_entryBox, &release);
    m_forwardingKey = false;
}

void VerticalDrillScreen::OnBoardClick(const QPoint& point)
{
    const VerticalExercise* row = m_session.Current();
    // Unlike CanWork, this does not need an input cell already selected, since a click is how one
    // gets selected.
    if (m_session.State() != DrillState::Running || row == nullptr || !AwaitsAnswer(row->status))
        return;
    const std::optional<int> cell = VerticalBoardLayout::InputCellAt(m_board, point.x(), point.y());
    if (!cell)
        return;
    m_board.SetCurrent(*cell);
    PlaceEntryBox();
    // This is a full repaint, whereas arrow moves repaint only the exercise area.
    Repaint(RefreshArea::All);
}

void VerticalDrillScreen::OnShowAnswer()
{
    const ShowAnswerOutcome outcome = m_session.ShowAnswer();
    // Ignored means the session changed nothing, so the screen is left as it is.
    if (outcome == ShowAnswerOutcome::Ignored)
        return;
    // A solved or revealed row takes no more digits.
    SetEntryOpen(false);
    ShowRow(m_session.CurrentRow());
    ColourMarks();
    Repaint(RefreshArea::All);
    // A row the pupil already had right moves on by itself.
    if (outcome == ShowAnswerOutcome::AlreadyRight)
        StartAdvance();
    RestoreFocus();
}

QString VerticalDrillScreen::ShownRowRefusalText() const
{
    // The board takes no digits then and says nothing of its own, so the pupil is told the way on.
    return DrillScreen::ShownRowRefusalText() + QStringLiteral("\n请按 PageDown 或在题目列表中选下一题。");
}

bool VerticalDrillScreen::RunSettingsDialog()
{
    VerticalSettingsDialog dialog(Settings(), this, &m_entryOptions);
    if (dialog.Run() != QDialog::Accepted)
        return false;
    // prac2.cfg is written by the settings store; the entry options file beside it here.
    if (ConfigFolder() && !m_entryOptionsUnreadable)
        SaveVerticalEntryOptions(*ConfigFolder(), m_entryOptions);
    return true;
}

void VerticalDrillScreen::BeginSetRecord(records::DrillSetRecord& record)
{
    record.mode = records::Mode::Vertical;
    record.settings = DescribeVerticalSettings(Settings());
}

records::MissedExercise VerticalDrillScreen::RecordedRow(int row) const
{
    const VerticalExercise& exercise = m_session.Rows()[static_cast<std::size_t>(row)];
    records::MissedExercise recorded;
    recorded.text = expr::ToUtf8(exercise.text);
    // The expected answer is worked out again from the exercise text rather than read from the
    // row.
    recorded.expected = expr::ToUtf8(ComputeExpectedAnswer(exercise.text));
    // The digits the pupil wrote, cell by cell in the board's order.
    std::u16string written;
    // Only ASCII digits are kept and empty cells are dropped, so entries holding 4, an empty cell
    // and 7 record "47".
    for (const char16_t digit : exercise.entries) {
        if (digit >= u'0' && digit <= u'9')
            written += digit;
    }
    recorded.lastAnswer = expr::ToUtf8(written);
    const ExerciseParts parts = SplitExercise(exercise.text);
    recorded.operation = parts.operation;
    recorded.operands = parts.operands;
    return recorded;
}

drills::DrillScreen::DrillWorksheet VerticalDrillScreen::Worksheet()
{
    const std::u16string_view title = worksheet::kVerticalSheetTitle;
    return {Settings().exerciseCount, QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())),
            [settings = Settings()](int count, const worksheet::SheetRequest& request,
                                    const worksheet::TextMeasure& measure) {
                return worksheet::VerticalDrillSheet(settings, count, request, measure);
            }};
}

} // namespace tallix::vertical
