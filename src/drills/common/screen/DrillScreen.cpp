// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/screen/DrillScreen.h"

#include "drills/common/screen/WorksheetDialog.h"

#include "platform/Cursors.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/SkinButton.h"
#include "platform/reportlist/ReportList.h"
#include "platform/worksheet/SheetTargets.h"
#include "records/RecordStore.h"

#include <QDate>
#include <QDir>
#include <QKeyEvent>
#include <QRandomGenerator>

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::drills {

DrillScreen::DrillScreen(ScreenHost& host, const ScreenInfo& info, DrillSessionBase& session,
                         std::unique_ptr<DrillSettingsStore> store, const DrillControlIds& ids,
                         QColor markColour)
    : ModeScreen(host, info), m_session(session), m_store(std::move(store)), m_ids(ids),
      m_markColour(markColour)
{
    ConnectTimer(m_settingsTimer, &DrillScreen::SettingsDue);
    ConnectTimer(m_advanceTimer, &DrillScreen::AdvanceDue);
    ConnectTimer(m_clock, &DrillScreen::ClockTick);
    ConnectTimer(m_feedbackTimer, &DrillScreen::FeedbackFrame);
    m_sheetJob = std::make_unique<WorksheetJob>([this](const QString& failure) { SheetFinished(failure); });
}

DrillScreen::~DrillScreen()
{
    // A screen that never opened has nothing of its own to keep.
    if (m_store->IsLoaded())
        m_store->Save(this, !IsProgramEnding());
}

QString DrillScreen::SettingsFolder()
{
    const std::optional<std::filesystem::path> folder = ConfigurationFolder();
    return folder ? QString::fromStdU16String(folder->u16string()) : QString();
}

SkinButton* DrillScreen::Button(int id) const
{
    return m_buttons.value(id, nullptr);
}

void DrillScreen::AddButtons(const std::vector<ButtonPlace>& places)
{
    m_buttons.insert(m_ids.back, AddBackButton());
    for (const ButtonPlace& place : places)
        m_buttons.insert(place.id, AddSkinButton(place.id, place.units, place.skin));
    const QCursor hand = LoadCursor(Cursor::PointingHand);
    for (const int id : {m_ids.back, m_ids.showAnswer, m_ids.start, m_ids.settings, m_ids.submit})
        m_buttons.value(id)->setCursor(hand);
    connect(m_buttons.value(m_ids.showAnswer), &SkinButton::clicked, this, &DrillScreen::OnShowAnswer);
    connect(m_buttons.value(m_ids.start), &SkinButton::clicked, this, &DrillScreen::OnStartEndAgain);
    connect(m_buttons.value(m_ids.settings), &SkinButton::clicked, this, &DrillScreen::OnSettings);
    connect(m_buttons.value(m_ids.submit), &SkinButton::clicked, this, &DrillScreen::OnSubmit);
    for (const ButtonPlace& place : places) {
        const int id = place.id;
        if (id != m_ids.showAnswer && id != m_ids.start && id != m_ids.settings && id != m_ids.submit)
            connect(m_buttons.value(id), &SkinButton::clicked, this, [this, id] { OnKeypad(id); });
    }
}

void DrillScreen::AddReplayButton(const QRect& units)
{
    m_replayButton = AddSkinButton(kReplayId, units, Skin(Picture::ReplayButton, Picture::ScreenButtonMask));
    m_replayButton->setCursor(LoadCursor(Cursor::PointingHand));
    connect(m_replayButton, &SkinButton::clicked, this, &DrillScreen::OnReplay);
    ShowReplayButton();
}

void DrillScreen::AddList(const DrillListPlace& place)
{
    m_list = new ReportList(this);
    m_list->setObjectName(QString::number(m_ids.list));
    m_list->setFont(MakeFont(QStringLiteral("黑体"), 13));
    PlaceControl(m_list, DialogUnitsToPixels(place.units));
    const int clientWidth = ToDesign(m_list->contentsRect()).width();
    const int widths[6] = {place.markWidth, place.numberWidth, place.textWidths * clientWidth, 0, 0, 0};
    for (int column = 0; column < 6; ++column)
        m_list->InsertColumn(column, QString(), widths[column]);
    connect(m_list, &ReportList::SelectedRowChanged, this, &DrillScreen::OnSelectedRowChanged);
    m_list->show();
}

void DrillScreen::AddPrintSheetButton(const QRect& units)
{
    SkinButton* button =
        AddSkinButton(kPrintSheetId, units, Skin(Picture::PrintSheetButton, Picture::ScreenButtonMask));
    button->setCursor(LoadCursor(Cursor::PointingHand));
    m_buttons.insert(kPrintSheetId, button);
    connect(button, &SkinButton::clicked, this, &DrillScreen::OnPrintSheet);
    ShowPrintSheetButton();
}

void DrillScreen::FirstAction()
{
    m_store->TellIfUnreadable(this);
    m_settingsTimer.start(50);
    Repaint(RefreshArea::All);
}

void DrillScreen::OnCancel()
{
    RecordLeftSet();
    // Nothing may open the settings or move on once the screen is on its way out.
    m_settingsTimer.stop();
    m_advanceTimer.stop();
    m_clock.stop();
    StopFeedback();
}

void DrillScreen::OnConfirm()
{
    // Enter presses the default button, submit, while an exercise is shown.
    if (!IsBetweenExercises())
        OnSubmit();
}

KeyDisposal DrillScreen::PreTranslateKey(QKeyEvent& event)
{
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        (event.key() == Qt::Key_PageUp || event.key() == Qt::Key_PageDown)) {
        OnPageKey(event.key() == Qt::Key_PageDown);
        return KeyDisposal::Consumed;
    }
    return ModeScreen::PreTranslateKey(event);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void DrillScreen::SetRefreshAreas(const QRegion& statistics, const QRegion& exercise)
{
    m_statisticsArea = statistics;
    m_exerciseArea = exercise;
}

void DrillScreen::Repaint(RefreshArea area)
{
    DrawCanvas();
    m_lastInvalidated = QRegion();
    if (area != RefreshArea::Exercise)
        m_lastInvalidated += m_statisticsArea;
    if (area != RefreshArea::Statistics)
        m_lastInvalidated += m_exerciseArea;
    for (const QRect& rect : m_lastInvalidated)
        InvalidateCanvas(rect);
}

void DrillScreen::StartFeedback()
{
    if (m_markAnimation.Start())
        m_feedbackTimer.start(MarkAnimation::kFrameMs);
}

void DrillScreen::StopFeedback()
{
    m_markAnimation.Stop();
    m_feedbackTimer.stop();
}

// ---------------------------------------------------------------------------------------------
// Rows and state

void DrillScreen::ShowRow(int row)
{
    if (row < 0 || row >= m_session.RowCount())
        return;
    const RowStatus status = m_session.StatusOf(row);
    m_list->SetCellText(row, kMarkColumn, MarkText(MarkOf(status)));
    ShowRowCells(row);
    m_list->SetCellText(row, kStatusColumn, StatusText(status));
}

void DrillScreen::ShowAllRows()
{
    for (int row = 0; row < m_session.RowCount(); ++row)
        ShowRow(row);
}

void DrillScreen::ColourMarks()
{
    m_list->SetColumnTextColor(kMarkColumn, m_markColour);
}

Picture DrillScreen::StartButtonPicture() const
{
    switch (m_session.State()) {
    case DrillState::Running:
        return Picture::EndButton;
    case DrillState::Finished:
        return Picture::AgainButton;
    case DrillState::Ready:
        break;
    }
    return Picture::StartButton;
}

void DrillScreen::ShowDrillState()
{
    const ButtonSkin skin = Skin(StartButtonPicture(), Picture::ScreenButtonMask);
    SkinButton* start = m_buttons.value(m_ids.start);
    start->ApplyButtonSkin(skin[0], skin[1], skin[2], skin[3], skin[4]);
    start->update();
    ShowPrintSheetButton();
    ShowReplayButton();
}

void DrillScreen::PrepareNewSet()
{
    RecordLeftSet();
    m_advanceTimer.stop();
    // The last set's mistakes are no longer on the list.
    if (m_replayButton != nullptr)
        m_replayButton->hide();
    m_list->RemoveAllRows();
    // The set on its way may take a moment to make; no sheet until it is over.
    if (SkinButton* print = m_buttons.value(kPrintSheetId, nullptr)) {
        print->hide();
        print->setEnabled(false);
    }
    if (m_seedOverride)
        Random().Seed(*m_seedOverride);
    else
        Random().SeedWithTime();
}

void DrillScreen::ListRow(int row, const QString& text)
{
    m_list->InsertRow(row);
    m_list->SetCellText(row, kNumberColumn, row + 1);
    m_list->SetCellText(row, kTextColumn, text);
}

void DrillScreen::CommonStart()
{
    // Selecting row 0 must always announce itself, also when row 0 is still selected from the
    // last round, so that the entry is refreshed for the fresh row.
    m_list->ClearSelectedRow();
    m_list->SelectRow(0);
    Repaint(RefreshArea::All);
    ShowDrillState();
    SetEntryOpen(true);
    m_clock.start(1000);
    m_setRecord = records::DrillSetRecord();
    m_setRecord.started = SecondsNow();
    BeginSetRecord(m_setRecord);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void DrillScreen::OnStartEndAgain()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    switch (m_session.State()) {
    case DrillState::Running:
        m_clock.stop();
        m_advanceTimer.stop();
        SetEntryOpen(false);
        m_session.End();
        ShowAllRows();
        ColourMarks();
        ShowSettledAnswer();
        Repaint(RefreshArea::All);
        ShowDrillState();
        RecordSet(records::SetKind::Normal);
        break;
    case DrillState::Finished:
        m_session.Again();
        ShowAllRows();
        CommonStart();
        break;
    case DrillState::Ready:
        StartNewSet();
        break;
    }
    RestoreFocus();
}

void DrillScreen::OnSubmit()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    const SubmitResult result = SubmitEntry();
    const int row = m_session.CurrentRow();
    switch (result.outcome) {
    case SubmitOutcome::Ignored:
        RestoreFocus();
        return;
    case SubmitOutcome::ShownRowRefused:
        RestoreFocus();
        ShowMessageBox(this, ShownRowRefusalText(), QStringLiteral("通告"), MessageIcon::Information);
        return;
    case SubmitOutcome::Right:
        PlaySound(kPraiseVoices[static_cast<std::size_t>(result.voice)]);
        ShowSettledAnswer();
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(RefreshArea::All);
        StartAdvance();
        break;
    case SubmitOutcome::Wrong:
        PlaySound(kEncouragementVoices[static_cast<std::size_t>(result.voice)]);
        ShowWrongAnswerNote();
        ShowRow(row);
        ColourMarks();
        StartFeedback();
        Repaint(RefreshArea::All);
        break;
    }
    RestoreFocus();
}

QString DrillScreen::ShownRowRefusalText() const
{
    return QStringLiteral("不能做看过答案的题目！");
}

void DrillScreen::OnSelectedRowChanged()
{
    const int row = m_list->SelectedRow();
    if (row < 0)
        return;
    m_session.Select(row);
    // Another row's mark is already written.
    StopFeedback();
    ShowSelectedRow();
    // Held by the screen while the last row took nothing, the focus goes to a row that takes an
    // answer.
    if (hasFocus())
        RestoreFocus();
}

void DrillScreen::OnPageKey(bool down)
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    if (const std::optional<int> row = m_session.PageRow(down))
        m_list->SelectRow(*row);
}

void DrillScreen::OnSettings()
{
    if (IsBusy())
        return; // nothing to act on until the set is there
    if (RunSettingsDialog()) {
        // Confirmed settings are the pupil's from now on, whatever happens to the program later.
        m_store->Save(this, true);
        // New settings make a new set, whatever the state of the last one.
        StartNewSet();
        RestoreFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Worksheets

bool DrillScreen::CanPrintSheet() const
{
    return !IsBusy() && m_session.State() != DrillState::Running && !m_sheetJob->IsRunning();
}

void DrillScreen::ShowPrintSheetButton()
{
    SkinButton* button = m_buttons.value(kPrintSheetId, nullptr);
    if (button == nullptr)
        return;
    // Gone while a set runs, so that nobody wonders why it does nothing; only greyed out for
    // the moment a sheet is being made.
    button->setVisible(m_session.State() != DrillState::Running);
    button->setEnabled(CanPrintSheet());
}

void DrillScreen::OnPrintSheet()
{
    if (!CanPrintSheet())
        return;
    DrillWorksheet sheet = Worksheet();
    WorksheetDialog dialog({sheet.count, sheet.title, true, SheetTarget::PdfFile}, sheet.title, this);
    const int answer = dialog.Run();
    RestoreFocus();
    if (answer != QDialog::Accepted)
        return;
    const WorksheetChoice choice = dialog.Choice();
    // A fresh seed for every sheet; it is printed in the footer, so the same sheet can be made
    // again.
    const std::uint32_t seed = m_seedOverride ? *m_seedOverride : QRandomGenerator::global()->generate();
    const worksheet::SheetRequest request{choice.title.toStdU16String(), seed, choice.key};
    if (choice.target == SheetTarget::PdfFile) {
        const QString path = AskSheetPdfPath(this, DefaultSheetPdfPath(QDate::currentDate()));
        // Back to the drill after the platform's dialog too, as after the sheet's own.
        RestoreFocus();
        if (path.isEmpty())
            return;
        m_sheetDestination = QDir::toNativeSeparators(path);
        m_sheetJob->WritePdf(std::move(sheet.layOut), choice.count, request, path);
    } else {
        std::shared_ptr<QPrinter> printer = ChooseSheetPrinter(this, choice.title);
        RestoreFocus();
        if (!printer)
            return;
        // The print dialog's "print to file" writes a file: the teacher is told where, as for a save.
        m_sheetDestination = SheetPrinterFile(*printer);
        m_sheetJob->Print(std::move(sheet.layOut), choice.count, request, std::move(printer));
    }
    ShowPrintSheetButton();
}

void DrillScreen::SheetFinished(const QString& failure)
{
    ShowPrintSheetButton();
    // Said either way: the sheet is made off the window's thread, so without a word the teacher
    // could not tell when it is ready, nor where it went.
    const bool printed = m_sheetDestination.isEmpty();
    QString text;
    if (failure.isEmpty())
        text = printed ? QStringLiteral("练习纸已送到打印机。")
                       : QStringLiteral("练习纸已保存到\n%1").arg(m_sheetDestination);
    else
        text = printed ? QStringLiteral("练习纸没有打印出来。\n原因：%1").arg(failure)
                       : QStringLiteral("练习纸没有保存到\n%1\n请换一个文件夹再试。\n原因：%2")
                             .arg(m_sheetDestination, failure);
    ShowMessageBox(this, text, QStringLiteral("打印练习纸"),
                   failure.isEmpty() ? MessageIcon::Information : MessageIcon::Warning);
    RestoreFocus();
}

void DrillScreen::SettingsDue()
{
    m_settingsTimer.stop();
    OnSettings();
}

void DrillScreen::AdvanceDue()
{
    m_advanceTimer.stop();
    AdvanceToNextOpenRow();
}

void DrillScreen::ClockTick()
{
    if (!m_session.Tick())
        m_clock.stop();
    Repaint(RefreshArea::Statistics);
}

void DrillScreen::FeedbackFrame()
{
    if (m_markAnimation.Progress() >= 1.0)
        StopFeedback();
    Repaint(RefreshArea::Exercise);
}

void DrillScreen::StartAdvance()
{
    m_advanceTimer.start(1000);
}

void DrillScreen::AdvanceToNextOpenRow()
{
    if (m_session.State() != DrillState::Running)
        return;
    if (const std::optional<int> row = m_session.Advance()) {
        m_list->SelectRow(*row);
        RestoreFocus();
    } else {
        FinishSet();
    }
}

void DrillScreen::FinishSet()
{
    m_clock.stop();
    ShowDrillState();
    SetEntryOpen(false);
    Repaint(RefreshArea::All);
    RestoreFocus();
    RecordSet(records::SetKind::Normal);
}

void DrillScreen::RecordLeftSet()
{
    if (m_session.State() != DrillState::Running)
        return;
    // Left in the pause after its last answer, the set was done all the same.
    bool awaiting = false;
    for (int row = 0; row < m_session.RowCount(); ++row)
        awaiting = awaiting || AwaitsAnswer(m_session.StatusOf(row));
    RecordSet(awaiting ? records::SetKind::Abandoned : records::SetKind::Normal);
}

void DrillScreen::RecordSet(records::SetKind kind)
{
    records::DrillSetRecord record = m_setRecord;
    // A finished replay of the mistakes book is kept as one, so that it is told apart in the list.
    record.kind = kind == records::SetKind::Normal && m_session.IsReplay() ? records::SetKind::Replay : kind;
    record.durationSeconds = m_session.Elapsed();
    int done = 0;
    for (int row = 0; row < m_session.RowCount(); ++row) {
        const RowStatus status = m_session.StatusOf(row);
        const bool missed = m_session.WasMissed(row);
        if (status == RowStatus::Open && !missed)
            continue;
        ++done;
        if (status == RowStatus::Shown)
            ++record.shown;
        if (missed) {
            records::MissedExercise exercise = RecordedRow(row);
            exercise.shown = status == RowStatus::Shown;
            record.missed.push_back(std::move(exercise));
        } else if (status == RowStatus::Solved) {
            record.answeredRight.push_back(RecordedRow(row).text);
        }
    }
    // A set left before anything was answered leaves nothing.
    if (done == 0)
        return;
    record.exercises = kind == records::SetKind::Abandoned ? done : m_session.RowCount();
    record.right = m_session.Right();
    record.wrong = m_session.Wrong();
    // Rounded down to a whole number, as the finished set's panel shows it.
    const int score = record.right * 100 / record.exercises;
    record.percent = score;
    Records().Record(std::move(record));
    // A set that is left goes on its way out: no panel stops it.
    if (kind != records::SetKind::Abandoned && !IsClosing())
        ShowRecordMessages();
}

// ---------------------------------------------------------------------------------------------
// 错题再练

bool DrillScreen::IsReplayAvailable() const
{
    return !IsBusy() && m_session.State() == DrillState::Finished && m_session.MissedCount() > 0;
}

void DrillScreen::ShowReplayButton()
{
    if (m_replayButton != nullptr)
        m_replayButton->setVisible(IsReplayAvailable());
}

void DrillScreen::OnReplay()
{
    if (!IsReplayAvailable())
        return;
    StartMissedReplay();
    RestoreFocus();
}

bool DrillScreen::IsBetweenExercises() const
{
    return IsBusy() || m_advanceTimer.isActive() || m_session.State() != DrillState::Running;
}

void DrillScreen::RestoreFocus()
{
    if (IsBetweenExercises())
        setFocus(Qt::OtherFocusReason);
    else
        FocusEntry();
}

} // namespace tallix::drills
